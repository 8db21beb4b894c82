// Shared set-up of the gauge tests: the host with VXGAUGE.VBX loaded and one
// gauge on a form, with access to its pixels, and bitmap files to load.
#pragma once

#include <vxtest/control_test.h>
#include <vxtest/files.h>

#include <functional>

#include "gauge.h"

namespace gauge_test {

class GaugeTest : public vxtest::ControlTest {
 protected:
  // The fixture's own gauge is 200 by 100 at 10, 10.
  GaugeTest()
      : ControlTest({.library = "VXGAUGE.VBX", .cls = "vxGAUGE", .name = "g", .w = 200, .h = 100,
                     .form = "gauge test"}) {}

  GaugeData* data(HCTL c = 0) { return static_cast<GaugeData*>(vbx::control_data(control(c))); }

  // What the window shows now, without painting.
  COLORREF screen_pixel(int x, int y, HCTL c = 0) { return vxtest::read_pixel(hwnd(c), x, y); }
  // Whether a pixel within one pixel of (x, y) has colour c.
  bool near(int x, int y, COLORREF colour, HCTL c = 0) {
    idle();
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (screen_pixel(x + dx, y + dy, c) == colour) return true;
    return false;
  }

  HCTL& gauge_ = control_;
};

// A bitmap picture of w by h pixels coloured by colour(x, y), loaded from a
// 24-bit BMP file; the caller holds one reference.
inline HPIC load_bmp(int w, int h, const std::function<COLORREF(int, int)>& colour) {
  std::string error;
  const HPIC pic = vbx::load_picture(vxtest::write_bmp(w, h, colour), &error);
  EXPECT_NE(pic, 0) << error;
  return pic;
}

}  // namespace gauge_test
