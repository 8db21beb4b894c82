#include "fixture.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace push_test {

std::string write_bmp(int w, int h, COLORREF colour) {
  auto put = [](std::string& s, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  const int stride = (w * 3 + 3) & ~3;
  std::string s = "BM";
  put(s, 54 + stride * h, 4);
  put(s, 0, 4);
  put(s, 54, 4);
  put(s, 40, 4);
  put(s, w, 4);
  put(s, h, 4);
  put(s, 1, 2);
  put(s, 24, 2);
  for (int i = 0; i < 6; ++i) put(s, 0, 4);
  std::string row;
  for (int x = 0; x < w; ++x) {
    row += static_cast<char>((colour >> 16) & 0xFF);
    row += static_cast<char>((colour >> 8) & 0xFF);
    row += static_cast<char>(colour & 0xFF);
  }
  row.resize(stride, '\0');
  for (int y = 0; y < h; ++y) s += row;
  static int serial = 0;
  auto path = std::filesystem::temp_directory_path() /
              ("vx_push_test_" + std::to_string(getpid()) + "_" + std::to_string(serial++) + ".bmp");
  std::ofstream(path, std::ios::binary) << s;
  return path.string();
}

void PushTest::SetUp() {
  static bool started = false;
  if (!started) {
    w16_start_program(W16_MODULE_RESOURCES, "");
    started = true;
  }
  vbx::start();
  vbx::set_version(0x300);
  vbx::set_mode(HOSTMODE_RUN);
  std::string error;
  ASSERT_TRUE(vbx::load_library("VXPUSH.VBX", &error)) << error;
  vbx::set_event_handler([this](vbx::Event& ev) {
    if (ev.name == "Click") ++clicks_;
  });
  form_ = vbx::create_form("push test", 400, 300);
  ASSERT_NE(form_, 0);
  ShowWindow(form_, SW_SHOW);
  button_ = make(10, 10, 80, 40);
  idle();
  clicks_ = 0;
}

void PushTest::TearDown() {
  vbx::set_event_handler(nullptr);
  vbx::shutdown();
  if (form_ && IsWindow(form_)) DestroyWindow(form_);
  form_ = 0;
  w16_fail_reset();
  w16_user_reset();
}

HCTL PushTest::make(int x, int y, int w, int h, const char* name) {
  std::string error;
  HCTL c = vbx::create_control("vxPUSH", name, form_, x, y, w, h, &error);
  EXPECT_NE(c, 0u) << error;
  if (c) ShowWindow(vbx::control_window(c), SW_SHOW);
  return c;
}

vbx::Status PushTest::try_set(int prop, int64_t v, HCTL c) {
  return vbx::set_property(c ? c : button_, prop, vbx::Value::of(v));
}

void PushTest::set(int prop, int64_t v, HCTL c) {
  vbx::Status st = try_set(prop, v, c);
  EXPECT_TRUE(st) << "property " << prop << ": " << st.error << " " << st.text;
}

int64_t PushTest::get(int prop, HCTL c) {
  vbx::Value v;
  vbx::Status st = vbx::get_property(c ? c : button_, prop, &v);
  EXPECT_TRUE(st) << "property " << prop << ": " << st.error;
  return v.number;
}

void PushTest::set_bitmap(int prop, int w, int h, COLORREF colour) {
  std::string error;
  HPIC p = vbx::load_picture(write_bmp(w, h, colour), &error);
  ASSERT_NE(p, 0) << error;
  set(prop, p);
  vbx::free_picture(p);
}

void PushTest::set_icon(int prop) {
  HPIC icon = vbx::picture_from_resource(GetModuleHandle("VXPUSH.VBX"), "MAIN", true);
  ASSERT_NE(icon, 0);
  set(prop, icon);
  vbx::free_picture(icon);
}

SIZE PushTest::window_size(HCTL c) {
  RECT r{};
  GetWindowRect(hwnd(c), &r);
  return SIZE{static_cast<int16_t>(r.right - r.left), static_cast<int16_t>(r.bottom - r.top)};
}

void PushTest::repaint(HCTL c) {
  idle();
  InvalidateRect(hwnd(c), nullptr, FALSE);
  UpdateWindow(hwnd(c));
  idle();
}

COLORREF PushTest::pixel(int x, int y, HCTL c) {
  repaint(c);
  HWND w = hwnd(c);
  HDC dc = GetDC(w);
  COLORREF p = GetPixel(dc, x, y) & 0xFFFFFF;
  ReleaseDC(w, dc);
  return p;
}

void PushTest::press(int x, int y) {
  w16_advance_time(1000);  // never a double click with the press before
  POINT pt = {static_cast<int16_t>(x), static_cast<int16_t>(y)};
  ClientToScreen(hwnd(), &pt);
  w16_mouse_move(pt.x, pt.y);
  w16_mouse_down(pt.x, pt.y);
  idle();
}

void PushTest::drag_to(int x, int y) {
  POINT pt = {static_cast<int16_t>(x), static_cast<int16_t>(y)};
  ClientToScreen(hwnd(), &pt);
  w16_mouse_move(pt.x, pt.y);
  idle();
}

void PushTest::release(int x, int y) {
  POINT pt = {static_cast<int16_t>(x), static_cast<int16_t>(y)};
  ClientToScreen(hwnd(), &pt);
  w16_mouse_up(pt.x, pt.y);
  idle();
}

void PushTest::key(UINT vk) {
  idle();
  if (GetFocus() != hwnd()) SetFocus(hwnd());
  idle();
  w16_key_down(vk, 0, 0);
  idle();
  w16_key_up(vk, 0);
  idle();
}

}  // namespace push_test
