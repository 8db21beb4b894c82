// Shared set-up of the radio and check button tests: the host with both
// libraries loaded, buttons on a form, their Click and ChangeValue events
// recorded as text with the control's name.
#pragma once

#include <gtest/gtest.h>
#include <vbxhost/vbxhost.h>
#include <win16.h>
#include <win16/ext_kernel.h>
#include <win16/ext_user.h>

#include <functional>
#include <string>
#include <vector>

#include <radiocheck.h>

namespace radiocheck_test {

// A 24-bit BMP file of w by h pixels of one colour; answers its path.
std::string write_bmp(int w, int h, COLORREF colour);

class ButtonTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A button of class "vxRADIO" or "vxCHECK" on the form (or in parent).
  HCTL make(const char* cls, const char* name, int x, int y, int w = 120, int h = 24, HWND parent = 0);

  void set(HCTL c, int prop, int64_t v);
  vbx::Status try_set(HCTL c, int prop, int64_t v);
  int64_t get(HCTL c, int prop);
  RadioData* data(HCTL c) { return static_cast<RadioData*>(vbx::control_data(c)); }
  HWND hwnd(HCTL c) { return vbx::control_window(c); }

  // Events since the last call, as "r1:ChangeValue(0)", "r3:Click()".
  std::vector<std::string> events();
  // Runs inside every event handler, after the event is recorded.
  std::function<void(vbx::Event&)> on_event;

  void idle() { w16_run_until_idle(); }
  void repaint(HCTL c);
  COLORREF pixel(HCTL c, int x, int y);  // repaints first
  COLORREF screen_pixel(HCTL c, int x, int y);  // as the screen shows it now
  void down(HCTL c, int x, int y);
  void move(HCTL c, int x, int y);
  void up(HCTL c, int x, int y);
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

  HWND form_ = 0;
  std::vector<std::string> events_;
};

}  // namespace radiocheck_test
