// Drawing kit of the control libraries: a scoped off-screen buffer, scoped
// selection of GDI objects, and the small drawing chores every painter has.
#pragma once

#include <win16.h>

#include <cstddef>
#include <initializer_list>

namespace vx {

// An off-screen image of (w x h) pixels that is copied to (x, y) of the
// target when the scope ends. When the memory DC or the bitmap cannot be
// made, dc() is the target itself and drawing goes straight to it (offset to
// (x, y) with the viewport origin, so that the same coordinates serve).
class OffscreenBuffer {
 public:
  OffscreenBuffer(HDC target, int w, int h) : OffscreenBuffer(target, 0, 0, w, h) {}
  OffscreenBuffer(HDC target, int x, int y, int w, int h);
  ~OffscreenBuffer();
  OffscreenBuffer(const OffscreenBuffer&) = delete;
  OffscreenBuffer& operator=(const OffscreenBuffer&) = delete;

  HDC dc() const { return mem_ ? mem_ : target_; }
  bool buffered() const { return mem_ != 0; }
  // Copies the image now (it is copied again at the end unless discarded).
  void flush();
  // Copies the part (x, y, w, h) of the image to the same place of the target.
  void flush(int x, int y, int w, int h);
  // Drops the image: nothing is copied at the end.
  void discard() { copy_ = false; }

 private:
  HDC target_;
  HDC mem_ = 0;
  HBITMAP bmp_ = 0;
  HGDIOBJ oldBmp_ = 0;
  int x_, y_, w_, h_;
  bool copy_ = true;
  bool moved_ = false;
  POINT oldOrg_{};
};

// Selects an object into a DC for the scope and selects the old one back.
// Nothing is selected for a null object; the object is not deleted.
class Selected {
 public:
  Selected(HDC dc, HGDIOBJ obj) : dc_(dc), old_(dc && obj ? SelectObject(dc, obj) : 0) {}
  ~Selected() {
    if (old_) SelectObject(dc_, old_);
  }
  Selected(const Selected&) = delete;
  Selected& operator=(const Selected&) = delete;
  bool ok() const { return old_ != 0; }

 private:
  HDC dc_;
  HGDIOBJ old_;
};

// An object made for the scope: selected into the DC, selected out and
// deleted at the end (our GDI refuses to delete a selected object).
class Owned {
 public:
  Owned(HDC dc, HGDIOBJ obj) : dc_(dc), obj_(obj), old_(dc && obj ? SelectObject(dc, obj) : 0) {}
  ~Owned();
  Owned(const Owned&) = delete;
  Owned& operator=(const Owned&) = delete;
  HGDIOBJ get() const { return obj_; }
  bool ok() const { return obj_ != 0; }

 private:
  HDC dc_;
  HGDIOBJ obj_;
  HGDIOBJ old_;
};

// A pen or brush made for the scope, selected as above.
struct ScopedPen : Owned {
  ScopedPen(HDC dc, int style, int width, COLORREF color) : Owned(dc, CreatePen(style, width, color)) {}
};
struct ScopedBrush : Owned {
  ScopedBrush(HDC dc, COLORREF color) : Owned(dc, CreateSolidBrush(color)) {}
};

// Fills a rectangle with a solid colour (a brush made and deleted for it).
void fill(HDC dc, const RECT& r, COLORREF color);
void fill(HDC dc, int left, int top, int right, int bottom, COLORREF color);

// A memory DC made once for copying many bitmaps into one DC.
class BitmapSource {
 public:
  explicit BitmapSource(HDC dc) : dc_(dc), mem_(dc ? CreateCompatibleDC(dc) : 0) {}
  ~BitmapSource() {
    if (mem_) DeleteDC(mem_);
  }
  BitmapSource(const BitmapSource&) = delete;
  BitmapSource& operator=(const BitmapSource&) = delete;
  // Copies (w x h) of bmp from (sx, sy) to (x, y) of the DC; false when the
  // memory DC could not be made or the bitmap cannot be selected.
  bool copy(HBITMAP bmp, int x, int y, int w, int h, int sx = 0, int sy = 0, DWORD rop = SRCCOPY) const;
  // The same, stretched from (sw x sh) of the bitmap.
  bool stretch(HBITMAP bmp, int x, int y, int w, int h, int sx, int sy, int sw, int sh, DWORD rop = SRCCOPY) const;

 private:
  HDC dc_;
  HDC mem_;
};

// Copies (w x h) of a bitmap from (sx, sy) to (x, y) through a memory DC;
// false when the DC cannot be made or the bitmap cannot be selected.
bool blit_bitmap(HDC dc, HBITMAP bmp, int x, int y, int w, int h, int sx = 0, int sy = 0, DWORD rop = SRCCOPY);
// The same, stretched from (sw x sh) of the bitmap.
bool stretch_bitmap(HDC dc, HBITMAP bmp, int x, int y, int w, int h, int sx, int sy, int sw, int sh,
                    DWORD rop = SRCCOPY);

// A line from (x1, y1) to (x2, y2) in the selected pen (the end point is not drawn).
void line(HDC dc, int x1, int y1, int x2, int y2);
// Connected lines through the points in order.
void polyline(HDC dc, std::initializer_list<POINT> points);
void polyline(HDC dc, const POINT* points, size_t count);
// The bevel of a button face inside (l, t, r, b): up to `rings` rings, the
// ring count also limited to limit + 1, white at the top left and grey
// (0x808080) at the bottom right; pressed, one grey line at the top left.
void button_bevel(HDC dc, int l, int t, int r, int b, int rings, int limit, bool pressed);

// A point from two ints, cut to the 16-bit coordinates.
inline POINT pt(int x, int y) { return POINT{static_cast<int16_t>(x), static_cast<int16_t>(y)}; }
inline RECT rect(int l, int t, int r, int b) {
  return RECT{static_cast<int16_t>(l), static_cast<int16_t>(t), static_cast<int16_t>(r), static_cast<int16_t>(b)};
}

}  // namespace vx
