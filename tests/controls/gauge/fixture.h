// Shared set-up of the gauge tests: the host with VXGAUGE.VBX loaded and one
// gauge on a form, with access to its pixels, and bitmap files to load.
#pragma once

#include <gtest/gtest.h>
#include <vbxhost/vbxhost.h>
#include <win16.h>
#include <win16/ext_kernel.h>
#include <win16/ext_user.h>

#include <functional>
#include <string>
#include <vector>

#include "gauge.h"

namespace gauge_test {

class GaugeTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A gauge on the form (the fixture's own is 200 by 100 at 10, 10).
  HCTL make(int x, int y, int w, int h, const char* name = "g");

  void set(int prop, int64_t v, HCTL c = 0);
  int64_t get(int prop, HCTL c = 0);
  GaugeData* data(HCTL c = 0) { return static_cast<GaugeData*>(vbx::control_data(c ? c : gauge_)); }
  HWND hwnd(HCTL c = 0) { return vbx::control_window(c ? c : gauge_); }

  void idle() { w16_run_until_idle(); }
  // A client pixel after the pending paints; screen_pixel reads what the
  // window shows now, without painting.
  COLORREF pixel(int x, int y, HCTL c = 0);
  COLORREF screen_pixel(int x, int y, HCTL c = 0);
  // Whether a pixel within one pixel of (x, y) has colour c.
  bool near(int x, int y, COLORREF c, HCTL cc = 0);

  HWND form_ = 0;
  HCTL gauge_ = 0;
};

// A bitmap picture of w by h pixels coloured by colour(x, y), loaded from a
// 24-bit BMP file; the caller holds one reference.
HPIC load_bmp(int w, int h, const std::function<COLORREF(int, int)>& colour);

}  // namespace gauge_test
