// Runs of each sequence type, their ends, the timer and the capture.
#include "fixture.h"

namespace move_test {
namespace {

using Cells = std::vector<int>;

// A rotation (type 0) counts up and ends on the step that comes back to 1, so 3 by 2 cells from 1
// give 2 to 6 and then 1. A start past the end, such as 9, goes to 1 at once.
TEST_F(MoveTest, RunsOfEachSequenceTypeEndWithEndSequence) {
  struct Case {
    const char* what;
    // max 0 leaves cols * rows as the total, 4 cuts the six cells to four, and -1 ends the
    // rotation at its first step. 200 by 200 is 40000, which would be negative in 16 signed bits
    // and end the run in the same way; instead it reaches 32767, the highest cell number, before
    // it goes to 1.
    int type, cols, rows, max;
    // The first step takes the second field, so "1,4,7,10,1" shows 4 first. A field that is 0,
    // empty or above the total ends the run at cell 1, as does the end of the string. Only digits
    // count within a field: " 1a1 " reads as 11, and "b" is empty.
    const char* sequence;
    // For type 1, backward picks the direction. The run ends on a step that leaves the cell where
    // it is, hence the doubled 6 or 1, and that step turns the flag round for the next run.
    int start, backward;
    Cells cells;  // ActivePicture after each step
    int backward_after;
  };
  const Case cases[] = {
      {"rotation", 0, 3, 2, 0, "", 1, 0, {2, 3, 4, 5, 6, 1}, 0},
      {"MaximumCells", 0, 3, 2, 4, "", 1, 0, {2, 3, 4, 1}, 0},
      {"rotation past the end", 0, 3, 2, 0, "", 9, 0, {1}, 0},
      {"rotation, MaximumCells negative", 0, 3, 2, -1, "", 1, 0, {1}, 0},
      {"grid product in 32 bits", 0, 200, 200, 0, "", 32766, 0, {32767, 1}, 0},
      {"forth", 1, 3, 2, 0, "", 1, 0, {2, 3, 4, 5, 6, 6}, 1},
      {"back", 1, 3, 2, 0, "", 6, 1, {5, 4, 3, 2, 1, 1}, 0},
      {"forth past the end", 1, 3, 2, 0, "", 9, 0, {9}, 1},
      {"back from 0", 1, 3, 2, 0, "", 0, 1, {0}, 0},
      {"back from past the end", 1, 3, 2, 0, "", 8, 1, {7, 6, 5, 4, 3, 2, 1, 1}, 0},
      {"user defined", 2, 4, 3, 0, "1,4,7,10,1", 1, 0, {4, 7, 10, 1, 1}, 0},
      {"a field 0", 2, 4, 3, 0, "5,2,0,3", 1, 0, {2, 1}, 0},
      {"a field above the total", 2, 4, 3, 0, "1,12,13", 1, 0, {12, 1}, 0},
      {"MaximumCells bounds the fields", 2, 4, 3, 5, "1,5,6", 1, 0, {5, 1}, 0},
      {"other characters ignored", 2, 4, 3, 0, "x, 1a1 ,b", 1, 0, {11, 1}, 0},
      {"an empty field", 2, 4, 3, 0, "1,,3", 1, 0, {1}, 0},
      {"a field beyond the cell numbers", 2, 200, 200, 0, "0,32767,32768", 1, 0, {32767, 1}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    set_grid(c.cols, c.rows, 2, 2);
    set(MP_SEQUENCETYPE, c.type);
    set(MP_MAXIMUMCELLS, c.max);
    set_text(MP_SEQUENCE, c.sequence);
    set(MP_ACTIVEPICTURE, c.start);
    // The cases share one control, so the direction left by the case before has to be overwritten.
    data()->backward = static_cast<int16_t>(c.backward);
    clear_events();
    EXPECT_EQ(run(), c.cells);
    EXPECT_EQ(ended(), 1);
    EXPECT_EQ(data()->running, 0);
    EXPECT_EQ(data()->backward, c.backward_after);
  }
}

TEST_F(MoveTest, TheBackwardFlagLivesAcrossRunsAndTheSequenceStepDoesNot) {
  set_grid(2, 2);
  set(MP_SEQUENCETYPE, 1);
  // Each run goes on from the cell and the direction the last one left: up from 1 to 4, down from
  // 4 to 1, then up again.
  EXPECT_EQ(run(), (Cells{2, 3, 4, 4}));
  EXPECT_EQ(run(), (Cells{3, 2, 1, 1}));
  EXPECT_EQ(run(), (Cells{2, 3, 4, 4}));
  // a restart during a user-defined run begins again at field 1
  set(MP_SEQUENCETYPE, 2);
  set_text(MP_SEQUENCE, "0,3,2,1");
  set(MP_REPEATRATE, 10);
  set(MP_ACTION, 1);
  // The start showed field 1 (counted from 0), the 3; this tick moves on to field 2, the 2.
  w16_advance_time(100);
  EXPECT_EQ(data()->activePicture, 2);
  set(MP_ACTION, 1);
  EXPECT_EQ(data()->activePicture, 3);
  // an unknown sequence type ends the run at its first step
  data()->sequenceType = 3;
  clear_events();
  // The cell stays at the 3 the restart left, and no tick is needed to end the run.
  EXPECT_EQ(run(), (Cells{3}));
  EXPECT_EQ(ended(), 1);
}

TEST_F(MoveTest, StepsFollowRepeatRate) {
  set_grid(4, 4);
  struct Case {
    int rate;
    DWORD step;
  };
  // The step is 1000 / RepeatRate ms in whole numbers, so a rate of 3 gives 333.
  for (const Case& c : {Case{10, 100}, Case{3, 333}, Case{1, 1000}}) {
    set(MP_REPEATRATE, c.rate);
    set(MP_ACTIVEPICTURE, 1);
    set(MP_ACTION, 1);
    EXPECT_EQ(data()->activePicture, 2) << c.rate;  // the first step comes at once
    // One millisecond short of the step nothing may move; the next one brings the tick.
    w16_advance_time(c.step - 1);
    EXPECT_EQ(data()->activePicture, 2) << c.rate;
    w16_advance_time(1);
    EXPECT_EQ(data()->activePicture, 3) << c.rate;
    w16_advance_time(c.step);
    EXPECT_EQ(data()->activePicture, 4) << c.rate;
    set(MP_KILLTIMER, 1);
  }
  // RepeatRate 0: one step per click, no timer, no EndSequence before the end
  set(MP_REPEATRATE, 0);
  set(MP_ACTIVEPICTURE, 15);
  clear_events();
  click(50, 40);
  // 16 is the last cell of the 4 by 4 grid, but the run ends only on the step after it, when the
  // second click wraps to 1.
  EXPECT_EQ(data()->activePicture, 16);
  EXPECT_EQ(data()->running, 0);
  w16_advance_time(2000);
  EXPECT_EQ(data()->activePicture, 16);
  EXPECT_EQ(ended(), 0);
  click(50, 40);
  EXPECT_EQ(data()->activePicture, 1);
  EXPECT_EQ(ended(), 1);
  EXPECT_EQ(GetFocus(), hwnd());
}

TEST_F(MoveTest, ARestartWithRepeatRate0StopsTheRunningTimer) {
  set_grid(4, 4);
  set(MP_REPEATRATE, 10);
  set(MP_ACTION, 1);
  w16_advance_time(100);
  ASSERT_EQ(data()->activePicture, 3);
  set(MP_REPEATRATE, 0);
  set(MP_ACTION, 1);
  // The second start makes its own step from 3 to 4 at once, before the clock moves.
  EXPECT_EQ(data()->activePicture, 4);
  w16_advance_time(1000);
  EXPECT_EQ(data()->activePicture, 4);  // the old timer died at the start
}

TEST_F(MoveTest, ARefusedTimerEndsTheRunAtOnceAfterOneStep) {
  set_grid(3, 1);
  set(MP_REPEATRATE, 10);
  clear_events();
  w16_fail_next("SetTimer", 1);
  set(MP_ACTION, 1);
  // The start takes the focus before anything else is reported. EndSequence follows although cell
  // 2 of 3 is not the end, because no tick could carry the run on.
  EXPECT_EQ(events(), (std::vector<std::string>{"GotFocus()", "EndSequence()"}));
  EXPECT_EQ(data()->activePicture, 2);
  EXPECT_EQ(data()->running, 0);
  w16_advance_time(500);
  EXPECT_EQ(data()->activePicture, 2);
}

TEST_F(MoveTest, KillTimerEndsOnlyARunningRunForAnyTrue) {
  set_grid(4, 4);
  set(MP_KILLTIMER, 1);  // idle: nothing
  EXPECT_EQ(ended(), 0);
  // The host's true is -1, so the control must test for non-zero and not for 1.
  for (int truth : {1, -1, 2}) {
    set(MP_ACTIVEPICTURE, 1);
    set(MP_REPEATRATE, 10);
    set(MP_ACTION, 1);
    w16_advance_time(100);
    clear_events();
    set(MP_KILLTIMER, truth);
    EXPECT_EQ(events(), (std::vector<std::string>{"EndSequence()"})) << truth;
    EXPECT_EQ(data()->running, 0);
    w16_advance_time(1000);
    // The start showed cell 2 and the one tick cell 3.
    EXPECT_EQ(data()->activePicture, 3) << truth;  // unchanged by the stop
  }
  set(MP_ACTION, 0);  // not a start
  EXPECT_EQ(data()->running, 0);
}

TEST_F(MoveTest, OnlyItsOwnCaptureIsReleased) {
  set_grid(2, 1);
  HWND other = vbx::control_window(make(150, 10, 40, 40, "other"));
  set(MP_REPEATRATE, 0);
  SetCapture(other);
  set(MP_ACTIVEPICTURE, 2);
  set(MP_ACTION, 1);  // the run ends at its step
  // Cell 2 of 2 wraps to 1, so the run ends within Action; neither that end nor the two releases
  // below may take the capture from the other window.
  EXPECT_EQ(GetCapture(), other);
  SendMessage(hwnd(), WM_KEYUP, VK_SPACE, 0);
  SendMessage(hwnd(), WM_LBUTTONUP, 0, 0);
  EXPECT_EQ(GetCapture(), other);
  SetCapture(hwnd());
  SendMessage(hwnd(), WM_KEYUP, VK_SPACE, 0);
  EXPECT_EQ(GetCapture(), 0);
  ReleaseCapture();
}

TEST_F(MoveTest, DestroyingARunningControlKillsItsTimer) {
  set_grid(2, 2);
  set(MP_REPEATRATE, 10);
  set(MP_ACTION, 1);
  // The window handle is read now, since the control can no longer be asked for it after the
  // destroy.
  HWND w = hwnd();
  vbx::destroy_control(control());
  control_ = 0;
  w16_advance_time(500);  // no tick reaches a destroyed control
  EXPECT_FALSE(IsWindow(w));
}

}  // namespace
}  // namespace move_test
