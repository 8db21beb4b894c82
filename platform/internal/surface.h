// A drawing surface: the screen, or a bitmap's pixels.
#pragma once

#include <cstdint>
#include <vector>

namespace w16 {

struct Surface {
  int width = 0;
  int height = 0;
  int bpp = 32;  // 1 for a monochrome bitmap, 32 for the screen and colour bitmaps
  // Row-major, one entry per pixel, 0x00BBGGRR. A monochrome surface holds
  // 0x00000000 (0 bits) and 0x00FFFFFF (1 bits) only.
  std::vector<uint32_t> pixels;

  void resize(int w, int h, uint32_t fill = 0) {
    width = w < 0 ? 0 : w;
    height = h < 0 ? 0 : h;
    pixels.assign(size_t(width) * size_t(height), fill);
  }
  uint32_t* row(int y) { return pixels.data() + size_t(y) * size_t(width); }
  const uint32_t* row(int y) const { return pixels.data() + size_t(y) * size_t(width); }
};

}  // namespace w16
