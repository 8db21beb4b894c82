#include "fixture.h"

#include <cstring>

namespace group_test {

void GroupTest::SetUp() {
  static bool started = false;
  if (!started) {
    w16_start_program(W16_MODULE_RESOURCES, "");
    started = true;
  }
  vbx::start();
  vbx::set_version(0x300);
  vbx::set_mode(HOSTMODE_RUN);
  std::string error;
  ASSERT_TRUE(vbx::load_library("VXGROUP.VBX", &error)) << error;
  form_ = vbx::create_form("group test", 300, 200);
  ASSERT_NE(form_, 0);
  ShowWindow(form_, SW_SHOW);
  group_ = vbx::create_control("vxGROUP", "g", form_, 10, 10, kW, kH, &error);
  ASSERT_NE(group_, 0u) << error;
  ShowWindow(hwnd(), SW_SHOW);
  idle();
}

void GroupTest::TearDown() {
  vbx::shutdown();
  if (form_ && IsWindow(form_)) DestroyWindow(form_);
  form_ = 0;
  w16_fail_reset();
  w16_user_reset();
}

void GroupTest::set(int prop, int64_t v) {
  vbx::Status st = vbx::set_property(group_, prop, vbx::Value::of(v));
  EXPECT_TRUE(st) << "property " << prop << ": " << st.error << " " << st.text;
}

int64_t GroupTest::get(int prop) {
  vbx::Value v;
  vbx::Status st = vbx::get_property(group_, prop, &v);
  EXPECT_TRUE(st) << "property " << prop << ": " << st.error;
  return v.number;
}

COLORREF GroupTest::pixel(int x, int y) {
  idle();
  InvalidateRect(hwnd(), nullptr, FALSE);
  UpdateWindow(hwnd());
  idle();
  HDC dc = GetDC(hwnd());
  COLORREF p = GetPixel(dc, x, y);
  ReleaseDC(hwnd(), dc);
  return p;
}

void GroupTest::set_text(int prop, const std::string& s) {
  vbx::Status st = vbx::set_property(group_, prop, vbx::Value::of(s));
  EXPECT_TRUE(st) << "property " << prop << ": " << st.error << " " << st.text;
}

std::string GroupTest::get_text(int prop) {
  vbx::Value v;
  vbx::Status st = vbx::get_property(group_, prop, &v);
  EXPECT_TRUE(st) << "property " << prop << ": " << st.error;
  return v.text;
}

static DWORD extent(HWND hwnd, HFONT font, const char* text) {
  HDC dc = GetDC(hwnd);
  HGDIOBJ old = font ? SelectObject(dc, font) : 0;
  DWORD e = GetTextExtent(dc, text, static_cast<int>(strlen(text)));
  if (old) SelectObject(dc, old);
  ReleaseDC(hwnd, dc);
  return e;
}

int GroupTest::width(const char* text) { return LOWORD(extent(hwnd(), data()->font, text)); }
int GroupTest::band(const char* text) { return HIWORD(extent(hwnd(), data()->font, text)) + 2; }

int GroupTest::count(COLORREF c, int l, int t, int r, int b) {
  pixel(0, 0);
  HDC dc = GetDC(hwnd());
  int n = 0;
  for (int y = t; y < b; ++y)
    for (int x = l; x < r; ++x) n += GetPixel(dc, x, y) == c;
  ReleaseDC(hwnd(), dc);
  return n;
}

}  // namespace group_test
