// The tip window: placed by the pointer or under its control, kept on the
// screen, and drawn as soon as it gets its text.
#include <vxdraw.h>

#include <cstring>

#include "tips.h"

namespace tips {
namespace {

const UINT kMeasure[4] = {0x604, 0x606, 0x605, 0x421};  // DT_CALCRECT with each TextAlign
const UINT kDraw[4] = {0x254, 0x256, 0x255, 0x25};

// Fills the tip in BackColor and writes the text in ForeColor.
void draw_tip(HWND w, HCTL hctl, HDC dc, const char* text) {
  const TipsData* d = data(hctl);
  if (!d) return;
  const int16_t align = d->textAlign >= 0 && d->textAlign <= 3 ? d->textAlign : 3;
  vx::Selected selected(dc, d->font ? static_cast<HGDIOBJ>(d->font) : GetStockObject(SYSTEM_FONT));
  SetBkMode(dc, TRANSPARENT);
  RECT r;
  GetClientRect(w, &r);
  vx::fill(dc, r, GETCONTROLCOLOR(hctl, TP_BACKCOLOR));
  SetTextColor(dc, GETCONTROLCOLOR(hctl, TP_FORECOLOR));
  if (align == 0) r.left += 2;
  else if (align == 1) r.right -= 2;
  DrawText(dc, text, -1, &r, kDraw[align]);
}

void show_text(HWND w, const char* text) {
  const HCTL hctl = tip_owner(w);
  ShowWindow(w, SW_HIDE);
  TipsData* d = data(hctl);
  if (!d) return;
  if (!*text) {
    d->shown = 0;
    d->ticks = d->ticks > 10 ? 0 : static_cast<int16_t>(d->ticks + 1);
    return;
  }
  d->shown = 1;
  const int16_t align = d->textAlign >= 0 && d->textAlign <= 3 ? d->textAlign : 3;
  const HFONT font = d->font;
  const RECT target = d->target;
  const int16_t alignment = d->alignment;
  POINT pt;
  GetCursorPos(&pt);
  const HDC dc = GetDC(w);
  vx::Selected selected(dc, font ? static_cast<HGDIOBJ>(font) : GetStockObject(SYSTEM_FONT));
  RECT m{0, 0, 0, 0};
  DrawText(dc, text, -1, &m, kMeasure[align]);
  InflateRect(&m, 5, 1);
  const int cx = m.right - m.left, cy = m.bottom - m.top;
  int x, y;
  if (alignment == 1) {
    x = target.left + (target.right - target.left) / 2 - cx / 2;
    y = target.bottom + 5;
  } else {
    x = pt.x - 2;
    y = pt.y + GetSystemMetrics(SM_CYCURSOR) - 10;
  }
  if (y + cy > GetSystemMetrics(SM_CYSCREEN)) y = y - cy + 10;
  if (y < 0) y = 0;
  if (x + cx > GetSystemMetrics(SM_CXSCREEN)) x = GetSystemMetrics(SM_CXSCREEN) - cx;
  if (x < 0) x = 0;
  SetWindowPos(w, 0, x, y, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
  ShowWindow(w, SW_SHOWNOACTIVATE);
  draw_tip(w, hctl, dc, text);
  ReleaseDC(w, dc);
}

// A tip that is uncovered or shown anew draws itself again from its text.
void paint_tip(HWND w) {
  PAINTSTRUCT ps;
  const HDC dc = BeginPaint(w, &ps);
  char text[VX_TIPS_TEXT] = "";
  GetWindowText(w, text, sizeof text);
  if (dc && *text) draw_tip(w, tip_owner(w), dc, text);
  EndPaint(w, &ps);
}

}  // namespace
}  // namespace tips

VXAPI LRESULT TIPSCTRLWNDPROC(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_SETTEXT) tips::show_text(hwnd, lp ? reinterpret_cast<const char*>(lp) : "");
  if (msg == WM_PAINT) {
    tips::paint_tip(hwnd);
    return 0;
  }
  return DefWindowProc(hwnd, msg, wp, lp);
}
