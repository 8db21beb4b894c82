// The mouse turns the dial: the value under a point, on plain, wrapping and
// full-circle arcs, presses and drags with their DialChange events, capture
// and design time.
#include "fixture.h"

namespace dial_test {
namespace {

using InputTest = DialTest;

struct Press {
  int start, end, min, max, value;  // the dial before the press
  int x, y, result;
};

TEST_F(InputTest, PressSetsTheValueUnderThePoint) {
  const Press cases[] = {
      // Defaults, 0 to 100 on 0 to 180 degrees.
      {0, 180, 0, 100, 0, 0, 50, 0},      // left
      {0, 180, 0, 100, 0, 50, 0, 50},     // up
      {0, 180, 0, 100, 0, 99, 50, 100},   // right
      {0, 180, 0, 100, 0, 20, 20, 25},    // upper left, 45 degrees
      {0, 180, 0, 100, 0, 50, 90, 0},     // below, outside the arc: the end nearer Value
      {0, 180, 0, 100, 80, 50, 90, 100},
      {0, 180, 0, 100, 50, 50, 90, 0},    // a tie gives MinValue
      {0, 180, 10, 20, 300, 50, 90, 20},  // Value beyond the range
      // An arc over the left half, wrapping through 0.
      {270, 90, 0, 100, 0, 0, 50, 50},
      {270, 90, 0, 100, 0, 50, 0, 100},
      {270, 90, 0, 100, 0, 50, 99, 0},
      {270, 90, 0, 100, 70, 99, 50, 100},
      // Equal angles are a full circle from the start.
      {90, 90, 0, 100, 0, 99, 50, 25},
      {90, 90, 0, 100, 0, 50, 0, 0},
      {0, 0, 0, 1000, 0, 99, 50, 500},    // the product of a long range does not wrap
      {0, 0, 0, 32767, 0, 50, 99, 24575},
      // An arc of no length: only its one angle is on it.
      {360, 0, 5, 100, 0, 0, 50, 5},
      {360, 0, 5, 100, 90, 50, 0, 100},
  };
  for (const Press& c : cases) {
    set(DP_ANGLESTART, c.start);
    set(DP_ANGLEEND, c.end);
    set(DP_MAXVALUE, c.max);
    set(DP_MINVALUE, c.min);
    set(DP_VALUE, c.value);
    clear_events();
    click(c.x, c.y);
    EXPECT_EQ(get(DP_VALUE), c.result) << c.start << ".." << c.end << " value " << c.value << " at " << c.x
                                       << "," << c.y;
    EXPECT_EQ(changes(), std::vector<std::string>{"DialChange(" + std::to_string(c.result) + ")"});
  }
}

TEST_F(InputTest, PressAlwaysReportsDragReportsChanges) {
  click(0, 50);  // already 0
  click(0, 50);
  EXPECT_EQ(changes(), (std::vector<std::string>{"DialChange(0)", "DialChange(0)"}));

  clear_events();
  press(0, 50);
  EXPECT_EQ(GetCapture(), hwnd());
  drag_to(50, 0);
  drag_to(51, 0);  // still 50
  drag_to(99, 50);
  SendMessage(hwnd(), WM_MOUSEMOVE, 0, MAKELONG(50, 0));  // no button: ignored
  EXPECT_EQ(get(DP_VALUE), 100);
  release(99, 50);
  EXPECT_EQ(GetCapture(), 0);
  EXPECT_EQ(changes(), (std::vector<std::string>{"DialChange(0)", "DialChange(50)", "DialChange(100)"}));
}

TEST_F(InputTest, CaptureEndsOnKeyUpAndFocusLoss) {
  for (UINT msg : {WM_KEYUP, WM_KILLFOCUS, WM_RBUTTONUP}) {
    press(50, 0);
    ASSERT_EQ(GetCapture(), hwnd());
    SendMessage(hwnd(), msg, 0, 0);
    EXPECT_EQ(GetCapture(), 0) << msg;
  }
}

TEST_F(InputTest, EventCopyIsNotReadBack) {
  on_event = [](vbx::Event& ev) {
    if (ev.name == "DialChange" && ev.params.size() == 1 && ev.params[0].integer) *ev.params[0].integer = 77;
  };
  click(50, 0);
  EXPECT_EQ(get(DP_VALUE), 50);
}

TEST_F(InputTest, DesignTimeIgnoresTheMouse) {
  vbx::set_mode(HOSTMODE_DESIGN);
  click(50, 0);
  SendMessage(hwnd(), WM_MOUSEMOVE, MK_LBUTTON, MAKELONG(99, 50));
  EXPECT_EQ(get(DP_VALUE), 0);
  EXPECT_TRUE(changes().empty());
  EXPECT_NE(GetCapture(), hwnd());
}

}  // namespace
}  // namespace dial_test
