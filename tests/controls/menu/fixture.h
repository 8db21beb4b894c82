// Shared set-up of the menu notification tests: the host with VXMENU.VBX
// loaded, a form, events recorded with the control's name, and a recording
// subclass that test code installs on a window of its own.
#pragma once

#include <vxtest/control_test.h>

#include "menu.h"

namespace menu_test {

class MenuTest : public vxtest::ControlTest {
 protected:
  MenuTest() : ControlTest({.library = "VXMENU.VBX", .cls = "vxMENU", .form = "menu test"}) {}

  void handle_event(vbx::Event& ev) override {
    if (on_event) on_event(ev);
    events_.push_back(vbx::control_name(ev.control) + "." + vxtest::event_text(ev));
  }
  // A menu control aimed at target (none for 0).
  HCTL menu(const char* name, HWND target = 0) {
    HCTL c = make(0, 0, 10, 10, name);
    if (target) aim(c, target);
    return c;
  }
  void aim(HCTL c, HWND target) { set(MP_FORMHANDLE, static_cast<int16_t>(target), c); }
  MenuData* data(HCTL c) { return static_cast<MenuData*>(vbx::control_data(c)); }
  // The saved procedure, read from the packed block.
  LONG_PTR saved(HCTL c) {
    WNDPROC p = data(c)->savedProc;
    return reinterpret_cast<LONG_PTR>(p);
  }
  static LONG_PTR proc_of(HWND w) { return GetWindowLong(w, GWL_WNDPROC); }
  static void select(HWND w, WORD item, WORD flags = MF_HILITE) {
    SendMessage(w, WM_MENUSELECT, item, MAKELPARAM(flags, 0));
  }
};

// A subclass installed by test code: counts the messages it sees and passes
// them on to the procedure it replaced.
struct Recorder {
  static inline WNDPROC saved = nullptr;
  static inline int menuSelects = 0, commands = 0;
  static LRESULT proc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_MENUSELECT) ++menuSelects;
    if (msg == WM_COMMAND) ++commands;
    return CallWindowProc(saved, w, msg, wp, lp);
  }
  static void install(HWND w) {
    menuSelects = commands = 0;
    saved = reinterpret_cast<WNDPROC>(SetWindowLong(w, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(proc)));
  }
  static void remove(HWND w) { SetWindowLong(w, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(saved)); }
};

}  // namespace menu_test
