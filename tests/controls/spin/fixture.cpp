#include "fixture.h"

namespace spin_test {

void SpinTest::SetUp() {
  static bool started = false;
  if (!started) {
    w16_start_program(W16_MODULE_RESOURCES, "");
    started = true;
  }
  vbx::start();
  vbx::set_version(0x300);
  vbx::set_mode(HOSTMODE_RUN);
  std::string error;
  ASSERT_TRUE(vbx::load_library("VXSPIN.VBX", &error)) << error;
  vbx::set_event_handler([this](vbx::Event& ev) {
    if (ev.name == "Click" && ev.params.size() == 1 && ev.params[0].integer)
      clicks_.push_back({*ev.params[0].integer, GetTickCount() - mark_});
    else
      others_.push_back(ev.name);
  });
  form_ = vbx::create_form("spin test", 300, 200);
  ASSERT_NE(form_, 0);
  ShowWindow(form_, SW_SHOW);
  spin_ = make(10, 10, 20, 40);
  idle();
  clicks_.clear();
  others_.clear();
}

void SpinTest::TearDown() {
  vbx::set_event_handler(nullptr);
  vbx::shutdown();
  if (form_ && IsWindow(form_)) DestroyWindow(form_);
  form_ = 0;
  w16_fail_reset();
  w16_user_reset();
}

HCTL SpinTest::make(int x, int y, int w, int h, const char* name) {
  std::string error;
  HCTL c = vbx::create_control("vxSPIN", name, form_, x, y, w, h, &error);
  EXPECT_NE(c, 0u) << error;
  if (c) ShowWindow(vbx::control_window(c), SW_SHOW);
  return c;
}

void SpinTest::set(int prop, int64_t v, HCTL c) {
  vbx::Status st = vbx::set_property(c ? c : spin_, prop, vbx::Value::of(v));
  EXPECT_TRUE(st) << "property " << prop << ": " << st.error << " " << st.text;
}

int64_t SpinTest::get(int prop, HCTL c) {
  vbx::Value v;
  vbx::Status st = vbx::get_property(c ? c : spin_, prop, &v);
  EXPECT_TRUE(st) << "property " << prop << ": " << st.error;
  return v.number;
}

RECT SpinTest::window_rect(HCTL c) {
  RECT r{};
  GetWindowRect(hwnd(c), &r);
  POINT lt = {r.left, r.top}, rb = {r.right, r.bottom};
  ScreenToClient(form_, &lt);
  ScreenToClient(form_, &rb);
  return RECT{lt.x, lt.y, rb.x, rb.y};
}

std::vector<Click> SpinTest::clicks() {
  std::vector<Click> out;
  out.swap(clicks_);
  return out;
}

std::vector<std::string> SpinTest::others() {
  std::vector<std::string> out;
  out.swap(others_);
  return out;
}

static POINT to_screen(HWND w, int x, int y) {
  POINT pt = {static_cast<int16_t>(x), static_cast<int16_t>(y)};
  ClientToScreen(w, &pt);
  return pt;
}

void SpinTest::press(int x, int y, HCTL c) {
  w16_advance_time(1000);  // never a double click with the press before
  POINT pt = to_screen(hwnd(c), x, y);
  w16_mouse_move(pt.x, pt.y);
  idle();
  mark();
  w16_mouse_down(pt.x, pt.y);
  idle();
}

void SpinTest::release(int x, int y, HCTL c) {
  POINT pt = to_screen(hwnd(c), x, y);
  w16_mouse_up(pt.x, pt.y);
  idle();
}

void SpinTest::move(int x, int y, HCTL c) {
  POINT pt = to_screen(hwnd(c), x, y);
  w16_mouse_move(pt.x, pt.y);
  idle();
}

void SpinTest::repaint(HCTL c) {
  idle();
  InvalidateRect(hwnd(c), nullptr, FALSE);
  UpdateWindow(hwnd(c));
  idle();
}

COLORREF SpinTest::screen_pixel(int x, int y, HCTL c) {
  idle();
  HWND w = hwnd(c);
  HDC dc = GetDC(w);
  COLORREF p = GetPixel(dc, x, y);
  ReleaseDC(w, dc);
  return p;
}

COLORREF SpinTest::pixel(int x, int y, HCTL c) {
  repaint(c);
  return screen_pixel(x, y, c);
}

}  // namespace spin_test
