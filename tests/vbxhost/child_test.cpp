// The road for child windows that are not controls (a program's standard
// windows on a container control), and fonts by pixel height.
#include "fixture.h"

#include <vxhost.h>
#include <win16/ext_gdi.h>

namespace host_test {

// One message as the handler received it, kept for comparing with what was sent.
struct ChildCall {
  HCTL control;
  UINT msg;
  WPARAM wp;
  LPARAM lp;
};

class ChildTest : public HostTest {
 protected:
  // The handler captures this fixture, so it is taken out before the form is destroyed and the
  // fixture goes away.
  void TearDown() override {
    vbx::set_child_message_handler(nullptr);
    HostTest::TearDown();
  }
  std::vector<ChildCall> calls_;
  // Installs a handler that notes each call. With answer true it takes the message and the sender
  // gets 42; with false the message goes on to the default.
  void record(bool answer) {
    vbx::set_child_message_handler([this, answer](HCTL c, HWND, UINT msg, WPARAM wp, LPARAM lp, LRESULT* r) {
      calls_.push_back({c, msg, wp, lp});
      *r = 42;
      return answer;
    });
  }
};

TEST_F(ChildTest, MessagesOfAStandardChildReachTheHandler) {
  HCTL c = make("box", 10, 10, 100, 80);
  HWND w = vbx::control_window(c);
  HWND button = CreateWindow("BUTTON", "b", WS_CHILD | WS_VISIBLE, 5, 5, 40, 20, w, 0, 0, nullptr);
  record(true);
  struct Case {
    UINT msg;
    WPARAM wp;
    LPARAM lp;
  };
  // The child's handle is in the low word of lParam for WM_COMMAND and WM_CTLCOLOR, but in the
  // high word for the scroll messages, whose low word is the position. The host has to look in the
  // right half for each.
  const Case cases[] = {{WM_COMMAND, 7, MAKELPARAM(button, BN_CLICKED)},
                        {WM_CTLCOLOR, 0x55, MAKELPARAM(button, CTLCOLOR_BTN)},
                        {WM_HSCROLL, SB_LINEDOWN, MAKELPARAM(3, button)},
                        {WM_VSCROLL, SB_PAGEUP, MAKELPARAM(9, button)}};
  for (const Case& k : cases) {
    // Emptied for each case, so that the size of 1 below counts this message alone.
    calls_.clear();
    EXPECT_EQ(SendMessage(w, k.msg, k.wp, k.lp), 42) << k.msg;
    ASSERT_EQ(calls_.size(), 1u) << k.msg;
    EXPECT_EQ(calls_[0].control, c);
    EXPECT_EQ(calls_[0].wp, k.wp);
    EXPECT_EQ(calls_[0].lp, k.lp);
  }
}

TEST_F(ChildTest, ControlsAndTheControlsOwnScrollBarsKeepTheirRoad) {
  HCTL outer = make("outer", 10, 10, 150, 100);
  // Its parent is the outer control's window, which makes it a child that is itself a control.
  HCTL inner = vbx::create_control(kClass, "inner", vbx::control_window(outer), 5, 5, 40, 20, nullptr);
  ASSERT_NE(inner, 0u);
  record(true);
  clear_log();
  // a control child is reflected to the control, not handed to the program
  SendMessage(vbx::control_window(outer), WM_COMMAND, 55, MAKELPARAM(vbx::control_window(inner), 77));
  // the control's own scroll bar carries no child window
  SendMessage(vbx::control_window(outer), WM_VSCROLL, SB_LINEDOWN, MAKELPARAM(0, 0));
  EXPECT_TRUE(calls_.empty());
  EXPECT_NE(log().find("reflected"), std::string::npos) << log();
}

TEST_F(ChildTest, WithoutAHandlerOrWhenItDeclinesTheDefaultGoesOn) {
  HCTL c = make("box", 10, 10, 100, 80);
  HWND w = vbx::control_window(c);
  HWND button = CreateWindow("BUTTON", "b", WS_CHILD | WS_VISIBLE, 5, 5, 40, 20, w, 0, 0, nullptr);
  EXPECT_EQ(SendMessage(w, WM_COMMAND, 7, MAKELPARAM(button, BN_CLICKED)), 0);
  record(false);
  EXPECT_EQ(SendMessage(w, WM_COMMAND, 7, MAKELPARAM(button, BN_CLICKED)), 0);
  // The handler was asked once, after the first send had gone by without one, and its 42 did not
  // reach the sender.
  EXPECT_EQ(calls_.size(), 1u);
}

TEST_F(ChildTest, FontByPixelHeight) {
  HCTL c = make("f");
  int size = vbx::property_number(c, "FontSize"), face = vbx::property_number(c, "FontName");
  vbx::FontSpec f;
  f.face = "Arial";
  f.pixel_height = 13;
  f.bold = true;
  clear_log();
  ASSERT_TRUE(vbx::set_font(c, f));
  // At 96 pixels an inch, 13 pixels are 13 * 72 / 96 = 9.75 points.
  EXPECT_EQ(get(c, size).number, 10);  // the nearest whole points
  EXPECT_EQ(get(c, face).text, "Arial");
  // the control got the new font with WM_SETFONT
  std::string l = log();
  // The last entry is the font in use now, whatever fonts were handed over on the way.
  size_t at = l.rfind("setfont ");
  ASSERT_NE(at, std::string::npos) << l;
  HFONT font = static_cast<HFONT>(std::stoul(l.substr(at + 8)));
  LOGFONT lf{};
  if (font) GetObject(font, sizeof lf, &lf);
  // A negative height means the height of the characters, not of the whole cell.
  EXPECT_EQ(lf.lfHeight, -13);
  EXPECT_EQ(lf.lfWeight, FW_BOLD);
  // a FontSize write goes back to points
  EXPECT_EQ(set(c, size, vbx::Value::of(18)), 0);
  EXPECT_EQ(get(c, size).number, 18);
  // A height of 0 is refused. The height is then made valid again, so that the next refusal can
  // come from the unknown control handle.
  f.pixel_height = 0;
  EXPECT_FALSE(vbx::set_font(c, f));
  f.pixel_height = 12;
  EXPECT_FALSE(vbx::set_font(0x7777, f));
}

}  // namespace host_test
