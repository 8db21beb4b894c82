// Date serials both ways over every day from year 1 to 32767, beside a plain
// civil-from-days conversion; a full paint of the demonstration's month
// calendar with every day coloured, pictured and texted.
#include <benchmark/benchmark.h>
#include <vxtest/civil.h>
#include <vxtest/files.h>
#include <vxtest/host.h>

#include <string>

#include "month.h"

namespace {

using vxtest::plain_civil;
using vxtest::plain_days;

// One is added because both end serials are visited. The widening to 64 bits comes before the
// subtraction, so the count and its product with the iterations are 64-bit.
constexpr int64_t kDays = int64_t{vx::kLastSerial} - vx::kFirstSerial + 1;

// Each serial is split into a date and joined again, so one item is a pair of conversions. The
// summed results depend on every pair, which keeps the compiler from dropping the work.
void BM_SerialRoundTrip(benchmark::State& state) {
  for (auto _ : state) {
    int64_t sum = 0;
    for (int32_t s = vx::kFirstSerial; s <= vx::kLastSerial; ++s) {
      // Year 32767 is the largest an int16_t holds, so the range ends just where the year would
      // overflow.
      int16_t d, m, y;
      vx::serial_date(s, &d, &m, &y);
      sum += vx::date_serial(d, m, y);
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kDays);
}
BENCHMARK(BM_SerialRoundTrip)->Unit(benchmark::kMillisecond);

// Walks the same serials and counts items the same way as BM_SerialRoundTrip, so the two rates
// compare directly.
void BM_PlainRoundTrip(benchmark::State& state) {
  for (auto _ : state) {
    int64_t sum = 0;
    for (int32_t s = vx::kFirstSerial; s <= vx::kLastSerial; ++s) {
      int y, m, d;
      plain_civil(s, &y, &m, &d);
      sum += plain_days(y, m, d);
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kDays);
}
BENCHMARK(BM_PlainRoundTrip)->Unit(benchmark::kMillisecond);

void BM_PaintFullMonth(benchmark::State& state) {
  HWND form = vxtest::start_with_library("VXMONTH.VBX", 360, 300);
  std::string error;
  HCTL m = vxtest::make_control("vxMONTH", "m", form, 10, 10, 337, 285, true, &error);
  vxtest::require(m != 0, error);
  // One colour for each 20 by 20 cell of the 60 by 40 bitmap, three across and two down. Pixel
  // (45, 25) takes cell 1 * 3 + 2 = 5, the last colour.
  const COLORREF cells[] = {0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF, 0xFF00FF, 0xFFFF00};
  const HPIC pic = vbx::load_picture(
      vxtest::write_bmp(60, 40, [&](int x, int y) { return cells[(y / 20) * 3 + x / 20]; }), &error);
  vxtest::require(pic != 0, error);
  vbx::set_property(m, MP_PICTURE, vbx::Value::of(pic));
  // Columns and rows must match the bitmap's layout of three by two cells.
  vbx::set_property(m, MP_PICCOLS, vbx::Value::of(3));
  vbx::set_property(m, MP_PICROWS, vbx::Value::of(2));
  vbx::set_property(m, MP_FILLDATES, vbx::Value::of(1));
  vbx::set_property(m, MP_TEXTWRAP, vbx::Value::of(1));
  vbx::set_property(m, MP_TITLETYPE, vbx::Value::of(1));
  vbx::set_property(m, MP_TITLEBUTTONS, vbx::Value::of(1));
  for (int day = 1; day <= 31; ++day) {
    // A different grey for each day: day 31 gives 217, or 0xD9D9D9. The factor stays below 256, so
    // no colour byte carries into the next.
    vbx::set_property_element(m, MP_DATECOLOR, day, vbx::Value::of(0x010101 * (day * 7 % 255)));
    // Cycles through picture numbers 1 to 6, one for each cell: day 5 takes 6, day 6 takes 1 and
    // day 31 takes 2.
    vbx::set_property_element(m, MP_DATEPICTURE, day, vbx::Value::of(day % 6 + 1));
    vbx::set_property_element(m, MP_DATETEXT, day, vbx::Value::of(std::string("Team meeting at noon")));
  }
  w16_run_until_idle();
  const HWND w = vbx::control_window(m);
  for (auto _ : state) vxtest::paint(w);
  // The control goes before the picture, since its picture property was set to the handle freed
  // next.
  vbx::destroy_control(m);
  vbx::free_picture(pic);
}
BENCHMARK(BM_PaintFullMonth)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
