/*
 * Turns a meter's window into a flat array, pixel (x, y) at y * width + x, once idle has let
 * pending paints run, and tallies colours in such arrays.
 */
#include "fixture.h"

namespace meter_test {

std::vector<COLORREF> MeterTest::pixels(HCTL c) {
  idle();
  HWND w = hwnd(c);
  RECT r;
  GetClientRect(w, &r);
  std::vector<COLORREF> out;
  HDC dc = GetDC(w);
  for (int y = 0; y < r.bottom; ++y)
    for (int x = 0; x < r.right; ++x) out.push_back(GetPixel(dc, x, y));
  ReleaseDC(w, dc);
  return out;
}

int count(const std::vector<COLORREF>& img, int w, int x0, int y0, int x1, int y1, COLORREF c) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) n += img[static_cast<size_t>(y * w + x)] == c;
  return n;
}

}  // namespace meter_test
