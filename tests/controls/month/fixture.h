// Shared set-up of the month day-timer tests: the platform's date fixed at
// 15 June 1994 (a month that starts on a Wednesday and has 30 days), the host
// with VXMONTH.VBX loaded and one 200 by 150 calendar on a form.
#pragma once

#include <vxtest/control_test.h>
#include <vxtest/files.h>

#include <functional>
#include <string>
#include <vector>

#include "month.h"

namespace month_test {

using Ev = std::vector<std::string>;

inline void set_today(int y, int m, int d) {
  W16LOCALTIME t{static_cast<WORD>(y), static_cast<WORD>(m), static_cast<WORD>(d), 0, 9, 30, 0, 0};
  ASSERT_TRUE(w16_set_local_time(&t));
}

class MonthTest : public vxtest::ControlTest {
 protected:
  MonthTest()
      : ControlTest({.library = "VXMONTH.VBX", .cls = "vxMONTH", .name = "m", .w = 200, .h = 150,
                     .form = "month test"}) {}
  void SetUp() override {
    set_today(1994, 6, 15);
    ControlTest::SetUp();
  }

  MONTHCTL* data(HCTL c = 0) { return static_cast<MONTHCTL*>(vbx::control_data(control(c))); }

  // The calendar's own events but DateOver (DateChange, PageChange, DropDate).
  Ev own() { return recorded(false); }
  // DateOver alone.
  Ev overs() { return recorded(true); }
  Ev recorded(bool over) {
    Ev out;
    for (const std::string& e : events()) {
      const bool is_over = e.rfind("DateOver", 0) == 0;
      const bool mine = e.rfind("DateChange", 0) == 0 || e.rfind("PageChange", 0) == 0 || e.rfind("DropDate", 0) == 0;
      if (over ? is_over : mine) out.push_back(e);
    }
    return out;
  }
  std::string shown(HCTL c = 0) {
    const MONTHCTL* d = data(c);
    return std::to_string(d->day) + "." + std::to_string(d->month) + "." + std::to_string(d->year);
  }
  // Shows (day, month, year) without events.
  void show(int day, int month, int year) {
    set(MP_DATE, vx::date_serial(day, month, year));
    clear_events();
  }
  vbx::Status set_element(int prop, int index, int64_t v) {
    return vbx::set_property_element(control_, prop, index, vbx::Value::of(v));
  }
  int64_t element(int prop, int index) {
    vbx::Value v;
    EXPECT_TRUE(vbx::get_property_element(control_, prop, index, &v)) << prop << "(" << index << ")";
    return v.number;
  }
  COLORREF screen_pixel(int x, int y, HCTL c = 0) { return vxtest::read_pixel(hwnd(c), x, y); }

  HCTL& month_ = control_;
};

// A bitmap picture of w by h pixels coloured by colour(x, y); the caller holds one reference.
inline HPIC load_bmp(int w, int h, const std::function<COLORREF(int, int)>& colour) {
  std::string error;
  const HPIC pic = vbx::load_picture(vxtest::write_bmp(w, h, colour), &error);
  EXPECT_NE(pic, 0) << error;
  return pic;
}

}  // namespace month_test
