// A paint of the analog clock with the 24 numbers of the military dial.
#include <benchmark/benchmark.h>
#include <vxtest/host.h>

#include <string>

#include "clock.h"

namespace {

// The control is built and configured before the loop, so each timed pass is one paint of a
// finished clock and nothing of the set-up.
void BM_PaintAnalog24(benchmark::State& state) {
  HWND form = vxtest::start_with_library("VXCLOCK.VBX", 260, 240);
  std::string error;
  HCTL c = vxtest::make_control("vxCLOCK", "c", form, 10, 10, 217, 195, true, &error);
  vxtest::require(c != 0, error);
  for (auto [prop, value] : {std::pair{CP_CLOCKTYPE, 1}, {CP_MILITARYTIME, 1}, {CP_BORDERTYPE, 2},
                             {CP_NUMBEROFFSET, 8}, {CP_HOURCOLOR, 0x800000}, {CP_MINUTECOLOR, 0xFF0000}})
    vbx::set_property(c, prop, vbx::Value::of(value));
  // Works off what creation and the property changes left pending, so that none of it falls into
  // the first timed paint.
  w16_run_until_idle();
  const HWND w = vbx::control_window(c);
  for (auto _ : state) vxtest::paint(w);
  vbx::destroy_control(c);
}
BENCHMARK(BM_PaintAnalog24)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
