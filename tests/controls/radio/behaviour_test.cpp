// Radio button groups, Value, mouse and keys, text and the model.
#include <cstring>

#include "fixture.h"

namespace radiocheck_test {
namespace {

using Events = std::vector<std::string>;

// Three radios stacked on one form, 24 high and 30 apart so that they do not overlap, form one
// group; each starts False.
class RadioTest : public ButtonTest {
 protected:
  void SetUp() override {
    ButtonTest::SetUp();
    r1 = make("vxRADIO", "r1", 10, 10);
    r2 = make("vxRADIO", "r2", 10, 40);
    r3 = make("vxRADIO", "r3", 10, 70);
    // events() hands back the record and empties it, so this drops whatever creation recorded and
    // a test starts from nothing.
    events();
  }
  HCTL r1 = 0, r2 = 0, r3 = 0;
};

TEST_F(RadioTest, StartValuesAndModel) {
  const CONTROLMODEL* m = vbx::control_model(r1);
  ASSERT_NE(m, nullptr);
  EXPECT_STREQ(m->className, "vxRADIO");
  EXPECT_STREQ(m->defaultName, "vxRadio");
  EXPECT_STREQ(m->baseClassName, "Button");
  EXPECT_EQ(m->windowStyle, 0x4200000Bu);
  EXPECT_EQ(m->flags, 0x26u);
  EXPECT_EQ(vbx::property_number(r1, "ShowFocus"), RP_SHOWFOCUS);
  EXPECT_EQ(vbx::property_number(r1, "(About)"), RP_ABOUT);
  // The colours and every other own property are descriptors of the record;
  // only Value is left for the control to store.
  const struct {
    int prop;
    const char* name;
    DWORD type;
  } own[] = {{RP_BACKCOLOR, "BackColor", PROPTYPE_COLOR},     {RP_FORECOLOR, "ForeColor", PROPTYPE_COLOR},
             {RP_PICTURETRUE, "PictureTrue", PROPTYPE_PICTURE}, {RP_PICTUREFALSE, "PictureFalse", PROPTYPE_PICTURE},
             {RP_PICSTYLE, "PicStyle", PROPTYPE_ENUM},          {RP_ALIGNMENT, "Alignment", PROPTYPE_ENUM},
             {RP_DISABLECOLOR, "DisableColor", PROPTYPE_COLOR}, {RP_VALUE, "Value", PROPTYPE_BOOLEAN},
             {RP_SHOWFOCUS, "ShowFocus", PROPTYPE_BOOLEAN}};
  for (const auto& p : own) {
    EXPECT_EQ(vbx::property_number(r1, p.name), p.prop) << p.name;
    const PROPERTYDESC* desc = m->properties[p.prop];
    // A small number instead of a pointer marks a standard entry, so this must stop the test
    // before desc is dereferenced.
    ASSERT_GT(reinterpret_cast<uintptr_t>(desc), 0xFFFFu) << p.name << " is a standard entry";
    const DWORD base = PROPF_SAVE | PROPF_READDATA | PROPF_SETMSG;
    const DWORD store = p.prop == RP_VALUE ? 0 : PROPF_STOREDATA;
    const DWORD check = p.type == PROPTYPE_PICTURE ? PROPF_CHECKMSG : 0;
    // Whole flag words are compared, so a stray bit fails too: PictureTrue must be its type, the
    // three base flags, PROPF_STOREDATA and PROPF_CHECKMSG, while Value has its type and the base
    // alone.
    EXPECT_EQ(desc->flags, p.type | base | store | check) << p.name;
    // The descriptor's default is 0 even where a new control starts with something else, such as
    // PicStyle at 1, so the start values are read from r1 further down.
    EXPECT_EQ(desc->defaultValue, 0u) << p.name;
  }
  EXPECT_EQ(vbx::events(m), (std::vector<std::string>{"Click", "DblClick", "DragDrop", "DragOver", "GotFocus",
                                                      "LostFocus", "MouseMove", "MouseDown", "MouseUp", "KeyDown",
                                                      "KeyPress", "KeyUp", "ChangeValue"}));
  // One Integer parameter: one 32-bit entry, two words.
  const EVENTDESC* change = m->events[RE_CHANGEVALUE];
  EXPECT_EQ(change->paramCount, 1);
  EXPECT_EQ(change->paramWords, 2);
  EXPECT_EQ(change->paramTypes[0], EVPARAM_INTEGER);
  EXPECT_STREQ(change->paramText, "bValue as Integer");
  EXPECT_EQ(m->properties[RP_BACKCOLOR]->dataOffset, offsetof(RadioData, backColor));
  EXPECT_EQ(m->properties[RP_FORECOLOR]->dataOffset, offsetof(RadioData, foreColor));
  EXPECT_EQ(get(r1, RP_BACKCOLOR), 0x00C0C0C0);
  EXPECT_EQ(get(r1, RP_FORECOLOR), 0);
  EXPECT_EQ(get(r1, RP_DISABLECOLOR), 0x00808080);
  EXPECT_EQ(get(r1, RP_PICSTYLE), 1);
  EXPECT_EQ(get(r1, RP_ALIGNMENT), 0);
  EXPECT_EQ(get(r1, RP_VALUE), 0);
  EXPECT_NE(get(r1, RP_SHOWFOCUS), 0);
  EXPECT_EQ(data(r1)->enabled, 1);
  EXPECT_EQ(data(r1)->faceRight, 120);
  EXPECT_EQ(data(r1)->faceBottom, 24);
}

// A click reports the cleared sibling first, then the radio itself, then Click; setting Value
// reports the radio before its siblings and without Click.
TEST_F(RadioTest, ClickSelectsAndUnchecksSiblingsFirst) {
  set(r1, RP_VALUE, 1);
  events();
  click(r3, 20, 10);
  EXPECT_EQ(events(), (Events{"r1:ChangeValue(0)", "r3:ChangeValue(1)", "r3:Click()"}));
  EXPECT_EQ(get(r1, RP_VALUE), 0);
  EXPECT_EQ(get(r3, RP_VALUE), 1);
  click(r3, 20, 10);  // already True: nothing
  EXPECT_TRUE(events().empty());
  EXPECT_EQ(get(r3, RP_VALUE), 1);
}

TEST_F(RadioTest, SettingValue) {
  // On a False radio: its own ChangeValue first, then the siblings'.
  set(r1, RP_VALUE, 1);
  EXPECT_EQ(events(), (Events{"r1:ChangeValue(1)"}));
  set(r2, RP_VALUE, -1);
  EXPECT_EQ(events(), (Events{"r2:ChangeValue(-1)", "r1:ChangeValue(0)"}));
  EXPECT_EQ(get(r2, RP_VALUE), -1);
  // Already True: no ChangeValue of its own, but the siblings are still cleared.
  data(r3)->value = 1;
  set(r2, RP_VALUE, -1);
  // r3 was made True through its record, past the set and its clearing, so two radios were True at
  // once and only r3 had something to report.
  EXPECT_EQ(events(), (Events{"r3:ChangeValue(0)"}));
  // False fires and clears nobody; a set never fires Click.
  set(r2, RP_VALUE, 0);
  EXPECT_EQ(events(), (Events{"r2:ChangeValue(0)"}));
  set(r2, RP_VALUE, 0);
  EXPECT_TRUE(events().empty());
}

// A group is the radios with the same parent window. inner sits in box and chk is of another
// class, so neither takes part when r1 is clicked.
TEST_F(RadioTest, GroupsAreSiblingRadiosOnly) {
  HWND box = CreateWindow("STATIC", "", WS_CHILD | WS_VISIBLE, 200, 10, 150, 120, form_, 0, 0, nullptr);
  ASSERT_NE(box, 0);
  HCTL inner = make("vxRADIO", "inner", 5, 5, 120, 24, box);
  HCTL check = make("vxCHECK", "chk", 10, 100);
  set(inner, RP_VALUE, 1);
  set(check, RP_VALUE, 1);
  events();
  click(r1, 20, 10);
  EXPECT_EQ(events(), (Events{"r1:ChangeValue(1)", "r1:Click()"}));
  EXPECT_EQ(get(inner, RP_VALUE), 1);
  EXPECT_EQ(get(check, RP_VALUE), 1);
  // inner2 joins inner's group just by sharing box, even though it is made after inner became
  // True; the form's radios keep their values.
  HCTL inner2 = make("vxRADIO", "inner2", 5, 40, 120, 24, box);
  click(inner2, 20, 10);
  EXPECT_EQ(events(), (Events{"inner:ChangeValue(0)", "inner2:ChangeValue(1)", "inner2:Click()"}));
  EXPECT_EQ(get(r1, RP_VALUE), 1);
  EXPECT_EQ(get(check, RP_VALUE), 1);
}

TEST_F(RadioTest, UncheckMessage) {
  set(r1, RP_VALUE, 1);
  events();
  EXPECT_EQ(SendMessage(hwnd(r1), RADIO_UNCHECK, 1, 0), 0);  // only with wParam 0
  EXPECT_EQ(get(r1, RP_VALUE), 1);
  EXPECT_EQ(SendMessage(hwnd(r1), RADIO_UNCHECK, 0, 0), 0);
  EXPECT_EQ(get(r1, RP_VALUE), 0);
  EXPECT_EQ(events(), (Events{"r1:ChangeValue(0)"}));
  SendMessage(hwnd(r1), RADIO_UNCHECK, 0, 0);
  EXPECT_TRUE(events().empty());
}

// The closing loop lets r2's own ChangeValue through and rejects text that starts with r1:, since
// rfind with position 0 matches only at the start.
TEST_F(RadioTest, DesignTimeClearsSiblingsSilentlyAndIgnoresTheMouse) {
  set(r1, RP_VALUE, 1);
  events();
  vbx::set_mode(HOSTMODE_DESIGN);
  set(r2, RP_VALUE, -1);
  EXPECT_EQ(get(r1, RP_VALUE), 0);
  EXPECT_EQ(get(r2, RP_VALUE), -1);
  down(r3, 20, 10);
  move(r3, 30, 10);  // the button class holds the capture
  up(r3, 30, 10);
  EXPECT_EQ(get(r3, RP_VALUE), 0);
  EXPECT_EQ(data(r3)->pressed, 0);
  vbx::set_mode(HOSTMODE_RUN);
  // Only the set's own ChangeValue was fired through the host.
  for (const std::string& e : events()) EXPECT_EQ(e.rfind("r1:", 0), std::string::npos) << e;
}

// pressed follows the pointer in and out of the face while the capture keeps the moves coming; the
// release selects only if it happens inside. With a face of 120 by 24, (119, 23) is the last point
// inside and y = 60 is below it.
TEST_F(RadioTest, PressDragAndRelease) {
  down(r2, 20, 10);
  EXPECT_EQ(data(r2)->pressed, 1);
  EXPECT_EQ(data(r2)->tracking, 1);
  EXPECT_EQ(GetCapture(), hwnd(r2));
  EXPECT_EQ(GetFocus(), hwnd(r2));
  move(r2, 120, 10);  // the right edge is outside
  EXPECT_EQ(data(r2)->pressed, 0);
  EXPECT_EQ(data(r2)->tracking, 0);
  move(r2, 119, 23);
  EXPECT_EQ(data(r2)->pressed, 1);
  move(r2, 20, 60);
  up(r2, 20, 60);
  EXPECT_TRUE(events().empty());
  EXPECT_EQ(get(r2, RP_VALUE), 0);
  EXPECT_EQ(data(r2)->pressed, 0);
  EXPECT_EQ(GetCapture(), 0);
  // A release outside with no move in between selects nothing either.
  down(r2, 20, 10);
  // The point is converted because w16_mouse_up takes screen coordinates. No move comes first to
  // clear pressed, so the outcome has to depend on where the release itself lands.
  POINT pt = {200, 200};
  ClientToScreen(hwnd(r2), &pt);
  w16_mouse_up(pt.x, pt.y);
  idle();
  EXPECT_TRUE(events().empty());
  EXPECT_EQ(get(r2, RP_VALUE), 0);
}

// Key down only shows the press; key up selects. Each round starts with r1 False and r2 True, so
// both keys must give the same three events.
TEST_F(RadioTest, KeysSelect) {
  for (UINT vk : {VK_SPACE, VK_RETURN}) {
    set(r1, RP_VALUE, 0);
    set(r2, RP_VALUE, 1);
    events();
    key_down(r1, vk);
    EXPECT_EQ(data(r1)->pressed, 1) << vk;
    key_up(r1, vk);
    EXPECT_EQ(data(r1)->pressed, 0);
    EXPECT_EQ(events(), (Events{"r2:ChangeValue(0)", "r1:ChangeValue(1)", "r1:Click()"})) << vk;
  }
  key_up(r3, VK_SPACE);  // no key-down needed
  EXPECT_EQ(events(), (Events{"r1:ChangeValue(0)", "r3:ChangeValue(1)", "r3:Click()"}));
  key(r3, 'A');
  key(r2, VK_TAB);
  EXPECT_TRUE(events().empty());
}

// Destroying the victim takes its window and record away while it is still working through the
// input that fired the event, so code after a fired event cannot count on them.
TEST_F(RadioTest, HandlerThatDestroysTheButton) {
  // Each way in: the focus of a press, ChangeValue of a click, of a key and of the access key.
  struct Case {
    const char* event;
    std::function<void(HCTL)> act;
  };
  const Case cases[] = {
      {"GotFocus", [&](HCTL c) { down(c, 20, 10); }},
      {"ChangeValue", [&](HCTL c) { click(c, 20, 10); }},
      {"Click", [&](HCTL c) { key(c, VK_SPACE); }},
      {"ChangeValue", [&](HCTL c) {
         SendMessage(hwnd(c), HM_MNEMONIC, 0, 0);
         idle();
       }},
  };
  int n = 0;
  for (const Case& k : cases) {
    SetFocus(form_);
    HCTL victim = make("vxRADIO", ("v" + std::to_string(n++)).c_str(), 200, 10);
    on_event = [&, victim](vbx::Event& ev) {
      if (ev.control == victim && ev.name == k.event) vbx::destroy_control(victim);
    };
    k.act(victim);
    // The handler refers to this test's locals, so it must not stay set once they are gone.
    on_event = nullptr;
    // This also proves that the awaited event was fired, as nothing else here destroys the victim.
    EXPECT_FALSE(vbx::is_control(victim)) << k.event;
    // The GotFocus case presses without releasing; this lets the mouse button go before the next
    // round.
    up(r1, 0, 0);
    events();
  }
}

TEST_F(RadioTest, AccessKey) {
  set(r1, RP_VALUE, 1);
  events();
  SendMessage(hwnd(r2), HM_MNEMONIC, 0, 0);
  idle();
  EXPECT_EQ(GetFocus(), hwnd(r2));
  EXPECT_EQ(events(), (Events{"r1:ChangeValue(0)", "r2:ChangeValue(1)", "r2:Click()"}));
}

TEST_F(RadioTest, EnabledAndWindowEnable) {
  set(r1, RP_ENABLED, 0);
  EXPECT_EQ(data(r1)->enabled, 0);
  EXPECT_FALSE(IsWindowEnabled(hwnd(r1)));
  set(r1, RP_ENABLED, -1);
  // The record's flag is normalised: setting Enabled to -1 stores 1, whereas Value keeps the -1 it
  // was given.
  EXPECT_EQ(data(r1)->enabled, 1);
  EXPECT_TRUE(IsWindowEnabled(hwnd(r1)));
  EnableWindow(hwnd(r1), FALSE);
  idle();
  EXPECT_EQ(get(r1, RP_ENABLED), 0);
  EXPECT_EQ(data(r1)->enabled, 0);
}

TEST_F(RadioTest, CaptionText) {
  EXPECT_EQ(GetWindowTextLength(hwnd(r1)), 0);
  vbx::Counts before{};
  char buf[16];
  // The x filling shows whether a terminator was written: an empty caption answers 0 but still
  // stores one.
  std::memset(buf, 'x', sizeof buf);
  EXPECT_EQ(SendMessage(hwnd(r1), WM_GETTEXT, sizeof buf, reinterpret_cast<LPARAM>(buf)), 0);
  EXPECT_EQ(buf[0], 0);

  SetWindowText(hwnd(r1), "&Hello");
  EXPECT_EQ(GetWindowTextLength(hwnd(r1)), 6);
  before = vbx::counts();
  struct Case {
    WPARAM size;
    LRESULT answer;
    const char* text;
  };
  // The size includes the terminator and the answer does not: 7 just fits the six characters of
  // &Hello, 3 leaves room for &H and answers 2, and 1 holds the terminator alone.
  const Case cases[] = {{16, 6, "&Hello"}, {7, 6, "&Hello"}, {3, 2, "&H"}, {1, 0, ""}};
  for (const Case& c : cases) {
    std::memset(buf, 'x', sizeof buf);
    EXPECT_EQ(SendMessage(hwnd(r1), WM_GETTEXT, c.size, reinterpret_cast<LPARAM>(buf)), c.answer) << c.size;
    EXPECT_STREQ(buf, c.text) << c.size;
  }
  std::memset(buf, 'x', sizeof buf);
  EXPECT_EQ(SendMessage(hwnd(r1), WM_GETTEXT, 0, reinterpret_cast<LPARAM>(buf)), 0);
  EXPECT_EQ(buf[0], 'x');
  vbx::Value v;
  ASSERT_TRUE(vbx::get_property(r1, RP_CAPTION, &v));
  EXPECT_EQ(v.text, "&Hello");
  SetWindowText(hwnd(r1), "Other");
  HOSTSTRING caption = data(r1)->caption;
  EXPECT_NE(caption, 0u);
  EXPECT_EQ(GetWindowTextLength(hwnd(r1)), 5);
  EXPECT_EQ(vbx::counts().strings, before.strings);  // the old caption was freed
}

TEST_F(RadioTest, PicturesAreMeasuredAndReleased) {
  // Taken before anything is loaded, so the end can demand the same numbers back once r1 is
  // destroyed.
  vbx::Counts before = vbx::counts();
  std::string error;
  HPIC wide = vbx::load_picture(write_bmp(20, 12, RGB(255, 0, 0)), &error);
  ASSERT_NE(wide, 0) << error;
  set(r1, RP_PICTURETRUE, wide);
  EXPECT_EQ(data(r1)->trueWidth, 20);
  EXPECT_EQ(data(r1)->trueHeight, 12);
  set(r1, RP_PICTURETRUE, 0);
  EXPECT_EQ(data(r1)->trueWidth, 0);
  EXPECT_EQ(data(r1)->trueHeight, 0);
  set(r1, RP_PICTUREFALSE, wide);
  EXPECT_EQ(data(r1)->falseWidth, 20);
  // Bitmaps only: the library's own icon is refused and changes nothing.
  HPIC icon = vbx::picture_from_resource(GetModuleHandle("VXRADIO.VBX"), "MAIN", true);
  ASSERT_NE(icon, 0);
  vbx::Status st = try_set(r1, RP_PICTURETRUE, icon);
  EXPECT_EQ(st.error, 32000);
  EXPECT_EQ(st.text, "Picture format not supported.");
  EXPECT_EQ(data(r1)->trueWidth, 0);
  vbx::free_picture(icon);
  // The test gives up its own hold while PictureFalse still uses wide, so destroying r1 has to
  // release the rest.
  vbx::free_picture(wide);
  SetWindowText(hwnd(r1), "Caption");
  vbx::destroy_control(r1);
  idle();
  EXPECT_EQ(vbx::counts().pictures, before.pictures);
  EXPECT_EQ(vbx::counts().strings, before.strings);
}

}  // namespace
}  // namespace radiocheck_test
