// The form services through the host: a message to a window subclassed from
// the last table slot and to one chained by three libraries; a form resize
// with a sizing control of 128 children; the help tips' tick over 500
// windows with 128 tips; a form-effects paint of a 640 by 480 MDI client.
#include <benchmark/benchmark.h>
#include <vxtest/files.h>
#include <vxtest/host.h>

#include <string>
#include <vector>

namespace {

constexpr UINT kPlain = WM_USER + 100;  // a message no subclass answers itself

HWND g_form = 0;

HWND form() {
  if (g_form) return g_form;
  g_form = vxtest::start_with_library("VXMENU.VBX", 640, 480);
  std::string error;
  for (const char* lib : {"VXFRMFX.VBX", "VXSIZE.VBX", "VXTIPS.VBX"})
    vxtest::require(vbx::load_library(lib, &error), error);
  return g_form;
}

HCTL make(const char* cls, const char* name, HWND parent, int x, int y, int w, int h) {
  std::string error;
  HCTL c = vxtest::make_control(cls, name, parent, x, y, w, h, true, &error);
  vxtest::require(c != 0, error);
  return c;
}

void set(HCTL c, int prop, int64_t v) { vbx::set_property(c, prop, vbx::Value::of(v)); }

HWND plain_window(HWND parent, int x, int y, int w, int h) {
  return CreateWindow("STATIC", "", WS_CHILD | WS_VISIBLE, x, y, w, h, parent, 0, 0, nullptr);
}

void BM_MessageUnsubclassed(benchmark::State& state) {
  HWND w = plain_window(form(), 0, 0, 10, 10);
  for (auto _ : state) benchmark::DoNotOptimize(SendMessage(w, kPlain, 0, 0));
  DestroyWindow(w);
}
BENCHMARK(BM_MessageUnsubclassed);

// 127 menu controls on windows of their own, the 128th on the target.
void BM_MessageFromSlot127(benchmark::State& state) {
  std::vector<HWND> windows;
  std::vector<HCTL> menus;
  for (int i = 0; i < 128; ++i) {
    windows.push_back(plain_window(form(), i, 0, 1, 1));
    menus.push_back(make("vxMENU", ("m" + std::to_string(i)).c_str(), form(), 0, 0, 1, 1));
    set(menus.back(), 8, static_cast<int16_t>(windows.back()));
  }
  HWND target = windows.back();
  for (auto _ : state) benchmark::DoNotOptimize(SendMessage(target, kPlain, 0, 0));
  for (HCTL m : menus) vbx::destroy_control(m);
  for (HWND w : windows) DestroyWindow(w);
}
BENCHMARK(BM_MessageFromSlot127);

// The menu notification, the form effects and the sizing control on one window.
void BM_MessageThreeLibraries(benchmark::State& state) {
  HWND target = CreateWindow("STATIC", "", WS_CHILD | WS_VISIBLE, 0, 0, 100, 100, form(), 0, 0, nullptr);
  HCTL size = make("vxSIZE", "z", target, 0, 0, 10, 10);
  HCTL fx = make("vxFORMFX", "fx", form(), 0, 0, 1, 1);
  set(fx, 14, static_cast<int16_t>(target));
  HCTL menu = make("vxMENU", "m", form(), 0, 0, 1, 1);
  set(menu, 8, static_cast<int16_t>(target));
  for (auto _ : state) benchmark::DoNotOptimize(SendMessage(target, kPlain, 0, 0));
  vbx::destroy_control(menu);
  vbx::destroy_control(fx);
  vbx::destroy_control(size);
  DestroyWindow(target);
}
BENCHMARK(BM_MessageThreeLibraries);

// A sizing control filling the form, with 128 children; the form is resized
// each round and relaid out and painted.
void BM_SizingResize(benchmark::State& state) {
  HCTL z = make("vxSIZE", "z", form(), 0, 0, 640, 480);
  set(z, 24, state.range(0));      // ChildAlign
  set(z, 30, state.range(0) == 3);  // AdjustFont with Proportional #1
  set(z, 25, 0);                    // ChildSpacing: 128 side by side still have room
  HFONT font = CreateFont(-13, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
  HWND zw = vbx::control_window(z);
  for (int i = 0; i < 128; ++i) {
    HWND c = plain_window(zw, 5 + (i % 16) * 38, 5 + (i / 16) * 55, 30, 40);
    SendMessage(c, WM_SETFONT, font, 0);
  }
  set(z, 17, 5);  // Fill
  w16_run_until_idle();
  bool big = false;
  for (auto _ : state) {
    big = !big;
    SetWindowPos(form(), 0, 0, 0, big ? 620 : 660, big ? 460 : 500, SWP_NOMOVE | SWP_NOZORDER);
    w16_run_until_idle();
  }
  vbx::destroy_control(z);
  DeleteObject(font);
}
BENCHMARK(BM_SizingResize)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

// 500 windows, 128 of them with tips; the pointer rests on one whose tip is
// showing (nothing changes), or moves between two with tips each tick.
void BM_TipsTick(benchmark::State& state) {
  std::vector<HWND> windows;
  for (int i = 0; i < 500; ++i) windows.push_back(plain_window(form(), (i % 25) * 25, (i / 25) * 23, 24, 22));
  HCTL tips = make("vxTIPS", "tips", form(), 0, 0, 1, 1);
  set(tips, 15, 0);  // Delay
  for (int i = 0; i < 128; ++i)
    vbx::set_property(tips, 17, vbx::Value::of(std::to_string(static_cast<unsigned>(windows[i * 3])) + "|tip " +
                                               std::to_string(i)));
  HWND tw = vbx::control_window(tips);
  auto point_at = [](HWND w) {
    POINT p{5, 5};
    ClientToScreen(w, &p);
    w16_mouse_move(p.x, p.y);
    w16_run_until_idle();
  };
  point_at(windows[0]);
  SendMessage(tw, WM_TIMER, 4100, 0);  // the tip shows
  const bool moving = state.range(0) != 0;
  bool other = false;
  for (auto _ : state) {
    if (moving) {
      state.PauseTiming();
      other = !other;
      point_at(windows[other ? 3 : 0]);
      state.ResumeTiming();
    }
    SendMessage(tw, WM_TIMER, 4100, 0);
  }
  vbx::destroy_control(tips);
  for (HWND w : windows) DestroyWindow(w);
}
BENCHMARK(BM_TipsTick)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The gradient and a tiled picture on a 640 by 480 MDI client, SmoothPaint off and on.
void BM_FormEffectsPaint(benchmark::State& state) {
  HWND frame = vxtest::make_form("frame", 640, 480, true);
  CLIENTCREATESTRUCT ccs{0, 1000};
  HWND client = CreateWindow("MDICLIENT", nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 640, 480, frame, 0,
                             0, &ccs);
  HCTL fx = make("vxFORMFX", "fx", form(), 0, 0, 1, 1);
  std::string error;
  HPIC pic = vbx::load_picture(vxtest::write_bmp(24, 24, [](int x, int y) { return RGB(x * 10, y * 10, 128); }),
                               &error);
  vxtest::require(pic != 0, error);
  vbx::set_property(fx, 15, vbx::Value::of(pic));
  set(fx, 16, 9);   // Tile
  set(fx, 24, 1);   // GradientFill
  set(fx, 31, state.range(0));
  set(fx, 32, static_cast<int16_t>(frame));  // MDIHandle
  w16_run_until_idle();
  for (auto _ : state) vxtest::paint(client);
  vbx::destroy_control(fx);
  vbx::free_picture(pic);
  DestroyWindow(frame);
}
BENCHMARK(BM_FormEffectsPaint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
