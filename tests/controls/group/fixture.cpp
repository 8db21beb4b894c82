/*
 * Measures text in the group box's own font and counts pixels of a colour, so that the tests can
 * work out positions from the font in use.
 */
#include "fixture.h"

#include <cstring>

namespace group_test {

static DWORD extent(HWND hwnd, HFONT font, const char* text) {
  HDC dc = GetDC(hwnd);
  HGDIOBJ old = font ? SelectObject(dc, font) : 0;
  DWORD e = GetTextExtent(dc, text, static_cast<int>(strlen(text)));
  if (old) SelectObject(dc, old);
  ReleaseDC(hwnd, dc);
  return e;
}

int GroupTest::width(const char* text) { return LOWORD(extent(hwnd(), data()->font, text)); }
int GroupTest::band(const char* text) { return HIWORD(extent(hwnd(), data()->font, text)) + 2; }

int GroupTest::count(COLORREF c, int l, int t, int r, int b) {
  // Called for its repaint alone; the loop then reads the pixels without painting again for each.
  pixel(0, 0);
  HDC dc = GetDC(hwnd());
  int n = 0;
  for (int y = t; y < b; ++y)
    for (int x = l; x < r; ++x) n += GetPixel(dc, x, y) == c;
  ReleaseDC(hwnd(), dc);
  return n;
}

}  // namespace group_test
