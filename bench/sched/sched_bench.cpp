// The scheduling bars through the host: one drag step of a 640 by 48 bar
// with a picture at each end, BarChange and the synchronous repaint.
#include <benchmark/benchmark.h>
#include <vxtest/host.h>

#include <string>

#include "schedbar.h"

namespace {

void set(HCTL c, int prop, int v) { vbx::set_property(c, prop, vbx::Value::of(v)); }

HPIC picture(COLORREF c) {
  std::string error;
  const HPIC pic = vxtest::load_bmp(16, 24, [c](int, int) { return c; }, &error);
  vxtest::require(pic != 0, error);
  return pic;
}

void BM_DragStep(benchmark::State& state) {
  const HWND form = vxtest::start_with_library("VXSCHED.VBX", 660, 80);
  std::string error;
  const HCTL b = vxtest::make_control("vxSCHED", "b", form, 10, 10, 640, 48, true, &error);
  vxtest::require(b != 0, error);
  const HPIC start = picture(RGB(0, 160, 0)), end = picture(RGB(0, 0, 0));
  set(b, HP_PICTURESTART, start);
  set(b, HP_PICTUREEND, end);
  set(b, HP_BORDERTYPE, 2);
  set(b, HP_BARSTART, 20);
  set(b, HP_BAREND, 60);
  w16_run_until_idle();
  const HWND w = vbx::control_window(b);
  // A press on the bar's body, then moves back and forth by 10 units.
  SendMessage(w, WM_LBUTTONDOWN, MK_LBUTTON, MAKELONG(250, 24));
  int step = 0;
  for (auto _ : state) SendMessage(w, WM_MOUSEMOVE, MK_LBUTTON, MAKELONG(250 + (++step % 2) * 62, 24));
  SendMessage(w, WM_LBUTTONUP, 0, MAKELONG(250, 24));
  vbx::destroy_control(b);
  vbx::free_picture(start);
  vbx::free_picture(end);
}
BENCHMARK(BM_DragStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
