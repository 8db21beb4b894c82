// The dial's geometry and painting: the knob rectangle, the value under a
// point, and the knob, shine, marker and border through one off-screen
// bitmap. The four-style border routines are bound here.
#include <algorithm>
#include <cmath>

#include <vxdraw.h>

#include "dial.h"

namespace dial {
namespace {

const vx::BorderBinding kBorder = {offsetof(DialData, borderType),
                                   DP_BORDERCOLOR,
                                   VX_NO_PROPERTY,
                                   {offsetof(DialData, borderTop), offsetof(DialData, borderBottom),
                                    offsetof(DialData, borderLeft), offsetof(DialData, borderRight)}};

struct Size {
  int w, h;
};

Size client_size(HWND hwnd) {
  RECT r{};
  GetClientRect(hwnd, &r);
  return {r.right, r.bottom};
}

// The point at angle a (degrees clockwise from the left) and distance r from (cx, cy).
POINT at_angle(int cx, int cy, vx::real r, vx::real a) {
  const vx::real rad = vx::rradians(a);
  return {static_cast<int16_t>(cx - vx::rcos(r, rad)), static_cast<int16_t>(cy - vx::rsin(r, rad))};
}

}  // namespace

void calc_border_width(HCTL hctl) { vx::calc_border_width(kBorder, 4, hctl); }

void paint_border(HWND hwnd, HCTL hctl, HDC hdc) { vx::paint_border(kBorder, 4, hwnd, hctl, hdc); }

void calc_dial_rect(HWND hwnd, HCTL hctl) {
  const Size s = client_size(hwnd);
  DialData* d = data(hctl);
  if (!d) return;
  int l = 0, t = 0, r = s.w, b = s.h;
  if (s.w > s.h) {
    l = (s.w - s.h) / 2;
    r = l + s.h;
  } else if (s.h > s.w) {
    t = (s.h - s.w) / 2;
    b = t + s.w;
  }
  d->knobLeft = static_cast<int16_t>(l + d->dialOffset + d->borderLeft);
  d->knobTop = static_cast<int16_t>(t + d->dialOffset + d->borderTop);
  d->knobRight = static_cast<int16_t>(r - d->dialOffset - d->borderRight);
  d->knobBottom = static_cast<int16_t>(b - d->dialOffset - d->borderBottom);
}

// The value under a client point. The products are widened to 32 bits, so
// that long ranges on wide arcs do not wrap; an arc of no length (start 360,
// end 0) gives MinValue.
int16_t check_dial_posn(HWND hwnd, HCTL hctl, LPARAM point) {
  const Size s = client_size(hwnd);
  const DialData* d = data(hctl);
  if (!d) return 0;
  const int x = static_cast<int16_t>(LOWORD(point)), y = static_cast<int16_t>(HIWORD(point));
  const int dx = x - s.w / 2, dy = y - s.h / 2;

  float phi;
  if (dy == 0)
    phi = dx > 0 ? 0.0f : 180.0f;
  else if (dx == 0)
    phi = dy < 0 ? 270.0f : 90.0f;
  else
    phi = static_cast<float>(std::atan2(static_cast<vx::real>(dy), static_cast<vx::real>(dx)) *
                             vx::rconst(vx::kRadToDeg));
  int32_t a = vx::rtrunc(static_cast<vx::real>(phi) + 180) % 360;

  const int32_t st = d->angleStart, e = d->angleEnd;
  int32_t lo, hi;
  if (st < e) {
    lo = st;
    hi = e;
  } else {
    lo = 0;
    hi = e + 360 - st;
    a = (a + 360 - st) % 360;
  }
  const int32_t minV = d->minValue, maxV = d->maxValue, v = d->value;
  if (a < lo || a > hi) return static_cast<int16_t>(maxV - v < v - minV ? maxV : minV);
  if (hi == lo) return static_cast<int16_t>(minV);
  return static_cast<int16_t>(minV + (maxV - minV) * (a - lo) / (hi - lo));
}

void paint_knob(HCTL hctl, HDC hdc) {
  const DialData* d = data(hctl);
  if (!d) return;
  const RECT knob = {d->knobLeft, d->knobTop, d->knobRight, d->knobBottom};
  const vx::ScopedBrush brush(hdc, GETCONTROLCOLOR(hctl, DP_DIALCOLOR));
  const vx::ScopedPen pen(hdc, PS_SOLID, d->borderSize, GETCONTROLCOLOR(hctl, DP_BORDERCOLOR));
  Ellipse(hdc, knob.left, knob.top, knob.right, knob.bottom);
}

// The marker's angle is Value's share of the arc from AngleStart, widened to
// 32 bits so that long ranges do not wrap; a value outside the range lies
// beyond the arc's ends.
void paint_marker(HWND hwnd, HCTL hctl, HDC hdc) {
  const Size s = client_size(hwnd);
  const DialData* block = data(hctl);
  if (!block) return;
  const DialData d = *block;
  const int32_t span = d.angleStart < d.angleEnd ? d.angleEnd - d.angleStart : d.angleEnd + 360 - d.angleStart;
  int32_t range = int32_t{d.maxValue} - d.minValue;
  if (range < 1) range = 1;
  const int32_t f = span * (int32_t{d.value} - d.minValue) / range;
  int32_t a = (f + d.angleStart) % 360;
  if (a < 0) a += 360;

  const int dd = std::min(s.w - d.borderLeft - d.borderRight - 2 * d.dialOffset - d.markerOffset,
                          s.h - d.borderBottom - d.borderTop - 2 * d.dialOffset - d.markerOffset);
  const int r = dd / 2 - 5 - d.markerSize;
  const POINT c = at_angle(s.w / 2, s.h / 2, r, a);

  const COLORREF colour = GETCONTROLCOLOR(hctl, DP_MARKERCOLOR);
  const vx::ScopedBrush brush(hdc, colour);
  const vx::ScopedPen pen(hdc, PS_SOLID, 0, colour);
  Ellipse(hdc, c.x - d.markerSize, c.y - d.markerSize, c.x + d.markerSize, c.y + d.markerSize);
}

// Two fans of eleven diameters: grey from lower right to upper left, white
// from lower left to upper right.
void paint_shine(HWND hwnd, HCTL hctl, HDC hdc) {
  const Size s = client_size(hwnd);
  const DialData* block = data(hctl);
  if (!block) return;
  const DialData d = *block;
  const int dd = std::min(s.w - d.borderLeft - d.borderRight - 2 * d.dialOffset,
                          s.h - d.borderBottom - d.borderTop - 2 * d.dialOffset);
  const int R = dd / 2 - 2 - std::max(d.borderSize - 1, 0) / 2;
  const int cx = s.w / 2, cy = s.h / 2;
  const struct {
    int first;
    COLORREF colour;
  } fans[] = {{35, 0x00808080}, {125, 0x00FFFFFF}};
  for (const auto& fan : fans) {
    const vx::ScopedPen pen(hdc, PS_SOLID, 2, fan.colour);
    if (!pen.ok()) continue;
    for (int i = fan.first; i <= fan.first + 20; i += 2) {
      const vx::real rad = vx::rradians(i);
      const int g = vx::rcos(R, rad);
      const int o = vx::rsin(R, rad);
      vx::line(hdc, cx + g + 1, cy + o + 1, cx - g, cy - o);
    }
  }
}

void paint_ctrl(HWND hwnd, HCTL hctl, HDC hdc) {
  calc_dial_rect(hwnd, hctl);
  const Size s = client_size(hwnd);
  const RECT client = {0, 0, static_cast<int16_t>(s.w), static_cast<int16_t>(s.h)};
  vx::OffscreenBuffer buf(hdc, s.w, s.h);
  const HDC mem = buf.dc();
  vx::fill(mem, client, GETCONTROLCOLOR(hctl, DP_BACKCOLOR));
  paint_knob(hctl, mem);
  const DialData* d = data(hctl);
  if (d && d->surfaceShine) paint_shine(hwnd, hctl, mem);
  paint_marker(hwnd, hctl, mem);
  paint_border(hwnd, hctl, mem);
}

}  // namespace dial
