// Shared set-up of the group box tests: the host with VXGROUP.VBX loaded and
// one group box of 200 by 100 on a form.
#pragma once

#include <vxtest/control_test.h>

#include "group.h"

namespace group_test {

constexpr COLORREF kBlack = 0x000000, kWhite = 0xFFFFFF, kGrey = 0x808080, kLight = 0xC0C0C0;

class GroupTest : public vxtest::ControlTest {
 protected:
  static constexpr int kW = 200, kH = 100;

  GroupTest()
      : ControlTest({.library = "VXGROUP.VBX", .cls = "vxGROUP", .name = "g", .w = kW, .h = kH,
                     .form = "group test", .form_w = 300, .form_h = 200}) {}

  GroupData* data() { return static_cast<GroupData*>(vbx::control_data(control())); }
  // Repaints the group box now and answers the pixel at a client point.
  COLORREF pixel(int x, int y) {
    repaint();
    return vxtest::read_pixel(hwnd(), x, y);
  }
  // Width of a text in the control's font, and the height of the caption band
  // (the text height + 2).
  int width(const char* text);
  int band(const char* text = "Group");
  // Client pixels of the given colour in the rectangle.
  int count(COLORREF c, int l, int t, int r, int b);

  HCTL& group_ = control_;
};

}  // namespace group_test
