// The meter's painting: the bar and its percentage text, drawn twice through
// one off-screen bitmap with the colours exchanged, each pass copied to the
// window on its side of the bar's end. The border routines are bound here.
#include <cstdio>

#include <vxdraw.h>

#include "meter.h"

namespace meter {
namespace {

const vx::BorderBinding kBorder = {
    offsetof(MeterData, borderType),
    MP_BORDERCOLOR,
    MP_SHADOWCOLOR,
    {offsetof(MeterData, borderTop), offsetof(MeterData, borderBottom), offsetof(MeterData, borderLeft),
     offsetof(MeterData, borderRight)}};

// Where the bar ends and whether the percentage is shown.
struct Fill {
  int16_t p;     // horizontal: columns 0..p-1 filled; vertical: rows p..H-1 filled
  int32_t pct;
  bool shown;    // the value lies in the range: bar and text
};

Fill compute_fill(const MeterData& d, bool vertical, int16_t w, int16_t h) {
  const int32_t range = int32_t{d.maxValue} - d.minValue;
  const int32_t off = int32_t{d.value} - d.minValue;
  const int16_t len = vertical ? h : w;
  Fill f{static_cast<int16_t>(vertical ? h : 0), 0, false};
  // An empty range has no percentage. A value on the far side of MinValue
  // is out of range even where the truncated percentage comes out as 0.
  if (range == 0) return f;
  f.pct = off * 100 / range;
  f.shown = f.pct >= 0 && f.pct <= 100 && (off == 0 || (off < 0) == (range < 0));
  if (!f.shown) {
    f.pct = 0;
    return f;
  }
  // Within the range the bar's end stays inside the control, also where the
  // percentage was truncated to 100 from a value a little beyond MaxValue.
  int64_t filled = int64_t{off} * len / range;
  if (filled < 0) filled = 0;
  if (filled > len) filled = len;
  f.p = static_cast<int16_t>(vertical ? len - filled : filled);
  return f;
}

}  // namespace

void calc_border_width(HCTL hctl) { vx::calc_border_width(kBorder, 6, hctl); }

void paint_border(HWND hwnd, HCTL hctl, HDC hdc) { vx::paint_border(kBorder, 6, hwnd, hctl, hdc); }

void paint_ctrl(HWND hwnd, HCTL hctl, HDC hdc) {
  RECT client{};
  GetClientRect(hwnd, &client);
  const int16_t w = client.right, h = client.bottom;
  const MeterData* block = data(hctl);
  if (!block) return;
  const MeterData d = *block;  // the block moves with the host calls below
  const bool vertical = (d.meterStyle & 0xFF) == METER_VERTICAL;
  const RECT textRect = {static_cast<int16_t>(d.borderLeft + 1), d.borderTop,
                         static_cast<int16_t>(w - d.borderRight - 1), static_cast<int16_t>(h - d.borderBottom)};
  const Fill fill = compute_fill(d, vertical, w, h);
  char text[16];
  std::snprintf(text, sizeof text, "%ld%%", static_cast<long>(fill.pct));
  const bool drawText = fill.shown && d.displayText != 0;

  const COLORREF back = GETCONTROLCOLOR(hctl, MP_BACKCOLOR);
  const COLORREF fore = GETCONTROLCOLOR(hctl, MP_FORECOLOR);
  // Horizontal: the filled part (left of p) is the first pass; vertical: the
  // empty part (above p) is.
  const COLORREF first = vertical ? back : fore;
  const COLORREF second = vertical ? fore : back;

  // Each pass is copied in part: the image cannot be drawn straight to the window.
  vx::OffscreenBuffer buf(hdc, w, h);
  buf.discard();
  if (!buf.buffered()) return;
  const HDC mem = buf.dc();
  for (int pass = 0; pass < 2; ++pass) {
    const COLORREF face = pass == 0 ? first : second;
    const COLORREF ink = pass == 0 ? second : first;
    vx::fill(mem, client, face);
    if (drawText) {
      vx::Selected font(mem, d.font);
      SetTextColor(mem, ink);
      SetBkMode(mem, TRANSPARENT);
      RECT r = textRect;
      DrawText(mem, text, -1, &r, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    }
    paint_border(hwnd, hctl, mem);
    if (pass == 0) {
      if (vertical) buf.flush(0, 0, w, fill.p);
      else buf.flush(0, 0, fill.p, h);
    } else {
      if (vertical) buf.flush(0, fill.p, w, h - fill.p);
      else buf.flush(fill.p, 0, w - fill.p, h);
    }
  }
}

}  // namespace meter
