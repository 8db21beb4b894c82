// The slider through the host: the paint of a 400 by 60 slider in each
// SliderType, a drag step, and the widest mark span of 65,534 ticks.
#include <benchmark/benchmark.h>
#include <vxtest/host.h>

#include <string>

#include "slide.h"

namespace {

HWND g_form = 0;

void set(HCTL c, int prop, int v) { vbx::set_property(c, prop, vbx::Value::of(v)); }

HCTL make_slider(int type) {
  if (!g_form) g_form = vxtest::start_with_library("VXSLIDE.VBX", 440, 100);
  std::string error;
  HCTL s = vxtest::make_control("vxSLIDE", "s", g_form, 10, 10, 400, 60, true, &error);
  vxtest::require(s != 0, error);
  set(s, SP_SLIDERSTYLE, SLIDE_HORZ);
  set(s, SP_SLIDERTYPE, type);
  set(s, SP_SHOWMAX, 10);
  if (type == TYPE_PICTURE) {
    const HPIC pic = vxtest::load_bmp(48, 30, [](int x, int y) { return RGB(x * 5, y * 8, 128); }, &error);
    vxtest::require(pic != 0, error);
    set(s, SP_PICTUREBACK, pic);
    vbx::free_picture(pic);
  }
  w16_run_until_idle();
  return s;
}

void BM_Paint(benchmark::State& state) {
  const HCTL s = make_slider(static_cast<int>(state.range(0)));
  const HWND w = vbx::control_window(s);
  for (auto _ : state) vxtest::paint(w);
  vbx::destroy_control(s);
}
BENCHMARK(BM_Paint)->Arg(TYPE_MARKED)->Arg(TYPE_RULER)->Arg(TYPE_PICTURE)->Unit(benchmark::kMicrosecond);

// One mouse move of the held thumb: the value, the thumb and the strip it left.
void BM_DragStep(benchmark::State& state) {
  const HCTL s = make_slider(TYPE_MARKED);
  const HWND w = vbx::control_window(s);
  vxtest::paint(w);
  const SlideData* d = static_cast<SlideData*>(vbx::control_data(s));
  const int x = d->thumbX + d->thumbWidth / 2, y = d->thumbY + d->thumbHeight / 2;
  SendMessage(w, WM_LBUTTONDOWN, MK_LBUTTON, MAKELONG(x, y));
  int step = 0;
  for (auto _ : state) SendMessage(w, WM_MOUSEMOVE, MK_LBUTTON, MAKELONG(x + 20 + (++step % 2) * 40, y));
  SendMessage(w, WM_LBUTTONUP, 0, MAKELONG(x, y));
  vbx::destroy_control(s);
}
BENCHMARK(BM_DragStep)->Unit(benchmark::kMicrosecond);

// ShowMin -32767 to ShowMax 32767 in whole units: 65,534 intervals.
void BM_WidestMarks(benchmark::State& state) {
  const HCTL s = make_slider(TYPE_MARKED);
  set(s, SP_SHOWMIN, -32767);
  set(s, SP_SHOWMAX, 32767);
  set(s, SP_SHOWDIVISIONS, 0);
  const HWND w = vbx::control_window(s);
  for (auto _ : state) vxtest::paint(w);
  vbx::destroy_control(s);
}
BENCHMARK(BM_WidestMarks)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
