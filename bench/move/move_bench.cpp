// The animated picture through the host: one step of a run on a 4 by 2 grid
// of 48 by 48 cells with its caption, and the paint that shows it.
#include <benchmark/benchmark.h>
#include <vxtest/files.h>
#include <vxtest/host.h>

#include <string>

#include "move.h"

namespace {

void BM_StepWithPaint(benchmark::State& state) {
  HWND form = vxtest::start_with_library("VXMOVE.VBX", 300, 200);
  vbx::set_event_handler([](vbx::Event&) {});
  std::string error;
  HCTL m = vxtest::make_control("vxMOVE", "m", form, 10, 10, 120, 90, true, &error);
  vxtest::require(m != 0, error);
  const std::string bmp = vxtest::write_bmp(192, 96, [](int x, int y) { return RGB(x, y, (x + y) & 0xFF); });
  HPIC pic = vbx::load_picture(bmp, &error);
  vxtest::require(pic != 0, error);
  vbx::set_property(m, MP_PICTURE, vbx::Value::of(pic));
  vbx::free_picture(pic);
  vbx::set_property(m, MP_PICCOLS, vbx::Value::of(4));
  vbx::set_property(m, MP_PICROWS, vbx::Value::of(2));
  vbx::set_property(m, MP_BORDERTYPE, vbx::Value::of(2));
  vbx::set_property(m, MP_CAPTION, vbx::Value::of(std::string("Animation")));
  vbx::set_property(m, MP_REPEATRATE, vbx::Value::of(0));
  HWND w = vbx::control_window(m);
  w16_run_until_idle();
  for (auto _ : state) {
    SendMessage(w, WM_TIMER, 1, 0);
    UpdateWindow(w);
  }
  vbx::destroy_control(m);
}
BENCHMARK(BM_StepWithPaint)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
