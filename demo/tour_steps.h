// What the tour's form steps share: input at a window's client point, the
// active window's caption, and the checks of a form opened and closed.
#pragma once

#include "demo.h"

#include <win16/ext_kernel.h>
#include <win16/ext_user.h>

#include <functional>
#include <string>

namespace demo::tour {

inline POINT at(HWND w, int x, int y) {
  POINT p{static_cast<int16_t>(x), static_cast<int16_t>(y)};
  ClientToScreen(w, &p);
  return p;
}

inline void press(HWND w, int x, int y, bool twice = false) {
  POINT p = at(w, x, y);
  w16_clock_advance(1000);  // apart from any earlier click
  w16_mouse_click(p.x, p.y);
  if (twice) w16_mouse_click(p.x, p.y);
}

// Opens the Controls menu and chooses the item at position i.
inline void controls_item(int i) {
  w16_key_down(VK_MENU, 0, 0);
  w16_key_char('c');
  w16_key_up(VK_MENU, 0);
  for (int k = 0; k < i; ++k) w16_key_press(VK_DOWN);
  w16_key_press(VK_RETURN);
}

inline std::string caption_of(HWND w) {
  char buf[256] = {0};
  if (w) GetWindowText(w, buf, sizeof buf);
  return buf;
}

inline std::string expect(bool ok, const std::string& what) { return ok ? std::string() : what; }

// The form with this caption is the active window.
inline std::function<std::string()> is_open(const char* caption) {
  return [caption] {
    return expect(caption_of(GetActiveWindow()) == caption, "active \"" + caption_of(GetActiveWindow()) + "\"");
  };
}

// The main window is active and enabled again.
inline std::function<std::string()> closed(Tw_mdi_main* m) {
  return [m] { return expect(GetActiveWindow() == m->handle() && IsWindowEnabled(m->handle()), "the form is still open"); };
}

// A click on a tool-bar button.
inline std::function<void()> tool(Tw_mdi_main* m, const char* button) {
  return [m, button] {
    HWND b = m->vbx(button).handle();
    RECT r;
    GetClientRect(b, &r);
    press(b, r.right / 2, r.bottom / 2);
  };
}

}  // namespace demo::tour
