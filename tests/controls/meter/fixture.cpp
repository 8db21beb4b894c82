#include "fixture.h"

namespace meter_test {

void MeterTest::SetUp() {
  static bool started = false;
  if (!started) {
    w16_start_program(W16_MODULE_RESOURCES, "");
    started = true;
  }
  vbx::start();
  vbx::set_version(0x300);
  vbx::set_mode(HOSTMODE_RUN);
  std::string error;
  ASSERT_TRUE(vbx::load_library("VXMETER.VBX", &error)) << error;
  form_ = vbx::create_form("meter test", 400, 300);
  ASSERT_NE(form_, 0);
  ShowWindow(form_, SW_SHOW);
  meter_ = make(10, 10, 200, 40);
  idle();
}

void MeterTest::TearDown() {
  vbx::shutdown();
  if (form_ && IsWindow(form_)) DestroyWindow(form_);
  form_ = 0;
  w16_fail_reset();
  w16_user_reset();
}

HCTL MeterTest::make(int x, int y, int w, int h, const char* name) {
  std::string error;
  HCTL c = vbx::create_control("vxMETER", name, form_, x, y, w, h, &error);
  EXPECT_NE(c, 0u) << error;
  if (c) ShowWindow(vbx::control_window(c), SW_SHOW);
  return c;
}

void MeterTest::set(int prop, int64_t v, HCTL c) {
  vbx::Status st = vbx::set_property(c ? c : meter_, prop, vbx::Value::of(v));
  EXPECT_TRUE(st) << "property " << prop << ": " << st.error << " " << st.text;
}

int64_t MeterTest::get(int prop, HCTL c) {
  vbx::Value v;
  vbx::Status st = vbx::get_property(c ? c : meter_, prop, &v);
  EXPECT_TRUE(st) << "property " << prop << ": " << st.error;
  return v.number;
}

std::vector<COLORREF> MeterTest::pixels(HCTL c) {
  idle();
  HWND w = hwnd(c);
  RECT r;
  GetClientRect(w, &r);
  std::vector<COLORREF> out;
  HDC dc = GetDC(w);
  for (int y = 0; y < r.bottom; ++y)
    for (int x = 0; x < r.right; ++x) out.push_back(GetPixel(dc, x, y));
  ReleaseDC(w, dc);
  return out;
}

COLORREF MeterTest::pixel(int x, int y, HCTL c) {
  idle();
  HWND w = hwnd(c);
  HDC dc = GetDC(w);
  COLORREF p = GetPixel(dc, x, y);
  ReleaseDC(w, dc);
  return p;
}

int count(const std::vector<COLORREF>& img, int w, int x0, int y0, int x1, int y1, COLORREF c) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) n += img[static_cast<size_t>(y * w + x)] == c;
  return n;
}

}  // namespace meter_test
