#include "fixture.h"

#include <dlfcn.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace fold_test {

std::string write_bmp(int w, int h, const std::function<COLORREF(int, int)>& colour) {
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
  for (int y = h - 1; y >= 0; --y) {  // bottom-up rows
    std::string row;
    for (int x = 0; x < w; ++x) {
      COLORREF c = colour(x, y);
      row += static_cast<char>((c >> 16) & 0xFF);
      row += static_cast<char>((c >> 8) & 0xFF);
      row += static_cast<char>(c & 0xFF);
    }
    row.resize(stride, '\0');
    s += row;
  }
  static int serial = 0;
  auto path = std::filesystem::temp_directory_path() /
              ("vx_fold_test_" + std::to_string(getpid()) + "_" + std::to_string(serial++) + ".bmp");
  std::ofstream(path, std::ios::binary) << s;
  return path.string();
}

void FoldTest::SetUp() {
  static bool started = false;
  if (!started) {
    w16_start_program(W16_MODULE_RESOURCES, "");
    started = true;
  }
  vbx::start();
  vbx::set_version(0x300);
  vbx::set_mode(HOSTMODE_RUN);
  std::string error;
  ASSERT_TRUE(vbx::load_library("VXFOLD.VBX", &error)) << error;
  vbx::set_event_handler([this](vbx::Event& ev) {
    if (on_event) on_event(ev);
    if (ev.name != "TabChange") return;
    std::string s = ev.name + "(";
    for (size_t i = 0; i < ev.params.size(); ++i) {
      if (i) s += ",";
      s += ev.params[i].integer ? std::to_string(*ev.params[i].integer) : "?";
    }
    events_.push_back(s + ")");
  });
  form_ = vbx::create_form("fold test", 400, 300);
  ASSERT_NE(form_, 0);
  ShowWindow(form_, SW_SHOW);
  fold_ = make(10, 10, 200, 150);
  idle();
  events_.clear();
}

void FoldTest::TearDown() {
  vbx::set_event_handler(nullptr);
  vbx::shutdown();
  if (form_ && IsWindow(form_)) DestroyWindow(form_);
  form_ = 0;
  w16_fail_reset();
  w16_user_reset();
}

HCTL FoldTest::make(int x, int y, int w, int h, const char* name) {
  std::string error;
  HCTL c = vbx::create_control("vxFOLD", name, form_, x, y, w, h, &error);
  EXPECT_NE(c, 0u) << error;
  if (c) ShowWindow(vbx::control_window(c), SW_SHOW);
  return c;
}

vbx::Status FoldTest::try_set(int prop, int64_t v, HCTL c) {
  return vbx::set_property(c ? c : fold_, prop, vbx::Value::of(v));
}

void FoldTest::set(int prop, int64_t v, HCTL c) {
  vbx::Status st = try_set(prop, v, c);
  EXPECT_TRUE(st) << "property " << prop << ": " << st.error << " " << st.text;
}

void FoldTest::set_text(int prop, const std::string& s, HCTL c) {
  vbx::Status st = vbx::set_property(c ? c : fold_, prop, vbx::Value::of(s));
  EXPECT_TRUE(st) << "property " << prop << ": " << st.error << " " << st.text;
}

int64_t FoldTest::get(int prop, HCTL c) {
  vbx::Value v;
  vbx::Status st = vbx::get_property(c ? c : fold_, prop, &v);
  EXPECT_TRUE(st) << "property " << prop << ": " << st.error;
  return v.number;
}

std::string FoldTest::get_text(int prop, HCTL c) {
  vbx::Value v;
  vbx::Status st = vbx::get_property(c ? c : fold_, prop, &v);
  EXPECT_TRUE(st) << "property " << prop << ": " << st.error;
  return v.text;
}

std::vector<std::string> FoldTest::events() {
  std::vector<std::string> out;
  out.swap(events_);
  return out;
}

void* FoldTest::entry(const char* name) {
  const std::string path = vbx::library_dir() + "/VXFOLD.VBX";
  void* lib = dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL | RTLD_NOLOAD);
  if (!lib) return nullptr;
  void* sym = dlsym(lib, name);
  dlclose(lib);
  return sym;
}

void FoldTest::repaint(HCTL c) {
  idle();
  InvalidateRect(hwnd(c), nullptr, FALSE);
  UpdateWindow(hwnd(c));
  idle();
}

COLORREF FoldTest::at(int x, int y, HCTL c) {
  HWND w = hwnd(c);
  HDC dc = GetDC(w);
  COLORREF p = GetPixel(dc, x, y);
  ReleaseDC(w, dc);
  return p;
}

void FoldTest::click(int x, int y) {
  w16_advance_time(1000);  // never a double click with the press before
  POINT pt = {static_cast<int16_t>(x), static_cast<int16_t>(y)};
  ClientToScreen(hwnd(), &pt);
  w16_mouse_down(pt.x, pt.y);
  w16_mouse_up(pt.x, pt.y);
  idle();
}

void FoldTest::key(UINT vk) {
  idle();
  if (GetFocus() != hwnd()) SetFocus(hwnd());
  idle();
  w16_key_down(vk, 0, 0);
  w16_key_up(vk, 0);
  idle();
}

}  // namespace fold_test
