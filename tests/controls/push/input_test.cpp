// Press, drag, release, toggle, auto-repeat, keys and the access key.
#include "fixture.h"

namespace push_test {
namespace {

TEST_F(PushTest, MouseClickFiresOnceAtTheRelease) {
  press(20, 20);
  EXPECT_EQ(get(PP_STATE), 0);
  EXPECT_EQ(GetCapture(), hwnd());
  EXPECT_EQ(GetFocus(), hwnd());
  EXPECT_EQ(clicks(), 0);
  release(20, 20);
  EXPECT_EQ(get(PP_STATE), 1);
  EXPECT_EQ(clicks(), 1);
  EXPECT_EQ(GetCapture(), 0);
}

TEST_F(PushTest, DragOffAndBackWhileHeld) {
  press(20, 20);
  drag_to(80, 20);  // the right edge is outside
  EXPECT_EQ(get(PP_STATE), 1);
  EXPECT_EQ(data()->inside, 0);
  drag_to(79, 39);
  EXPECT_EQ(get(PP_STATE), 0);
  drag_to(-1, 5);
  release(-1, 5);
  EXPECT_EQ(get(PP_STATE), 1);
  EXPECT_EQ(clicks(), 0);
}

TEST_F(PushTest, ToggleLatchesAndComesUp) {
  set(PP_TOGGLE, 1);
  press(20, 20);
  release(20, 20);
  EXPECT_EQ(get(PP_STATE), 0);
  EXPECT_EQ(data()->latch, 0);
  EXPECT_EQ(clicks(), 1);
  // Pressed and dragged off: it keeps its latched state.
  press(20, 20);
  drag_to(100, 20);
  EXPECT_EQ(get(PP_STATE), 0);
  release(100, 20);
  EXPECT_EQ(get(PP_STATE), 0);
  EXPECT_EQ(clicks(), 0);
  press(20, 20);
  release(20, 20);
  EXPECT_EQ(get(PP_STATE), 1);
  EXPECT_EQ(clicks(), 1);
  // Up and pressed, then dragged off: back up, nothing latched.
  press(20, 20);
  EXPECT_EQ(get(PP_STATE), 0);
  drag_to(100, 20);
  release(100, 20);
  EXPECT_EQ(get(PP_STATE), 1);
  EXPECT_EQ(data()->latch, 1);
}

TEST_F(PushTest, StateAndToggleSetByProgram) {
  // A plain button set down shows down until the next release.
  set(PP_STATE, 0);
  EXPECT_EQ(get(PP_STATE), 0);
  press(20, 20);
  release(20, 20);
  EXPECT_EQ(get(PP_STATE), 1);
  // Toggle cleared while latched down releases the button.
  set(PP_TOGGLE, 1);
  set(PP_STATE, 0);
  EXPECT_EQ(data()->latch, 0);
  set(PP_TOGGLE, 0);
  EXPECT_EQ(get(PP_STATE), 1);
  EXPECT_EQ(data()->latch, 1);
  // The host's true (-1) means up.
  set(PP_STATE, 0);
  set(PP_STATE, -1);
  EXPECT_EQ(data()->state, 1);
  EXPECT_EQ(data()->latch, 1);
}

TEST_F(PushTest, RepeatFiresWhileHeldOverTheFace) {
  set(PP_REPEATRATE, 4);
  press(20, 20);
  EXPECT_EQ(data()->timerRunning, 1);
  w16_advance_time(249);
  EXPECT_EQ(clicks(), 0);
  w16_advance_time(1);
  EXPECT_EQ(clicks(), 1);
  w16_advance_time(500);
  EXPECT_EQ(clicks(), 2);
  drag_to(200, 20);
  w16_advance_time(1000);
  EXPECT_EQ(clicks(), 0);
  drag_to(20, 20);
  w16_advance_time(250);
  EXPECT_EQ(clicks(), 1);
  release(20, 20);
  EXPECT_EQ(clicks(), 1);  // the release's own click
  EXPECT_EQ(data()->timerRunning, 0);
  w16_advance_time(1000);
  EXPECT_EQ(clicks(), 0);
}

TEST_F(PushTest, NoRepeatTimerWhenItDoesNotApply) {
  struct Case {
    const char* what;
    int rate, toggle;
    WORD mode;
  };
  for (Case c : {Case{"rate 0", 0, 0, HOSTMODE_RUN}, Case{"toggle", 4, 1, HOSTMODE_RUN},
                 Case{"design", 4, 0, HOSTMODE_DESIGN}}) {
    set(PP_REPEATRATE, c.rate);
    set(PP_TOGGLE, c.toggle);
    vbx::set_mode(c.mode);
    press(20, 20);
    EXPECT_EQ(data()->timerRunning, 0) << c.what;
    w16_advance_time(1000);
    release(20, 20);
    vbx::set_mode(HOSTMODE_RUN);
    set(PP_STATE, 1);
    clicks();
  }
  // A refused timer: the button still clicks, without repeat.
  set(PP_TOGGLE, 0);
  set(PP_REPEATRATE, 4);
  w16_fail_next("SetTimer", 1);
  press(20, 20);
  EXPECT_EQ(data()->timerRunning, 0);
  w16_advance_time(1000);
  release(20, 20);
  EXPECT_EQ(clicks(), 1);
}

TEST_F(PushTest, RepeatRateChangedWhileHeld) {
  set(PP_REPEATRATE, 2000);  // an interval of 0 ms
  press(20, 20);
  EXPECT_EQ(data()->timerRunning, 1);
  w16_advance_time(5);
  EXPECT_GE(clicks(), 1);
  release(20, 20);
  clicks();
  press(20, 20);
  set(PP_REPEATRATE, 0);  // the first tick must not divide by it
  w16_advance_time(10);
  EXPECT_EQ(data()->timerRunning, 0);
  EXPECT_EQ(clicks(), 1);
  w16_advance_time(1000);
  EXPECT_EQ(clicks(), 0);
  release(20, 20);
  EXPECT_EQ(clicks(), 1);
}

TEST_F(PushTest, SpaceAndEnterClickOnceAtTheRelease) {
  for (UINT vk : {VK_SPACE, VK_RETURN}) {
    idle();
    SetFocus(hwnd());
    w16_key_down(vk, 0, 0);
    idle();
    EXPECT_EQ(get(PP_STATE), 0) << vk;
    EXPECT_EQ(clicks(), 0) << vk;
    w16_key_up(vk, 0);
    idle();
    EXPECT_EQ(get(PP_STATE), 1) << vk;
    EXPECT_EQ(clicks(), 1) << vk;
  }
  key('A');
  EXPECT_EQ(clicks(), 0);
  // Another key released during a press does not end it.
  w16_key_down(VK_SPACE, 0, 0);
  w16_key_down('A', 0, 0);
  w16_key_up('A', 0);
  idle();
  EXPECT_EQ(get(PP_STATE), 0);
  w16_key_up(VK_SPACE, 0);
  idle();
  EXPECT_EQ(get(PP_STATE), 1);
  EXPECT_EQ(clicks(), 1);
  // A toggle latches from the keyboard too.
  set(PP_TOGGLE, 1);
  key(VK_SPACE);
  EXPECT_EQ(get(PP_STATE), 0);
  key(VK_SPACE);
  EXPECT_EQ(get(PP_STATE), 1);
  EXPECT_EQ(clicks(), 2);
}

TEST_F(PushTest, AccessKeyClicksOnce) {
  vbx::set_property(button_, PP_CAPTION, vbx::Value::of(std::string("&Go")));
  SendMessage(hwnd(), HM_MNEMONIC, 0, 0);
  EXPECT_EQ(GetFocus(), hwnd());
  EXPECT_EQ(get(PP_STATE), 0);
  EXPECT_EQ(clicks(), 0);
  idle();
  EXPECT_EQ(get(PP_STATE), 1);
  EXPECT_EQ(clicks(), 1);
  // A toggle latches down and comes up again.
  set(PP_TOGGLE, 1);
  SendMessage(hwnd(), HM_MNEMONIC, 0, 0);
  idle();
  EXPECT_EQ(get(PP_STATE), 0);
  SendMessage(hwnd(), HM_MNEMONIC, 0, 0);
  idle();
  EXPECT_EQ(get(PP_STATE), 1);
  EXPECT_EQ(clicks(), 2);
  // Through the form: Alt plus the letter.
  SendMessage(form_, WM_SYSCHAR, 'g', 0);
  idle();
  EXPECT_EQ(clicks(), 1);
}

}  // namespace
}  // namespace push_test
