// Shared set-up of the radio and check button tests: the host with both
// libraries loaded, buttons on a form, their Click and ChangeValue events
// recorded as text with the control's name.
#pragma once

#include <vxtest/control_test.h>
#include <vxtest/files.h>

#include <string>
#include <vector>

#include <radiocheck.h>

namespace radiocheck_test {

using vxtest::write_bmp;

class ButtonTest : public vxtest::ControlTest {
 protected:
  ButtonTest() : ControlTest({.library = "VXRADIO.VBX", .form = "button test"}) {}

  void SetUp() override {
    ControlTest::SetUp();
    load("VXCHECK.VBX");
    idle();
  }
  // Click and ChangeValue are recorded as "r1:ChangeValue(0)"; on_event runs
  // after, for every event.
  void handle_event(vbx::Event& ev) override {
    if (ev.name == "Click" || ev.name == "ChangeValue")
      events_.push_back(vbx::control_name(ev.control) + ":" + vxtest::event_text(ev));
    if (on_event) on_event(ev);
  }

  // A button of class "vxRADIO" or "vxCHECK" on the form (or in parent).
  HCTL make(const char* cls, const char* name, int x, int y, int w = 120, int h = 24, HWND parent = 0);

  void set(HCTL c, int prop, int64_t v);  // runs until idle after
  vbx::Status try_set(HCTL c, int prop, int64_t v) { return ControlTest::try_set(prop, v, c); }
  int64_t get(HCTL c, int prop) { return ControlTest::get(prop, c); }
  RadioData* data(HCTL c) { return static_cast<RadioData*>(vbx::control_data(c)); }
  HWND hwnd(HCTL c) { return vbx::control_window(c); }

  COLORREF pixel(HCTL c, int x, int y) {  // repaints first
    repaint(c);
    return screen_pixel(c, x, y);
  }
  COLORREF screen_pixel(HCTL c, int x, int y) { return vxtest::read_pixel(hwnd(c), x, y); }  // as the screen shows it now
  void down(HCTL c, int x, int y);
  void move(HCTL c, int x, int y) { vxtest::mouse_move(hwnd(c), x, y); }
  void up(HCTL c, int x, int y) { vxtest::mouse_up(hwnd(c), x, y); }
  void click(HCTL c, int x, int y) {
    down(c, x, y);
    up(c, x, y);
  }
  void key_down(HCTL c, UINT vk);
  void key_up(HCTL c, UINT vk);
  void key(HCTL c, UINT vk) {
    key_down(c, vk);
    key_up(c, vk);
  }
};

}  // namespace radiocheck_test
