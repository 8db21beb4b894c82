// The ruler's painting: the scale's ticks and labels, the two markers, the
// strips a marker move invalidates, and the four-style border.
#include <cstdio>
#include <cstdlib>

#include <vxdraw.h>

#include "ruler.h"

namespace ruler {
namespace {

// The slot where the meter names its shadow colour holds VX_NO_PROPERTY, as the ruler has no such
// property. The offsets tell the shared routines where the style is read and the four widths are
// kept.
const vx::BorderBinding kBorder = {
    offsetof(RulerData, borderType),
    RP_BORDERCOLOR,
    VX_NO_PROPERTY,
    {offsetof(RulerData, borderTop), offsetof(RulerData, borderBottom), offsetof(RulerData, borderLeft),
     offsetof(RulerData, borderRight)}};

// Based on the rectangle cached at WM_NCCREATE and WM_SIZE, not on the window's present size.
int width(const RulerData& d) { return d.client.right - d.client.left; }
int height(const RulerData& d) { return d.client.bottom - d.client.top; }

// The scale's ticks: how many intervals and whether the in-between ones are minor.
struct Ticks {
  int32_t count;  // intervals; 0 draws the one tick at the start
  int32_t divs;   // a label every divs ticks
  bool minor;
};

// Starts from one interval per whole unit and subdivides only where the ticks stay at least 3
// pixels apart. For 0 to 2 with 4 divisions, a track of 200 gives 200 / 8 = 25, so 8 intervals
// with a label every 4; a track of 20 gives 20 / 8 = 2, so it stays at 2 intervals, each labelled.
Ticks ticks(const RulerData& d, int track) {
  const int32_t span = std::abs(int32_t{d.showMax} - d.showMin);
  Ticks t{span, 1, false};
  if (d.showDivisions != 0) {
    // The product is cut to 16 bits, and a result below 2, negative ones included, counts as a
    // single interval. That also keeps the division below from meeting zero.
    const int16_t n = static_cast<int16_t>(span * d.showDivisions);
    const int32_t count = n >= 2 ? n : 1;
    if (track / count >= 3) {
      t.count = count;
      t.minor = true;
      // Held at 1 or more because paint_scale divides by it.
      t.divs = d.showDivisions < 1 ? 1 : d.showDivisions;
    }
  }
  // Without minor ticks every tick is a whole unit with its own label.
  return t;
}

// The unit number j counts away from showMin toward showMax. With showMin 8, showMax 5 and a
// factor of 1, j = 2 gives 6.
void label_text(const RulerData& d, int32_t j, char* out, size_t size) {
  int16_t v = static_cast<int16_t>(d.showMax >= d.showMin ? (d.showMin + j) * d.showMultiply
                                                          : (d.showMin - j) * d.showMultiply);
  if (d.timeFormat == 1) {
    // Noon and midnight leave no remainder and show as 12. A negative value keeps its sign, since
    // the remainder does.
    v = static_cast<int16_t>(v % 12);
    if (v == 0) v = 12;
  } else if (d.timeFormat == 2) {
    v = static_cast<int16_t>(v % 24);
  }
  static const char* const kSuffix[] = {"", ".0", ".00", ":00"};
  // A showType of 4 or more gets no suffix instead of reading past the table.
  std::snprintf(out, size, "%d%s", v, kSuffix[d.showType < 4 ? d.showType : 0]);
}

// The scale along one axis. The position of tick i is at + (i x track) / count,
// counted from at toward dir; across runs from a0 (the left or top anchor) to a1.
struct Axis {
  bool vertical;
  // A horizontal scale starts at the left with dir 1, a vertical one at the bottom with dir -1, so
  // that values grow upward.
  int at, dir, track;
  int lo, hi;    // the inner rectangle across the scale
  // Unlike lo and hi, these allow for the border, so ticks anchored to a side start inside it.
  int a0, a1;    // the tick anchors
};

// The 3-D look is a white line one pixel above or left of the tick. Its pen is confined to the
// inner block, so the second line is drawn with the pen paint_scale selected.
void tick_line(HDC dc, const Axis& ax, bool threeD, int p, int from, int to) {
  if (threeD) {
    const vx::Selected white(dc, GetStockObject(WHITE_PEN));
    if (ax.vertical) vx::line(dc, from, p - 1, to, p - 1);
    else vx::line(dc, p - 1, from, p - 1, to);
  }
  if (ax.vertical) vx::line(dc, from, p, to, p);
  else vx::line(dc, p, from, p, to);
}

void paint_scale(HCTL hctl, HDC dc, const RECT& inner, const Axis& ax) {
  const RulerData d = *data(hctl);  // the block moves with the host calls below
  // An inner rectangle turned inside out by its margins has ticks of no length
  // (the unsigned length of a negative extent would run for miles).
  const int across = ax.hi > ax.lo ? ax.hi - ax.lo : 0;
  const Ticks t = ticks(d, ax.track);

  // The tick pen's colour is resolved; the label colour is used as stored.
  const vx::ScopedPen pen(dc, PS_SOLID, 0, GETCONTROLCOLOR(hctl, RP_BORDERCOLOR));
  const vx::Selected font(dc, d.font);
  SetTextColor(dc, d.foreColor);

  // The end is included: 8 intervals have 9 ticks, and a count of 0 still draws the first.
  for (int32_t i = 0; i <= t.count; ++i) {
    // Computed from the start each time, so rounding never adds up: with a track of 100 and 8
    // intervals, tick 3 is at 37 and tick 8 at exactly 100. The 64-bit product cannot overflow.
    const int off = t.count ? static_cast<int>(int64_t{i} * ax.track / t.count) : 0;
    const int p = ax.at + ax.dir * off;
    const bool major = i % t.divs == 0;
    if (major) {
      char text[24];
      label_text(d, i / t.divs, text, sizeof text);
      // Width is in the low word and height in the high word; each axis needs only the one that
      // runs along the scale.
      const DWORD extent = GetTextExtent(dc, text, -1);
      RECT r;
      UINT format = DT_SINGLELINE;
      if (!ax.vertical) {
        // Halving drops an odd pixel, which the 2 pixels added to the box make up for: a width of
        // 15 gives half 7 and a box of 14 + 2 = 16.
        const unsigned half = LOWORD(extent) / 2u;
        const int x = p + d.textXOffset;
        r.top = static_cast<int16_t>(inner.top + d.textYOffset);
        r.bottom = static_cast<int16_t>(inner.bottom + d.textYOffset);
        switch (d.textPosition) {
          case PLACE_TOPLEFT:
            r.right = static_cast<int16_t>(x - 3);
            r.left = static_cast<int16_t>(x - 3 - 2 * int(half) - 2);
            format |= DT_VCENTER | DT_RIGHT;
            break;
          case PLACE_BOTTOMRIGHT:
            r.left = static_cast<int16_t>(x + 3);
            r.right = static_cast<int16_t>(x + 3 + 2 * int(half) + 2);
            format |= DT_VCENTER;
            break;
          default:
            r.left = static_cast<int16_t>(x - int(half) - 2);
            r.right = static_cast<int16_t>(x + int(half) + 2);
            format |= DT_VCENTER | DT_CENTER;
            break;
        }
      } else {
        const unsigned half = HIWORD(extent) / 2u;
        const int y = p + d.textYOffset;
        r.left = static_cast<int16_t>(inner.left + d.textXOffset);
        r.right = static_cast<int16_t>(inner.right + d.textXOffset);
        switch (d.textPosition) {
          case PLACE_TOPLEFT:
            r.top = static_cast<int16_t>(y - 3 - 2 * int(half) - 2);
            r.bottom = static_cast<int16_t>(y - 3);
            format |= DT_BOTTOM | DT_CENTER;
            break;
          case PLACE_BOTTOMRIGHT:
            r.top = static_cast<int16_t>(y + 3);
            r.bottom = static_cast<int16_t>(y + 3 + 2 * int(half) + 2);
            format |= DT_CENTER;
            break;
          default:
            r.top = static_cast<int16_t>(y - int(half) - 2);
            r.bottom = static_cast<int16_t>(y + int(half) + 2);
            format |= DT_VCENTER | DT_CENTER;
            break;
        }
      }
      DrawText(dc, text, -1, &r, format);
    }

    if (t.minor && !major) {
      // Every second minor tick may be longer, three ninths of the extent against two. With 4
      // divisions that is the middle one of each unit; for an extent of 45 the lengths are 15 and
      // 10.
      const int f = d.lineAlternate && i % 2 == 0 ? 3 : 2;
      const int m = static_cast<int>(static_cast<unsigned>(across * f) / 9u);
      switch (d.linePosition) {
        case PLACE_TOPLEFT: tick_line(dc, ax, d.lineThreeD, p, ax.a0, ax.a0 + m); break;
        case PLACE_BOTTOMRIGHT: tick_line(dc, ax, d.lineThreeD, p, ax.a1 - m, ax.a1); break;
        // Centred minor ticks ignore the alternation and span the middle two ninths: for an extent
        // of 90, from 35 to 55.
        default: tick_line(dc, ax, d.lineThreeD, p, ax.lo + 7 * across / 18, ax.lo + 11 * across / 18); break;
      }
    } else {
      // Centred labels need room, so the labelled tick shrinks to a third of the extent; otherwise
      // it takes three quarters. For 60 that is 20 or 45. With centred lines neither branch below
      // applies and the label stands without a tick.
      const int len = d.textPosition == PLACE_CENTER ? across / 3 : 3 * across / 4;
      if (d.linePosition == PLACE_TOPLEFT) tick_line(dc, ax, d.lineThreeD, p, ax.a0, ax.a0 + len);
      else if (d.linePosition == PLACE_BOTTOMRIGHT) tick_line(dc, ax, d.lineThreeD, p, ax.a1 - len, ax.a1);
    }
  }

  // The device context belongs to the caller, so the label colour is not left in it.
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
}

void marker_line(HCTL hctl, HDC dc, int x0, int y0, int x1, int y1) {
  const vx::ScopedPen pen(dc, PS_SOLID, 0, GETCONTROLCOLOR(hctl, RP_MARKERCOLOR));
  if (pen.ok()) vx::line(dc, x0, y0, x1, y1);
}

// Both ends count as inside. With minValue above maxValue no value passes, and no marker is drawn.
bool marker_shown(const RulerData& d, int v) { return d.minValue <= v && v <= d.maxValue; }

}  // namespace

void calc_border_width(HCTL hctl) { vx::calc_border_width(kBorder, 4, hctl); }

void paint_border(HWND hwnd, HCTL hctl, HDC hdc) { vx::paint_border(kBorder, 4, hwnd, hctl, hdc); }

// Maps a value onto the track between margins and borders. With a width of 220, side margins of
// 10, no border and a range of 0 to 100, 50 lands at 10 + 50 * 200 / 100 = 110. Values out of
// range are not clamped; marker_shown filters them when drawing.
int horz_posn(const RulerData& d, int v) {
  const int32_t range = std::abs(int32_t{d.maxValue} - d.minValue);
  if (range == 0) return 0;
  const int32_t track = width(d) - d.innerLeft - d.innerRight - d.borderLeft - d.borderRight;
  return static_cast<int>(d.innerLeft + d.borderLeft + (int32_t{v} - d.minValue) * track / range);
}

// Counts down from maxValue, because y grows downward. On a track of 200 without margins or
// borders and a range of 0 to 100, 25 lands at 75 * 200 / 100 + 1 = 151.
int vert_posn(const RulerData& d, int v) {
  const int32_t range = std::abs(int32_t{d.maxValue} - d.minValue);
  if (range == 0) return 0;
  const int32_t track = height(d) - d.innerTop - d.innerBottom - d.borderTop - d.borderBottom;
  return static_cast<int>(d.innerTop + d.borderTop + (int32_t{d.maxValue} - v) * track / range + 1);
}

void invalidate_horz(HWND hwnd, HCTL hctl, int oldValue, int newValue) {
  RulerData* d = data(hctl);
  const int a = horz_posn(*d, oldValue), b = horz_posn(*d, newValue);
  // The positions are sorted, as a marker can move either way. A rectangle's right edge is
  // exclusive, so the added 1 is what brings in the line at the larger position: 110 and 130 give
  // 109 to 131.
  const RECT r = {static_cast<int16_t>((a < b ? a : b) - 1), static_cast<int16_t>(d->client.top + d->borderTop),
                  static_cast<int16_t>((a < b ? b : a) + 1),
                  static_cast<int16_t>(d->client.bottom - d->borderBottom)};
  // Makes the next paint_ctrl draw straight to its target; that paint sets the flag again.
  d->buffered = 0;
  InvalidateRect(hwnd, &r, FALSE);
}

void invalidate_vert(HWND hwnd, HCTL hctl, int oldValue, int newValue) {
  RulerData* d = data(hctl);
  const int a = vert_posn(*d, oldValue), b = vert_posn(*d, newValue);
  const RECT r = {d->client.left, static_cast<int16_t>((a < b ? a : b) - 1), d->client.right,
                  static_cast<int16_t>((a < b ? b : a) + 1)};
  d->buffered = 0;
  InvalidateRect(hwnd, &r, FALSE);
}

void paint_horz_ruler(HCTL hctl, HDC hdc, const RECT& inner) {
  const RulerData& d = *data(hctl);
  const Axis ax{false, inner.left, 1, inner.right - inner.left, inner.top, inner.bottom,
                d.innerTop + d.borderTop, inner.bottom - d.borderBottom};
  paint_scale(hctl, hdc, inner, ax);
}

void paint_vert_ruler(HCTL hctl, HDC hdc, const RECT& inner) {
  const RulerData& d = *data(hctl);
  // The position starts at the bottom and dir is -1, so tick 0 with the showMin label is the
  // lowest.
  const Axis ax{true, inner.bottom, -1, inner.bottom - inner.top, inner.left, inner.right,
                d.innerLeft + d.borderLeft, inner.right - d.borderRight};
  paint_scale(hctl, hdc, inner, ax);
}

void paint_horz_marker(HCTL hctl, HDC hdc, int v) {
  const RulerData d = *data(hctl);
  // Tested before the position is computed, since horz_posn would also return a place for a value
  // off the scale.
  if (!marker_shown(d, v)) return;
  const int x = horz_posn(d, v);
  marker_line(hctl, hdc, x, d.innerTop + d.borderTop, x, height(d) - d.innerBottom - d.borderBottom);
}

void paint_vert_marker(HCTL hctl, HDC hdc, int v) {
  const RulerData d = *data(hctl);
  if (!marker_shown(d, v)) return;
  const int y = vert_posn(d, v);
  marker_line(hctl, hdc, d.innerLeft + d.borderLeft, y, width(d) - d.innerRight - d.borderRight, y);
}

// Works from back to front: background, scale, markers over the ticks, and the border last so that
// it covers whatever reaches into it.
void paint_ctrl(HWND hwnd, HCTL hctl, HDC hdc) {
  const RulerData d = *data(hctl);
  const int w = width(d), h = height(d);
  // Unbuffered (the first paint) or without the bitmap, the paint goes
  // straight to the window.
  vx::OffscreenBuffer buf(hdc, d.buffered ? w : 0, d.buffered ? h : 0);
  const HDC target = buf.dc();
  vx::fill(target, 0, 0, w, h, GETCONTROLCOLOR(hctl, RP_BACKCOLOR));
  // Labels would otherwise paint a background box over ticks already drawn.
  SetBkMode(target, TRANSPARENT);

  // Only the margins are taken off here; the border widths enter through the tick anchors and the
  // marker ends.
  const RECT inner = {d.innerLeft, d.innerTop, static_cast<int16_t>(w - d.innerRight),
                      static_cast<int16_t>(h - d.innerBottom)};
  if ((d.rulerType & 0xFF) == RULER_HORIZONTAL) {
    paint_horz_ruler(hctl, target, inner);
    paint_horz_marker(hctl, target, d.markerValue1);
    paint_horz_marker(hctl, target, d.markerValue2);
  } else {
    paint_vert_ruler(hctl, target, inner);
    paint_vert_marker(hctl, target, d.markerValue1);
    paint_vert_marker(hctl, target, d.markerValue2);
  }
  paint_border(hwnd, hctl, target);
  // Fetched again because d is a copy and the record may have moved during the paint. The
  // unbuffered mode so lasts for one paint.
  if (RulerData* live = data(hctl)) live->buffered = 1;
}

}  // namespace ruler
