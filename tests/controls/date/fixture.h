// Shared set-up of the date calendar tests: the platform's date fixed at
// 15 June 1994 (a Wednesday; the month starts on a Wednesday), the host with
// VXDATE.VBX loaded and one 150 by 180 calendar on a form.
#pragma once

#include <vxtest/control_test.h>

#include <string>
#include <vector>

#include "date.h"

namespace date_test {

using Ev = std::vector<std::string>;

class DateTest : public vxtest::ControlTest {
 protected:
  DateTest()
      : ControlTest({.library = "VXDATE.VBX", .cls = "vxDATE", .name = "d", .w = 150, .h = 180,
                     .form = "date test"}) {}
  void SetUp() override {
    W16LOCALTIME t{1994, 6, 15, 3, 9, 30, 0, 0};
    ASSERT_TRUE(w16_set_local_time(&t));
    ControlTest::SetUp();
  }

  DATECTL* data(HCTL c = 0) { return static_cast<DATECTL*>(vbx::control_data(control(c))); }

  // Click and DateChange, in order.
  Ev own() {
    Ev out;
    for (const std::string& e : events())
      if (e.rfind("DateChange", 0) == 0 || e == "Click()") out.push_back(e);
    return out;
  }
  std::string shown() {
    const DATECTL* d = data();
    return std::to_string(d->day) + "." + std::to_string(d->month) + "." + std::to_string(d->year);
  }
  void show(int day, int month, int year) {
    set(DP_DATE, vx::date_serial(day, month, year));
    clear_events();
  }
  vbx::Status set_mark(int index, int64_t v) {
    return vbx::set_property_element(control_, DP_MARKDATE, index, vbx::Value::of(v));
  }
  int64_t mark(int index) {
    vbx::Value v;
    EXPECT_TRUE(vbx::get_property_element(control_, DP_MARKDATE, index, &v)) << index;
    return v.number;
  }
  // The client point inside a day of the shown month, from the stored layout.
  POINT day_point(int day) {
    const DATECTL* d = data();
    const int k = vx::day_grid(d->month, d->year, static_cast<int16_t>(d->dayFirst)).first + day - 1;
    return POINT{static_cast<int16_t>(d->gridLeft + ((k + 13) % 7) * d->cellWidth + d->cellWidth / 2),
                 static_cast<int16_t>(d->gridTop + ((k + 13) / 7) * d->cellHeight + d->cellHeight / 2)};
  }
  COLORREF screen_pixel(int x, int y) { return vxtest::read_pixel(hwnd(), x, y); }

  HCTL& date_ = control_;
};

}  // namespace date_test
