/*
 * Gives the button its pictures, reads its pixels after a repaint, and plays mouse and keys
 * through the simulated devices. Input passes through the queue, so press and key run it with idle
 * before the test reads any state.
 */
#include "fixture.h"

namespace push_test {

void PushTest::set_bitmap(int prop, int w, int h, COLORREF colour) {
  std::string error;
  HPIC p = vbx::load_picture(write_bmp(w, h, colour), &error);
  ASSERT_NE(p, 0) << error;
  set(prop, p);
  vbx::free_picture(p);
}

COLORREF PushTest::pixel(int x, int y, HCTL c) {
  repaint(c);
  // The mask drops the top byte, so that colours compare by red, green and blue alone.
  return vxtest::read_pixel(hwnd(c), x, y) & 0xFFFFFF;
}

void PushTest::press(int x, int y) {
  w16_advance_time(1000);  // never a double click with the press before
  POINT pt = {static_cast<int16_t>(x), static_cast<int16_t>(y)};
  ClientToScreen(hwnd(), &pt);
  w16_mouse_move(pt.x, pt.y);
  w16_mouse_down(pt.x, pt.y);
  idle();
}

void PushTest::key(UINT vk) {
  idle();
  if (GetFocus() != hwnd()) SetFocus(hwnd());
  idle();
  w16_key_down(vk, 0, 0);
  idle();
  w16_key_up(vk, 0);
  idle();
}

}  // namespace push_test
