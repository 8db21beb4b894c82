// Shared set-up of the dial tests: the host with VXDIAL.VBX loaded, one dial
// of 100 by 100 (centre 50, 50) on a form, and its DialChange events.
#pragma once

#include <vxtest/control_test.h>

#include <array>

#include "dial.h"

namespace dial_test {

constexpr COLORREF kWhite = 0x00FFFFFF, kBlack = 0, kRed = 0x000000FF, kGrey = 0x00808080,
                   kSilver = 0x00C0C0C0;

class DialTest : public vxtest::ControlTest {
 protected:
  DialTest() : ControlTest({.library = "VXDIAL.VBX", .cls = "vxDIAL", .name = "d", .w = 100, .h = 100,
                            .form = "dial test"}) {}

  DialData* data(HCTL c = 0) { return static_cast<DialData*>(vbx::control_data(control(c))); }

  // The knob rectangle as the last paint left it: left, top, right, bottom.
  using Box = std::array<int, 4>;
  Box knob(HCTL c = 0) {
    const DialData* d = data(c);
    return {d->knobLeft, d->knobTop, d->knobRight, d->knobBottom};
  }

  // The DialChange events since the last call, as "DialChange(n)".
  std::vector<std::string> changes() {
    std::vector<std::string> out;
    for (const std::string& e : events())
      if (e.rfind("DialChange(", 0) == 0) out.push_back(e);
    return out;
  }
  // Presses the left button at a client point and keeps it down.
  void press(int x, int y) {
    POINT pt = {static_cast<int16_t>(x), static_cast<int16_t>(y)};
    ClientToScreen(hwnd(), &pt);
    w16_mouse_down(pt.x, pt.y);
    idle();
  }
  // Whether a pixel within one pixel of (x, y) has colour c.
  bool near(int x, int y, COLORREF c) {
    idle();
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (vxtest::read_pixel(hwnd(), x + dx, y + dy) == c) return true;
    return false;
  }
};

}  // namespace dial_test
