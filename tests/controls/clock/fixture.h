// Shared set-up of the clock tests: the host with VXCLOCK.VBX loaded and one
// clock on a form, the platform's local time, pixels, and bitmap files.
#pragma once

#include <vxtest/control_test.h>
#include <vxtest/files.h>

#include <functional>
#include <string>

#include "clock.h"

namespace clock_test {

class ClockTest : public vxtest::ControlTest {
 protected:
  // The fixture's own clock is 100 by 100 at 10, 10.
  ClockTest()
      : ControlTest({.library = "VXCLOCK.VBX", .cls = "vxCLOCK", .name = "k", .w = 100, .h = 100,
                     .form = "clock test"}) {}

  CLOCKCTL* data(HCTL c = 0) { return static_cast<CLOCKCTL*>(vbx::control_data(control(c))); }

  // The platform's local time of day (the date stays 15 June 1994).
  static void at(int h, int m, int s, int hundredths = 0) {
    W16LOCALTIME t{1994, 6, 15, 3, static_cast<WORD>(h), static_cast<WORD>(m), static_cast<WORD>(s),
                   static_cast<WORD>(hundredths)};
    ASSERT_TRUE(w16_set_local_time(&t));
  }
  // Current fields as "h:m:s".
  std::string current(HCTL c = 0) {
    const CLOCKCTL* d = data(c);
    return std::to_string(d->currentHour) + ":" + std::to_string(d->currentMinute) + ":" +
           std::to_string(d->currentSecond);
  }
  // Whether a pixel within one pixel of (x, y) has colour c.
  bool near(int x, int y, COLORREF colour, HCTL c = 0) {
    idle();
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (vxtest::read_pixel(hwnd(c), x + dx, y + dy) == colour) return true;
    return false;
  }
  // A clock that shows a fixed time: set by the mouse, analog, no border.
  void fixed_analog(int h, int m, int s) {
    set(CP_BORDERTYPE, 1);
    set(CP_TIMETYPE, 1);
    set(CP_CLOCKTYPE, 1);
    set(CP_CURRENTHOUR, h);
    set(CP_CURRENTMINUTE, m);
    set(CP_CURRENTSECOND, s);
  }

  HCTL& clock_ = control_;
};

// A bitmap picture of w by h pixels coloured by colour(x, y); the caller holds one reference.
inline HPIC load_bmp(int w, int h, const std::function<COLORREF(int, int)>& colour) {
  std::string error;
  const HPIC pic = vbx::load_picture(vxtest::write_bmp(w, h, colour), &error);
  EXPECT_NE(pic, 0) << error;
  return pic;
}

}  // namespace clock_test
