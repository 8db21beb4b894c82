// The host through its C++ API: loading, the property road, events, strings,
// standard properties, reflection, access keys, data binding, drag and drop,
// modes and versions.
#include "fixture.h"

#include <vxhost.h>
#include <win16/ext_gdi.h>
#include <win16/ext_kernel.h>
#include <win16/ext_user.h>

#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <sys/stat.h>

namespace host_test {
namespace {

using vbx::Value;

bool contains(const std::string& hay, const std::string& needle) { return hay.find(needle) != std::string::npos; }

// ---------------------------------------------------------------- loading

TEST(HostLoad, FailuresNameTheFileAndLeaveNothingLoaded) {
  // The directory has to exist before write_file puts the fake library into it. The result of
  // mkdir is not looked at, so a directory left by an earlier run does no harm.
  std::string garbage_dir = scratch_dir() + "/badlibs";
  mkdir(garbage_dir.c_str(), 0755);
  write_file("badlibs/GARBAGE.VBX", "this is not a shared object");
  // One row for each way a load can fail. A null dir or fail_init leaves that environment variable
  // unset, so the first two rows fail on the file name alone.
  struct Case {
    const char* file;
    const char* dir;       // VX_VBX_PATH, or null for the default directory
    const char* fail_init; // HOSTT_FAIL_INIT
    const char* reason;
  } cases[] = {
      {"MISSING.VBX", nullptr, nullptr, "file not found"},
      {"sub/VXHOSTT.VBX", nullptr, nullptr, "bare file name"},
      {"GARBAGE.VBX", "badlibs", nullptr, "not a loadable library"},
      {"VXHOSTT.VBX", nullptr, "before", "VBINITCC answered 0"},
      {"VXHOSTT.VBX", nullptr, "after", "VBINITCC answered 0"},
  };
  vbx::set_mode(HOSTMODE_DESIGN);  // VBINITCC registers a class of its own before the model
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + (c.fail_init ? c.fail_init : ""));
    if (c.dir) setenv("VX_VBX_PATH", (scratch_dir() + "/" + c.dir).c_str(), 1);
    if (c.fail_init) setenv("HOSTT_FAIL_INIT", c.fail_init, 1);
    std::string err;
    EXPECT_FALSE(vbx::load_library(c.file, &err));
    // Both variables go away right after the load, before any check, so that no row inherits the
    // search path or the forced failure of the row before it.
    unsetenv("VX_VBX_PATH");
    unsetenv("HOSTT_FAIL_INIT");
    EXPECT_TRUE(contains(err, c.file)) << err;
    EXPECT_TRUE(contains(err, c.reason)) << err;
    EXPECT_TRUE(vbx::loaded_libraries().empty());
    EXPECT_EQ(vbx::find_model(kClass), nullptr);
    EXPECT_EQ(GetModuleHandle(kLib), 0);
    WNDCLASS wc;
    EXPECT_FALSE(GetClassInfo(0, HOSTT_POPUP_CLASS, &wc));  // VBTERMCC took it back
  }
  // The mode belongs to the host and not to a test, so it is put back to run mode for whatever
  // runs next.
  vbx::set_mode(HOSTMODE_RUN);
}

TEST(HostLoad, LoadsCountAndTermRunsBeforeUnload) {
  std::string err;
  // Mode and version are set before the load because the library logs what it sees in its init
  // call; setting them later would not change the line checked below.
  vbx::set_mode(HOSTMODE_DESIGN);
  vbx::set_version(0x200);
  ASSERT_TRUE(vbx::load_library("vxhostt.vbx", &err)) << err;  // file names ignore case
  ASSERT_TRUE(vbx::load_library(kLib, &err)) << err;            // counted, not run again
  // Moving on to run mode and 0x300 must leave the log at "init 200 0": the line dates from the
  // first load, and the second load adds none.
  vbx::set_mode(HOSTMODE_RUN);
  vbx::set_version(0x300);
  ASSERT_NE(vbx::find_model(kClass), nullptr);
  // This pointer leads into the library itself, so it can be called only while the library is
  // loaded. It is last used after the first unload, when one of the two counted loads still holds
  // the library.
  auto log = reinterpret_cast<HOSTTLOGPROC>(GetProcAddress(GetModuleHandle(kLib), "HOSTT_LOG"));
  EXPECT_STREQ(log(), "init 200 0\n");  // host version, run-time flag 0 at design time
  // Two loads were counted, so this unload takes the count from 2 to 1. The log shows no new line
  // and its function still answers.
  EXPECT_TRUE(vbx::unload_library(kLib));
  EXPECT_STREQ(log(), "init 200 0\n");
  // The form is made by hand because this test does not use the fixture. It outlives the library,
  // so unloading has to remove the control from a window that stays.
  HWND form = vbx::create_form("f", 100, 100);
  HCTL c = vbx::create_control(kClass, "c", form, 0, 0, 10, 10, &err);
  ASSERT_NE(c, 0u) << err;
  EXPECT_TRUE(vbx::unload_library(kLib));  // destroys the control, then VBTERMCC
  EXPECT_FALSE(vbx::is_control(c));
  EXPECT_EQ(vbx::find_model(kClass), nullptr);
  EXPECT_EQ(GetModuleHandle(kLib), 0);
  WNDCLASS wc;
  EXPECT_FALSE(GetClassInfo(0, kClass, &wc));
  DestroyWindow(form);
  EXPECT_EQ(vbx::counts().controls, 0u);
}

// ---------------------------------------------------------------- creation

TEST_F(HostTest, CreationOrderDataBlockAndClass) {
  HCTL c = make("one");
  // WM_NCCREATE, HM_CREATED, and no property sets: a PROPF_DEFAULT descriptor's
  // default does not overwrite the start value
  EXPECT_EQ(log(), "nccreate\ncreated\n");
  // The block mixes zero-filled fields with ones given a value during creation: sentinel and
  // preset are already non-zero here, although no property was set.
  HostTData* d = data(c);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->sentinel, 0xA5);
  EXPECT_EQ(d->count, 0);  // zero-filled
  EXPECT_EQ(d->preset, 5);
  // the start value is what a saved form holds
  EXPECT_NE(vbx::save_form_text(form_).find(" " + std::to_string(HT_PRESET) + " Preset 5\n"), std::string::npos);
  HWND w = vbx::control_window(c);
  EXPECT_EQ(vbx::window_control(w), c);
  // The 3 is CS_VREDRAW (1) plus CS_HREDRAW (2). Masking first lets the class carry further style
  // bits without failing the check.
  EXPECT_EQ(GetClassWord(w, GCW_STYLE) & (CS_DBLCLKS | 3), CS_DBLCLKS | 3);
  EXPECT_EQ(GetParent(w), form_);
  std::string err;
  EXPECT_EQ(vbx::create_control("vxNONE", "x", form_, 0, 0, 1, 1, &err), 0u);
  EXPECT_TRUE(contains(err, "vxNONE"));
  // a window that cannot be made leaves no control behind
  setenv("HOSTT_FAIL_CREATE", "1", 1);
  // The variable is set for this one call. The count of 1 checked below is the control "one", so
  // the half-made "dead" has left neither a name nor a slot.
  EXPECT_EQ(vbx::create_control(kClass, "dead", form_, 0, 0, 1, 1, &err), 0u);
  unsetenv("HOSTT_FAIL_CREATE");
  EXPECT_TRUE(contains(err, "cannot create the window"));
  EXPECT_EQ(vbx::find_control(form_, "dead"), 0u);
  EXPECT_EQ(vbx::counts().controls, 1u);
  vbx::form_loaded(form_);
  EXPECT_TRUE(contains(log(), "loaded"));
  clear_log();
  EXPECT_TRUE(vbx::destroy_control(c));
  EXPECT_EQ(log(), "ncdestroy\n");
  // A handle that has been destroyed is answered with false and a null data pointer, so a second
  // destroy is an ordinary refusal.
  EXPECT_FALSE(vbx::destroy_control(c));
  EXPECT_EQ(vbx::control_data(c), nullptr);
}

TEST_F(HostTest, SuperclassingTheNamedStandardClass) {
  WNDCLASS button;
  if (!GetClassInfo(0, "Button", &button)) GTEST_SKIP() << "no standard Button class";
  std::string err;
  HCTL c = vbx::create_control("vxHOSTB", "b", form_, 0, 0, 60, 20, &err);
  ASSERT_NE(c, 0u) << err;
  HWND w = vbx::control_window(c);
  // the base class's procedure does the default processing, with its window words
  EXPECT_EQ(GetClassWord(w, GCW_STYLE) & CS_DBLCLKS, CS_DBLCLKS);
  // The check state is kept by the base class, so reading back 1 shows that both messages passed
  // through the host's procedure to the Button code.
  SendMessage(w, BM_SETCHECK, 1, 0);
  EXPECT_EQ(SendMessage(w, BM_GETCHECK, 0, 0), 1);
  EXPECT_TRUE(contains(log(), "created"));
  // KeyDown fires before the base class sees the key; a KeyCode set to 0 keeps it from it
  SetFocus(w);
  pump();
  // params[0].integer points at the KeyCode that the host passes on afterwards. VK_SPACE becomes 0
  // here, so the button never sees a space and stays up.
  on_event_ = [](vbx::Event& ev) {
    if (ev.name == "KeyDown") *ev.params[0].integer = 0;
  };
  w16_key_down(VK_SPACE, 0, ' ');
  pump();
  EXPECT_EQ(SendMessage(w, BM_GETSTATE, 0, 0) & 4, 0);
  w16_key_up(VK_SPACE, 0);
  pump();
  // The same key is pressed again without the handler. Without this second half, the cleared bit
  // above could also mean that the key never arrived.
  on_event_ = nullptr;
  w16_key_down(VK_SPACE, 0, ' ');
  pump();
  EXPECT_EQ(SendMessage(w, BM_GETSTATE, 0, 0) & 4, 4);  // pushed
  w16_key_up(VK_SPACE, 0);
  pump();
}

// ---------------------------------------------------------------- property road

TEST_F(HostTest, StoreDataWritesTheTypesWidth) {
  HCTL c = make("c");
  // Copies n bytes from offset off of the data block. The block's address is fetched on each call,
  // and the copy can be compared directly with a row's expected bytes.
  auto bytes = [&](size_t off, size_t n) {
    const auto* b = reinterpret_cast<const uint8_t*>(data(c));
    return std::vector<uint8_t>(b + off, b + off + n);
  };
  // The sixteen bytes cover offsets 0 to 15, and so the byte after Colour at offset 14 as well.
  // The fill also wipes the sentinel at offset 7, which is why it is restored before the Mode row
  // looks for 0xA5 there.
  std::memset(data(c), 0x77, 16);  // fill Count..Colour so that a too-wide write shows
  data(c)->sentinel = 0xA5;
  // The expected bytes are in little-endian order: 0x12345678 at offset 2 is 78 56 34 12, followed
  // by the untouched 0x77 at offset 6.
  struct Case {
    int prop;
    int64_t value;
    size_t off, width;
    std::vector<uint8_t> expect;  // the field and the byte after it
  } cases[] = {
      {HT_COUNT, -2, 0, 2, {0xFE, 0xFF, 0x77}},
      {HT_TOTAL, 0x12345678, 2, 4, {0x78, 0x56, 0x34, 0x12, 0x77}},
      {HT_MODE, 2, 6, 1, {0x02, 0xA5}},
      {HT_FLAG, 1, 8, 2, {0x01, 0x00, 0x77}},
      {HT_COLOUR, 0x80000005, 10, 4, {0x05, 0x00, 0x00, 0x80, 0x77}},
  };
  // The rows must stay in order of rising offset. Count's row expects 0x77 at offset 2, and
  // Total's row then overwrites that byte; with the two swapped, Count's check would fail.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.prop);
    EXPECT_EQ(set(c, k.prop, Value::of(k.value)), 0);
    EXPECT_EQ(bytes(k.off, k.width + 1), k.expect);
    // Reading back must widen by type: Count's FE FF returns as -2 with its sign, while the colour
    // 0x80000005 returns as a positive number and not as a negative one.
    EXPECT_EQ(get(c, k.prop).number, k.value);
  }
  // an Enum above its highest value is refused and leaves the field
  vbx::Status st = vbx::set_property(c, HT_MODE, Value::of(3));
  EXPECT_EQ(st.error, vbx::ERR_INVALID_VALUE);
  // The 2 is what the Mode row of the table stored, so the refused 3 has neither replaced nor
  // cleared it.
  EXPECT_EQ(data(c)->mode, 2);
  // the host never writes a String's field; the control keeps its HOSTSTRING
  clear_log();
  EXPECT_EQ(set(c, HT_TEXT, Value::of(std::string("abc"))), 0);
  EXPECT_EQ(log(), "set 14 text=abc field_was=0\n");
  EXPECT_EQ(get(c, HT_TEXT).text, "abc");
  // One string is counted, the control's own. The set and the two reads around it have left no
  // temporary string behind.
  EXPECT_EQ(vbx::counts().strings, 1u);
}

TEST_F(HostTest, CheckMessageFirstSetMessageAfterAndRefusalKeepsThePicture) {
  HCTL c = make("c");
  // Despite its name, ico holds a metafile. It stands for the format that the control turns down
  // in its check, while bmp is one it accepts.
  HPIC bmp = vbx::load_picture(write_bmp("road.bmp", 4, 4, 24), nullptr);
  HPIC ico = vbx::load_picture(write_wmf("road.wmf"), nullptr);
  ASSERT_NE(bmp, 0);
  ASSERT_NE(ico, 0);
  pictures_ = {bmp, ico};
  clear_log();
  EXPECT_EQ(set(c, HT_PICTURE, Value::of(bmp)), 0);
  // The check line still has old=0, so it came before the store. In the set line the field already
  // equals the new value, so the host stores first and then tells the control.
  EXPECT_EQ(log(), "check 13 old=0 new=" + std::to_string(bmp) + "\nset 13 field=" + std::to_string(bmp) +
                       " value=" + std::to_string(bmp) + "\n");
  EXPECT_EQ(vbx::picture_refs(bmp), 2);  // ours and the control's
  clear_log();
  vbx::Status st = vbx::set_property(c, HT_PICTURE, Value::of(ico));
  EXPECT_EQ(st.error, 32000);
  EXPECT_EQ(st.text, "Picture format not supported.");
  // A refusal in the check ends the road there: no set line follows, the field keeps bmp, and
  // ico's reference count stays at the 1 held by the test.
  EXPECT_EQ(log(), "check 13 old=" + std::to_string(bmp) + " new=" + std::to_string(ico) + "\n");
  EXPECT_EQ(data(c)->picture, bmp);
  EXPECT_EQ(vbx::picture_refs(ico), 1);
  // no picture: the old one is released by the host
  EXPECT_EQ(set(c, HT_PICTURE, Value::of(0)), 0);
  // The count goes from 2 back to 1, the test's own reference, so the picture itself still exists
  // and only the control's hold on it has ended.
  EXPECT_EQ(vbx::picture_refs(bmp), 1);
  // an unknown handle never reaches the control
  clear_log();
  EXPECT_EQ(set(c, HT_PICTURE, Value::of(0x7777)), vbx::ERR_INVALID_VALUE);
  EXPECT_EQ(log(), "");
}

TEST_F(HostTest, ARefusedSetLeavesTheStoredValue) {
  HCTL c = make("c");
  EXPECT_EQ(set(c, HT_REJECT, Value::of(5)), 0);
  // This refusal is the control's own answer, with its own error number. Whatever the host did
  // before asking, the field must end up holding the earlier 5.
  EXPECT_EQ(vbx::set_property(c, HT_REJECT, Value::of(-3)).error, HOSTT_ERR_REJECT);
  EXPECT_EQ(data(c)->reject, 5);
  EXPECT_EQ(get(c, HT_REJECT).number, 5);
  EXPECT_EQ(data(c)->preset, 5);  // the next field is untouched
  // a picture refused at HM_SETPROPERTY: the old one stays held, the new one is not
  HPIC one = vbx::load_picture(write_bmp("keep1.bmp", 2, 2, 24), nullptr);
  HPIC two = vbx::load_picture(write_bmp("keep2.bmp", 2, 2, 24), nullptr);
  pictures_ = {one, two};
  EXPECT_EQ(set(c, HT_PICTURE, Value::of(one)), 0);
  // With Count at 13 the control accepts a bitmap in its check and refuses it only at the set
  // message. The host has then already stored the new picture, so this path has to put the old one
  // back.
  EXPECT_EQ(set(c, HT_COUNT, Value::of(13)), 0);
  EXPECT_EQ(vbx::set_property(c, HT_PICTURE, Value::of(two)).error, HOSTT_ERR_REJECT);
  EXPECT_EQ(data(c)->picture, one);
  // The first picture has two references, the test's and the control's. The second is back to the
  // test's single one, so the failed set kept no hold on it.
  EXPECT_EQ(vbx::picture_refs(one), 2);
  EXPECT_EQ(vbx::picture_refs(two), 1);
}

TEST_F(HostTest, RefusalsReachTheCallerWithTheirText) {
  HCTL c = make("c");
  // is_set selects the call, and value is ignored for reads. The rows mix refusals by the host
  // with one by the control, Reject -1, and all must arrive in the same form of number and text.
  struct Case {
    int prop;
    bool is_set;
    Value value;
    WORD error;
    const char* text;
  } cases[] = {
      {99, true, Value::of(1), vbx::ERR_NO_PROPERTY, "Property not found"},
      {99, false, Value(), vbx::ERR_NO_PROPERTY, "Property not found"},
      {-1, true, Value::of(1), vbx::ERR_NO_PROPERTY, "Property not found"},
      {HT_REJECT, true, Value::of(-1), HOSTT_ERR_REJECT, "Reject must not be negative"},
      {HT_WRITEONLY, false, Value(), vbx::ERR_WRITE_ONLY, "Property is write-only"},
      {HT_HWND, true, Value::of(5), vbx::ERR_READ_ONLY, "Property is read-only"},
      {HT_ITEMS, true, Value::of(5), vbx::ERR_ARRAY, "Invalid property array index"},
      {HT_COUNT, true, Value::of(std::string("x")), vbx::ERR_INVALID_VALUE, "Invalid property value"},
      {HT_LEFT, true, Value::of(std::string("x")), vbx::ERR_INVALID_VALUE, "Invalid property value"},
      {HT_TAG, true, Value::of(3), vbx::ERR_INVALID_VALUE, "Invalid property value"},
      {HT_NAME, true, Value::of(std::string("")), vbx::ERR_INVALID_VALUE, "Invalid property value"},
  };
  // The type rows work in both directions: Count and Left refuse a string, and Tag refuses a
  // number. Items is an array, so setting it without an index is refused before a value could land
  // anywhere.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.prop);
    Value out;
    vbx::Status st = k.is_set ? vbx::set_property(c, k.prop, k.value) : vbx::get_property(c, k.prop, &out);
    EXPECT_EQ(st.error, k.error);
    EXPECT_EQ(st.text, k.text);
  }
  EXPECT_EQ(vbx::set_property(0x1234, HT_COUNT, Value::of(1)).error, vbx::ERR_NO_CONTROL);
  // An unknown name gives -1, and the table above shows that property number -1 is itself refused
  // with ERR_NO_PROPERTY. A failed lookup passed straight on therefore ends in an error. Names are
  // matched without regard to case.
  EXPECT_EQ(vbx::property_number(c, "nosuch"), -1);
  EXPECT_EQ(vbx::property_number(c, "cOUNT"), HT_COUNT);
  // the text of one refusal does not stick to the next
  EXPECT_EQ(vbx::set_property_element(c, HT_ITEMS, 9, Value::of(1)).text, "Error 73");
}

TEST_F(HostTest, ArraysAndMessageReadStrings) {
  HCTL c = make("c");
  EXPECT_EQ(vbx::set_property_element(c, HT_ITEMS, 3, Value::of(-7)).error, 0);
  Value v;
  EXPECT_EQ(vbx::get_property_element(c, HT_ITEMS, 3, &v).error, 0);
  EXPECT_EQ(v.number, -7);
  // Two different refusals: index 8 reaches the control, which answers with its own index error,
  // whereas Count is no array and gets the host's ERR_ARRAY even for index 0.
  EXPECT_EQ(vbx::get_property_element(c, HT_ITEMS, 8, &v).error, HOSTT_ERR_INDEX);
  EXPECT_EQ(vbx::get_property_element(c, HT_COUNT, 0, &v).error, vbx::ERR_ARRAY);
  EXPECT_EQ(set(c, HT_LABEL, Value::of(std::string("lbl"))), 0);
  EXPECT_EQ(get(c, HT_LABEL).text, "lbl");  // the control's new HOSTSTRING, freed by the host
  EXPECT_EQ(vbx::counts().strings, 1u);    // the control's own copy
}

// ---------------------------------------------------------------- events

TEST_F(HostTest, ByReferenceParametersAreReadBack) {
  HCTL c = make("c");
  set(c, HT_TOTAL, Value::of(100));
  // The numeric parameters are pointers to the values that the control reads after the event, and
  // the string is replaced in place. The name test is needed because the handler is called for
  // other events too.
  on_event_ = [](vbx::Event& ev) {
    if (ev.name != "Ask") return;
    ASSERT_EQ(ev.params.size(), 3u);
    EXPECT_EQ(ev.params[0].name, "nValue");
    EXPECT_EQ(ev.params[2].text, "ask me");
    *ev.params[0].integer = static_cast<int16_t>(*ev.params[0].integer * 2);
    *ev.params[1].long_value += 1;
    ev.params[2].text = "answered";
  };
  events_.clear();
  EXPECT_EQ(set(c, HT_ASK, Value::of(21)), 0);
  // The recorded arguments are 21 and 100, the values before the handler changed them. The control
  // then stores 21 * 2 = 42 in Count and 100 + 1 = 101 in Total.
  EXPECT_EQ(events_, std::vector<std::string>{"c.Ask(21,100,\"ask me\")"});
  EXPECT_EQ(get(c, HT_COUNT).number, 42);
  EXPECT_EQ(get(c, HT_TOTAL).number, 101);
  EXPECT_EQ(get(c, HT_LABEL).text, "answered");  // a String parameter's new text too
  EXPECT_EQ(vbx::counts().texts, 0u);  // the control freed the event's HOSTTEXT
}

TEST_F(HostTest, HandlersSetPropertiesReentrantlyAlsoDuringPaint) {
  HCTL c = make("c");
  // Each set from the handler runs inside the one before: setting 1 fires Changed(1), which sets
  // 2, which sets 3. The test against 3 ends the chain; without it the calls would nest on and on.
  on_event_ = [c](vbx::Event& ev) {
    if (ev.name == "Changed" && *ev.params[0].integer < 3)
      vbx::set_property(c, HT_COUNT, Value::of(*ev.params[0].integer + 1));
    if (ev.name == "Painted") vbx::set_property(c, HT_TOTAL, Value::of(77));
  };
  events_.clear();
  EXPECT_EQ(set(c, HT_COUNT, Value::of(1)), 0);
  EXPECT_EQ(events_, (std::vector<std::string>{"c.Changed(1)", "c.Changed(2)", "c.Changed(3)"}));
  // The outer two sets finish after the innermost one. Count must still be 3, so a set that
  // returns late may not write its own older value back.
  EXPECT_EQ(get(c, HT_COUNT).number, 3);
  // Painted comes only with a repaint, so the window is invalidated and the queue is run. The
  // property set by the handler then happens in the middle of painting.
  InvalidateRect(vbx::control_window(c), nullptr, TRUE);
  pump();
  EXPECT_EQ(get(c, HT_TOTAL).number, 77);
}

TEST_F(HostTest, AHandlerMayDestroyTheControlThatFires) {
  HCTL c = make("c");
  on_event_ = [c](vbx::Event& ev) {
    if (ev.name == "Changed") vbx::destroy_control(c);
  };
  // the control goes back to its block after the event: it is still there
  EXPECT_EQ(set(c, HT_COUNT, Value::of(1)), 0);
  // The set that fired the event still returned 0, and only afterwards is the handle dead. The
  // host must therefore keep the data block until the outermost call on the control is done.
  EXPECT_FALSE(vbx::is_control(c));
  EXPECT_EQ(vbx::control_data(c), nullptr);
  on_event_ = nullptr;
}

TEST_F(HostTest, StandardEventsAroundDefaultProcessing) {
  HCTL c = make("c", 20, 30, 60, 40);
  // Simulated mouse input takes screen coordinates, so the client point (5,6) is converted first.
  // MouseDown must report it as 5,6 again, whatever the position of the control or the form.
  POINT pt{5, 6};
  ClientToScreen(vbx::control_window(c), &pt);
  events_.clear();
  w16_mouse_click(pt.x, pt.y);
  w16_mouse_click(pt.x, pt.y);  // within the double-click time: the class has CS_DBLCLKS
  pump();
  // Painted events are dropped because a repaint may fall between the mouse events and would shift
  // the positions that are compared.
  std::vector<std::string> mouse;
  for (const std::string& e : events_)
    if (e.find("Painted") == std::string::npos) mouse.push_back(e);
  ASSERT_GE(mouse.size(), 2u);
  EXPECT_EQ(mouse[0], "c.MouseDown(1,0,5,6)");
  EXPECT_NE(std::find(mouse.begin(), mouse.end(), "c.DblClick()"), mouse.end());
  EXPECT_EQ(std::find(mouse.begin(), mouse.end(), "c.Click()"), mouse.end());  // the host never fires Click
  events_.clear();
  vbx::call_method(c, HT_METHOD_CLICK, Value::of(0));  // the control fires it itself
  EXPECT_EQ(events_, std::vector<std::string>{"c.Click()"});
}

// ---------------------------------------------------------------- standard properties

TEST_F(HostTest, StandardPropertiesFollowTheWindowAndReachTheControl) {
  HCTL c = make("c", 10, 20, 30, 40);
  HWND w = vbx::control_window(c);
  EXPECT_EQ(get(c, HT_LEFT).number, 10);
  EXPECT_EQ(get(c, HT_HEIGHT).number, 40);
  clear_log();
  EXPECT_EQ(set(c, HT_LEFT, Value::of(15)), 0);
  EXPECT_EQ(set(c, HT_WIDTH, Value::of(70)), 0);
  RECT r;
  GetWindowRect(w, &r);
  // A RECT is laid out as two points, left/top and right/bottom, so a count of 2 converts both
  // corners from the screen to the form's client area.
  MapWindowPoints(0, form_, reinterpret_cast<POINT*>(&r), 2);
  EXPECT_EQ(r.left, 15);
  EXPECT_EQ(r.right - r.left, 70);
  // Top is still 20 after Left and Width were set, so changing one coordinate must carry the other
  // three over unchanged.
  EXPECT_EQ(r.top, 20);
  EXPECT_EQ(log(), "set 1 value=15\nset 3 value=70\n");  // HM_SETPROPERTY for standard ones too
  EXPECT_EQ(set(c, HT_CAPTION, Value::of(std::string("&Go"))), 0);
  char buf[16];
  GetWindowText(w, buf, sizeof buf);
  EXPECT_STREQ(buf, "&Go");
  EXPECT_EQ(get(c, HT_CAPTION).text, "&Go");
  EXPECT_EQ(set(c, HT_TAG, Value::of(std::string("tag"))), 0);
  EXPECT_EQ(get(c, HT_TAG).text, "tag");
  EXPECT_EQ(get(c, HT_BACKCOLOR).number, 0x80000005);
  EXPECT_EQ(get(c, HT_NAME).text, "c");
  EXPECT_EQ(get(c, HT_HWND).number, w);
  // Parent is the form, also for a control placed inside another control
  std::string err;
  // The parent passed here is the window of c and not the form. That makes the Parent checks below
  // tell the form apart from the direct parent window.
  HCTL inner = vbx::create_control(kClass, "inner", w, 1, 1, 10, 10, &err);
  ASSERT_NE(inner, 0u) << err;
  EXPECT_EQ(get(c, HT_PARENT).number, form_);
  EXPECT_EQ(get(inner, HT_PARENT).number, form_);
  EXPECT_EQ(vbx::set_property(inner, HT_PARENT, Value::of(1)).error, vbx::ERR_READ_ONLY);
  vbx::destroy_control(inner);
  EXPECT_EQ(set(c, HT_ENABLED, Value::of(0)), 0);
  EXPECT_FALSE(IsWindowEnabled(w));
  EXPECT_EQ(get(c, HT_ENABLED).number, 0);
  EXPECT_EQ(set(c, HT_ENABLED, Value::of(1)), 0);
  EXPECT_EQ(set(c, HT_VISIBLE, Value::of(0)), 0);
  EXPECT_FALSE(IsWindowVisible(w));
  EXPECT_EQ(set(c, HT_VISIBLE, Value::of(1)), 0);
  EXPECT_TRUE(IsWindowVisible(w));
  for (int stop : {1, 0}) {  // TabStop is the window's WS_TABSTOP, which dialog navigation reads
    EXPECT_EQ(set(c, HT_TABSTOP, Value::of(stop)), 0);
    EXPECT_EQ((GetWindowLong(w, GWL_STYLE) & WS_TABSTOP) != 0, stop == 1);
  }
  // MousePointer: the host sets the cursor over the control
  EXPECT_EQ(set(c, HT_MOUSEPOINTER, Value::of(13)), vbx::ERR_INVALID_VALUE);
  EXPECT_EQ(set(c, HT_MOUSEPOINTER, Value::of(11)), 0);
  POINT pt{3, 3};
  ClientToScreen(w, &pt);
  // The cursor is chosen when the mouse moves over a window, so setting the property is not
  // enough. The pointer has to be moved into the control and the message handled.
  w16_mouse_move(pt.x, pt.y);
  pump();
  EXPECT_EQ(w16_current_cursor(), LoadCursor(0, IDC_WAIT));
  // a control reads the standard property through HOSTGETPROPERTY at paint time
  EXPECT_EQ(set(c, HT_BACKCOLOR, Value::of(0x000000FF)), 0);
  // The pixel can be read only after the repaint caused by the new colour has run. 0x000000FF is
  // pure red, since a COLORREF keeps red in its lowest byte.
  pump();
  HDC dc = GetDC(w);
  EXPECT_EQ(GetPixel(dc, 2, 2), 0x000000FFu);
  ReleaseDC(w, dc);
}

TEST_F(HostTest, FontPropertiesHandOverACreatedFont) {
  HCTL c = make("c");
  // Taken after the control exists, so that the differences measured below come from the fonts
  // alone.
  unsigned gdi_before = w16_gdi_object_count();
  clear_log();
  EXPECT_EQ(set(c, HT_FONTSIZE, Value::of(12)), 0);
  EXPECT_EQ(set(c, HT_FONTBOLD, Value::of(1)), 0);
  EXPECT_EQ(set(c, HT_FONTNAME, Value::of(std::string("Arial"))), 0);
  std::string l = log();
  // Each of the three sets hands over a new font and the earlier ones are deleted, so only the
  // last line names a live handle. The 8 skips "setfont ", and stoul stops at the end of the
  // number.
  size_t at = l.rfind("setfont ");
  ASSERT_NE(at, std::string::npos) << l;
  HFONT font = static_cast<HFONT>(std::stoul(l.substr(at + 8)));
  LOGFONT lf{};
  ASSERT_NE(GetObject(font, sizeof lf, &lf), 0);
  // 12 points at 96 pixels per inch are 12 * 96 / 72 = 16 pixels. The minus sign asks for
  // character height instead of cell height.
  EXPECT_EQ(lf.lfHeight, -16);
  EXPECT_EQ(lf.lfWeight, FW_BOLD);
  EXPECT_STREQ(lf.lfFaceName, "Arial");
  EXPECT_EQ(get(c, HT_FONTSIZE).number, 12);
  EXPECT_EQ(set(c, HT_FONTSIZE, Value::of(0)), vbx::ERR_INVALID_VALUE);
  EXPECT_EQ(w16_gdi_object_count(), gdi_before + 1);  // one font at a time, the old ones deleted
  vbx::destroy_control(c);
  EXPECT_EQ(w16_gdi_object_count(), gdi_before);
}

// ---------------------------------------------------------------- messages the host makes

TEST_F(HostTest, ReflectionAccessKeysDataBindingAndDrops) {
  HCTL a = make("a", 0, 0, 40, 20);
  HCTL b = make("b", 50, 0, 40, 20);
  clear_log();
  vbx::call_method(a, HT_METHOD_COMMAND, Value::of(0));
  EXPECT_EQ(log(), "reflected id=55 code=77\n");

  set(b, HT_CAPTION, Value::of(std::string("&Bravo")));
  clear_log();
  // The key goes to a, but the access key is in b's caption, so the host has to search the form's
  // controls. A lower-case b must match the B of "&Bravo".
  SendMessage(vbx::control_window(a), WM_SYSCHAR, 'b', 0);
  EXPECT_EQ(log(), "mnemonic\n");
  // Alt+B typed while a window that is no control has the focus
  HWND other = CreateWindow("STATIC", "", WS_CHILD | WS_VISIBLE, 0, 50, 20, 20, form_, 0, 0, nullptr);
  SetFocus(other);
  pump();
  clear_log();
  // Alt is held down while B is pressed, which makes it a system key. Both keys are released again
  // so that later input does not start with Alt down.
  w16_key_down(VK_MENU, 0, 0);
  w16_key_down('B', 0, 0);
  w16_key_up('B', 0);
  w16_key_up(VK_MENU, 0);
  pump();
  EXPECT_EQ(log(), "mnemonic\n");
  DestroyWindow(other);

  set(a, HT_DATASOURCE, Value::of(std::string("b")));
  clear_log();
  vbx::call_method(a, HT_METHOD_DATAMOVE, Value::of(0));
  // The property holds a name, and the host turns it into the handle of b when the control asks.
  // The name "nobody" below gives handle 0, and then no datamove follows.
  EXPECT_EQ(log(), "datasource " + std::to_string(b) + "\ndatamove\n");
  set(a, HT_DATASOURCE, Value::of(std::string("nobody")));
  clear_log();
  vbx::call_method(a, HT_METHOD_DATAMOVE, Value::of(0));
  EXPECT_EQ(log(), "datasource 0\n");

  // WM_CTLCOLOR to the form: the control's colours and a brush of its BackColor
  set(a, HT_BACKCOLOR, Value::of(0x00123456));
  clear_log();
  vbx::call_method(a, HT_METHOD_CTLCOLOR, Value::of(0));
  vbx::call_method(a, HT_METHOD_CTLCOLOR, Value::of(0));  // the same brush again
  char want[96];
  // The text colour comes from the system settings, so the expected line is built at run time. It
  // is compared twice over because the method was called twice.
  std::snprintf(want, sizeof want, "ctlcolor brush=123456 text=%06X back=123456\n",
                static_cast<unsigned>(GetSysColor(COLOR_WINDOWTEXT)));
  EXPECT_EQ(log(), std::string(want) + want);

  events_.clear();
  // b starts at x = 50 on the form, so the form point (55,5) is (5,5) inside b, which is what both
  // events must report. The source control a is passed to the handler by name.
  POINT pt{55, 5};
  ClientToScreen(form_, &pt);
  vbx::drag_over(b, a, pt, DRAGSTATE_OVER);
  vbx::drag_drop(b, a, pt);
  EXPECT_EQ(events_, (std::vector<std::string>{"b.DragOver(\"a\",5,5,2)", "b.DragDrop(\"a\",5,5)"}));
}

TEST_F(HostTest, AutomaticDragModeDragsWithTheMouse) {
  HCTL a = make("a", 0, 0, 40, 20);
  HCTL b = make("b", 100, 0, 40, 20);
  set(a, HT_DRAGMODE, Value::of(1));
  // The drag starts inside a, and its end (110,8) lies inside b, whose left edge is at 100. The
  // events must therefore carry 10,8.
  POINT from{5, 5}, to{110, 8};
  ClientToScreen(form_, &from);
  ClientToScreen(form_, &to);
  events_.clear();
  w16_mouse_down(from.x, from.y);
  w16_mouse_move(to.x, to.y);
  w16_mouse_up(to.x, to.y);
  pump();
  std::vector<std::string> drags;
  for (const std::string& e : events_)
    if (e.find("Drag") != std::string::npos) drags.push_back(e);
  ASSERT_GE(drags.size(), 2u);
  // The number of DragOver events is left open, since it depends on how the mouse moves are
  // delivered. All entries but the last must be the same DragOver, and the last must be the drop.
  for (size_t i = 0; i + 1 < drags.size(); ++i) EXPECT_EQ(drags[i], "b.DragOver(\"a\",10,8,2)");
  EXPECT_EQ(drags.back(), "b.DragDrop(\"a\",10,8)");
  // A drag holds the mouse capture. If it were kept after the drop, later clicks would go to the
  // wrong window.
  EXPECT_EQ(GetCapture(), 0);
  EXPECT_EQ(get(b, HT_COUNT).number, 0);
}

// ---------------------------------------------------------------- modes and versions

TEST_F(HostTest, ModeAndVersionAsTheLibrariesSeeThem) {
  void* ds = w16_task_data_segment();
  // The entry point is read from the task's data segment and called directly with arrays of
  // intptr_t, where handles and pointers are passed as plain numbers.
  HOSTDISPATCHPROC proc = hostdispatch_read(ds);
  ASSERT_NE(proc, nullptr);
  // The pointer read before the loop must serve all three versions; what changes is its answer and
  // the offset word, which is non-zero for version 0x100 alone.
  for (WORD v : {0x100, 0x200, 0x300}) {
    ASSERT_TRUE(vbx::set_version(v));
    EXPECT_EQ(hostdispatch_offset_word(ds), v == 0x100 ? HOSTDISPATCH_V1_OFFSET : 0);
    EXPECT_EQ(proc(HOSTOP_VERSION, nullptr), v);
  }
  EXPECT_FALSE(vbx::set_version(0x250));
  vbx::set_mode(HOSTMODE_DESIGN);
  EXPECT_EQ(proc(HOSTOP_MODE, nullptr), HOSTMODE_DESIGN);
  vbx::set_mode(HOSTMODE_RUN);
  EXPECT_EQ(proc(HOSTOP_MODE, nullptr), HOSTMODE_RUN);
  // 1440 twips are one inch, so the answer is the 96 pixels per inch on which the font height test
  // also relies.
  intptr_t twips[] = {1440};
  EXPECT_EQ(proc(HOSTOP_TWIPSTOPIXELSX, twips), 96);
  HCTL c = make("c", 3, 4, 30, 20);
  RECT r{};
  intptr_t args[] = {static_cast<intptr_t>(c), reinterpret_cast<intptr_t>(&r)};
  proc(HOSTOP_CONTROLRECT, args);
  EXPECT_EQ(r.right - r.left, 30);
  EXPECT_EQ(r.bottom - r.top, 20);
  // The zeros after the bad handle give operations that take more arguments defined values to
  // read.
  intptr_t bad[] = {0x4321, 0, 0, 0, 0};
  EXPECT_EQ(proc(HOSTOP_DEREFCONTROL, bad), 0);
  EXPECT_EQ(proc(HOSTOP_CONTROLMODEL, bad), 0);
  EXPECT_EQ(proc(12, bad), 0);  // a number the host does not serve
  // every other operation on a control handle that names none fails with 0 or the host's error
  DWORD buffer = 0xDEADBEEF;
  // The rectangle starts out 2 wide and 2 high, so the zero size checked below can only come from
  // the host emptying it. The buffer's pattern serves the opposite purpose: a failed read must
  // leave it alone.
  RECT rect{1, 2, 3, 4};
  WORD reserved = 0;
  struct Case {
    WORD op;
    std::vector<intptr_t> args;
    intptr_t answer;
  } cases[] = {
      {HOSTOP_DEFCONTROLPROC, {0x4321, 0, WM_USER, 0, 0}, 0},
      {HOSTOP_FIREEVENT, {0x4321, 0, 0}, 0},
      {HOSTOP_SETPROPERTY, {0x4321, HT_COUNT, 1}, vbx::ERR_NO_CONTROL},
      {HOSTOP_GETPROPERTY, {0x4321, HT_COUNT, reinterpret_cast<intptr_t>(&buffer)}, vbx::ERR_NO_CONTROL},
      {HOSTOP_CONTROLWINDOW, {0x4321}, 0},
      {HOSTOP_SENDMESSAGE, {0x4321, WM_USER, 0, 0}, 0},
      {HOSTOP_SETCONTROLFLAGS, {0x4321, 1, 1}, 0},
      {HOSTOP_CONTROLRECT, {0x4321, reinterpret_cast<intptr_t>(&rect)}, 0},
      {HOSTOP_DATASOURCE, {0x4321, reinterpret_cast<intptr_t>(&reserved)}, 0},
      {HOSTOP_WINDOWCONTROL, {static_cast<intptr_t>(form_)}, 0},  // a window that is no control
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.op);
    EXPECT_EQ(proc(k.op, k.args.data()), k.answer);
  }
  EXPECT_EQ(buffer, 0xDEADBEEFu);
  EXPECT_EQ(rect.right - rect.left, 0);
  EXPECT_EQ(rect.bottom - rect.top, 0);
  // The table tried to set flag 1 through a bad handle. The one real control still has no flags,
  // so the request did not land on it.
  EXPECT_EQ(vbx::control_flags(c), 0u);
}

TEST_F(HostTest, HostStringsAndTextsOwnership) {
  HOSTDISPATCHPROC proc = hostdispatch_read(w16_task_data_segment());
  const char* hello = "hello";
  intptr_t mk[] = {0, reinterpret_cast<intptr_t>(hello)};
  intptr_t hs = proc(HOSTOP_CREATESTRING, mk);
  ASSERT_NE(hs, 0);
  intptr_t one[] = {hs};
  EXPECT_STREQ(reinterpret_cast<const char*>(proc(HOSTOP_LOCKSTRING, one)), "hello");
  proc(HOSTOP_UNLOCKSTRING, one);
  proc(HOSTOP_FREESTRING, one);
  EXPECT_EQ(proc(HOSTOP_LOCKSTRING, one), 0);  // freed: refused
  EXPECT_EQ(proc(HOSTOP_DEREFSTRING, one), 0);
  proc(HOSTOP_FREESTRING, one);  // twice: harmless
  intptr_t mt[] = {reinterpret_cast<intptr_t>("abcdef"), 3};
  intptr_t ht = proc(HOSTOP_CREATETEXT, mt);
  intptr_t t1[] = {ht};
  // The count of 3 cuts "abcdef" to "abc", and the stored copy gets its own terminating zero, as
  // the string comparison below depends on it.
  EXPECT_EQ(proc(HOSTOP_TEXTLENGTH, t1), 3);
  EXPECT_STREQ(reinterpret_cast<const char*>(proc(HOSTOP_DEREFTEXT, t1)), "abc");
  proc(HOSTOP_FREETEXT, t1);
  EXPECT_EQ(proc(HOSTOP_TEXTLENGTH, t1), 0);
  static const char kShort[] = "ab";
  intptr_t ml[] = {reinterpret_cast<intptr_t>(kShort), 200};  // a count past the text's end
  intptr_t t2[] = {proc(HOSTOP_CREATETEXT, ml)};
  // The copy must stop at the terminating zero after two characters. Taking the count of 200
  // literally would read beyond the three bytes of kShort.
  EXPECT_EQ(proc(HOSTOP_TEXTLENGTH, t2), 2);
  EXPECT_STREQ(reinterpret_cast<const char*>(proc(HOSTOP_DEREFTEXT, t2)), "ab");
  proc(HOSTOP_FREETEXT, t2);
  // a control's strings go with it
  HCTL c = make("c");
  set(c, HT_TEXT, Value::of(std::string("one")));
  set(c, HT_TEXT, Value::of(std::string("two")));
  set(c, HT_LABEL, Value::of(std::string("three")));
  // Three sets leave two strings: "two" took the place of "one", which the control freed, and
  // "three" belongs to Label. Destroying the control then brings the count to 0.
  EXPECT_EQ(vbx::counts().strings, 2u);
  vbx::destroy_control(c);
  EXPECT_EQ(vbx::counts().strings, 0u);
}

}  // namespace
}  // namespace host_test
