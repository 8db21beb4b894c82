/*
 * Makes buttons and drives them with simulated input, running until idle after each step so that
 * their handlers have finished before a test looks.
 */
#include "fixture.h"

namespace radiocheck_test {

HCTL ButtonTest::make(const char* cls, const char* name, int x, int y, int w, int h, HWND parent) {
  std::string error;
  HCTL c = vxtest::make_control(cls, name, parent ? parent : form_, x, y, w, h, true, &error);
  EXPECT_NE(c, 0u) << error;
  idle();
  return c;
}

void ButtonTest::set(HCTL c, int prop, int64_t v) {
  ControlTest::set(prop, v, c);
  idle();
}

void ButtonTest::down(HCTL c, int x, int y) {
  w16_advance_time(1000);  // never a double click with the press before
  POINT pt = {static_cast<int16_t>(x), static_cast<int16_t>(y)};
  ClientToScreen(hwnd(c), &pt);
  w16_mouse_move(pt.x, pt.y);
  w16_mouse_down(pt.x, pt.y);
  idle();
}

void ButtonTest::key_down(HCTL c, UINT vk) {
  if (GetFocus() != hwnd(c)) SetFocus(hwnd(c));
  idle();
  w16_key_down(vk, 0, 0);
  idle();
}

void ButtonTest::key_up(HCTL c, UINT vk) {
  // The focus is checked again here, so a release alone works and a key down that moved the focus
  // still releases on c.
  if (GetFocus() != hwnd(c)) SetFocus(hwnd(c));
  idle();
  w16_key_up(vk, 0);
  idle();
}

}  // namespace radiocheck_test
