// The one caret of the system: a rectangle (or bitmap) inverted on its window's
// client area, hidden by a counter, blinking on a system timer.
#include <win16/gdi.h>
#include <win16/user.h>

#include "clipboard_internal.h"
#include "user_internal.h"

namespace {

// Keeps one caret record and draws it by inverting pixels, so one call to invert shows the caret
// and the next erases it. The record must therefore keep its window, position and size for as long
// as the image is on the screen. CreateCaret starts with a hide count of 1, ShowCaret brings it to
// 0, and from then on caret_system_timer toggles the image. Painting code brackets its work with
// caret_paint_begin and caret_paint_end, and set_drawn does nothing in between.
struct Caret {
  HWND hwnd = 0;
  HBITMAP bitmap = 0;  // 0 solid, 1 grey, else a bitmap
  int width = 0, height = 0;
  int x = 0, y = 0;
  int hidden = 1;       // ShowCaret count still needed before it shows
  bool drawn = false;   // the inverted image is on the screen now
  int paint_depth = 0;  // nested caret_paint_begin
  bool restore = false; // drawn before the paint took it off
};

Caret& K() {
  static Caret c;
  return c;
}

UINT g_blink_ms = 530;

// Clears the whole record once the window is gone, so callers test this before they use K().
bool alive() {
  Caret& c = K();
  if (c.hwnd && !IsWindow(c.hwnd)) c = Caret{};
  return c.hwnd != 0;
}

void invert() {
  Caret& c = K();
  HDC hdc = GetDC(c.hwnd);
  if (!hdc) return;
  if (c.bitmap > 1) {
    HDC mem = CreateCompatibleDC(hdc);
    HGDIOBJ old = SelectObject(mem, c.bitmap);
    BitBlt(hdc, c.x, c.y, c.width, c.height, mem, 0, 0, SRCINVERT);
    SelectObject(mem, old);
    DeleteDC(mem);
  } else if (c.bitmap == 1) {
    HGDIOBJ old = SelectObject(hdc, GetStockObject(GRAY_BRUSH));
    PatBlt(hdc, c.x, c.y, c.width, c.height, PATINVERT);
    SelectObject(hdc, old);
  } else {
    PatBlt(hdc, c.x, c.y, c.width, c.height, DSTINVERT);
  }
  ReleaseDC(c.hwnd, hdc);
}

// Does nothing when the state already matches, because one more inversion would flip the image the
// wrong way.
void set_drawn(bool on) {
  Caret& c = K();
  if (c.drawn == on || c.paint_depth > 0) return;
  invert();
  c.drawn = on;
}

void restart_blink() {
  Caret& c = K();
  if (c.hwnd) w16::user_set_system_timer(c.hwnd, w16::kCaretTimerId, g_blink_ms);
}

bool owns(HWND hwnd) { return alive() && (hwnd == 0 || hwnd == K().hwnd); }

}  // namespace

namespace w16 {

bool caret_system_timer(HWND hwnd, UINT id) {
  if (id != kCaretTimerId) return false;
  // A tick for a window without the caret stops that timer, yet still counts as handled.
  if (!alive() || hwnd != K().hwnd) {
    user_kill_system_timer(hwnd, id);
    return true;
  }
  if (K().hidden == 0) set_drawn(!K().drawn);
  return true;
}

void caret_paint_begin(HWND hwnd) {
  if (!alive() || hwnd != K().hwnd) return;
  Caret& c = K();
  if (c.paint_depth++ == 0) {
    c.restore = c.drawn;
    if (c.drawn) {
      // Calls invert directly, because the depth is already 1 and set_drawn would refuse.
      invert();
      c.drawn = false;
    }
  }
}

void caret_paint_end(HWND hwnd) {
  if (!alive() || hwnd != K().hwnd) return;
  Caret& c = K();
  if (c.paint_depth == 0) return;
  if (--c.paint_depth == 0 && c.restore && c.hidden == 0) set_drawn(true);
  c.restore = false;
}

void caret_reset() { K() = Caret{}; }

}  // namespace w16

extern "C" {

void CreateCaret(HWND hwnd, HBITMAP hbmp, int nWidth, int nHeight) {
  if (!IsWindow(hwnd)) return;
  DestroyCaret();
  Caret& c = K();
  c.hwnd = hwnd;
  c.bitmap = hbmp;
  if (hbmp > 1) {
    BITMAP bm{};
    if (GetObject(hbmp, sizeof bm, &bm) == 0) {
      c.bitmap = 0;
    } else {
      nWidth = bm.bmWidth;
      nHeight = bm.bmHeight;
    }
  }
  c.width = nWidth > 0 ? nWidth : GetSystemMetrics(SM_CXBORDER);
  c.height = nHeight > 0 ? nHeight : GetSystemMetrics(SM_CYBORDER);
  restart_blink();
}

void DestroyCaret(void) {
  if (!alive()) return;
  // Erase first: invert needs the window and position that the reset below clears.
  set_drawn(false);
  w16::user_kill_system_timer(K().hwnd, w16::kCaretTimerId);
  K() = Caret{};
}

void HideCaret(HWND hwnd) {
  if (!owns(hwnd)) return;
  Caret& c = K();
  // Only the step from 0 to 1 erases; two hides need two ShowCaret calls.
  if (c.hidden++ == 0) set_drawn(false);
}

void ShowCaret(HWND hwnd) {
  if (!owns(hwnd)) return;
  Caret& c = K();
  if (c.hidden == 0) return;
  if (--c.hidden == 0) {
    if (c.paint_depth > 0) {
      // Drawing is blocked during a paint, so caret_paint_end is left to show the caret.
      c.restore = true;
    } else {
      set_drawn(true);
    }
    restart_blink();
  }
}

void SetCaretPos(int x, int y) {
  if (!alive()) return;
  Caret& c = K();
  if (c.x == x && c.y == y) return;
  bool was = c.drawn;
  // The old image must go before x and y change, or it would stay behind.
  set_drawn(false);
  c.x = x;
  c.y = y;
  if (c.hidden == 0 && (was || c.paint_depth == 0)) {
    set_drawn(true);
    restart_blink();
  }
}

void GetCaretPos(POINT* lppt) {
  if (!lppt) return;
  if (!alive()) {
    *lppt = POINT{0, 0};
    return;
  }
  lppt->x = static_cast<int16_t>(K().x);
  lppt->y = static_cast<int16_t>(K().y);
}

UINT GetCaretBlinkTime(void) { return g_blink_ms; }

void SetCaretBlinkTime(UINT uMSeconds) {
  g_blink_ms = uMSeconds ? uMSeconds : 1;
  if (alive()) restart_blink();
}

}  // extern "C"
