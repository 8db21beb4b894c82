#include "fixture.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace radiocheck_test {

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
  for (int y = 0; y < h; ++y) {
    std::string row;
    for (int x = 0; x < w; ++x) {
      row += static_cast<char>((colour >> 16) & 0xFF);
      row += static_cast<char>((colour >> 8) & 0xFF);
      row += static_cast<char>(colour & 0xFF);
    }
    row.resize(stride, '\0');
    s += row;
  }
  static int serial = 0;
  auto path = std::filesystem::temp_directory_path() /
              ("vx_radiocheck_test_" + std::to_string(getpid()) + "_" + std::to_string(serial++) + ".bmp");
  std::ofstream(path, std::ios::binary) << s;
  return path.string();
}

void ButtonTest::SetUp() {
  static bool started = false;
  if (!started) {
    w16_start_program(W16_MODULE_RESOURCES, "");
    started = true;
  }
  vbx::start();
  vbx::set_version(0x300);
  vbx::set_mode(HOSTMODE_RUN);
  std::string error;
  ASSERT_TRUE(vbx::load_library("VXRADIO.VBX", &error)) << error;
  ASSERT_TRUE(vbx::load_library("VXCHECK.VBX", &error)) << error;
  vbx::set_event_handler([this](vbx::Event& ev) {
    if (ev.name != "Click" && ev.name != "ChangeValue") {
      if (on_event) on_event(ev);
      return;
    }
    std::string s = vbx::control_name(ev.control) + ":" + ev.name + "(";
    for (size_t i = 0; i < ev.params.size(); ++i) {
      if (i) s += ",";
      if (ev.params[i].integer) s += std::to_string(*ev.params[i].integer);
    }
    events_.push_back(s + ")");
    if (on_event) on_event(ev);
  });
  form_ = vbx::create_form("button test", 400, 300);
  ASSERT_NE(form_, 0);
  ShowWindow(form_, SW_SHOW);
  idle();
}

void ButtonTest::TearDown() {
  vbx::set_event_handler(nullptr);
  vbx::shutdown();
  if (form_ && IsWindow(form_)) DestroyWindow(form_);
  form_ = 0;
  w16_fail_reset();
  w16_user_reset();
}

HCTL ButtonTest::make(const char* cls, const char* name, int x, int y, int w, int h, HWND parent) {
  std::string error;
  HCTL c = vbx::create_control(cls, name, parent ? parent : form_, x, y, w, h, &error);
  EXPECT_NE(c, 0u) << error;
  if (c) ShowWindow(vbx::control_window(c), SW_SHOW);
  idle();
  return c;
}

vbx::Status ButtonTest::try_set(HCTL c, int prop, int64_t v) { return vbx::set_property(c, prop, vbx::Value::of(v)); }

void ButtonTest::set(HCTL c, int prop, int64_t v) {
  vbx::Status st = try_set(c, prop, v);
  EXPECT_TRUE(st) << "property " << prop << ": " << st.error << " " << st.text;
  idle();
}

int64_t ButtonTest::get(HCTL c, int prop) {
  vbx::Value v;
  vbx::Status st = vbx::get_property(c, prop, &v);
  EXPECT_TRUE(st) << "property " << prop << ": " << st.error;
  return v.number;
}

std::vector<std::string> ButtonTest::events() {
  std::vector<std::string> out;
  out.swap(events_);
  return out;
}

void ButtonTest::repaint(HCTL c) {
  idle();
  InvalidateRect(hwnd(c), nullptr, FALSE);
  UpdateWindow(hwnd(c));
  idle();
}

COLORREF ButtonTest::screen_pixel(HCTL c, int x, int y) {
  HWND w = hwnd(c);
  HDC dc = GetDC(w);
  COLORREF p = GetPixel(dc, x, y);
  ReleaseDC(w, dc);
  return p;
}

COLORREF ButtonTest::pixel(HCTL c, int x, int y) {
  repaint(c);
  return screen_pixel(c, x, y);
}

namespace {
POINT to_screen(HWND w, int x, int y) {
  POINT pt = {static_cast<int16_t>(x), static_cast<int16_t>(y)};
  ClientToScreen(w, &pt);
  return pt;
}
}  // namespace

void ButtonTest::down(HCTL c, int x, int y) {
  w16_advance_time(1000);  // never a double click with the press before
  POINT pt = to_screen(hwnd(c), x, y);
  w16_mouse_move(pt.x, pt.y);
  w16_mouse_down(pt.x, pt.y);
  idle();
}

void ButtonTest::move(HCTL c, int x, int y) {
  POINT pt = to_screen(hwnd(c), x, y);
  w16_mouse_move(pt.x, pt.y);
  idle();
}

void ButtonTest::up(HCTL c, int x, int y) {
  POINT pt = to_screen(hwnd(c), x, y);
  w16_mouse_up(pt.x, pt.y);
  idle();
}

void ButtonTest::key_down(HCTL c, UINT vk) {
  if (GetFocus() != hwnd(c)) SetFocus(hwnd(c));
  idle();
  w16_key_down(vk, 0, 0);
  idle();
}

void ButtonTest::key_up(HCTL c, UINT vk) {
  if (GetFocus() != hwnd(c)) SetFocus(hwnd(c));
  idle();
  w16_key_up(vk, 0);
  idle();
}

}  // namespace radiocheck_test
