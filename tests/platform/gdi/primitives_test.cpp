// Pixel rules of the drawing primitives on memory DCs.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>

#include "canvas.h"

using namespace gditest;
using Rows = std::vector<std::string>;

TEST(Lines, LineToAndPolylineLeaveTheirLastPointUndrawn) {
  Canvas c(8, 6);
  MoveTo(c.dc, 1, 1);
  LineTo(c.dc, 5, 1);
  // The current position still moves to the undrawn end point, so a following LineTo starts there
  // and fills it in. MAKELONG puts x in the low word and y in the high word.
  EXPECT_EQ(GetCurrentPosition(c.dc), DWORD(MAKELONG(5, 1)));
  POINT pts[] = {{1, 3}, {6, 3}, {6, 5}};
  Polyline(c.dc, pts, 3);
  // The joint (6, 3) is drawn because it is the first point of the second segment; only the final
  // point (6, 5) stays blank.
  EXPECT_EQ(c.rows(0, 0, 8, 6), (Rows{"........",
                                      ".####...",
                                      "........",
                                      ".######.",
                                      "......#.",
                                      "........"}));
  // Diagonals reach, but do not draw, their end point in every direction.
  for (auto [dx, dy] : {std::pair{4, 4}, {-4, 4}, {4, -4}, {-4, -4}, {4, 1}, {-1, -4}}) {
    Canvas d(12, 12);
    MoveTo(d.dc, 6, 6);
    LineTo(d.dc, 6 + dx, 6 + dy);
    // A one-pixel line takes one pixel per step along its longer axis, with the start counted and
    // the end not: (4, 1) gives 4 pixels and (-1, -4) also gives 4.
    EXPECT_EQ(d.count(kBlack), std::max(std::abs(dx), std::abs(dy))) << dx << "," << dy;
    EXPECT_EQ(d.at(6, 6), kBlack);
    EXPECT_EQ(d.at(6 + dx, 6 + dy), kWhite);
  }
}

// The two lines differ only in background mode. The opaque one paints its gaps with the background
// colour, the transparent one leaves the canvas showing through.
TEST(Lines, StyledPensLeaveGapsInTheBackgroundColourWhenOpaque) {
  Canvas c(40, 3, kGrey);
  Use pen(c.dc, CreatePen(PS_DOT, 1, kBlack));
  SetBkColor(c.dc, kWhite);
  MoveTo(c.dc, 0, 0);
  LineTo(c.dc, 40, 0);
  SetBkMode(c.dc, TRANSPARENT);
  MoveTo(c.dc, 0, 2);
  LineTo(c.dc, 40, 2);
  // The colour passed to rows() prints as a dot, black as # and other colours as o. PS_DOT thus
  // runs three pixels on and three off, with white gaps in row 0 and untouched grey in row 2.
  EXPECT_EQ(c.rows(0, 0, 12, 3, kGrey), (Rows{"###ooo###ooo", "............", "###...###..."}));
}

TEST(Lines, WidePensAreRoundAndCentredOnTheLine) {
  Canvas c(40, 20);
  Use pen(c.dc, CreatePen(PS_SOLID, 5, kBlack));
  MoveTo(c.dc, 10, 10);
  LineTo(c.dc, 30, 10);
  // Width 5 reaches two pixels to each side of the centre: rows 8 to 12, and columns 10 - 2 = 8 to
  // 30 + 2 = 32, with right and bottom exclusive. Unlike a one-pixel line, a wide one covers its
  // end point too, with a round cap.
  RECT ink = c.ink();
  EXPECT_EQ(ink.top, 8);
  EXPECT_EQ(ink.bottom, 13);
  EXPECT_EQ(ink.left, 8);
  EXPECT_EQ(ink.right, 33);
  // Round ends: the corners of the band's bounding box stay clear.
  EXPECT_EQ(c.at(8, 8), kWhite);
  EXPECT_EQ(c.at(32, 12), kWhite);
  EXPECT_EQ(c.at(20, 8), kBlack);
  // Width 0 and 1 are one pixel.
  for (int w : {0, 1}) {
    Canvas d(10, 5);
    Use p(d.dc, CreatePen(PS_SOLID, w, kBlack));
    MoveTo(d.dc, 0, 2);
    LineTo(d.dc, 10, 2);
    // Columns 0 to 9 are drawn; the end point at x = 10 is left out and lies off the canvas
    // anyway.
    EXPECT_EQ(d.count(kBlack), 10);
  }
}

// Counts black pixels on a scan through the middle of each shape. A line is crossed once and an
// outline twice, so the total must be crossings times the width. The default white brush on a
// white canvas keeps the fill out of the count.
TEST(Lines, APenOfWidthWIsWPixelsAcross) {
  struct Stroke {
    const char* what;
    int style;
    void (*draw)(HDC);
    bool across_rows;  // count along row 30 (else along column 30)
    int crossings;     // strokes the count passes through
  } strokes[] = {
      {"horizontal", PS_SOLID, [](HDC dc) { MoveTo(dc, 10, 30); LineTo(dc, 50, 30); }, false, 1},
      {"vertical", PS_SOLID, [](HDC dc) { MoveTo(dc, 30, 10); LineTo(dc, 30, 50); }, true, 1},
      {"rectangle rows", PS_SOLID, [](HDC dc) { Rectangle(dc, 10, 10, 50, 50); }, true, 2},
      {"rectangle columns", PS_SOLID, [](HDC dc) { Rectangle(dc, 10, 10, 50, 50); }, false, 2},
      {"inside frame rows", PS_INSIDEFRAME, [](HDC dc) { Rectangle(dc, 10, 10, 50, 50); }, true, 2},
      {"inside frame columns", PS_INSIDEFRAME, [](HDC dc) { Rectangle(dc, 10, 10, 50, 50); }, false, 2},
      {"ellipse rows", PS_SOLID, [](HDC dc) { Ellipse(dc, 10, 10, 50, 50); }, true, 2},
      {"ellipse columns", PS_SOLID, [](HDC dc) { Ellipse(dc, 10, 10, 50, 50); }, false, 2},
      {"inside frame ellipse", PS_INSIDEFRAME, [](HDC dc) { Ellipse(dc, 10, 10, 50, 50); }, true, 2},
  };
  // Even widths have no centre pixel, so they catch strokes that come out one pixel too thick or
  // too thin. At width 6 the two sides of the 40-pixel box are still far apart and cannot merge.
  for (int w = 1; w <= 6; ++w) {
    for (const Stroke& k : strokes) {
      Canvas c(60, 60);
      Use pen(c.dc, CreatePen(k.style, w, kBlack));
      k.draw(c.dc);
      int n = 0;
      // The comparison with kBlack applies to the whole conditional, so each step adds 0 or 1.
      for (int i = 0; i < 60; ++i) n += (k.across_rows ? c.at(i, 30) : c.at(30, i)) == kBlack;
      EXPECT_EQ(n, k.crossings * w) << k.what << " width " << w;
      // An inside-frame pen must keep the same outer box at each width; a centred pen would grow
      // past it.
      if (k.style == PS_INSIDEFRAME) {
        EXPECT_EQ(c.ink(), (RECT{10, 10, 50, 50})) << k.what << " width " << w;
      }
    }
    // A 45-degree stroke crosses a row over about w times the square root of 2.
    Canvas d(60, 60);
    Use pen(d.dc, CreatePen(PS_SOLID, w, kBlack));
    MoveTo(d.dc, 10, 10);
    LineTo(d.dc, 50, 50);
    int n = 0;
    for (int x = 0; x < 60; ++x) n += d.at(x, 30) == kBlack;
    // Width 6 expects about 8.49, so only 8 or 9 pixels pass. The margin allows for rounding to
    // whole pixels.
    EXPECT_LT(std::abs(n - w * 1.41421356), 1.0) << "diagonal width " << w;
  }
}

// Right and bottom are exclusive: the box (1, 1)-(6, 5) has its outline on columns 1 and 5 and on
// rows 1 and 4. The grey canvas tells the white fill apart from pixels that were never touched.
TEST(Figures, RectangleOutlinesInsideAndFillsTheInterior) {
  Canvas c(8, 6, kGrey);
  Use brush(c.dc, CreateSolidBrush(kWhite));
  Rectangle(c.dc, 1, 1, 6, 5);
  // White is passed as the background here, so dots mark the filled interior and o marks untouched
  // grey.
  EXPECT_EQ(c.rows(0, 0, 8, 6, kWhite), (Rows{"oooooooo",
                                              "o#####oo",
                                              "o#...#oo",
                                              "o#...#oo",
                                              "o#####oo",
                                              "oooooooo"}));
  // Without a pen the fill is one pixel smaller in width and height.
  c.clear(kGrey);
  SelectObject(c.dc, GetStockObject(NULL_PEN));
  Rectangle(c.dc, 1, 1, 6, 5);
  // The fill covers columns 1 to 4 and rows 1 to 3, which as an exclusive box is (1, 1)-(5, 4).
  EXPECT_EQ(c.ink(kGrey), (RECT{1, 1, 5, 4}));
  SelectObject(c.dc, GetStockObject(BLACK_PEN));
}

TEST(Figures, InsideFramePensStayInsideTheBox) {
  Canvas c(30, 30, kGrey);
  Use pen(c.dc, CreatePen(PS_INSIDEFRAME, 4, kBlack));
  Use brush(c.dc, CreateSolidBrush(kWhite));
  Rectangle(c.dc, 5, 5, 25, 25);
  EXPECT_EQ(c.ink(kGrey), (RECT{5, 5, 25, 25}));
  EXPECT_EQ(c.at(5, 5), kBlack);
  // The four-pixel frame takes columns 5 to 8, so column 9 is the first one with the brush colour.
  EXPECT_EQ(c.at(8, 15), kBlack);
  EXPECT_EQ(c.at(9, 15), kWhite);
  EXPECT_EQ(c.at(24, 24), kBlack);
  c.clear(kGrey);
  Ellipse(c.dc, 5, 5, 25, 25);
  EXPECT_EQ(c.ink(kGrey), (RECT{5, 5, 25, 25}));
  // A centred wide pen reaches outside the box.
  Use wide(c.dc, CreatePen(PS_SOLID, 4, kBlack));
  c.clear(kGrey);
  Rectangle(c.dc, 5, 5, 25, 25);
  RECT ink = c.ink(kGrey);
  EXPECT_LT(ink.left, 5);
  EXPECT_GT(ink.right, 25);
}

// On a grey canvas both the black outline and the white fill count as ink, so the ink box gives
// the full extent of each figure. The 13 x 13 circle covers odd sizes, which have a centre pixel;
// the 12 x 8 boxes cover even ones.
TEST(Figures, EllipsesAndRoundRectsTouchEveryEdgeOfTheExclusiveBox) {
  struct Case {
    const char* what;
    std::function<void(HDC)> draw;
  } cases[] = {
      {"ellipse", [](HDC dc) { Ellipse(dc, 2, 3, 14, 11); }},
      {"circle", [](HDC dc) { Ellipse(dc, 2, 3, 15, 16); }},
      {"roundrect", [](HDC dc) { RoundRect(dc, 2, 3, 14, 11, 6, 6); }},
      {"chord", [](HDC dc) { Chord(dc, 2, 3, 14, 11, 14, 7, 2, 7); }},
  };
  for (const Case& k : cases) {
    Canvas c(20, 20, kGrey);
    k.draw(c.dc);
    RECT ink = c.ink(kGrey);
    EXPECT_EQ(ink.left, 2) << k.what;
    EXPECT_EQ(ink.top, 3) << k.what;
    if (std::string(k.what) == "circle") {
      EXPECT_EQ(ink.right, 15);
      EXPECT_EQ(ink.bottom, 16);
    } else if (std::string(k.what) == "chord") {
      EXPECT_EQ(ink.right, 14) << k.what;
      // Arcs run counter-clockwise, so from (14, 7) to (2, 7) the chord goes over the top of the
      // box. Its closing line near row 7 is the lowest ink.
      EXPECT_LE(ink.bottom, 8) << k.what;  // the upper half only
    } else {
      EXPECT_EQ(ink.right, 14) << k.what;
      EXPECT_EQ(ink.bottom, 11) << k.what;
    }
  }
  // Mirror symmetry and a filled interior.
  Canvas c(20, 20, kGrey);
  Ellipse(c.dc, 2, 3, 14, 11);
  for (int y = 3; y < 11; ++y)
    for (int x = 2; x < 14; ++x) {
      // Mirrored columns add up to 2 + 13 = 15 and mirrored rows to 3 + 10 = 13, the sums of the
      // first and last pixel inside the box.
      EXPECT_EQ(c.at(x, y), c.at(15 - x, y)) << x << "," << y;
      EXPECT_EQ(c.at(x, y), c.at(x, 13 - y)) << x << "," << y;
    }
  EXPECT_EQ(c.at(8, 7), kWhite);
  EXPECT_EQ(c.at(2, 3), kGrey);
  Canvas r(20, 20, kGrey);
  RoundRect(r.dc, 2, 3, 14, 11, 6, 6);
  EXPECT_EQ(r.at(2, 3), kGrey);   // the corner is cut
  EXPECT_EQ(r.at(8, 3), kBlack);  // the straight edge
}

TEST(Figures, PieFillsOnlyItsSector) {
  Canvas c(40, 40, kGrey);
  Use brush(c.dc, CreateSolidBrush(kRed));
  // From 0 degrees counter-clockwise to 90: the upper right quarter.
  Pie(c.dc, 0, 0, 40, 40, 40, 20, 20, 0);
  // The sector is bounded by the rays from the centre (20, 20) towards (40, 20) and (20, 0). The
  // four probes lie 8 pixels diagonally from the centre, one in each quarter.
  EXPECT_EQ(c.at(28, 12), kRed);
  EXPECT_EQ(c.at(12, 12), kGrey);
  EXPECT_EQ(c.at(28, 28), kGrey);
  EXPECT_EQ(c.at(12, 28), kGrey);
  RECT ink = c.ink(kGrey);
  // One pixel of slack leaves room for the outline along the two straight edges.
  EXPECT_GE(ink.left, 19);
  EXPECT_LE(ink.bottom, 21);
}

TEST(Figures, PolygonFillModes) {
  // Two overlapping squares of the same winding: the overlap is a hole with
  // ALTERNATE and filled with WINDING.
  POINT pts[] = {{2, 2}, {12, 2}, {12, 12}, {2, 12}, {7, 7}, {17, 7}, {17, 17}, {7, 17}};
  int counts[] = {4, 4};
  for (int mode : {ALTERNATE, WINDING}) {
    Canvas c(20, 20, kGrey);
    // Without a pen, only the fill rule decides which pixels turn black.
    SelectObject(c.dc, GetStockObject(NULL_PEN));
    SelectObject(c.dc, GetStockObject(BLACK_BRUSH));
    SetPolyFillMode(c.dc, mode);
    PolyPolygon(c.dc, pts, counts, 2);
    EXPECT_EQ(c.at(4, 4), kBlack);
    EXPECT_EQ(c.at(15, 15), kBlack);
    // (9, 9) lies in both squares. Two edges are crossed on the way out, an even number, so
    // ALTERNATE leaves it empty; the winding number is 2, not zero, so WINDING fills it.
    EXPECT_EQ(c.at(9, 9), mode == WINDING ? kBlack : kGrey);
    // The fill stops before the right and bottom edges at 17, so the exclusive ink box equals the
    // coordinates.
    EXPECT_EQ(c.ink(kGrey), (RECT{2, 2, 17, 17}));
    SelectObject(c.dc, GetStockObject(BLACK_PEN));
  }
  // With a pen the outline covers the vertices.
  Canvas c(20, 20, kGrey);
  POINT tri[] = {{2, 2}, {12, 2}, {2, 12}};
  Polygon(c.dc, tri, 3);
  // Polygon closes the figure back to its first point, so no vertex is left undrawn as the end of
  // a Polyline would be.
  EXPECT_EQ(c.at(12, 2), kBlack);
  EXPECT_EQ(c.at(2, 12), kBlack);
  EXPECT_EQ(c.at(4, 4), kWhite);
}

TEST(Rects, FillFrameAndInvertAreExclusive) {
  Canvas c(8, 6);
  RECT r{1, 1, 6, 5};
  FrameRect(c.dc, &r, (HBRUSH)GetStockObject(BLACK_BRUSH));
  RECT in{2, 2, 4, 4};
  FillRect(c.dc, &in, (HBRUSH)GetStockObject(GRAY_BRUSH));
  // Covers columns 4 to 7 of rows 0 and 1. In row 1 it turns the black frame pixels at columns 4
  // and 5 white and the white ones at 6 and 7 black.
  RECT inv{4, 0, 8, 2};
  InvertRect(c.dc, &inv);
  EXPECT_EQ(c.rows(0, 0, 8, 6), (Rows{"....####",
                                      ".###..##",
                                      ".#oo.#..",
                                      ".#oo.#..",
                                      ".#####..",
                                      "........"}));
  // An empty or inverted rectangle draws nothing.
  Canvas d(8, 8);
  RECT bad{6, 2, 2, 6};
  FillRect(d.dc, &bad, (HBRUSH)GetStockObject(BLACK_BRUSH));
  EXPECT_EQ(d.count(kBlack), 0);
}

TEST(Rects, FocusRectIsDottedAndDrawingItTwiceRestores) {
  Canvas c(12, 8, kGrey);
  // Varied colours under the frame show that the second drawing brings back the exact values and
  // not just one uniform colour. The components stay in range, since i * 20 is at most 220.
  for (int i = 0; i < 12; ++i) SetPixel(c.dc, i, i % 8, RGB(i * 20, 255 - i * 20, 77));
  std::vector<COLORREF> before;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 12; ++x) before.push_back(c.at(x, y));
  RECT r{1, 1, 11, 7};
  DrawFocusRect(c.dc, &r);
  int changed = 0;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 12; ++x) changed += c.at(x, y) != before[size_t(y * 12 + x)];
  // The rectangle is 10 x 6, so its frame has 2 * 10 + 2 * 4 = 28 pixels.
  EXPECT_EQ(changed, 14);  // every other pixel of the 28-pixel frame
  // The saved pixels are indexed by y * 12 + x, so 13 is (1, 1) and 14 is (2, 1).
  EXPECT_NE(c.at(1, 1), before[13]);
  EXPECT_EQ(c.at(2, 1), before[14]);
  DrawFocusRect(c.dc, &r);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 12; ++x) EXPECT_EQ(c.at(x, y), before[size_t(y * 12 + x)]) << x << "," << y;
}

TEST(Rop2, AllSixteenModes) {
  // The top bytes 0xF0 and 0x5A already contain all four pairings of a pen bit with a destination
  // bit, so each of the sixteen modes gives a different result and mixed-up modes cannot pass. M
  // removes the top byte that ~ sets.
  const COLORREF P = 0x00F0CC0A, D = 0x005A3C99, M = 0x00FFFFFF;
  struct Mode {
    int mode;
    COLORREF want;
  } modes[] = {
      {R2_BLACK, 0},
      {R2_NOTMERGEPEN, ~(P | D) & M},
      {R2_MASKNOTPEN, ~P & D & M},
      {R2_NOTCOPYPEN, ~P & M},
      {R2_MASKPENNOT, P & ~D & M},
      {R2_NOT, ~D & M},
      {R2_XORPEN, P ^ D},
      {R2_NOTMASKPEN, ~(P & D) & M},
      {R2_MASKPEN, P & D},
      {R2_NOTXORPEN, ~(P ^ D) & M},
      {R2_NOP, D},
      {R2_MERGENOTPEN, (~P | D) & M},
      {R2_COPYPEN, P},
      {R2_MERGEPENNOT, (P | ~D) & M},
      {R2_MERGEPEN, P | D},
      {R2_WHITE, M},
  };
  Canvas c(4, 4, D);
  Use pen(c.dc, CreatePen(PS_SOLID, 1, P));
  Use brush(c.dc, CreateSolidBrush(P));
  for (const Mode& m : modes) {
    // Each mode must combine with a fresh D; otherwise it would work on the result of the previous
    // mode.
    c.clear(D);
    EXPECT_EQ(SetROP2(c.dc, m.mode), m.mode == R2_BLACK ? R2_COPYPEN : GetROP2(c.dc));
    MoveTo(c.dc, 0, 0);
    LineTo(c.dc, 4, 0);
    EXPECT_EQ(c.at(2, 0), m.want) << "line, mode " << m.mode;
    // Filled figures go through the same mode.
    Rectangle(c.dc, 0, 1, 4, 4);
    // (1, 2) lies inside the one-pixel outline, so it tests the brush. The pen and brush share the
    // colour P, so line and fill expect the same value.
    EXPECT_EQ(c.at(1, 2), m.want) << "fill, mode " << m.mode;
    SetROP2(c.dc, R2_COPYPEN);
  }
  // Valid modes run from R2_BLACK, 1, to R2_WHITE, 16. The values just outside that range are
  // refused with 0.
  EXPECT_EQ(SetROP2(c.dc, 0), 0);
  EXPECT_EQ(SetROP2(c.dc, 17), 0);
}

TEST(Clipping, ClipRectsRegionsAndOrigins) {
  Canvas c(20, 20);
  IntersectClipRect(c.dc, 5, 5, 15, 15);
  ExcludeClipRect(c.dc, 8, 8, 12, 12);
  RECT all{0, 0, 20, 20};
  FillRect(c.dc, &all, (HBRUSH)GetStockObject(BLACK_BRUSH));
  RECT box;
  EXPECT_EQ(GetClipBox(c.dc, &box), COMPLEXREGION);
  EXPECT_EQ(box, (RECT{5, 5, 15, 15}));
  EXPECT_EQ(GetPixel(c.dc, 4, 5), CLR_INVALID);  // reads are clipped too
  // The clip has to go before the pixels are examined, since those outside it read as CLR_INVALID
  // and not as their colour.
  SelectClipRgn(c.dc, 0);
  // The clip is a 10 x 10 square with a 4 x 4 hole.
  EXPECT_EQ(c.count(kBlack), 100 - 16);
  EXPECT_EQ(c.at(4, 5), kWhite);
  EXPECT_EQ(c.at(10, 10), kWhite);
  // A selected region replaces the clip; NULL removes it.
  HRGN rgn = CreateRectRgn(0, 0, 3, 3);
  EXPECT_EQ(SelectClipRgn(c.dc, rgn), SIMPLEREGION);
  DeleteObject(rgn);  // the DC keeps its own copy
  c.clear(kWhite);
  EXPECT_EQ(c.count(kBlack), 0);
  FillRect(c.dc, &all, (HBRUSH)GetStockObject(BLACK_BRUSH));
  // Only the 3 x 3 region takes the fill, even though its handle has already been deleted.
  EXPECT_EQ(c.count(kBlack), 9);
  SelectClipRgn(c.dc, 0);
  c.clear(kWhite);
  EXPECT_EQ(c.count(kWhite), 400);
  // Window and viewport origins move the drawing; the clip region is in device units.
  SetWindowOrg(c.dc, 5, 5);
  // With the window origin at (5, 5), logical (5, 5) is device (0, 0), which is where the red
  // pixel is found once the origin is reset.
  SetPixel(c.dc, 5, 5, kRed);
  EXPECT_EQ(GetPixel(c.dc, 5, 5), kRed);
  SetWindowOrg(c.dc, 0, 0);
  EXPECT_EQ(c.at(0, 0), kRed);
  OffsetViewportOrg(c.dc, 3, 4);
  POINT p[] = {{0, 0}, {7, 9}};
  LPtoDP(c.dc, p, 2);
  // The viewport offset is added on the way to device units: 7 + 3 = 10 and 9 + 4 = 13. DPtoLP
  // subtracts it again.
  EXPECT_EQ(p[1].x, 10);
  EXPECT_EQ(p[1].y, 13);
  DPtoLP(c.dc, p, 2);
  EXPECT_EQ(p[1].x, 7);
  EXPECT_EQ(p[1].y, 9);
  // Pixels outside the clip are refused.
  IntersectClipRect(c.dc, 0, 0, 2, 2);
  // The clip rectangle was given in logical units under the same viewport offset, so logical (5,
  // 5) is outside it and (1, 1) inside.
  EXPECT_EQ(SetPixel(c.dc, 5, 5, kRed), CLR_INVALID);
  EXPECT_EQ(GetPixel(c.dc, 5, 5), CLR_INVALID);
  EXPECT_FALSE(PtVisible(c.dc, 5, 5));
  EXPECT_TRUE(PtVisible(c.dc, 1, 1));
}

TEST(Lines, BevelledFrameFromFourPolylines) {
  // A raised 3D frame on a 10 x 10 area, drawn as four polylines whose last
  // points are left out: every pixel of both rings is owned by one pen.
  Canvas c(10, 10, kBlue);
  const COLORREF light = 0xC0C0C0;
  // Pen width 0 still draws one-pixel lines.
  auto poly = [&](COLORREF colour, std::initializer_list<POINT> pts) {
    Use pen(c.dc, CreatePen(PS_SOLID, 0, colour));
    Polyline(c.dc, pts.begin(), int(pts.size()));
  };
  poly(kWhite, {{0, 9}, {0, 0}, {9, 0}});
  // The order of the calls matters. Grey repaints the corner (0, 9), which white drew first, and
  // takes (9, 0), where white stopped short. It aims at (9, -1) so that the point left out falls
  // off the canvas and (9, 0) is drawn.
  poly(kGrey, {{0, 9}, {9, 9}, {9, -1}});
  poly(kBlack, {{1, 8}, {8, 8}, {8, 0}});
  // Drawn after black, so it takes the shared corner (1, 8), but it leaves (8, 1) to black because
  // that is its last point.
  poly(light, {{1, 8}, {1, 1}, {8, 1}});
  auto who = [&](int x, int y) {
    COLORREF p = c.at(x, y);
    return p == kWhite ? 'w' : p == kGrey ? 'g' : p == kBlack ? 'k' : p == light ? 'l' : '.';
  };
  std::vector<std::string> got;
  for (int y = 0; y < 10; ++y) {
    std::string row;
    for (int x = 0; x < 10; ++x) row += who(x, y);
    got.push_back(row);
  }
  EXPECT_EQ(got, (Rows{"wwwwwwwwwg",
                       "wlllllllkg",
                       "wl......kg",
                       "wl......kg",
                       "wl......kg",
                       "wl......kg",
                       "wl......kg",
                       "wl......kg",
                       "wlkkkkkkkg",
                       "gggggggggg"}));
}

// Lines, polylines, wide pens and figures clipped to a small rectangle: only
// the part inside is stepped, and it lands on the same pixels (pen styles
// continuing through the skipped part) as when the whole figure is drawn.
TEST(Clipping, ClippedFiguresDrawTheirUnclippedPixels) {
  struct Case {
    const char* what;
    int style, width, rop;
    std::function<void(HDC)> draw;
  };
  // The coordinates are captured by value because the returned function runs after this call has
  // ended.
  auto line = [](int x0, int y0, int x1, int y1) {
    return [=](HDC dc) {
      MoveTo(dc, x0, y0);
      LineTo(dc, x1, y1);
    };
  };
  // The "ties" lines have slopes of 1/2 and 1/4 on their longer axis, so some steps fall exactly
  // halfway between two pixels. Starting partway along must round them the same way as stepping
  // from the beginning. The horizontal line spans 60000 pixels, more than a signed 16-bit
  // difference can hold.
  const Case cases[] = {
      {"shallow", PS_SOLID, 1, R2_COPYPEN, line(-300, 5, 400, 37)},
      {"ties", PS_SOLID, 1, R2_COPYPEN, line(-33, 3, 47, 43)},
      {"steep ties", PS_SOLID, 1, R2_COPYPEN, line(30, -40, 10, 40)},
      {"steep back", PS_DOT, 1, R2_COPYPEN, line(35, 500, 3, -420)},
      {"dash-dot left", PS_DASHDOT, 1, R2_NOT, line(900, 30, -700, 12)},
      {"dash-dot-dot up", PS_DASHDOTDOT, 1, R2_XORPEN, line(20, 300, 21, -300)},
      {"horizontal", PS_DASH, 1, R2_COPYPEN, line(-30000, 20, 30000, 20)},
      {"diagonal", PS_DOT, 1, R2_COPYPEN, line(-1000, -1000, 1000, 1000)},
      {"polyline", PS_DASHDOT, 1, R2_COPYPEN,
       [](HDC dc) {
         POINT pts[] = {{-200, 2}, {30, 30}, {5, -90}, {39, 400}};
         Polyline(dc, pts, 4);
       }},
      {"wide", PS_SOLID, 5, R2_COPYPEN, line(-500, -40, 600, 70)},
      {"ellipse", PS_SOLID, 1, R2_COPYPEN, [](HDC dc) { Ellipse(dc, -3000, -20, 3000, 900); }},
      {"wide rectangle", PS_SOLID, 3, R2_COPYPEN, [](HDC dc) { Rectangle(dc, -8, 6, 30000, 30000); }},
      {"polygon", PS_SOLID, 1, R2_COPYPEN,
       [](HDC dc) {
         POINT pts[] = {{-5000, 0}, {30, 9000}, {35, -9000}};
         Polygon(dc, pts, 3);
       }},
      {"arc", PS_SOLID, 1, R2_COPYPEN, [](HDC dc) { Arc(dc, -100, 10, 140, 1000, 140, 10, -100, 10); }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // The unclipped drawing is the reference, so the test needs no table of expected pixels for
    // each figure.
    Canvas whole(40, 40, kGrey), clipped(40, 40, kGrey);
    for (Canvas* c : {&whole, &clipped}) {
      SelectObject(c->dc, CreatePen(k.style, k.width, RGB(200, 0, 0)));
      SelectObject(c->dc, GetStockObject(LTGRAY_BRUSH));
      // The pens draw in the default opaque mode, so the gaps of styled pens show in blue and a
      // shifted dash pattern counts as a difference.
      SetBkColor(c->dc, RGB(0, 0, 255));
      SetROP2(c->dc, k.rop);
    }
    IntersectClipRect(clipped.dc, 7, 9, 31, 26);
    k.draw(whole.dc);
    k.draw(clipped.dc);
    SelectClipRgn(clipped.dc, 0);  // GetPixel reads inside the clip only
    int differ = 0, inside = 0;
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 40; ++x) {
        const bool in = x >= 7 && x < 31 && y >= 9 && y < 26;
        // Outside the clip the canvas must still be grey, so a pixel that leaks out counts as a
        // difference as well.
        const COLORREF want = in ? whole.at(x, y) : kGrey;
        if (in && want != kGrey) ++inside;
        if (clipped.at(x, y) != want) ++differ;
      }
    EXPECT_EQ(differ, 0);
    // Guards against a figure that misses the clip rectangle, in which case two untouched areas
    // would match and prove nothing.
    EXPECT_GT(inside, 0);
    // SelectObject returns the pen it replaces. The pen must leave the DC first, because
    // DeleteObject refuses an object that is still selected.
    DeleteObject(SelectObject(whole.dc, GetStockObject(BLACK_PEN)));
    DeleteObject(SelectObject(clipped.dc, GetStockObject(BLACK_PEN)));
  }
}
