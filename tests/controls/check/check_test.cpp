// The check button: toggling by mouse, keys and access key; its own glyphs.
#include "fixture.h"

namespace radiocheck_test {
namespace {

using Events = std::vector<std::string>;

class CheckTest : public ButtonTest {
 protected:
  void SetUp() override {
    ButtonTest::SetUp();
    c1 = make("vxCHECK", "c1", 10, 10);
    c2 = make("vxCHECK", "c2", 10, 40);
    events();
  }
  HCTL c1 = 0, c2 = 0;
};

TEST_F(CheckTest, Model) {
  const CONTROLMODEL* m = vbx::control_model(c1);
  ASSERT_NE(m, nullptr);
  EXPECT_STREQ(m->className, "vxCHECK");
  EXPECT_STREQ(m->defaultName, "vxCheck");
  EXPECT_EQ(m->valueProperty, RP_VALUE);
  EXPECT_EQ(vbx::property_number(c1, "PicStyle"), RP_PICSTYLE);
  EXPECT_EQ(vbx::events(m).size(), size_t{RE_COUNT});
  EXPECT_EQ(get(c1, RP_PICSTYLE), 1);
}

TEST_F(CheckTest, EverySelectionToggles) {
  const std::function<void()> selections[] = {
      [&] { click(c1, 20, 10); },
      [&] { key(c1, VK_SPACE); },
      [&] { key(c1, VK_RETURN); },
      [&] { key_up(c1, VK_SPACE); },
      [&] {
        SendMessage(hwnd(c1), HM_MNEMONIC, 0, 0);
        idle();
      },
  };
  int expected = 0;
  for (const auto& select : selections) {
    expected ^= 1;
    select();
    std::string v = std::to_string(expected);
    EXPECT_EQ(events(), (Events{"c1:ChangeValue(" + v + ")", "c1:Click()"}));
    EXPECT_EQ(get(c1, RP_VALUE), expected);
  }
  // The second press of a double click is a press too.
  int dblclicks = 0;
  on_event = [&](vbx::Event& ev) { dblclicks += ev.name == "DblClick"; };
  click(c1, 20, 10);
  POINT pt = {20, 10};
  ClientToScreen(hwnd(c1), &pt);
  w16_mouse_down(pt.x, pt.y);
  w16_mouse_up(pt.x, pt.y);
  idle();
  on_event = nullptr;
  EXPECT_EQ(dblclicks, 1);
  std::string a = std::to_string(expected ^ 1), b = std::to_string(expected);
  EXPECT_EQ(events(), (Events{"c1:ChangeValue(" + a + ")", "c1:Click()", "c1:ChangeValue(" + b + ")", "c1:Click()"}));
  // A sibling check button is never touched.
  EXPECT_EQ(get(c2, RP_VALUE), 0);
}

TEST_F(CheckTest, NoSelection) {
  down(c1, 20, 10);
  move(c1, 20, 50);
  up(c1, 20, 50);
  key(c1, 'X');
  SendMessage(hwnd(c1), RADIO_UNCHECK, 0, 0);  // not a radio button
  set(c1, RP_VALUE, 0);
  EXPECT_TRUE(events().empty());
  EXPECT_EQ(get(c1, RP_VALUE), 0);
  set(c1, RP_VALUE, -1);
  EXPECT_EQ(events(), (Events{"c1:ChangeValue(-1)"}));
  SendMessage(hwnd(c1), RADIO_UNCHECK, 0, 0);
  EXPECT_EQ(get(c1, RP_VALUE), -1);
  // A toggle from -1 gives 0.
  click(c1, 20, 10);
  EXPECT_EQ(events(), (Events{"c1:ChangeValue(0)", "c1:Click()"}));
}

TEST_F(CheckTest, OwnGlyphs) {
  // Style 1: a bevelled square, white top-left corner when raised, grey when sunken.
  EXPECT_EQ(pixel(c1, 1, 4), RGB(255, 255, 255));
  down(c1, 60, 10);
  EXPECT_EQ(screen_pixel(c1, 1, 4), RGB(128, 128, 128));
  up(c1, 60, 10);
  EXPECT_EQ(pixel(c1, 1 + 6, 4 + 10), RGB(0, 0, 128));  // the tick
  set(c1, RP_PICSTYLE, 2);
  EXPECT_EQ(pixel(c1, 1 + 7, 4 + 7), RGB(0, 0, 0));  // the cross
  set(c1, RP_PICSTYLE, 3);
  EXPECT_EQ(pixel(c1, 1 + 7, 4 + 7), RGB(0, 0, 255));  // the diamond's centre
}

}  // namespace
}  // namespace radiocheck_test
