// BitBlt, StretchBlt and PatBlt: raster operations and colour conversion.
#include <gtest/gtest.h>

#include "canvas.h"

using namespace gditest;

namespace {

// A memory DC holding a monochrome bitmap made from rows of '#' (0 bits) and '.' (1 bits).
struct Mono {
  HDC dc;
  HBITMAP bm, old;
  Mono(const std::vector<std::string>& rows) {
    int w = int(rows[0].size()), h = int(rows.size());
    int stride = ((w + 15) / 16) * 2;
    std::vector<BYTE> bits(size_t(stride * h), 0);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (rows[size_t(y)][size_t(x)] == '.') bits[size_t(y * stride + x / 8)] |= BYTE(0x80 >> (x % 8));
    bm = CreateBitmap(w, h, 1, 1, bits.data());
    dc = CreateCompatibleDC(0);
    old = SelectObject(dc, bm);
  }
  ~Mono() {
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(bm);
  }
};

}  // namespace

TEST(Blt, RasterOperationSamples) {
  const COLORREF P = 0x00C3A50F, S = 0x0055AA33, D = 0x00F00FCC, M = 0x00FFFFFF;
  struct Op {
    const char* name;
    DWORD rop;
    COLORREF want;
  } ops[] = {
      {"SRCCOPY", SRCCOPY, S},
      {"SRCPAINT", SRCPAINT, S | D},
      {"SRCAND", SRCAND, S & D},
      {"SRCINVERT", SRCINVERT, S ^ D},
      {"SRCERASE", SRCERASE, S & ~D & M},
      {"NOTSRCCOPY", NOTSRCCOPY, ~S & M},
      {"NOTSRCERASE", NOTSRCERASE, ~(S | D) & M},
      {"MERGECOPY", MERGECOPY, P & S},
      {"MERGEPAINT", MERGEPAINT, (~S | D) & M},
      {"PATCOPY", PATCOPY, P},
      {"PATPAINT", PATPAINT, (P | ~S | D) & M},
      {"PATINVERT", PATINVERT, P ^ D},
      {"DSTINVERT", DSTINVERT, ~D & M},
      {"BLACKNESS", BLACKNESS, 0},
      {"WHITENESS", WHITENESS, M},
      // General ternary codes: S ? P : D, and P ^ (S | D).
      {"DSPDxax", 0x00E20746, (S & P) | (~S & D & M)},
      {"PSDox", 0x001E01A8, P ^ (S | D)},
  };
  Canvas src(4, 4, S), dst(4, 4, D);
  Use brush(dst.dc, CreateSolidBrush(P));
  for (const Op& op : ops) {
    dst.clear(D);
    EXPECT_TRUE(BitBlt(dst.dc, 1, 1, 2, 2, src.dc, 0, 0, op.rop));
    EXPECT_EQ(dst.at(1, 1), op.want) << op.name;
    EXPECT_EQ(dst.at(0, 0), D) << op.name;
    EXPECT_EQ(dst.at(3, 3), D) << op.name;
    // The same through StretchBlt at another size.
    dst.clear(D);
    EXPECT_TRUE(StretchBlt(dst.dc, 0, 0, 4, 4, src.dc, 0, 0, 2, 2, op.rop));
    EXPECT_EQ(dst.at(3, 3), op.want) << "stretch " << op.name;
  }
  // Operations without a source need no source DC.
  dst.clear(D);
  EXPECT_TRUE(PatBlt(dst.dc, 0, 0, 2, 2, PATINVERT));
  EXPECT_EQ(dst.at(0, 0), P ^ D);
  EXPECT_TRUE(BitBlt(dst.dc, 0, 0, 2, 2, 0, 0, 0, DSTINVERT));
  EXPECT_EQ(dst.at(0, 0), ~(P ^ D) & M);
  EXPECT_FALSE(BitBlt(dst.dc, 0, 0, 2, 2, 0, 0, 0, SRCCOPY));
}

TEST(Blt, PatternBrushesTileFromTheBrushOrigin) {
  Mono pat({"#.#.#.#.", ".#.#.#.#", "#.#.#.#.", ".#.#.#.#", "#.#.#.#.", ".#.#.#.#", "#.#.#.#.", ".#.#.#.#"});
  HBRUSH b = CreatePatternBrush(pat.bm);
  Canvas c(16, 4);
  SetTextColor(c.dc, kRed);
  SetBkColor(c.dc, kBlue);
  RECT r{0, 0, 16, 4};
  FillRect(c.dc, &r, b);
  // Monochrome patterns take the text colour for 0 bits and the back colour for 1 bits.
  EXPECT_EQ(c.at(0, 0), kRed);
  EXPECT_EQ(c.at(1, 0), kBlue);
  EXPECT_EQ(c.at(9, 1), kRed);
  DeleteObject(b);
}

TEST(Blt, MonochromeAndColourConversion) {
  Mono m({"#..#", ".##."});
  Canvas c(4, 2, kGrey);
  SetTextColor(c.dc, kRed);
  SetBkColor(c.dc, kGreen);
  BitBlt(c.dc, 0, 0, 4, 2, m.dc, 0, 0, SRCCOPY);
  EXPECT_EQ(c.at(0, 0), kRed);  // 0 bits take the destination's text colour
  EXPECT_EQ(c.at(1, 0), kGreen);  // 1 bits its back colour
  EXPECT_EQ(c.at(1, 1), kRed);
  // Colour to monochrome: the source's back colour becomes 1 (white), all else 0.
  Canvas col(3, 1, kBlue);
  SetPixel(col.dc, 1, 0, kGreen);
  SetPixel(col.dc, 2, 0, kWhite);
  SetBkColor(col.dc, kGreen);
  Mono out({"###"});
  BitBlt(out.dc, 0, 0, 3, 1, col.dc, 0, 0, SRCCOPY);
  EXPECT_EQ(GetPixel(out.dc, 0, 0), kBlack);
  EXPECT_EQ(GetPixel(out.dc, 1, 0), kWhite);
  EXPECT_EQ(GetPixel(out.dc, 2, 0), kBlack);
  // The classic transparent blit: mask with SRCAND... then the image with SRCINVERT.
  Mono mask({"#.", ".#"});
  Canvas dst(2, 2, kBlue);
  SetTextColor(dst.dc, kBlack);
  SetBkColor(dst.dc, kWhite);
  BitBlt(dst.dc, 0, 0, 2, 2, mask.dc, 0, 0, SRCAND);
  EXPECT_EQ(dst.at(0, 0), kBlack);
  EXPECT_EQ(dst.at(1, 0), kBlue);
}

TEST(Blt, OverlappingCopiesOnOneSurface) {
  Canvas c(10, 10);
  for (int i = 0; i < 10; ++i) SetPixel(c.dc, i, i, RGB(i, i * 10, 100));
  BitBlt(c.dc, 2, 3, 6, 6, c.dc, 0, 0, SRCCOPY);  // down and right
  for (int i = 0; i < 6; ++i) EXPECT_EQ(c.at(i + 2, i + 3), RGB(i, i * 10, 100)) << i;
  Canvas d(10, 10);
  for (int i = 0; i < 10; ++i) SetPixel(d.dc, i, i, RGB(i, i * 10, 100));
  BitBlt(d.dc, 0, 0, 6, 6, d.dc, 3, 3, SRCCOPY);  // up and left
  for (int i = 0; i < 6; ++i) EXPECT_EQ(d.at(i, i), RGB(i + 3, (i + 3) * 10, 100)) << i;
}

TEST(Blt, ClippedToTheDestinationAndTheSourceBitmap) {
  Canvas src(4, 4, kRed), dst(10, 10);
  IntersectClipRect(dst.dc, 0, 0, 5, 10);
  BitBlt(dst.dc, 3, 3, 6, 6, src.dc, 0, 0, SRCCOPY);
  SelectClipRgn(dst.dc, 0);
  EXPECT_EQ(dst.ink(), (RECT{3, 3, 5, 7}));
}

TEST(Blt, StretchModesWhenShrinking) {
  // Pairs of one black and one white pixel shrink to one pixel.
  Mono m({"#.#.#.#."});
  struct Case {
    int mode;
    COLORREF want;
  } cases[] = {{BLACKONWHITE, kBlack}, {WHITEONBLACK, kWhite}};
  for (const Case& k : cases) {
    Mono out({"...."});
    SetStretchBltMode(out.dc, k.mode);
    StretchBlt(out.dc, 0, 0, 4, 1, m.dc, 0, 0, 8, 1, SRCCOPY);
    for (int x = 0; x < 4; ++x) EXPECT_EQ(GetPixel(out.dc, x, 0), k.want) << k.mode;
  }
  Mono out({"...."});
  EXPECT_EQ(SetStretchBltMode(out.dc, COLORONCOLOR), BLACKONWHITE);
  StretchBlt(out.dc, 0, 0, 4, 1, m.dc, 0, 0, 8, 1, SRCCOPY);
  COLORREF first = GetPixel(out.dc, 0, 0);
  for (int x = 1; x < 4; ++x) EXPECT_EQ(GetPixel(out.dc, x, 0), first);  // one of each pair, always the same one
  // Enlarging repeats pixels; a negative width mirrors.
  Canvas src(2, 1);
  SetPixel(src.dc, 0, 0, kRed);
  SetPixel(src.dc, 1, 0, kBlue);
  Canvas big(4, 2);
  StretchBlt(big.dc, 0, 0, 4, 2, src.dc, 0, 0, 2, 1, SRCCOPY);
  EXPECT_EQ(big.at(1, 1), kRed);
  EXPECT_EQ(big.at(2, 0), kBlue);
  StretchBlt(big.dc, 3, 0, -4, 2, src.dc, 0, 0, 2, 1, SRCCOPY);
  EXPECT_EQ(big.at(0, 0), kBlue);
  EXPECT_EQ(big.at(3, 1), kRed);
}
