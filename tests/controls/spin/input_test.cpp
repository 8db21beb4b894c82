// Presses, auto-repeat on the clock, release, and the refused timer.
#include <algorithm>
#include <vector>

#include "fixture.h"

namespace spin_test {
namespace {

using Clicks = std::vector<Click>;

TEST_F(SpinTest, RepeatTiming) {
  struct Case {
    int rate, delay;
    DWORD hold;
    std::vector<DWORD> times;  // of the clicks, from the press
  };
  const Case cases[] = {
      {50, 200, 270, {0, 200, 220, 240, 260}},  // the defaults
      {2, 100, 1600, {0, 500, 1000, 1500}},     // the rate's interval is the larger
      {2, 1200, 2300, {0, 1200, 1700, 2200}},   // the delay is the larger
      {0, 200, 3100, {0, 1000, 2000, 3000}},    // stored as 1
      {1000, 0, 3, {0, 1, 2, 3}},               // an interval below a millisecond
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "RepeatRate " << c.rate << ", InitialDelay " << c.delay);
    set(SP_REPEATRATE, c.rate);
    set(SP_INITIALDELAY, c.delay);
    press(10, 5);
    w16_advance_time(c.hold);
    release(10, 5);
    w16_advance_time(5000);
    Clicks want;
    for (DWORD t : c.times) want.push_back({1, t});
    EXPECT_EQ(clicks(), want);
  }
}

TEST_F(SpinTest, PressedButtonAndSharedRow) {
  // 20 by 39: row 19 belongs to both buttons and button 1 takes it.
  struct Case {
    int x, y, button;
  };
  const Case cases[] = {{10, 0, 1}, {10, 19, 1}, {10, 20, 2}, {19, 38, 2}, {0, 10, 1}};
  for (const Case& c : cases) {
    press(c.x, c.y);
    EXPECT_EQ(data()->pressed, c.button) << c.x << "," << c.y;
    EXPECT_EQ(GetCapture(), hwnd());
    release(c.x, c.y);
    EXPECT_EQ(data()->pressed, 0);
    EXPECT_EQ(GetCapture(), 0);
    EXPECT_EQ(clicks(), (Clicks{{c.button, 0}}));
  }
  set(SP_SPINSTYLE, 1);  // 23 by 39, column 11 shared
  for (const Case& c : {Case{11, 5, 1}, Case{12, 5, 2}}) {
    press(c.x, c.y);
    release(c.x, c.y);
    EXPECT_EQ(clicks(), (Clicks{{c.button, 0}})) << c.x;
  }
}

TEST_F(SpinTest, HoldingKeepsFiringUntilReleased) {
  press(10, 30);
  move(200, 150);  // off the control, even off the form: the clicks go on for button 2
  w16_advance_time(240);
  EXPECT_EQ(clicks(), (Clicks{{2, 0}, {2, 200}, {2, 220}, {2, 240}}));
  release(200, 150);  // outside: stops and fires nothing
  w16_advance_time(1000);
  EXPECT_TRUE(clicks().empty());
  EXPECT_EQ(data()->pressed, 0);
  EXPECT_EQ(GetCapture(), 0);
  // The host's own events come around the control's work; Click comes only from the control.
  std::vector<std::string> names = others();
  EXPECT_EQ(std::count(names.begin(), names.end(), "MouseDown"), 1);
  EXPECT_EQ(std::count(names.begin(), names.end(), "MouseUp"), 1);

  // Any key released ends a press too.
  press(10, 5);
  SetFocus(hwnd());
  idle();
  w16_key_down(VK_SHIFT, 0, 0);
  w16_key_up(VK_SHIFT, 0);
  idle();
  EXPECT_EQ(data()->pressed, 0);
  w16_advance_time(1000);
  EXPECT_EQ(clicks(), (Clicks{{1, 0}}));
  release(10, 5);
}

TEST_F(SpinTest, DoubleClickIsAPress) {
  press(10, 5);
  release(10, 5);
  POINT pt = {10, 5};
  ClientToScreen(hwnd(), &pt);
  w16_mouse_down(pt.x, pt.y);
  idle();
  w16_mouse_up(pt.x, pt.y);
  idle();
  EXPECT_EQ(clicks(), (Clicks{{1, 0}, {1, 0}}));
  std::vector<std::string> names = others();
  EXPECT_EQ(std::count(names.begin(), names.end(), "DblClick"), 1);
}

TEST_F(SpinTest, DisabledIgnoresPresses) {
  set(SP_ENABLED, 0);
  press(10, 5);
  w16_advance_time(500);
  release(10, 5);
  EXPECT_TRUE(clicks().empty());
  EXPECT_EQ(data()->pressed, 0);
  EXPECT_EQ(GetCapture(), 0);
}

TEST_F(SpinTest, RefusedTimerDropsThePress) {
  w16_fail_next("SetTimer", 1);
  press(10, 5);
  EXPECT_EQ(data()->pressed, 0);
  EXPECT_EQ(GetCapture(), 0);
  w16_advance_time(500);
  release(10, 5);
  EXPECT_TRUE(clicks().empty());
  // The button it invalidated is drawn up again: the white bevel is there.
  EXPECT_EQ(screen_pixel(1, 1), 0x00FFFFFFu);
  // The next press works.
  press(10, 5);
  release(10, 5);
  EXPECT_EQ(clicks(), (Clicks{{1, 0}}));
}

}  // namespace
}  // namespace spin_test
