// Shared set-up of the frame tests: the host with VXFRAME.VBX loaded and one
// frame of 60 by 40 on a form.
#pragma once

#include <vxtest/control_test.h>

#include "frame.h"

namespace frame_test {

constexpr COLORREF kBlack = 0x000000, kWhite = 0xFFFFFF, kRed = 0x0000FF, kBlue = 0xFF0000,
                   kGreen = 0x00FF00;

class FrameTest : public vxtest::ControlTest {
 protected:
  static constexpr int kW = 60, kH = 40;

  FrameTest()
      : ControlTest({.library = "VXFRAME.VBX", .cls = "vxFRAME", .name = "f", .w = kW, .h = kH,
                     .form = "frame test", .form_w = 300, .form_h = 200}) {}

  FrameData* data() { return static_cast<FrameData*>(vbx::control_data(control())); }
  // Repaints the frame now and answers the pixel at a client point.
  COLORREF pixel(int x, int y) {
    repaint();
    return vxtest::read_pixel(hwnd(), x, y);
  }
  // Colours as the tests compare them: blue background, red border, green shadow.
  void distinct_colours() {
    set(FP_BACKCOLOR, kBlue);
    set(FP_BORDERCOLOR, kRed);
    set(FP_SHADOWCOLOR, kGreen);
  }

  HCTL& frame_ = control_;
};

}  // namespace frame_test
