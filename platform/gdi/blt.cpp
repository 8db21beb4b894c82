// BitBlt and StretchBlt: the 256 ternary raster operations over pattern, source
// and destination, with monochrome/colour conversion between the two DCs.
#include <algorithm>
#include <cstring>

#include "gdi_impl.h"

namespace w16::gdi {
namespace {

// Combines pattern, source and destination pixels row by row, using the ternary raster operation
// in bits 16 to 23 of the rop value. BitBlt works straight from surface to surface at equal size,
// while StretchBlt first builds a scaled image of the visible part and passes it to put_image.
// Both hand operations without a source to PatBlt and both end in rop_row. Source pixels go
// through a Converter before that, because rop_row expects them in the destination's format.
bool rop_uses_source(unsigned idx) { return ((idx >> 2) & 0x33) != (idx & 0x33); }
// The index is a truth table whose row number is made of pattern, source and destination bits.
// Pattern picks the upper or lower half, so equal halves mean it has no effect: 0xCC has C twice
// and ignores it, 0xF0 depends on it.
bool rop_uses_pattern(unsigned idx) { return ((idx >> 4) & 0x0F) != (idx & 0x0F); }

// Converts source pixels into the destination's format.
struct Converter {
  enum Mode { Direct, MonoToColor, ColorToMono } mode = Direct;
  uint32_t fg = 0, bg = kWhite;  // MonoToColor: 0 bits -> fg (text), 1 bits -> bg (back)
  uint32_t key = kWhite;         // ColorToMono: pixels equal to key -> 1
  uint32_t operator()(uint32_t v) const {
    switch (mode) {
      case MonoToColor: return v ? bg : fg;
      // The match must be exact; near shades of the key turn black.
      case ColorToMono: return (v & kWhite) == key ? kWhite : 0;
      default: return v;
    }
  }
};

// Mono to colour uses the destination's text and background colours, whereas colour to mono
// compares with the source's background. Equal depths pass through. Both DCs need a surface.
Converter make_converter(DC* dst, DC* src) {
  Converter c;
  bool dm = dst->surface->bpp == 1, sm = src->surface->bpp == 1;
  if (sm && !dm) {
    c.mode = Converter::MonoToColor;
    c.fg = resolve_color(dst, dst->s.text);
    c.bg = resolve_color(dst, dst->s.bk);
  } else if (!sm && dm) {
    c.mode = Converter::ColorToMono;
    c.key = resolve_color(src, src->s.bk);
  }
  return c;
}

void rop_row(uint32_t* d, const uint32_t* s, int32_t n, unsigned idx, const BrushPaint& b, int32_t x0, int32_t y) {
  switch (idx) {
    // memmove, since source and destination may overlap in one row of the same surface. Other
    // operations need separate rows, which BitBlt arranges with its buffer.
    case 0xCC: std::memmove(d, s, size_t(n) * sizeof(uint32_t)); return;
    case 0x88:
      for (int32_t i = 0; i < n; ++i) d[i] &= s[i];
      return;
    case 0xEE:
      for (int32_t i = 0; i < n; ++i) d[i] |= s[i];
      return;
    case 0x66:
      for (int32_t i = 0; i < n; ++i) d[i] ^= s[i];
      return;
    case 0x33:
      // The mask clears the top byte that the complement would set.
      for (int32_t i = 0; i < n; ++i) d[i] = ~s[i] & kWhite;
      return;
    case 0x44:
      for (int32_t i = 0; i < n; ++i) d[i] = s[i] & ~d[i] & kWhite;
      return;
    case 0xBB:
      for (int32_t i = 0; i < n; ++i) d[i] = (~s[i] | d[i]) & kWhite;
      return;
    default: break;
  }
  if (b.solid || b.null) {
    uint32_t p = b.null ? 0 : b.color;
    for (int32_t i = 0; i < n; ++i) d[i] = rop3_apply(idx, p, s[i], d[i]);
  } else {
    // The brush is sampled at surface coordinates, so its pattern runs on unbroken across
    // neighbouring clip rectangles.
    for (int32_t i = 0; i < n; ++i) d[i] = rop3_apply(idx, b.at(x0 + i, y), s[i], d[i]);
  }
}

}  // namespace

// Copies a w x h image (dest format, row-major) onto the DC at surface (x, y).
static void put_image(DC* dst, int32_t x, int32_t y, int32_t w, int32_t h, const uint32_t* img, unsigned idx) {
  BrushPaint b = rop_uses_pattern(idx) ? realize_brush(dst, dst->s.brush) : BrushPaint();
  // An operation that needs a pattern draws nothing with a null brush.
  if (rop_uses_pattern(idx) && b.null) return;
  IRect d{x, y, x + w, y + h};
  for (const IRect& c : clip_rects(dst)) {
    IRect r = c.intersect(d);
    if (r.empty()) continue;
    for (int32_t yy = r.top; yy < r.bottom; ++yy)
      rop_row(dst->surface->row(yy) + r.left, img + size_t(yy - y) * size_t(w) + size_t(r.left - x), r.right - r.left,
              idx, b, r.left, yy);
  }
}

}  // namespace w16::gdi

using namespace w16;
using namespace w16::gdi;

extern "C" {

BOOL BitBlt(HDC hdest, int x, int y, int width, int height, HDC hsrc, int src_x, int src_y, DWORD rop) {
  DC* dst = dc_of(hdest);
  if (!dst || !dst->surface) return FALSE;
  // SRCCOPY, 0x00CC0020, gives 0xCC.
  unsigned idx = (rop >> 16) & 0xFF;
  if (!rop_uses_source(idx)) return PatBlt(hdest, x, y, width, height, rop);
  DC* src = dc_of(hsrc);
  if (!src || !src->surface) return FALSE;
  if (width <= 0 || height <= 0) return TRUE;
  int32_t dx = sx(dst, x), dy = sy(dst, y);
  int32_t s0x = sx(src, src_x), s0y = sy(src, src_y);
  Surface& ss = *src->surface;
  Surface& ds = *dst->surface;
  // The part of the destination whose source lies on the source surface.
  IRect want{dx, dy, dx + width, dy + height};
  // Moves the source surface's bounds into destination coordinates. With dx = 100, s0x = -5 and
  // width 20, the first five columns have no source, so drawing starts at 105 and those columns
  // stay as they were.
  want = want.intersect(IRect{0, 0, ss.width, ss.height}.offset(dx - s0x, dy - s0y));
  if (want.empty()) return TRUE;
  Converter conv = make_converter(dst, src);
  BrushPaint b = rop_uses_pattern(idx) ? realize_brush(dst, dst->s.brush) : BrushPaint();
  if (rop_uses_pattern(idx) && b.null) return TRUE;
  bool same = &ss == &ds;
  std::vector<uint32_t> buf;
  for (const IRect& c : clip_rects(dst)) {
    IRect r = c.intersect(want);
    if (r.empty()) continue;
    int32_t n = r.right - r.left;
    // Otherwise a move down by ten rows would overwrite source rows before they were read.
    bool up = same && dy > s0y;  // copy rows bottom-up when moving down on one surface
    for (int32_t i = 0; i < r.bottom - r.top; ++i) {
      int32_t yy = up ? r.bottom - 1 - i : r.top + i;
      const uint32_t* srow = ss.row(yy - dy + s0y) + (r.left - dx + s0x);
      // The buffer holds converted pixels. It also protects in-place operations from reading
      // pixels they have just changed; plain copies rely on memmove instead.
      if (conv.mode != Converter::Direct || (same && idx != 0xCC)) {
        buf.resize(size_t(n));
        for (int32_t k = 0; k < n; ++k) buf[size_t(k)] = conv(srow[k]);
        srow = buf.data();
      }
      rop_row(ds.row(yy) + r.left, srow, n, idx, b, r.left, yy);
    }
  }
  return TRUE;
}

BOOL StretchBlt(HDC hdest, int x, int y, int width, int height, HDC hsrc, int src_x, int src_y, int src_width,
                int src_height, DWORD rop) {
  DC* dst = dc_of(hdest);
  if (!dst || !dst->surface) return FALSE;
  unsigned idx = (rop >> 16) & 0xFF;
  if (!rop_uses_source(idx)) return PatBlt(hdest, x, y, width, height, rop);
  DC* src = dc_of(hsrc);
  if (!src || !src->surface) return FALSE;
  if (width == 0 || height == 0 || src_width == 0 || src_height == 0) return TRUE;
  if (width == src_width && height == src_height && width > 0 && height > 0)
    return BitBlt(hdest, x, y, width, height, hsrc, src_x, src_y, rop);
  // Mirrored when exactly one of the two extents is negative; two negatives cancel out.
  bool mirror_x = (width < 0) != (src_width < 0), mirror_y = (height < 0) != (src_height < 0);
  int32_t dw = std::abs(width), dh = std::abs(height), sw = std::abs(src_width), sh = std::abs(src_height);
  // A negative extent runs left from x inclusive: x = 10 with width -4 covers 7 to 10, so the left
  // edge is 10 - 4 + 1 = 7.
  int32_t dl = sx(dst, width < 0 ? x + width + 1 : x), dt = sy(dst, height < 0 ? y + height + 1 : y);
  int32_t sl = sx(src, src_width < 0 ? src_x + src_width + 1 : src_x);
  int32_t st = sy(src, src_height < 0 ? src_y + src_height + 1 : src_y);
  const Surface& ss = *src->surface;
  // The clamps below need at least one row and one column.
  if (ss.width == 0 || ss.height == 0) return TRUE;
  Converter conv = make_converter(dst, src);
  int mode = dst->s.stretch_mode;
  bool combine = mode != COLORONCOLOR;
  // Monochrome sense of "black" and "white" for the combining modes: BLACKONWHITE keeps
  // black (AND), WHITEONBLACK keeps white (OR).
  auto fetch = [&](int32_t cx, int32_t cy) {
    // Source positions outside the surface repeat its edge pixels, unlike BitBlt, which leaves
    // those destination pixels alone.
    cx = std::clamp(cx, 0, ss.width - 1);
    cy = std::clamp(cy, 0, ss.height - 1);
    return ss.row(cy)[cx];
  };
  // Only the part of the destination that the clip lets through is computed.
  IRect vis = IRect{dl, dt, dl + dw, dt + dh}.intersect(clip_bounds(dst));
  if (vis.empty()) return TRUE;
  int32_t vw = vis.right - vis.left, vh = vis.bottom - vis.top;
  std::vector<uint32_t> img(size_t(vw) * size_t(vh));
  // Source column range of each destination column (one column unless combining).
  std::vector<int32_t> col0(static_cast<size_t>(vw)), col1(static_cast<size_t>(vw));
  bool single_cols = true;
  for (int32_t v = 0; v < vw; ++v) {
    int32_t i = vis.left - dl + v;
    int32_t ii = mirror_x ? dw - 1 - i : i;
    // The products are 64-bit to avoid overflow. Shrinking 10 columns to 4, column 1 covers source
    // columns 2, 3 and 4.
    int32_t c0 = int32_t(int64_t(ii) * sw / dw), c1 = int32_t(int64_t(ii + 1) * sw / dw);
    // When enlarging, or when not combining, the source column under the pixel's centre is taken:
    // in the same example (1 * 2 + 1) * 10 / 8 = 3.
    if (!combine || c1 <= c0) c0 = int32_t((int64_t(ii) * 2 + 1) * sw / (2 * dw)), c1 = c0 + 1;
    col0[size_t(v)] = c0;
    col1[size_t(v)] = c1;
    if (c1 - c0 != 1) single_cols = false;
  }
  for (int32_t u = 0; u < vh; ++u) {
    int32_t j = vis.top - dt + u;
    int32_t jj = mirror_y ? dh - 1 - j : j;
    int32_t r0 = int32_t(int64_t(jj) * sh / dh), r1 = int32_t(int64_t(jj + 1) * sh / dh);
    if (!combine || r1 <= r0) r0 = int32_t((int64_t(jj) * 2 + 1) * sh / (2 * dh)), r1 = r0 + 1;
    uint32_t* out = &img[size_t(u) * size_t(vw)];
    // With one source pixel per destination pixel there is nothing to combine, so the inner loops
    // are skipped.
    if (single_cols && r1 - r0 == 1) {
      const uint32_t* srow = ss.row(std::clamp(st + r0, 0, ss.height - 1));
      for (int32_t i = 0; i < vw; ++i) out[i] = conv(srow[std::clamp(sl + col0[size_t(i)], 0, ss.width - 1)] & kWhite);
      continue;
    }
    for (int32_t i = 0; i < vw; ++i) {
      // The neutral starting value: 0 for OR, all ones for AND.
      uint32_t v = mode == WHITEONBLACK ? 0 : kWhite;
      for (int32_t r = r0; r < r1; ++r)
        for (int32_t c = col0[size_t(i)]; c < col1[size_t(i)]; ++c) {
          uint32_t p = fetch(sl + c, st + r);
          v = mode == WHITEONBLACK ? (v | p) : (v & p);
        }
      // Converted after combining, so the AND or OR works on source colours and not on the DC's
      // text and background colours.
      out[i] = conv(v & kWhite);
    }
  }
  put_image(dst, vis.left, vis.top, vw, vh, img.data(), idx);
  return TRUE;
}

}  // extern "C"
