/*
 * Helpers of the spin tests that convert window positions, hand over and empty the recorded
 * events, and inject presses on a controlled clock.
 */
#include "fixture.h"

namespace spin_test {

RECT SpinTest::window_rect(HCTL c) {
  RECT r{};
  GetWindowRect(hwnd(c), &r);
  POINT lt = {r.left, r.top}, rb = {r.right, r.bottom};
  ScreenToClient(form_, &lt);
  ScreenToClient(form_, &rb);
  return RECT{lt.x, lt.y, rb.x, rb.y};
}

std::vector<Click> SpinTest::clicks() {
  std::vector<Click> out;
  out.swap(clicks_);
  return out;
}

std::vector<std::string> SpinTest::others() {
  std::vector<std::string> out;
  out.swap(others_);
  return out;
}

void SpinTest::press(int x, int y, HCTL c) {
  w16_advance_time(1000);  // never a double click with the press before
  POINT pt = {static_cast<int16_t>(x), static_cast<int16_t>(y)};
  ClientToScreen(hwnd(c), &pt);
  w16_mouse_move(pt.x, pt.y);
  idle();
  // Set after the move is handled and before the button goes down, so a click fired by the press
  // itself reads 0 ms.
  mark();
  w16_mouse_down(pt.x, pt.y);
  idle();
}

}  // namespace spin_test
