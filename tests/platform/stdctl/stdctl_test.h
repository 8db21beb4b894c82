// Test fixture for the standard control classes: a parent window that records the
// notifications it receives, input helpers and screen pixels.
#pragma once

#include <gtest/gtest.h>
#include <win16.h>
#include <win16/ext_gdi.h>
#include <win16/ext_user.h>

#include <string>
#include <vector>

#include "clipboard_internal.h"
#include "gdi_internal.h"

namespace stdctl {

// Surrounds the control under test with a recording parent: parent_proc appends what the control
// sends to one shared Record, and tests read it through rec(). Fixture resets windows, clipboard,
// caret and record before each test and then creates the parent. Its input helpers turn client
// coordinates into screen ones, inject the event and run the message loop until idle, so that
// notes and pixels can be checked right after. The ctl_ fields work the other way: a test sets
// them to steer the parent's answer to WM_CTLCOLOR.
struct Note {
  WORD id;
  HWND hwnd;
  int code;
  HWND capture;  // GetCapture() when the notification arrived
  // The capture window is left out, so notes are equal when id, window and code agree.
  bool operator==(const Note& o) const { return id == o.id && hwnd == o.hwnd && code == o.code; }
};

struct Record {
  std::vector<Note> notes;
  // Copies of the structures; the device context in them was valid only while the message was
  // handled.
  std::vector<DRAWITEMSTRUCT> draws;
  std::vector<UINT> measures;
  std::vector<UINT> deletes;
  std::vector<std::pair<HWND, int>> ctlcolors;  // (control, CTLCOLOR_ type)
  // The test that sets the brush keeps ownership; nothing here deletes it.
  HBRUSH ctl_brush = 0;                          // answered to WM_CTLCOLOR when set
  COLORREF ctl_text = 0;
  int ctl_bk_mode = TRANSPARENT;                 // with the brush: OPAQUE also sets ctl_bk
  COLORREF ctl_bk = 0;
  bool ctl_brush_for_fields = true;              // also for edits and lists
};

inline Record& rec() {
  static Record r;
  return r;
}

inline LRESULT CALLBACK parent_proc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
  switch (m) {
    case WM_COMMAND:
      // In Win16, lParam packs the control in its low word and the code in its high word. The
      // signed cast keeps negative error codes negative.
      rec().notes.push_back(Note{wp, HWND(LOWORD(lp)), int16_t(HIWORD(lp)), GetCapture()});
      return 0;
    case WM_DRAWITEM:
      rec().draws.push_back(*reinterpret_cast<DRAWITEMSTRUCT*>(lp));
      return TRUE;
    case WM_MEASUREITEM: {
      auto* mis = reinterpret_cast<MEASUREITEMSTRUCT*>(lp);
      rec().measures.push_back(mis->itemID);
      // Tests with owner-drawn items count on this height: item 1 then spans y 20 to 40.
      mis->itemHeight = 20;
      return TRUE;
    }
    case WM_CTLCOLOR:
      // Recorded before the choice below, so requests that get the default answer are noted too.
      rec().ctlcolors.push_back({HWND(LOWORD(lp)), int(HIWORD(lp))});
      if (rec().ctl_brush && (rec().ctl_brush_for_fields ||
                              (HIWORD(lp) != CTLCOLOR_EDIT && HIWORD(lp) != CTLCOLOR_LISTBOX))) {
        SetTextColor(HDC(wp), rec().ctl_text);
        SetBkMode(HDC(wp), rec().ctl_bk_mode);
        if (rec().ctl_bk_mode == OPAQUE) SetBkColor(HDC(wp), rec().ctl_bk);
        return rec().ctl_brush;
      }
      return DefWindowProc(h, m, wp, lp);
    case WM_DELETEITEM:
      rec().deletes.push_back(reinterpret_cast<DELETEITEMSTRUCT*>(lp)->itemID);
      return TRUE;
    default:
      return DefWindowProc(h, m, wp, lp);
  }
}

class Fixture : public ::testing::Test {
 protected:
  HWND parent = 0;

  void SetUp() override {
    w16_user_reset();
    w16::clipboard_reset();
    w16::caret_reset();
    // Cleared after the resets and before the parent exists, so the record holds only what this
    // test causes.
    rec() = Record{};
    WNDCLASS wc{};
    wc.lpfnWndProc = parent_proc;
    wc.hbrBackground = HBRUSH(COLOR_WINDOW + 1);
    wc.lpszClassName = "StdctlParent";
    RegisterClass(&wc);
    parent = CreateWindow("StdctlParent", "", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 400, 300, 0, 0,
                          0, nullptr);
    ASSERT_TRUE(parent);
    w16_run_until_idle();
  }
  void TearDown() override { w16_user_reset(); }

  HWND child(const char* cls, const char* text, DWORD style, int x, int y, int w, int h, WORD id) {
    HWND c = CreateWindow(cls, text, WS_CHILD | WS_VISIBLE | style, x, y, w, h, parent, HMENU(id), 0, nullptr);
    // EXPECT and not ASSERT, which cannot be used in a function that returns a value; after a
    // failure the caller gets a null handle.
    EXPECT_TRUE(c) << cls;
    w16_run_until_idle();
    return c;
  }

  static POINT screen(HWND h, int x, int y) {
    POINT p{int16_t(x), int16_t(y)};
    ClientToScreen(h, &p);
    return p;
  }
  // Lets the double-click time pass, so that the next press is a single one.
  static void pause() { w16_advance_time(GetDoubleClickTime() + 1); }
  static void click(HWND h, int x, int y) {
    pause();
    POINT p = screen(h, x, y);
    w16_mouse_click(p.x, p.y);
    w16_run_until_idle();
  }
  static void dblclick(HWND h, int x, int y) {
    // Time is advanced only before the first click, so the two that follow fall within the
    // double-click time.
    pause();
    POINT p = screen(h, x, y);
    w16_mouse_click(p.x, p.y);
    w16_mouse_click(p.x, p.y);
    w16_run_until_idle();
  }
  static void down(HWND h, int x, int y) {
    pause();
    POINT p = screen(h, x, y);
    // The pointer is moved first, and the button then stays down until up() is called, which is
    // what makes a drag possible.
    w16_mouse_move(p.x, p.y);
    w16_mouse_down(p.x, p.y);
    w16_run_until_idle();
  }
  static void move(HWND h, int x, int y) {
    POINT p = screen(h, x, y);
    w16_mouse_move(p.x, p.y);
    w16_run_until_idle();
  }
  static void up(HWND h, int x, int y) {
    POINT p = screen(h, x, y);
    w16_mouse_up(p.x, p.y);
    w16_run_until_idle();
  }
  static void key(UINT vk) {
    w16_key_press(vk);
    w16_run_until_idle();
  }
  // A key with a modifier held (VK_SHIFT, VK_CONTROL or VK_MENU).
  static void key_with(UINT mod, UINT vk) {
    w16_key_down(mod, 0, 0);
    w16_key_press(vk);
    w16_key_up(mod, 0);
    w16_run_until_idle();
  }
  static void type(const char* s) {
    w16_type_text(s);
    w16_run_until_idle();
  }
  // A screen pixel of a window's client area, as a COLORREF.
  static COLORREF pixel(HWND h, int x, int y) {
    POINT p = screen(h, x, y);
    w16::Surface& s = w16::gdi_screen();
    // Points off the screen give a value that RGB() cannot produce, since its top byte is zero, so
    // they match no expected colour.
    if (p.x < 0 || p.y < 0 || p.x >= s.width || p.y >= s.height) return 0xFFFFFFFF;
    return s.row(p.y)[p.x];
  }
  static std::string text_of(HWND h) {
    char buf[512] = {};
    GetWindowText(h, buf, sizeof buf);
    return buf;
  }
  std::vector<int> codes_from(HWND h) const {
    // Keeps the order of arrival, which lets tests compare whole sequences.
    std::vector<int> v;
    for (const Note& n : rec().notes)
      if (n.hwnd == h) v.push_back(n.code);
    return v;
  }
  static void clear_notes() { rec().notes.clear(); }
};

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

}  // namespace stdctl
