// A memory DC on a colour bitmap, and helpers to read its pixels back.
#pragma once

#include <win16.h>

#include <algorithm>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

inline bool operator==(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
inline std::ostream& operator<<(std::ostream& o, const RECT& r) {
  return o << "{" << r.left << "," << r.top << "," << r.right << "," << r.bottom << "}";
}

namespace gditest {

constexpr COLORREF kBlack = 0x000000, kWhite = 0xFFFFFF, kRed = 0x0000FF, kGreen = 0x00FF00,
                   kBlue = 0xFF0000, kGrey = 0x808080;

struct Canvas {
  HDC dc = 0;
  HBITMAP bm = 0, old = 0;
  int w, h;
  Canvas(int width, int height, COLORREF fill = kWhite) : w(width), h(height) {
    HDC screen = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
    dc = CreateCompatibleDC(screen);
    bm = CreateCompatibleBitmap(screen, w, h);
    DeleteDC(screen);
    old = SelectObject(dc, bm);
    clear(fill);
  }
  ~Canvas() {
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(bm);
  }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  void clear(COLORREF c) {
    HBRUSH b = CreateSolidBrush(c);
    RECT r{0, 0, int16_t(w), int16_t(h)};
    FillRect(dc, &r, b);
    DeleteObject(b);
  }
  COLORREF at(int x, int y) const { return GetPixel(dc, x, y); }
  // Rows of the area as text: '.' for `bg`, '#' for black, 'o' for anything else.
  std::vector<std::string> rows(int x0, int y0, int x1, int y1, COLORREF bg = kWhite) const {
    std::vector<std::string> out;
    for (int y = y0; y < y1; ++y) {
      std::string s;
      for (int x = x0; x < x1; ++x) {
        COLORREF c = at(x, y);
        s += c == bg ? '.' : c == kBlack ? '#' : 'o';
      }
      out.push_back(s);
    }
    return out;
  }
  // Bounding box of the pixels that differ from `bg` (empty when none).
  RECT ink(COLORREF bg = kWhite) const {
    RECT r{int16_t(w), int16_t(h), 0, 0};
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (at(x, y) != bg) {
          r.left = std::min<int16_t>(r.left, int16_t(x));
          r.top = std::min<int16_t>(r.top, int16_t(y));
          r.right = std::max<int16_t>(r.right, int16_t(x + 1));
          r.bottom = std::max<int16_t>(r.bottom, int16_t(y + 1));
        }
    if (r.right == 0) r = RECT{0, 0, 0, 0};
    return r;
  }
  int count(COLORREF c) const {
    int n = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) n += at(x, y) == c;
    return n;
  }
};

// A region of several rectangles.
inline HRGN region_of(std::initializer_list<RECT> rects) {
  HRGN r = CreateRectRgn(0, 0, 0, 0);
  for (const RECT& q : rects) {
    HRGN p = CreateRectRgnIndirect(&q);
    CombineRgn(r, r, p, RGN_OR);
    DeleteObject(p);
  }
  return r;
}

// Selects an object for the scope and deletes it afterwards.
struct Use {
  HDC dc;
  HGDIOBJ obj, prev;
  Use(HDC d, HGDIOBJ o) : dc(d), obj(o), prev(SelectObject(d, o)) {}
  ~Use() {
    SelectObject(dc, prev);
    DeleteObject(obj);
  }
};

}  // namespace gditest
