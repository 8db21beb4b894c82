// Shared set-up of the spin button tests: the host with VXSPIN.VBX loaded, one
// spin button on a form, and its Click events recorded with the clock time at
// which each came.
#pragma once

#include <gtest/gtest.h>
#include <vbxhost/vbxhost.h>
#include <win16.h>
#include <win16/ext_kernel.h>
#include <win16/ext_user.h>

#include <string>
#include <vector>

#include "spin.h"

namespace spin_test {

struct Click {
  int button;
  DWORD ms;  // GetTickCount when it was fired, from the fixture's mark
  bool operator==(const Click&) const = default;
};

class SpinTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A spin button of the given size on the form (the fixture's own is 20 by
  // 40 at 10, 10, laid out to 20 by 39).
  HCTL make(int x, int y, int w, int h, const char* name = "s");

  void set(int prop, int64_t v, HCTL c = 0);
  int64_t get(int prop, HCTL c = 0);

  SpinData* data(HCTL c = 0) { return static_cast<SpinData*>(vbx::control_data(c ? c : spin_)); }
  HWND hwnd(HCTL c = 0) { return vbx::control_window(c ? c : spin_); }
  RECT window_rect(HCTL c = 0);  // in the form's client coordinates

  // Click events since the last call; the times count from the last mark().
  std::vector<Click> clicks();
  void mark() { mark_ = GetTickCount(); }
  // Names of the other events since the last call.
  std::vector<std::string> others();

  void idle() { w16_run_until_idle(); }
  // Mouse input at a client point of the control.
  void press(int x, int y, HCTL c = 0);
  void release(int x, int y, HCTL c = 0);
  void move(int x, int y, HCTL c = 0);
  // Repaints the control now and answers the pixel at a client point.
  COLORREF pixel(int x, int y, HCTL c = 0);
  void repaint(HCTL c = 0);
  // The pixel without repainting first.
  COLORREF screen_pixel(int x, int y, HCTL c = 0);

  HWND form_ = 0;
  HCTL spin_ = 0;
  DWORD mark_ = 0;
  std::vector<Click> clicks_;
  std::vector<std::string> others_;
};

}  // namespace spin_test
