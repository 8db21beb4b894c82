// The slider's geometry and painting: the track and the value mapping, the
// off-screen background (colours, marks, ruler or tiled picture, the two
// borders) and the thumb drawn over it.
#include <vxdraw.h>

#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "slide.h"

namespace slide {

Track track(const SlideData& d, bool horz) {
  if (horz)
    return {d.innerLeft + d.sliderOffset, d.client.right - d.innerRight - d.sliderOffset};
  return {d.innerTop + d.sliderOffset, d.client.bottom - d.innerBottom - d.sliderOffset};
}

int thumb_along(const SlideData& d, int v, bool horz) {
  const int32_t range = std::abs(int32_t{d.maxValue} - d.minValue);
  if (range == 0) return 0;
  const Track t = track(d, horz);
  if (horz)
    return static_cast<int16_t>(t.lo + int32_t{t.length()} * (v - d.minValue) / range + d.thumbHorz -
                                d.thumbWidth / 2);
  return static_cast<int16_t>(t.lo + int32_t{t.length()} * (d.maxValue - v) / range + d.thumbVert -
                              d.thumbHeight / 2);
}

// At or before lo is the low end (the top end of a vertical slider), beyond
// hi the other; a track of no length never divides.
int16_t value_at(const SlideData& d, int pos, bool horz) {
  const Track t = track(d, horz);
  if (pos <= t.lo) return horz ? d.minValue : d.maxValue;
  if (pos > t.hi) return horz ? d.maxValue : d.minValue;
  const int32_t step = int32_t{pos - t.lo} * (int32_t{d.maxValue} - d.minValue) / t.length();
  return static_cast<int16_t>(horz ? d.minValue + step : d.maxValue - step);
}

// Products and counts in 32 bits: a long track or a wide span never wraps.
Ticks ticks(const SlideData& d, int trackLength) {
  const int32_t span = std::abs(int32_t{d.showMax} - d.showMin);
  Ticks t{span, 1, false};
  if (d.showDivisions != 0) {
    const int32_t n = span * d.showDivisions;
    const int32_t count = n >= 2 ? n : 1;
    if (trackLength / count >= 6) {
      t.count = count;
      t.minor = true;
      t.divs = d.showDivisions < 1 ? 1 : d.showDivisions;
    }
  }
  return t;
}

namespace {

COLORREF color(HCTL hctl, WORD prop) { return GETCONTROLCOLOR(hctl, prop); }

// A memory DC compatible with a target, deleted at the end of the scope.
class MemoryDC {
 public:
  explicit MemoryDC(HDC target) : dc_(CreateCompatibleDC(target)) {}
  ~MemoryDC() {
    if (dc_) DeleteDC(dc_);
  }
  MemoryDC(const MemoryDC&) = delete;
  MemoryDC& operator=(const MemoryDC&) = delete;
  operator HDC() const { return dc_; }

 private:
  HDC dc_;
};

// Copies (w x h) from (sx, sy) of a bitmap to (x, y), sizes and source taken
// through the target's mapping mode.
void copy_bitmap(HDC hdc, HBITMAP bmp, int x, int y, int w, int h, int sx, int sy) {
  if (!hdc || !bmp) return;
  const MemoryDC mem(hdc);
  if (!mem) return;
  vx::Selected sel(mem, bmp);
  if (!sel.ok()) return;
  SetMapMode(mem, GetMapMode(hdc));
  POINT size = vx::pt(w, h), origin = vx::pt(sx, sy);
  DPtoLP(hdc, &size, 1);
  DPtoLP(hdc, &origin, 1);
  BitBlt(hdc, x, y, size.x, size.y, mem, origin.x, origin.y, SRCCOPY);
}

int along(const Ticks& t, int trackLength, int32_t k) {
  return static_cast<int>(int32_t{trackLength} * k / t.count);
}

// Ticks that fall on a place where one of their kind already stands would
// draw the same pixels again; a wide span on a short track has thousands.
class TickPlaces {
 public:
  bool fresh(int p, bool minor) {
    const unsigned kind = minor ? 1u : 2u;
    if (p != last_) {
      last_ = p;
      kinds_ = 0;
    }
    if (kinds_ & kind) return false;
    kinds_ |= kind;
    return true;
  }

 private:
  int last_ = INT32_MIN;
  unsigned kinds_ = 0;
};

}  // namespace

void paint_marks(HCTL hctl, HDC hdc, const RECT& I, bool horz) {
  const COLORREF border = color(hctl, SP_BORDERCOLOR), back = color(hctl, SP_BACKCOLOR);
  const SlideData* d = data(hctl);
  if (!d) return;
  const int off = d->sliderOffset;
  const int T = track(*d, horz).length();
  const Ticks tk = ticks(*d, T);
  {
    vx::ScopedPen pen(hdc, PS_SOLID, 0, border);
    TickPlaces places;
    if (horz) {
      const int Hh = I.bottom - I.top;
      for (int32_t k = 1; k < tk.count; ++k) {
        const int x = I.left + off + along(tk, T, k);
        const bool minor = tk.minor && k % tk.divs != 0;
        if (!places.fresh(x, minor)) continue;
        if (minor) vx::line(hdc, x, I.top + Hh / 3, x, I.top + 2 * Hh / 3 + 1);
        else vx::line(hdc, x, I.top + Hh / 4, x, I.top + 3 * Hh / 4 + 1);
      }
      const int m = I.top + Hh / 2, x0 = I.left + off, x1 = I.right - off - 1;
      vx::polyline(hdc, {vx::pt(x0, m - 1), vx::pt(x0, m + 1), vx::pt(x1, m + 1), vx::pt(x1, m - 1), vx::pt(x0, m - 1)});
    } else {
      const int Wd = I.right - I.left;
      for (int32_t k = 1; k < tk.count; ++k) {
        const int y = I.top + off + along(tk, T, k);
        const bool minor = tk.minor && k % tk.divs != 0;
        if (!places.fresh(y, minor)) continue;
        if (minor) vx::line(hdc, I.left + Wd / 3, y, I.left + 2 * Wd / 3 + 1, y);
        else vx::line(hdc, I.left + Wd / 4, y, I.left + 3 * Wd / 4, y);
      }
      const int m = I.left + Wd / 2, y0 = I.top + off, y1 = I.bottom - off - 1;
      vx::polyline(hdc, {vx::pt(m - 1, y0), vx::pt(m + 1, y0), vx::pt(m + 1, y1), vx::pt(m - 1, y1), vx::pt(m - 1, y0)});
    }
  }
  vx::ScopedPen groove(hdc, PS_SOLID, 0, back);
  if (horz) {
    const int m = I.top + (I.bottom - I.top) / 2;
    vx::line(hdc, I.left + off + 1, m, I.right - off - 2, m);
  } else {
    const int m = I.left + (I.right - I.left) / 2;
    vx::line(hdc, m, I.top + off + 1, m, I.bottom - off - 2);
  }
}

// Without minor ticks the ticks stand at whole units, and so does every label:
// each ShowIncrement-th tick reads ShowMin + j x ShowIncrement as it does with
// the finer scale.
void paint_ruler(HCTL hctl, HDC hdc, const RECT& I, bool horz) {
  const COLORREF fore = color(hctl, SP_FORECOLOR);
  const COLORREF border = color(hctl, SP_BORDERCOLOR);
  const SlideData* d = data(hctl);
  if (!d) return;
  const SlideData s = *d;
  const int T = track(s, horz).length();
  const Ticks tk = ticks(s, T);
  const int32_t every = (s.showIncrement > 1 ? s.showIncrement : 1) * tk.divs;
  vx::ScopedPen pen(hdc, PS_SOLID, 0, border);
  vx::Selected font(hdc, s.font);
  SetTextColor(hdc, fore);
  const int Hh = I.bottom - I.top, Wd = I.right - I.left;
  TickPlaces places;
  for (int32_t k = 1; k < tk.count; ++k) {
    const int p = horz ? I.left + s.sliderOffset + along(tk, T, k) : I.bottom - s.sliderOffset - along(tk, T, k);
    if (s.showIncrement == 0 || k % every != 0) {
      const bool minor = tk.minor && k % tk.divs != 0;
      if (!places.fresh(p, minor)) continue;
      const int span = horz ? Hh : Wd, from = horz ? I.top : I.left;
      const int a = from + (minor ? 7 * span / 18 : span / 4), b = from + (minor ? 11 * span / 18 : 3 * span / 4);
      if (horz) vx::line(hdc, p, a, p, b);
      else vx::line(hdc, a, p, b, p);
      continue;
    }
    const int32_t j = k / every;
    const int16_t number = static_cast<int16_t>(
        s.showMax >= s.showMin ? static_cast<int16_t>(s.showMin + j * s.showIncrement) * s.showMultiply
                               : static_cast<int16_t>(s.showMin - j * s.showIncrement) * s.showMultiply);
    char text[8];
    std::snprintf(text, sizeof text, "%d", number);
    const DWORD extent = GetTextExtent(hdc, text, static_cast<int>(std::strlen(text)));
    RECT r;
    if (horz) {
      const int half = LOWORD(extent) / 2;
      r = vx::rect(p - half - 2, I.top, p + half + 2, I.bottom);
    } else {
      const int half = HIWORD(extent) / 2;
      r = vx::rect(I.left, p - half - 2, I.right, p + half + 2);
    }
    DrawText(hdc, text, -1, &r, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
  }
  SetTextColor(hdc, GetSysColor(COLOR_WINDOWTEXT));
}

// Tiles along the track from its start; the last one is cut to what is left.
void paint_picture(HCTL hctl, HDC hdc, const RECT& I, bool horz) {
  const SlideData* d = data(hctl);
  const HPIC pic = d->pictureBack;
  PICTUREINFO info{};
  vx::read_picture(pic, &info);
  if (info.type != PICTYPE_BITMAP || (d = data(hctl)) == nullptr) return;
  const int pw = d->backWidth, ph = d->backHeight;
  if (pw <= 0 || ph <= 0) return;
  const int T = track(*d, horz).length(), off = d->sliderOffset;
  const MemoryDC mem(hdc);
  if (!mem) return;
  vx::Selected bmp(mem, static_cast<HBITMAP>(info.handle));
  if (!bmp.ok()) return;
  if (horz) {
    const int Hh = I.bottom - I.top, n = T / pw;
    const int y = ph > Hh ? I.top : I.top + (Hh - ph) / 2, sy = ph > Hh ? (ph - Hh) / 2 : 0;
    const int h = ph > Hh ? Hh : ph;
    for (int i = 0; i <= n; ++i)
      BitBlt(hdc, I.left + off + i * pw, y, i == n ? std::abs(T - n * pw) : pw, h, mem, 0, sy, SRCCOPY);
  } else {
    const int Wd = I.right - I.left, n = T / ph;
    const int x = pw > Wd ? I.left : I.left + (Wd - pw) / 2, sx = pw > Wd ? (pw - Wd) / 2 : 0;
    const int w = pw > Wd ? Wd : pw;
    for (int i = 0; i <= n; ++i)
      BitBlt(hdc, x, I.top + off + i * ph, w, i == n ? std::abs(T - n * ph) : ph, mem, sx, 0, SRCCOPY);
  }
}

namespace {

// One polyline in a stock pen (white, black) or a pen made for it.
void stroke(HDC hdc, COLORREF c, std::initializer_list<POINT> points) {
  if (c == 0x00FFFFFF || c == 0) {
    vx::Selected pen(hdc, GetStockObject(c ? WHITE_PEN : BLACK_PEN));
    vx::polyline(hdc, points);
  } else {
    vx::ScopedPen pen(hdc, PS_SOLID, 0, c);
    vx::polyline(hdc, points);
  }
}

}  // namespace

// The slider's four styles; the outer bottom-right line ends at (r-1, t).
void paint_border(HCTL hctl, HDC hdc, const RECT& rc, WORD style) {
  const int l = rc.left, t = rc.top, r = rc.right, b = rc.bottom;
  if (style == SB_REGULAR) {
    vx::ScopedPen pen(hdc, PS_SOLID, 0, color(hctl, SP_BORDERCOLOR));
    vx::polyline(hdc, {vx::pt(l, t), vx::pt(r - 1, t), vx::pt(r - 1, b - 1), vx::pt(l, b - 1), vx::pt(l, t)});
    return;
  }
  if (style != SB_RAISED && style != SB_LOWERED) return;
  const bool raised = style == SB_RAISED;
  const COLORREF white = 0x00FFFFFF, grey = 0x00808080, light = 0x00C0C0C0, black = 0;
  stroke(hdc, raised ? white : grey, {vx::pt(l, b - 1), vx::pt(l, t), vx::pt(r - 1, t)});
  stroke(hdc, raised ? grey : white, {vx::pt(l, b - 1), vx::pt(r - 1, b - 1), vx::pt(r - 1, t)});
  stroke(hdc, raised ? black : light, {vx::pt(l + 1, b - 2), vx::pt(r - 2, b - 2), vx::pt(r - 2, t)});
  stroke(hdc, raised ? light : black, {vx::pt(l + 1, b - 2), vx::pt(l + 1, t + 1), vx::pt(r - 2, t + 1)});
}

void draw_bitmap(HDC hdc, HBITMAP bmp, int x, int y) {
  int16_t w, h;
  if (vx::bitmap_size(bmp, &w, &h)) copy_bitmap(hdc, bmp, x, y, w, h, 0, 0);
}

void draw_bitmap_rect(HDC hdc, HBITMAP bmp, const RECT& r) {
  copy_bitmap(hdc, bmp, r.left, r.top, r.right - r.left, r.bottom - r.top, r.left, r.top);
}

// Stores where the thumb stands for the current value and draws it there.
void paint_thumb(HCTL hctl, HDC hdc) {
  SlideData* d = data(hctl);
  if (!d) return;
  const bool horz = horizontal(*d);
  const int32_t range = std::abs(int32_t{d->maxValue} - d->minValue);
  if (range == 0) {
    d->thumbX = d->thumbY = 0;
  } else if (horz) {
    d->thumbX = static_cast<int16_t>(thumb_along(*d, d->value, horz));
    d->thumbY = static_cast<int16_t>(d->innerTop + d->thumbVert + (d->client.bottom - d->innerBottom - d->innerTop) / 2 -
                                     d->thumbHeight / 2);
  } else {
    d->thumbY = static_cast<int16_t>(thumb_along(*d, d->value, horz));
    d->thumbX = static_cast<int16_t>(d->innerLeft + d->thumbHorz + (d->client.right - d->innerRight - d->innerLeft) / 2 -
                                     d->thumbWidth / 2);
  }
  const int x = d->thumbX, y = d->thumbY;
  HBITMAP bmp = 0;
  if (d->thumbStyle <= THUMB_POINTER2) bmp = d->thumbBitmap;
  else if (d->thumbStyle == THUMB_USER) bmp = user_thumb(hctl);
  draw_bitmap(hdc, bmp, x, y);
}

// The background of the next paint and of the moves until then; it never
// holds the thumb.
void make_slide_bmp(HWND hwnd, HCTL hctl, HDC hdc) {
  const MemoryDC mem(hdc);
  SlideData* d = data(hctl);
  if (!mem || !d) return;
  RECT client;
  GetClientRect(hwnd, &client);
  if (d->background) DeleteObject(d->background);
  d->background = CreateCompatibleBitmap(hdc, client.right, client.bottom);
  vx::Selected sel(mem, d->background);
  if (!sel.ok()) return;
  SetBkMode(mem, TRANSPARENT);
  const RECT inner = vx::rect(d->innerLeft, d->innerTop, client.right - d->innerRight, client.bottom - d->innerBottom);
  const WORD type = d->sliderType, innerBorder = d->innerBorder, outerBorder = d->outerBorder;
  const bool horz = horizontal(*d);
  vx::fill(mem, client, color(hctl, SP_BACKCOLOR));
  vx::fill(mem, inner, color(hctl, SP_INNERCOLOR));
  if (type == TYPE_MARKED) paint_marks(hctl, mem, inner, horz);
  else if (type == TYPE_RULER) paint_ruler(hctl, mem, inner, horz);
  else if (type == TYPE_PICTURE) paint_picture(hctl, mem, inner, horz);
  if (innerBorder != SB_NONE) paint_border(hctl, mem, inner, innerBorder);
  if (outerBorder != SB_NONE) paint_border(hctl, mem, client, outerBorder);
}

}  // namespace slide
