/*
 * Wraps the host in the steps a test takes: start, load a library, make a form and controls, send
 * input, stop. The input helpers turn client into screen coordinates and run messages until idle,
 * so the caller sees the finished effect. The program starts once per process, the host anew with
 * each start_host.
 */
#include "vxtest/host.h"

#include "vxtest/files.h"

#include <cstdio>
#include <cstdlib>

namespace vxtest {

void start_host() {
  static bool started = false;
  if (!started) {
    w16_start_program(W16_MODULE_RESOURCES, "");
    started = true;
  }
  vbx::start();
  vbx::set_version(0x300);
  vbx::set_mode(HOSTMODE_RUN);
}

HPIC load_bmp(int w, int h, const std::function<COLORREF(int, int)>& colour, std::string* error) {
  return vbx::load_picture(write_bmp(w, h, colour), error);
}

void stop_host(HWND form) {
  // The handler goes first, so that events during shutdown don't reach the caller's callback.
  vbx::set_event_handler(nullptr);
  vbx::shutdown();
  // The shutdown may already have destroyed the form.
  if (form && IsWindow(form)) DestroyWindow(form);
  w16_fail_reset();
  w16_user_reset();
}

HWND make_form(const char* caption, int width, int height, bool show) {
  HWND form = vbx::create_form(caption, width, height);
  if (form && show) ShowWindow(form, SW_SHOW);
  return form;
}

HCTL make_control(const char* cls, const char* name, HWND parent, int x, int y, int w, int h, bool show,
                  std::string* error) {
  HCTL c = vbx::create_control(cls, name, parent, x, y, w, h, error);
  if (c && show) ShowWindow(vbx::control_window(c), SW_SHOW);
  return c;
}

void require(bool ok, const std::string& error) {
  if (ok) return;
  std::fprintf(stderr, "%s\n", error.c_str());
  std::exit(1);
}

HWND start_with_library(const char* library, int form_w, int form_h) {
  start_host();
  std::string error;
  require(vbx::load_library(library, &error), error);
  return make_form("bench", form_w, form_h, true);
}

// An integer 2 and a string ab in an event Pick give Pick(2,"ab"). A parameter with neither an
// integer nor a long is written as its raw value.
std::string event_text(const vbx::Event& ev) {
  std::string s = ev.name + "(";
  for (size_t i = 0; i < ev.params.size(); ++i) {
    const vbx::EventParam& p = ev.params[i];
    if (i) s += ",";
    if (p.type == EVPARAM_STRING) s += "\"" + p.text + "\"";
    else if (p.integer) s += std::to_string(*p.integer);
    else if (p.long_value) s += std::to_string(*p.long_value);
    else s += std::to_string(p.raw);
  }
  return s + ")";
}

void paint(HWND w) {
  InvalidateRect(w, nullptr, FALSE);
  UpdateWindow(w);
}

COLORREF read_pixel(HWND w, int x, int y) {
  HDC dc = GetDC(w);
  COLORREF p = GetPixel(dc, x, y);
  ReleaseDC(w, dc);
  return p;
}

namespace {

POINT screen_point(HWND w, int x, int y) {
  POINT pt = {static_cast<int16_t>(x), static_cast<int16_t>(y)};
  ClientToScreen(w, &pt);
  return pt;
}

}  // namespace

void click(HWND w, int x, int y, UINT modifier) {
  // Moves the clock on so that two calls in a row don't merge into a double click; dblclick leaves
  // the clock alone for the opposite reason.
  w16_advance_time(1000);
  POINT pt = screen_point(w, x, y);
  if (modifier) w16_key_down(modifier, 0, 0);
  w16_mouse_down(pt.x, pt.y);
  w16_mouse_up(pt.x, pt.y);
  // The modifier is still down while the click is handled.
  w16_run_until_idle();
  if (modifier) w16_key_up(modifier, 0);
  w16_run_until_idle();
}

void dblclick(HWND w, int x, int y) {
  w16_run_until_idle();
  POINT pt = screen_point(w, x, y);
  for (int i = 0; i < 2; ++i) {
    w16_mouse_down(pt.x, pt.y);
    w16_mouse_up(pt.x, pt.y);
  }
  w16_run_until_idle();
}

void mouse_move(HWND w, int x, int y) {
  POINT pt = screen_point(w, x, y);
  w16_mouse_move(pt.x, pt.y);
  w16_run_until_idle();
}

void mouse_up(HWND w, int x, int y) {
  POINT pt = screen_point(w, x, y);
  w16_mouse_up(pt.x, pt.y);
  w16_run_until_idle();
}

void key(HWND w, UINT vk) {
  w16_run_until_idle();
  if (GetFocus() != w) SetFocus(w);
  w16_run_until_idle();
  w16_key_down(vk, 0, 0);
  w16_key_up(vk, 0);
  w16_run_until_idle();
}

}  // namespace vxtest
