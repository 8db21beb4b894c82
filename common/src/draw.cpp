// The drawing kit: off-screen buffer, scoped objects, fills, bitmap copies, lines.
#include <vxdraw.h>

namespace vx {

// Drawing goes to a memory bitmap when one can be made. Otherwise the target's viewport origin is
// shifted by (x, y), so drawing that starts at 0, 0 lands in the same place in both modes.
OffscreenBuffer::OffscreenBuffer(HDC target, int x, int y, int w, int h) : target_(target), x_(x), y_(y), w_(w), h_(h) {
  if (!target) return;
  if (w > 0 && h > 0) {
    mem_ = CreateCompatibleDC(target);
    bmp_ = mem_ ? CreateCompatibleBitmap(target, w, h) : 0;
    // A null result here also covers a failure of either call before it, so the one test below
    // undoes every partial state.
    oldBmp_ = bmp_ ? SelectObject(mem_, bmp_) : 0;
    if (!oldBmp_) {
      if (bmp_) DeleteObject(bmp_);
      if (mem_) DeleteDC(mem_);
      // The flushes and the destructor test mem_ to tell buffered from direct mode, so it must be
      // null once its DC is gone.
      mem_ = 0;
      bmp_ = 0;
    }
  }
  if (!mem_ && (x || y)) {
    const DWORD org = OffsetViewportOrg(target, x, y);
    // The previous origin comes back packed in a DWORD. The int16_t casts restore the sign: a low
    // word of 0xFFFB becomes -5, not 65531.
    oldOrg_ = POINT{static_cast<int16_t>(LOWORD(org)), static_cast<int16_t>(HIWORD(org))};
    moved_ = true;
  }
}

void OffscreenBuffer::flush() {
  if (mem_ && copy_) BitBlt(target_, x_, y_, w_, h_, mem_, 0, 0, SRCCOPY);
}

void OffscreenBuffer::flush(int x, int y, int w, int h) {
  // The rectangle is in buffer coordinates, and copy_ is not consulted. With x_ = 10 and y_ = 20,
  // the part at (5, 3) goes to (15, 23).
  if (mem_) BitBlt(target_, x_ + x, y_ + y, w, h, mem_, x, y, SRCCOPY);
}

OffscreenBuffer::~OffscreenBuffer() {
  if (mem_) {
    flush();
    // GDI does not delete a bitmap that is selected into a DC, so the old one goes back first.
    SelectObject(mem_, oldBmp_);
    DeleteObject(bmp_);
    DeleteDC(mem_);
  } else if (moved_) {
    SetViewportOrg(target_, oldOrg_.x, oldOrg_.y);
  }
}

Owned::~Owned() {
  if (old_) SelectObject(dc_, old_);
  if (obj_) DeleteObject(obj_);
}

void fill(HDC dc, const RECT& r, COLORREF color) {
  if (!dc) return;
  if (HBRUSH brush = CreateSolidBrush(color)) {
    FillRect(dc, &r, brush);
    DeleteObject(brush);
  }
}

void fill(HDC dc, int left, int top, int right, int bottom, COLORREF color) {
  fill(dc, rect(left, top, right, bottom), color);
}

bool BitmapSource::copy(HBITMAP bmp, int x, int y, int w, int h, int sx, int sy, DWORD rop) const {
  if (!mem_ || !bmp) return false;
  // A bitmap can be selected into one memory DC at a time, so this fails while bmp is in use in
  // another.
  const HGDIOBJ old = SelectObject(mem_, bmp);
  if (!old) return false;
  const bool done = BitBlt(dc_, x, y, w, h, mem_, sx, sy, rop) != 0;
  SelectObject(mem_, old);
  return done;
}

bool BitmapSource::stretch(HBITMAP bmp, int x, int y, int w, int h, int sx, int sy, int sw, int sh, DWORD rop) const {
  if (!mem_ || !bmp) return false;
  const HGDIOBJ old = SelectObject(mem_, bmp);
  if (!old) return false;
  const bool done = StretchBlt(dc_, x, y, w, h, mem_, sx, sy, sw, sh, rop) != 0;
  SelectObject(mem_, old);
  return done;
}

bool blit_bitmap(HDC dc, HBITMAP bmp, int x, int y, int w, int h, int sx, int sy, DWORD rop) {
  return dc && bmp && BitmapSource(dc).copy(bmp, x, y, w, h, sx, sy, rop);
}

bool stretch_bitmap(HDC dc, HBITMAP bmp, int x, int y, int w, int h, int sx, int sy, int sw, int sh, DWORD rop) {
  return dc && bmp && BitmapSource(dc).stretch(bmp, x, y, w, h, sx, sy, sw, sh, rop);
}

void line(HDC dc, int x1, int y1, int x2, int y2) {
  MoveTo(dc, x1, y1);
  LineTo(dc, x2, y2);
}

void polyline(HDC dc, const POINT* points, size_t count) {
  if (!dc || !points || count == 0) return;
  MoveTo(dc, points[0].x, points[0].y);
  // LineTo leaves out its end pixel, so the last point stays unpainted and a single point draws
  // nothing.
  for (size_t i = 1; i < count; ++i) LineTo(dc, points[i].x, points[i].y);
}

void polyline(HDC dc, std::initializer_list<POINT> points) { polyline(dc, points.begin(), points.size()); }

void button_bevel(HDC dc, int l, int t, int r, int b, int rings, int limit, bool pressed) {
  if (!dc) return;
  if (pressed) {
    const ScopedPen grey(dc, PS_SOLID, 1, 0x00808080);
    polyline(dc, {pt(l + 1, b - 2), pt(l + 1, t + 1), pt(r - 1, t + 1)});
    return;
  }
  {
    // The inner scope ends the white pen's selection before the grey pen is selected.
    const Selected white(dc, GetStockObject(WHITE_PEN));
    // The limit is inclusive: rings = 3 with limit = 1 draws i = 0 and i = 1, two rings.
    for (int i = 0; i < rings && i <= limit; ++i)
      polyline(dc, {pt(l + 1 + i, b - 2), pt(l + 1 + i, t + 1 + i), pt(r - 1, t + 1 + i)});
  }
  const ScopedPen grey(dc, PS_SOLID, 1, 0x00808080);
  for (int i = 0; i < rings && i <= limit; ++i)
    polyline(dc, {pt(r - 2 - i, t + 1 + i), pt(r - 2 - i, b - 2 - i), pt(l + i, b - 2 - i)});
}

}  // namespace vx
