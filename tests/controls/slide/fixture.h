// Shared set-up of the slider tests: the host with VXSLIDE.VBX loaded and one
// slider on a form, its record, its pixels and bitmap pictures.
#pragma once

#include <vxtest/control_test.h>
#include <win16/ext_gdi.h>

#include <functional>

#include "slide.h"

namespace slide_test {

constexpr COLORREF kWhite = 0x00FFFFFF, kBlack = 0, kGrey = 0x00808080, kLight = 0x00C0C0C0;

class SlideTest : public vxtest::ControlTest {
 protected:
  // The fixture's own slider is 120 by 60 at 10, 10: a horizontal track of
  // 100 pixels from x = 10 once SliderStyle is 0.
  SlideTest()
      : ControlTest({.library = "VXSLIDE.VBX", .cls = "vxSLIDE", .name = "s", .w = 120, .h = 60,
                     .form = "slide test", .form_w = 500, .form_h = 400}) {}

  SlideData* data(HCTL c = 0) { return static_cast<SlideData*>(vbx::control_data(control(c))); }

  // A slider of the given client size and style at (10, y), painted once.
  HCTL slider(int w, int h, int style, const char* name = "t", int y = 80) {
    const HCTL c = make(10, y, w, h, name);
    set(SP_SLIDERSTYLE, style, c);
    repaint(c);
    clear_events();
    return c;
  }
  // Presses the left button at a client point of c and keeps it down.
  void press(int x, int y, HCTL c = 0) {
    POINT pt = {static_cast<int16_t>(x), static_cast<int16_t>(y)};
    ClientToScreen(hwnd(c), &pt);
    w16_mouse_down(pt.x, pt.y);
    idle();
  }
  // The centre of the thumb where the last paint put it.
  POINT thumb_centre(HCTL c = 0) {
    const SlideData* d = data(c);
    return {static_cast<int16_t>(d->thumbX + d->thumbWidth / 2), static_cast<int16_t>(d->thumbY + d->thumbHeight / 2)};
  }
  int count(const std::string& event) {
    int n = 0;
    for (const std::string& e : events()) n += e == event;
    return n;
  }
};

// A bitmap picture of w by h pixels coloured by colour(x, y); the caller holds one reference.
inline HPIC load_bmp(int w, int h, const std::function<COLORREF(int, int)>& colour) {
  std::string error;
  const HPIC pic = vxtest::load_bmp(w, h, colour, &error);
  EXPECT_NE(pic, 0) << error;
  return pic;
}

}  // namespace slide_test
