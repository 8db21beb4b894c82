// Saved state: the round trip of every saved property, replay order, and
// malformed files refused whole.
#include "fixture.h"

namespace host_test {
namespace {

using vbx::Value;

// Saves two controls, destroys them, loads the text back and compares the properties, the text and
// the order of the replay.
TEST_F(HostTest, SavedStateRoundTripLosesNothing) {
  HCTL a = make("alpha", 5, 6, 70, 30);
  HCTL b = make("beta_2", 90, 6, 40, 30);
  HPIC pic = vbx::load_picture(write_bmp("saved.bmp", 3, 3, 4), nullptr);
  ASSERT_NE(pic, 0);
  // Quotes, a backslash and a line break would each end or split a quoted value if they were not
  // escaped in the saved text.
  const std::string tricky = "say \"hi\" \\ then\nnext";
  EXPECT_EQ(set(a, HT_COUNT, Value::of(-12)), 0);
  EXPECT_EQ(set(a, HT_TOTAL, Value::of(-100000)), 0);
  EXPECT_EQ(set(a, HT_MODE, Value::of(2)), 0);
  EXPECT_EQ(set(a, HT_FLAG, Value::of(1)), 0);
  // The top bit is set, so the value has to come through without being changed by its sign; the
  // saved text shows it in hexadecimal.
  EXPECT_EQ(set(a, HT_COLOUR, Value::of(0x8000000F)), 0);
  EXPECT_EQ(set(a, HT_PICTURE, Value::of(pic)), 0);
  EXPECT_EQ(set(a, HT_TEXT, Value::of(tricky)), 0);
  EXPECT_EQ(set(a, HT_LABEL, Value::of(std::string("label"))), 0);
  EXPECT_EQ(set(a, HT_CAPTION, Value::of(std::string("&Cap"))), 0);
  EXPECT_EQ(set(a, HT_TAG, Value::of(std::string("t"))), 0);
  EXPECT_EQ(set(a, HT_BACKCOLOR, Value::of(0x00102030)), 0);
  EXPECT_EQ(set(a, HT_DATASOURCE, Value::of(std::string("beta_2"))), 0);
  EXPECT_EQ(set(b, HT_REJECT, Value::of(9)), 0);
  EXPECT_EQ(set(b, HT_FONTBOLD, Value::of(1)), 0);  // b has a font, a draws with its own
  // Gives up the test's reference. The control's own keeps the picture alive until the control is
  // destroyed, which the count of 0 further down confirms.
  vbx::free_picture(pic);

  // Lists the saved properties of a control as "name=value", leaving out array properties.
  auto snapshot = [&](HCTL c) {
    std::vector<std::string> out;
    for (const vbx::PropertyInfo& p : vbx::properties(vbx::control_model(c))) {
      if (!(p.flags & PROPF_SAVE) || (p.flags & PROPF_ARRAY)) continue;
      Value v;
      vbx::get_property(c, p.number, &v);
      // A picture is compared by its file path, because the reloaded one may have another handle.
      std::string s = p.type == PROPTYPE_PICTURE ? vbx::picture_path(static_cast<HPIC>(v.number))
                                                 : v.is_text ? v.text : std::to_string(v.number);
      out.push_back(p.name + "=" + s);
    }
    return out;
  };
  std::vector<std::string> before_a = snapshot(a), before_b = snapshot(b);
  std::string text = vbx::save_form_text(form_);
  EXPECT_NE(text.find("control vxHOSTT alpha\n"), std::string::npos) << text;
  EXPECT_NE(text.find("  13 Picture picture:\""), std::string::npos) << text;
  EXPECT_NE(text.find("  12 Colour 0x8000000F\n"), std::string::npos) << text;

  vbx::destroy_control(a);
  vbx::destroy_control(b);
  // With the old picture gone, the one found after loading must have been read from its file
  // again.
  ASSERT_EQ(vbx::counts().pictures, 0u);
  // From here the log holds the replay alone, which the order checks below depend on.
  clear_log();
  std::string err;
  ASSERT_TRUE(vbx::load_form_text(form_, text, &err)) << err;
  HCTL a2 = vbx::find_control(form_, "alpha"), b2 = vbx::find_control(form_, "beta_2");
  ASSERT_NE(a2, 0u);
  ASSERT_NE(b2, 0u);
  EXPECT_EQ(snapshot(a2), before_a);
  EXPECT_EQ(snapshot(b2), before_b);
  // Saving the reloaded form gives the same text again, so the order of controls and properties is
  // kept too.
  EXPECT_EQ(vbx::save_form_text(form_), text);
  // values replay in ascending property number, and the form ends with HM_LOADED
  std::string l = log();
  // alpha comes first in the file, so the first match of each is its own: Count (8), then Picture
  // (13), then Text (14).
  size_t count_at = l.find("set 8 "), pic_at = l.find("set 13 "), text_at = l.find("set 14 ");
  EXPECT_LT(count_at, pic_at);
  EXPECT_LT(pic_at, text_at);
  EXPECT_NE(l.rfind("loaded\n"), std::string::npos);
  // a never had a font handed over and still has none; b's font came back
  EXPECT_NE(text.find(" FontName "), std::string::npos) << text;
  // The first and last match are the same place, so just one control saved a font name.
  EXPECT_EQ(text.find(" FontName "), text.rfind(" FontName ")) << text;
}

// Each text must be refused with the line at fault and a reason, and leave no control, picture or
// string behind.
TEST_F(HostTest, MalformedFormFilesAreRefusedWithTheirLine) {
  std::string bmp = write_bmp("ff.bmp", 2, 2, 24);
  struct Case {
    const char* text;
    // Counted from 1, with 0 for an empty file. A missing "end" is reported at the last line read,
    // 3 in the case below.
    int line;
    // A part of the message, not the whole of it.
    const char* reason;
  } cases[] = {
      {"", 0, "not a form file"},
      {"# comment\nform 1\n", 2, "not a form file"},
      {"vxform 1\ncontrol vxNOPE x\nend\n", 2, "vxNOPE"},
      {"vxform 1\ncontrol vxHOSTT a\n  8 Count 1\n", 3, "no \"end\""},
      {"vxform 1\ncontrol vxHOSTT a\n  8 Total 1\nend\n", 3, "is Count, not Total"},
      {"vxform 1\ncontrol vxHOSTT a\n  99 Count 1\nend\n", 3, "no property number"},
      {"vxform 1\ncontrol vxHOSTT a\n  8 Count \"x\"\nend\n", 3, "not a number"},
      {"vxform 1\ncontrol vxHOSTT a\n  14 Text 5\nend\n", 3, "must be quoted"},
      {"vxform 1\ncontrol vxHOSTT a\n  14 Text \"open\nend\n", 3, "unterminated"},
      {"vxform 1\ncontrol vxHOSTT a\n  15 Items 1\nend\n", 3, "not saved"},
      {"vxform 1\ncontrol vxHOSTT a\nend\ncontrol vxHOSTT a\nend\n", 4, "exists already"},
      {"vxform 1\ncontrol vxHOSTT a b\nend\n", 2, "parent"},
      {"vxform 1\ncontrol vxHOSTT \"two words\"\nend\n", 2, "not a valid control name"},
      {"vxform 1\ncontrol vxHOSTT 2nd\nend\n", 2, "not a valid control name"},
      {"vxform 1\ncontrol vxHOSTT \"a\\nb\"\nend\n", 2, "not a valid control name"},
      {"vxform 1\ncontrol vxHOSTT a\n  13 Picture picture:\"/no/such.bmp\"\nend\n", 3, "cannot read"},
      // well-formed, refused while replaying: the controls made before are taken back
      {"vxform 1\ncontrol vxHOSTT a\n  8 Count 1\nend\ncontrol vxHOSTT b\n  10 Mode 9\nend\n", 6,
       "Invalid property value"},
      {"vxform 1\ncontrol vxHOSTT a\n  13 Picture picture:\"@BMP@\"\n  18 Reject -1\nend\n", 4,
       "Reject must not be negative"},
  };
  for (const Case& k : cases) {
    std::string text = k.text;
    // The picture's path is known only at run time, so it is put in place of the five characters
    // of the marker.
    size_t at = text.find("@BMP@");
    if (at != std::string::npos) text.replace(at, 5, bmp);
    SCOPED_TRACE(text);
    std::string err;
    EXPECT_FALSE(vbx::load_form_text(form_, text, &err));
    // rfind from position 0 can match only at the start, so this tests for the prefix "line N: ".
    EXPECT_EQ(err.rfind("line " + std::to_string(k.line) + ": ", 0), 0u) << err;
    EXPECT_NE(err.find(k.reason), std::string::npos) << err;
    EXPECT_EQ(vbx::counts().controls, 0u);
    EXPECT_EQ(vbx::counts().pictures, 0u);
    EXPECT_EQ(vbx::counts().strings, 0u);
  }
}

// Names are identifiers, unique on the form, so a saved form always reads back.
TEST_F(HostTest, NamesAreIdentifiersUniqueOnTheirForm) {
  HCTL a = make("a", 5, 6, 70, 30);
  HCTL b = make("b", 90, 6, 40, 30);
  // One character over the longest name allowed; 40 are accepted further down.
  const std::string long41(41, 'x');
  // "A" is refused along with "a" because names that differ only in case count as the same.
  for (const std::string& bad : {std::string("a"), std::string("A"), std::string(""), std::string("x y"),
                                 std::string("x\ny"), std::string("_x"), std::string("1x"), long41}) {
    SCOPED_TRACE(bad);
    EXPECT_NE(set(b, HT_NAME, Value::of(bad)), 0);
    Value v;
    // A refused name must leave the old one in place.
    ASSERT_TRUE(vbx::get_property(b, HT_NAME, &v));
    EXPECT_EQ(v.text, "b");
  }
  EXPECT_EQ(set(b, HT_NAME, Value::of(std::string(40, 'y'))), 0);
  // The check for duplicates has to leave out the control being named.
  EXPECT_EQ(set(a, HT_NAME, Value::of(std::string("a"))), 0);  // its own name again
  std::string err;
  // Creating a control follows the same rules as renaming one.
  EXPECT_EQ(vbx::create_control("vxHOSTT", "A", form_, 0, 0, 10, 10, &err), 0u);
  EXPECT_NE(err.find("exists already"), std::string::npos) << err;
  EXPECT_EQ(vbx::create_control("vxHOSTT", "no good", form_, 0, 0, 10, 10, &err), 0u);
  EXPECT_NE(err.find("not a valid control name"), std::string::npos) << err;
  // The longest name allowed must also survive being saved and loaded.
  const std::string text = vbx::save_form_text(form_);
  vbx::destroy_control(a);
  vbx::destroy_control(b);
  ASSERT_TRUE(vbx::load_form_text(form_, text, &err)) << err;
  EXPECT_NE(vbx::find_control(form_, std::string(40, 'y')), 0u);
}

// The form and an MDI child inside it may each have a control called "same", and looking one up
// must not reach into the other.
TEST_F(HostTest, AnMdiChildIsAFormOfItsOwnForControlNames) {
  CLIENTCREATESTRUCT ccs{};
  ccs.idFirstChild = 0xFF00;
  HWND client = CreateWindow("MDIClient", "", WS_CHILD | WS_VISIBLE, 0, 0, 400, 300, form_, 0, 0, &ccs);
  WNDCLASS wc{};
  // MDI children need this default procedure in place of DefWindowProc.
  wc.lpfnWndProc = DefMDIChildProc;
  wc.lpszClassName = "HostTestMdiChild";
  RegisterClass(&wc);
  MDICREATESTRUCT mcs{};
  mcs.szClass = "HostTestMdiChild";
  mcs.szTitle = "child";
  mcs.cx = 200;
  mcs.cy = 100;
  // The client creates the child as its own and answers the new window's handle.
  HWND child = static_cast<HWND>(SendMessage(client, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&mcs)));
  ASSERT_TRUE(IsWindow(child));
  HCTL outer = make("same");
  std::string err;
  HCTL inner = vbx::create_control("vxHOSTT", "same", child, 0, 0, 10, 10, &err);
  ASSERT_NE(inner, 0u) << err;
  EXPECT_EQ(vbx::find_control(form_, "same"), outer);
  EXPECT_EQ(vbx::find_control(child, "same"), inner);
  // Within the child the name is still taken, so a second one is refused.
  EXPECT_EQ(vbx::create_control("vxHOSTT", "same", child, 0, 0, 10, 10, &err), 0u);
  // The control goes first; destroying the client then takes the MDI child with it.
  vbx::destroy_control(inner);
  DestroyWindow(client);
}

TEST_F(HostTest, OneControlsStateGoesOverToARecreatedControl) {
  HCTL a = make("a");
  set(a, HT_COUNT, Value::of(6));
  set(a, HT_TEXT, Value::of(std::string("kept")));
  set(a, HT_TAG, Value::of(std::string("tag")));
  std::string state = vbx::save_control_state(a);
  // The state holds property lines without the "control" line, so it names no control and can be
  // given to b.
  EXPECT_EQ(state.find("control"), std::string::npos);
  vbx::destroy_control(a);
  HCTL b = make("b");
  std::string err;
  ASSERT_TRUE(vbx::restore_control_state(b, state, &err)) << err;
  EXPECT_EQ(get(b, HT_COUNT).number, 6);
  EXPECT_EQ(get(b, HT_TEXT).text, "kept");
  EXPECT_EQ(get(b, HT_TAG).text, "tag");
  // checked whole before the first value is set
  EXPECT_FALSE(vbx::restore_control_state(b, "8 Count 1\n9 Nope 2\n", &err));
  // The fault is in the second line, though the first is well formed.
  EXPECT_EQ(err.rfind("line 2: ", 0), 0u) << err;
  // Still 6 and not 1, so the good first line was not applied either.
  EXPECT_EQ(get(b, HT_COUNT).number, 6);
  // The state itself is good; it is the unknown control handle that is refused.
  EXPECT_FALSE(vbx::restore_control_state(0x999, state, &err));
}

// Takes a form through a file on disk, then tries a missing file and a directory that does not
// exist; both must fail and not pass silently.
TEST_F(HostTest, FormFilesOnDisk) {
  HCTL a = make("a");
  set(a, HT_COUNT, Value::of(4));
  std::string path = scratch_dir() + "/form.vxf";
  std::string err;
  ASSERT_TRUE(vbx::save_form(form_, path, &err)) << err;
  // Must come before loading, since a control named "a" still on the form would make the file's
  // own a duplicate.
  vbx::destroy_control(a);
  ASSERT_TRUE(vbx::load_form(form_, path, &err)) << err;
  EXPECT_EQ(get(vbx::find_control(form_, "a"), HT_COUNT).number, 4);
  EXPECT_FALSE(vbx::load_form(form_, scratch_dir() + "/none.vxf", &err));
  EXPECT_FALSE(vbx::save_form(form_, "/no/such/dir/x.vxf", &err));
}

}  // namespace
}  // namespace host_test
