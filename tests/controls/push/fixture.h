// Shared set-up of the push button tests: the host with VXPUSH.VBX loaded, one
// 80 by 40 button on a form, and its Click events counted.
#pragma once

#include <gtest/gtest.h>
#include <vbxhost/vbxhost.h>
#include <win16.h>
#include <win16/ext_kernel.h>
#include <win16/ext_user.h>

#include <functional>
#include <string>

#include "push.h"

namespace push_test {

// A 24-bit BMP file of w by h pixels in one colour; answers its path.
std::string write_bmp(int w, int h, COLORREF colour);

class PushTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  HCTL make(int x, int y, int w, int h, const char* name = "b");

  void set(int prop, int64_t v, HCTL c = 0);
  vbx::Status try_set(int prop, int64_t v, HCTL c = 0);
  int64_t get(int prop, HCTL c = 0);
  // A bitmap picture of one colour, set as prop; the host keeps the only reference.
  void set_bitmap(int prop, int w, int h, COLORREF colour);
  void set_icon(int prop);

  PushData* data(HCTL c = 0) { return static_cast<PushData*>(vbx::control_data(c ? c : button_)); }
  HWND hwnd(HCTL c = 0) { return vbx::control_window(c ? c : button_); }
  SIZE window_size(HCTL c = 0);

  // Click events since the last call.
  int clicks() {
    int n = clicks_;
    clicks_ = 0;
    return n;
  }

  void idle() { w16_run_until_idle(); }
  COLORREF pixel(int x, int y, HCTL c = 0);  // repaints first
  void repaint(HCTL c = 0);
  void press(int x, int y);
  void drag_to(int x, int y);
  void release(int x, int y);
  void key(UINT vk);

  HWND form_ = 0;
  HCTL button_ = 0;
  int clicks_ = 0;
};

}  // namespace push_test
