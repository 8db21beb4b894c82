// Fills, lines and text through a clip region of several rectangles that runs
// past the surface's edges, in every ROP2 mode and the raster operations that
// are not a plain copy, against a per-pixel model of the same drawing.
#include <gtest/gtest.h>
#include <win16.h>

#include <functional>
#include <string>

#include "canvas.h"

using namespace gditest;

namespace {

constexpr int kW = 40, kH = 36;

// The clip: three rectangles, two of them past the surface's edges.
bool in_clip(int x, int y) {
  return (x < 12 && y >= 3 && y < 30) || (x >= 17 && x < 33 && y < 11) || (x >= 22 && y >= 15);
}
HRGN make_clip() { return region_of({{-9, 3, 12, 30}, {17, -20, 33, 11}, {22, 15, 90, 70}}); }

// Every pixel a different colour, so that each operation shows on every bit.
COLORREF start_colour(int x, int y) { return RGB(x * 6 + 3, y * 7 + 1, (x * 31 + y * 17) & 0xFF); }
void paint_start(Canvas& c) {
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) SetPixel(c.dc, x, y, start_colour(x, y));
}

// Bit b of the result of a raster operation is bit (p, s, d) of its index.
COLORREF rop3_model(unsigned index, COLORREF p, COLORREF d) {
  COLORREF r = 0;
  for (int b = 0; b < 24; ++b) {
    unsigned i = (((p >> b) & 1) << 2) | ((d >> b) & 1);
    r |= COLORREF((index >> i) & 1) << b;
  }
  return r;
}
// ROP2 mode m is code m - 1, whose bit (p, d) gives the result.
COLORREF rop2_model(int mode, COLORREF p, COLORREF d) {
  COLORREF r = 0;
  for (int b = 0; b < 24; ++b) {
    unsigned i = (((p >> b) & 1) << 1) | ((d >> b) & 1);
    r |= COLORREF(((mode - 1) >> i) & 1) << b;
  }
  return r;
}

// What a drawing does to one pixel: nothing (nullopt-like: covers false) or
// an operation with the pattern colour there.
struct Effect {
  bool covers;
  COLORREF p;
};

struct Case {
  std::string what;
  std::function<void(HDC)> draw;
  std::function<Effect(int, int)> effect;  // where and with which colour it draws
  std::function<COLORREF(COLORREF, COLORREF)> op;
};

bool inside(int x, int y, int l, int t, int r, int b) { return x >= l && x < r && y >= t && y < b; }

const COLORREF kPen = RGB(200, 40, 90), kFore = RGB(10, 220, 60), kBack = RGB(250, 130, 5);

std::vector<Case> cases() {
  std::vector<Case> out;
  // Rectangle fills with a solid brush, past every edge.
  auto solid_patblt = [&](const char* name, DWORD rop) {
    out.push_back({name,
                   [rop](HDC dc) {
                     HGDIOBJ old = SelectObject(dc, CreateSolidBrush(kPen));
                     PatBlt(dc, -4, 2, 60, 30, rop);
                     DeleteObject(SelectObject(dc, old));
                   },
                   [](int x, int y) { return Effect{inside(x, y, -4, 2, 56, 32), kPen}; },
                   [rop](COLORREF p, COLORREF d) { return rop3_model((rop >> 16) & 0xFF, p, d); }});
  };
  solid_patblt("PATCOPY", PATCOPY);
  solid_patblt("PATINVERT", PATINVERT);
  solid_patblt("DSTINVERT", DSTINVERT);
  solid_patblt("BLACKNESS", BLACKNESS);
  solid_patblt("WHITENESS", WHITENESS);
  solid_patblt("Pn", 0x000F0001);
  solid_patblt("DPa", 0x00A000C9);
  solid_patblt("DPo", 0x00FA0089);
  solid_patblt("PDna", 0x00500325);
  solid_patblt("D", 0x00AA0029);
  // A cross hatch (brush origin 0, 0): its row 3 and column 4 of every 8 are ink.
  auto hatch_ink = [](int x, int y) { return (y & 7) == 3 || (x & 7) == 4; };
  for (int mode : {OPAQUE, TRANSPARENT})
    for (DWORD rop : {DWORD(PATCOPY), DWORD(PATINVERT), DWORD(0x00A000C9)}) {
      out.push_back({std::string("hatch ") + (mode == OPAQUE ? "opaque " : "transparent ") + std::to_string(rop >> 16),
                     [mode, rop](HDC dc) {
                       SetBkMode(dc, mode);
                       SetBkColor(dc, kBack);
                       HGDIOBJ old = SelectObject(dc, CreateHatchBrush(HS_CROSS, kFore));
                       PatBlt(dc, 3, -6, 50, 36, rop);
                       DeleteObject(SelectObject(dc, old));
                     },
                     [mode, hatch_ink](int x, int y) {
                       bool ink = hatch_ink(x, y);
                       return Effect{inside(x, y, 3, -6, 53, 30) && (ink || mode == OPAQUE), ink ? kFore : kBack};
                     },
                     [rop](COLORREF p, COLORREF d) { return rop3_model((rop >> 16) & 0xFF, p, d); }});
    }
  out.push_back({"FillRect",
                 [](HDC dc) {
                   HBRUSH b = CreateSolidBrush(kFore);
                   RECT r{-5, -5, 30, 50};
                   FillRect(dc, &r, b);
                   DeleteObject(b);
                 },
                 [](int x, int y) { return Effect{inside(x, y, -5, -5, 30, 50), kFore}; },
                 [](COLORREF p, COLORREF) { return p; }});
  out.push_back({"InvertRect",
                 [](HDC dc) {
                   RECT r{5, 1, 45, 35};
                   InvertRect(dc, &r);
                 },
                 [](int x, int y) { return Effect{inside(x, y, 5, 1, 45, 35), 0}; },
                 [](COLORREF, COLORREF d) { return ~d & 0xFFFFFF; }});
  // Horizontal and vertical pen lines in every mode, along and past the edges.
  for (int mode = R2_BLACK; mode <= R2_WHITE; ++mode) {
    auto op = [mode](COLORREF p, COLORREF d) { return rop2_model(mode, p, d); };
    out.push_back({"lines R2 " + std::to_string(mode),
                   [mode](HDC dc) {
                     SetROP2(dc, mode);
                     HGDIOBJ old = SelectObject(dc, CreatePen(PS_SOLID, 1, kPen));
                     const int segs[][4] = {{-10, 0, 20, 0},  {39, 40, 39, -2}, {38, 5, -3, 5},
                                            {0, 7, 0, 50}, {2, 20, 37, 20}, {25, 21, 25, 33}};
                     for (const auto& s : segs) {
                       MoveTo(dc, s[0], s[1]);
                       LineTo(dc, s[2], s[3]);
                     }
                     DeleteObject(SelectObject(dc, old));
                   },
                   [](int x, int y) {
                     // No two segments share a pixel: each is drawn once.
                     bool on = (y == 0 && x < 20) || x == 39 || (y == 5 && x <= 38) || (x == 0 && y >= 7) ||
                               (y == 20 && x >= 2 && x < 37) || (x == 25 && y >= 21 && y < 33);
                     return Effect{on, kPen};
                   },
                   op});
  }
  return out;
}

}  // namespace

TEST(Clipping, FillsAndLinesThroughSeveralRectanglesMatchThePixelModel) {
  for (const Case& k : cases()) {
    SCOPED_TRACE(k.what);
    Canvas c(kW, kH);
    paint_start(c);
    HRGN clip = make_clip();
    SelectClipRgn(c.dc, clip);
    DeleteObject(clip);
    k.draw(c.dc);
    SelectClipRgn(c.dc, 0);
    int differ = 0, changed = 0;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        const COLORREF d = start_colour(x, y);
        const Effect e = k.effect(x, y);
        const COLORREF want = (e.covers && in_clip(x, y)) ? k.op(e.p, d) : d;
        const COLORREF got = c.at(x, y);
        if (got != want && ++differ <= 3) ADD_FAILURE() << "pixel " << x << "," << y << ": " << std::hex << got << " not " << want;
        changed += got != d;
      }
    EXPECT_EQ(differ, 0);
    if (k.what != "D" && k.what != "lines R2 11") {  // R2_NOP and D change nothing
      EXPECT_GT(changed, 0);
    }
  }
}

// Text clipped by the same region lands on the pixels it has when drawn whole.
TEST(Clipping, TextThroughSeveralRectanglesDrawsItsUnclippedPixels) {
  struct TextCase {
    const char* what;
    int height, weight, mode;
    bool underline;
    std::function<void(HDC)> draw;
  };
  const TextCase cases[] = {
      {"TextOut", -11, FW_NORMAL, TRANSPARENT, false, [](HDC dc) { TextOut(dc, -6, 4, "Wide glyphs", 11); }},
      {"opaque, past the edges", -16, FW_BOLD, OPAQUE, true, [](HDC dc) { TextOut(dc, -9, -5, "Mgj@Q", 5); }},
      {"large", 60, FW_NORMAL, OPAQUE, false, [](HDC dc) { TextOut(dc, -3, -8, "gW", 2); }},
      {"rows of several words", -150, FW_NORMAL, TRANSPARENT, false, [](HDC dc) { TextOut(dc, -40, -60, "W", 1); }},
      {"huge, rasterised in part", -900, FW_BOLD, TRANSPARENT, true, [](HDC dc) { TextOut(dc, -300, -180, "&Bg", 3); }},
      {"ExtTextOut clipped",
       -13, FW_NORMAL, OPAQUE, true,
       [](HDC dc) {
         RECT r{4, 2, 34, 30};
         ExtTextOut(dc, 0, 8, ETO_CLIPPED | ETO_OPAQUE, &r, "Hello there", 11, nullptr);
       }},
      {"DrawText", -12, FW_NORMAL, OPAQUE, false,
       [](HDC dc) {
         RECT r{-4, 1, 44, 40};
         DrawText(dc, "&File and\nmore lines\nof text", -1, &r, DT_CENTER);
       }},
  };
  for (const TextCase& k : cases) {
    SCOPED_TRACE(k.what);
    Canvas whole(kW, kH), clipped(kW, kH);
    for (Canvas* c : {&whole, &clipped}) {
      paint_start(*c);
      SelectObject(c->dc, CreateFont(k.height, 0, 0, 0, k.weight, 0, k.underline, 0, 0, 0, 0, 0, 0, "Arial"));
      SetBkMode(c->dc, k.mode);
      SetTextColor(c->dc, kPen);
      SetBkColor(c->dc, kBack);
    }
    HRGN clip = make_clip();
    SelectClipRgn(clipped.dc, clip);
    DeleteObject(clip);
    k.draw(whole.dc);
    k.draw(clipped.dc);
    SelectClipRgn(clipped.dc, 0);
    int differ = 0, inked = 0;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        const COLORREF want = in_clip(x, y) ? whole.at(x, y) : start_colour(x, y);
        inked += want == kPen;
        differ += clipped.at(x, y) != want;
      }
    EXPECT_EQ(differ, 0);
    EXPECT_GT(inked, 0);
    DeleteObject(SelectObject(whole.dc, GetStockObject(SYSTEM_FONT)));
    DeleteObject(SelectObject(clipped.dc, GetStockObject(SYSTEM_FONT)));
  }
}
