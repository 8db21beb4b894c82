#include "fixture.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace list_test {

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
              ("vx_list_test_" + std::to_string(getpid()) + "_" + std::to_string(serial++) + ".bmp");
  std::ofstream(path, std::ios::binary) << s;
  return path.string();
}

void ListTest::SetUp() {
  static bool started = false;
  if (!started) {
    w16_start_program(W16_MODULE_RESOURCES, "");
    started = true;
  }
  vbx::start();
  vbx::set_version(0x300);
  vbx::set_mode(HOSTMODE_RUN);
  std::string error;
  ASSERT_TRUE(vbx::load_library("VXLIST.VBX", &error)) << error;
  vbx::set_event_handler([this](vbx::Event& ev) {
    bool gettext = ev.name == "GetText";
    if (gettext && on_gettext) on_gettext(ev);
    if (!gettext && on_event) on_event(ev);
    if (gettext ? !keep_gettext : ev.name != "Change" && ev.name != "Click") return;
    std::string s = ev.name + "(";
    for (size_t i = 0; i < ev.params.size(); ++i) {
      const vbx::EventParam& p = ev.params[i];
      if (i) s += ",";
      if (p.type == EVPARAM_STRING) s += "\"" + p.text + "\"";
      else if (p.integer) s += std::to_string(*p.integer);
      else if (p.long_value) s += std::to_string(*p.long_value);
      else s += std::to_string(p.raw);
    }
    events_.push_back(s + ")");
  });
  form_ = vbx::create_form("list test", 400, 300);
  ASSERT_NE(form_, 0);
  ShowWindow(form_, SW_SHOW);
  list_ = make(10, 10, 200, 202);
  idle();
  events_.clear();
}

void ListTest::TearDown() {
  vbx::set_event_handler(nullptr);
  vbx::shutdown();
  if (form_ && IsWindow(form_)) DestroyWindow(form_);
  form_ = 0;
  w16_fail_reset();
  w16_user_reset();
}

HCTL ListTest::make(int x, int y, int w, int h, const char* name) {
  std::string error;
  HCTL c = vbx::create_control("vxLIST", name, form_, x, y, w, h, &error);
  EXPECT_NE(c, 0u) << error;
  if (c) ShowWindow(vbx::control_window(c), SW_SHOW);
  return c;
}

vbx::Status ListTest::try_set(int prop, int64_t v, HCTL c) {
  return vbx::set_property(c ? c : list_, prop, vbx::Value::of(v));
}

void ListTest::set(int prop, int64_t v, HCTL c) {
  vbx::Status st = try_set(prop, v, c);
  EXPECT_TRUE(st) << "property " << prop << ": " << st.error << " " << st.text;
}

void ListTest::set_text(int prop, const std::string& s, HCTL c) {
  vbx::Status st = vbx::set_property(c ? c : list_, prop, vbx::Value::of(s));
  EXPECT_TRUE(st) << "property " << prop << ": " << st.error << " " << st.text;
}

int64_t ListTest::get(int prop, HCTL c) {
  vbx::Value v;
  vbx::Status st = vbx::get_property(c ? c : list_, prop, &v);
  EXPECT_TRUE(st) << "property " << prop << ": " << st.error;
  return v.number;
}

std::string ListTest::get_text(int prop, HCTL c) {
  vbx::Value v;
  vbx::Status st = vbx::get_property(c ? c : list_, prop, &v);
  EXPECT_TRUE(st) << "property " << prop << ": " << st.error;
  return v.text;
}

std::vector<std::string> ListTest::events() {
  std::vector<std::string> out;
  out.swap(events_);
  return out;
}

void ListTest::repaint(HCTL c) {
  idle();
  InvalidateRect(hwnd(c), nullptr, FALSE);
  UpdateWindow(hwnd(c));
  idle();
}

COLORREF ListTest::pixel(int x, int y, HCTL c) {
  repaint(c);
  HWND w = hwnd(c);
  HDC dc = GetDC(w);
  COLORREF p = GetPixel(dc, x, y);
  ReleaseDC(w, dc);
  return p;
}

void ListTest::click(int x, int y) {
  w16_advance_time(1000);  // never a double click with the press before
  POINT pt = {static_cast<int16_t>(x), static_cast<int16_t>(y)};
  ClientToScreen(hwnd(), &pt);
  w16_mouse_down(pt.x, pt.y);
  w16_mouse_up(pt.x, pt.y);
  idle();
}

void ListTest::drag_to(int x, int y) {
  POINT pt = {static_cast<int16_t>(x), static_cast<int16_t>(y)};
  ClientToScreen(hwnd(), &pt);
  w16_mouse_move(pt.x, pt.y);
  idle();
}

void ListTest::release(int x, int y) {
  POINT pt = {static_cast<int16_t>(x), static_cast<int16_t>(y)};
  ClientToScreen(hwnd(), &pt);
  w16_mouse_up(pt.x, pt.y);
  idle();
}

void ListTest::key(UINT vk) {
  idle();
  if (GetFocus() != hwnd()) SetFocus(hwnd());
  idle();
  w16_key_down(vk, 0, 0);
  w16_key_up(vk, 0);
  idle();
}

void ListTest::vscroll(WORD code, int pos) {
  SendMessage(hwnd(), WM_VSCROLL, code, MAKELPARAM(pos, data()->vbar));
  idle();
}

void ListTest::hscroll(WORD code, int pos) {
  SendMessage(hwnd(), WM_HSCROLL, code, MAKELPARAM(pos, data()->hbar));
  idle();
}

}  // namespace list_test
