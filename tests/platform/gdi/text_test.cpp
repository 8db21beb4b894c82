// Text: metrics, extents, TextOut placement, DrawText layout and rotated text.
// Glyph shapes are not asserted; where ink lands is.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "canvas.h"
#include "text.h"

using namespace gditest;

namespace {

// Checks text output against the font's own measurements: each test selects a font, measures with
// it, draws on a Canvas and compares the bounding box of the ink, or counts of coloured pixels,
// with the cell those measurements predict. The small helpers create fonts and wrap the measuring
// calls, and they read whatever font is selected in the DC at that moment. A measurement must
// therefore be taken before the font changes, and the canvas cleared between draws, because ink
// accumulates. The later tests also compare DrawText with the general layout pixel by pixel and
// turn runs around a point.
HFONT font(const char* face, int height, int weight = FW_NORMAL, int escapement = 0, BYTE italic = 0,
           BYTE underline = 0) {
  return CreateFont(height, 0, escapement, escapement, weight, italic, underline, 0, ANSI_CHARSET, 0, 0, 0, 0, face);
}

// GetTextExtent packs both sizes into one DWORD, width in the low word and height in the high
// word.
SIZE extent(HDC dc, const char* s) {
  DWORD e = GetTextExtent(dc, s, int(std::strlen(s)));
  return SIZE{int16_t(LOWORD(e)), int16_t(HIWORD(e))};
}

TEXTMETRIC metrics(HDC dc) {
  TEXTMETRIC tm;
  GetTextMetrics(dc, &tm);
  return tm;
}

// Right and bottom are exclusive edges, so equal edges still count as inside. A blank canvas has
// the ink {0, 0, 0, 0}, which fails for a box that starts past the origin, so such a check also
// proves that something was drawn.
bool inside(const RECT& in, const RECT& box) {
  return in.left >= box.left && in.top >= box.top && in.right <= box.right && in.bottom <= box.bottom;
}

}  // namespace

TEST(Fonts, MetricsOfTheMappedFaces) {
  Canvas c(4, 4);
  TEXTMETRIC tm = metrics(c.dc);  // the stock SYSTEM_FONT
  EXPECT_EQ(tm.tmHeight, 16);
  EXPECT_GE(tm.tmAveCharWidth, 6);
  EXPECT_LE(tm.tmAveCharWidth, 8);
  EXPECT_GE(tm.tmWeight, FW_BOLD);
  char face[LF_FACESIZE];
  // The result is the length without the terminator: 6 for "System".
  EXPECT_EQ(GetTextFace(c.dc, sizeof face, face), 6);
  EXPECT_STREQ(face, "System");
  // MS Sans Serif comes in the raster sizes of a 96-dpi screen: a request between two
  // of them gets the smaller one, a request below them the smallest.
  struct Case {
    const char* face;
    int height;
    int tm_height;
    int tm_ascent;
    int char_height;  // tmHeight - tmInternalLeading; 0: -height when negative
    const char* reported;
  } cases[] = {
      {"MS Sans Serif", -11, 13, 11, 0, "MS Sans Serif"},   // 8 points at 96 dpi
      {"MS Sans Serif", 13, 13, 11, 11, "MS Sans Serif"},   // the same font by its cell height
      {"MS Sans Serif", -12, 13, 11, 11, "MS Sans Serif"},  // 9 points: the 8-point font
      {"MS Sans Serif", -8, 13, 11, 11, "MS Sans Serif"},
      {"MS Sans Serif", -13, 16, 13, 0, "MS Sans Serif"},   // 10 points
      {"MS Sans Serif", -18, 24, 19, 0, "MS Sans Serif"},   // 14 points
      {"MS Sans Serif", -40, 0, 0, 0, "MS Sans Serif"},     // above the largest: scaled
      {"Arial", -11, 13, 0, 0, "Arial"},
      {"Times New Roman", -16, 0, 0, 0, "Times New Roman"},
      {"Courier New", -13, 0, 0, 0, "Courier New"},
      {"No Such Face", -11, 13, 11, 0, "MS Sans Serif"},
      {"Arial", 20, 20, 0, 0, "Arial"},  // positive: the cell height
  };
  for (const Case& k : cases) {
    Use f(c.dc, font(k.face, k.height));
    tm = metrics(c.dc);
    // A zero in the table means that no exact value is expected, so the check is skipped.
    if (k.tm_height) {
      EXPECT_EQ(tm.tmHeight, k.tm_height) << k.face << " " << k.height;
    }
    if (k.tm_ascent) {
      EXPECT_EQ(tm.tmAscent, k.tm_ascent) << k.face << " " << k.height;
    }
    // Character height is the cell less its internal leading. For -11 the 13-pixel cell must leave
    // 11; for -12 the table states 11, because the smaller raster size is chosen. Arial at 20
    // gives neither a value nor a negative height, so only its cell height is checked.
    if (k.char_height || k.height < 0) {
      EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, k.char_height ? k.char_height : -k.height)
          << k.face << " " << k.height;
    }
    EXPECT_EQ(tm.tmAscent + tm.tmDescent, tm.tmHeight) << k.face;
    GetTextFace(c.dc, sizeof face, face);
    EXPECT_STREQ(face, k.reported);
  }
  {
    Use f(c.dc, font("MS Sans Serif", -11));
    tm = metrics(c.dc);
    EXPECT_GE(tm.tmAveCharWidth, 4);
    EXPECT_LE(tm.tmAveCharWidth, 6);
  }
  {
    Use f(c.dc, font("Courier New", -13));
    // Codes 32 to 127 inclusive are 96 entries.
    int w[96];
    ASSERT_TRUE(GetCharWidth(c.dc, 32, 127, w));
    for (int i = 1; i < 96; ++i) EXPECT_EQ(w[i], w[0]) << char(32 + i);
    // The flag is named backwards in the API: a set TMPF_FIXED_PITCH bit means variable pitch, so
    // a fixed font has it clear.
    EXPECT_EQ(metrics(c.dc).tmPitchAndFamily & TMPF_FIXED_PITCH, 0);
  }
}

// A packaged face file, where there is one, is the file and style fontconfig matches.
TEST(Fonts, PackagedFacesAreTheFilesFontconfigMatches) {
  for (const char* family : {"Liberation Sans", "Liberation Serif", "Liberation Mono"})
    for (int style = 0; style < 4; ++style) {
      // Bit 0 is bold and bit 1 italic, so style 3 is bold italic.
      const bool bold = style & 1, italic = style & 2;
      const w16::gdi::FaceFile packaged = w16::gdi::packaged_face(family, bold, italic);
      // An empty path means there is no packaged file, so the test passes on systems without these
      // fonts.
      if (packaged.path.empty()) continue;
      const w16::gdi::FaceFile matched = w16::gdi::fontconfig_face(family, bold, italic);
      EXPECT_EQ(packaged.path, matched.path) << family << " style " << style;
      EXPECT_EQ(packaged.index, matched.index);
      EXPECT_EQ(packaged.bold, matched.bold);
      EXPECT_EQ(packaged.italic, matched.italic);
    }
  EXPECT_EQ(w16::gdi::packaged_face("DejaVu Sans", false, false).path, "");
}

TEST(Fonts, ExtentsAddUpAndFollowTheDC) {
  Canvas c(4, 4);
  Use f(c.dc, font("Arial", -13));
  int w[2];
  GetCharWidth(c.dc, 'a', 'b', w);
  SIZE ab = extent(c.dc, "ab");
  // The extent is the plain sum of the character widths, with no kerning. Tests below rely on this
  // when they draw a word in pieces.
  EXPECT_EQ(ab.cx, w[0] + w[1]);
  EXPECT_EQ(ab.cy, metrics(c.dc).tmHeight);
  EXPECT_EQ(extent(c.dc, "").cx, 0);
  EXPECT_EQ(extent(c.dc, "Hello world").cx, extent(c.dc, "Hello").cx + extent(c.dc, " world").cx);
  SIZE p;
  EXPECT_TRUE(GetTextExtentPoint(c.dc, "ab", 2, &p));
  EXPECT_EQ(p.cx, ab.cx);
  SetTextCharacterExtra(c.dc, 3);
  // The extra space follows each character, the last one too: 2 times 3 is 6.
  EXPECT_EQ(extent(c.dc, "ab").cx, ab.cx + 6);
  // Back to zero, or the extra would widen the measurements that follow.
  SetTextCharacterExtra(c.dc, 0);
  {
    int regular = extent(c.dc, "Hello").cx;
    Use bold(c.dc, font("Arial", -13, FW_BOLD));
    EXPECT_GE(extent(c.dc, "Hello").cx, regular);
    EXPECT_EQ(metrics(c.dc).tmWeight, FW_BOLD);
  }
  EXPECT_FALSE(GetTextExtentPoint(c.dc, "ab", 2, nullptr));
  EXPECT_EQ(GetTextExtent(0, "ab", 2), 0u);
}

TEST(TextOut, InkStaysInTheCellForEachAlignment) {
  Canvas c(200, 60);
  SetBkMode(c.dc, TRANSPARENT);
  Use f(c.dc, font("Arial", -16));
  SIZE e = extent(c.dc, "Hamburg");
  TEXTMETRIC tm = metrics(c.dc);
  struct Case {
    UINT align;
    RECT cell;
  } cases[] = {
      {TA_LEFT | TA_TOP, {100, 30, int16_t(100 + e.cx), int16_t(30 + e.cy)}},
      {TA_RIGHT | TA_TOP, {int16_t(100 - e.cx), 30, 100, int16_t(30 + e.cy)}},
      {TA_CENTER | TA_TOP, {int16_t(100 - e.cx / 2 - 1), 30, int16_t(100 + e.cx / 2 + 1), int16_t(30 + e.cy)}},
      {TA_LEFT | TA_BASELINE, {100, int16_t(30 - tm.tmAscent), int16_t(100 + e.cx), int16_t(30 + tm.tmDescent)}},
      {TA_LEFT | TA_BOTTOM, {100, int16_t(30 - e.cy), int16_t(100 + e.cx), 30}},
  };
  for (const Case& k : cases) {
    c.clear(kWhite);
    SetTextAlign(c.dc, k.align);
    TextOut(c.dc, 100, 30, "Hamburg", 7);
    RECT ink = c.ink();
    EXPECT_TRUE(inside(ink, k.cell)) << k.align << " ink " << ink << " cell " << k.cell;
    // Being inside the cell is not enough, as a run cut short would pass too. The 4 pixels allow
    // for blank margins at the ends.
    EXPECT_GT(ink.right - ink.left, e.cx - 4) << k.align;
  }
  // A glyph far wider than 64 pixels keeps every column of its cell.
  {
    Canvas big(220, 200);
    SetBkMode(big.dc, TRANSPARENT);
    Use large(big.dc, font("Arial", -150));
    SIZE w = extent(big.dc, "W");
    // The case only means something when the glyph really is wider than 64 pixels, so the test
    // stops here otherwise.
    ASSERT_GT(w.cx, 130);
    TextOut(big.dc, 10, 10, "W", 1);
    RECT ink = big.ink();
    EXPECT_TRUE(inside(ink, RECT{10, 10, int16_t(10 + w.cx), int16_t(10 + w.cy)})) << ink;
    EXPECT_GT(ink.right - ink.left, w.cx - 6) << ink;
  }
  // TA_UPDATECP draws at, and advances, the current position.
  c.clear(kWhite);
  SetTextAlign(c.dc, TA_UPDATECP);
  MoveTo(c.dc, 10, 5);
  // The point (150, 50) is ignored under TA_UPDATECP. "Ham" starts at (10, 5), "burg" where it
  // ended, and together they advance x by the width of "Hamburg".
  TextOut(c.dc, 150, 50, "Ham", 3);
  TextOut(c.dc, 150, 50, "burg", 4);
  EXPECT_EQ(LOWORD(GetCurrentPosition(c.dc)), 10 + e.cx);
  EXPECT_TRUE(inside(c.ink(), RECT{10, 5, int16_t(10 + e.cx), int16_t(5 + e.cy)}));
}

TEST(TextOut, BackgroundClippingAndUnderline) {
  Canvas c(120, 40);
  Use f(c.dc, font("Arial", -13));
  SIZE e = extent(c.dc, "Text");
  SetBkColor(c.dc, kRed);
  TextOut(c.dc, 5, 5, "Text", 4);  // OPAQUE by default: the whole cell
  EXPECT_EQ(c.ink(), (RECT{5, 5, int16_t(5 + e.cx), int16_t(5 + e.cy)}));
  // The two counts fill the whole cell, so no pixel has a blended colour.
  EXPECT_EQ(c.count(kRed) + c.count(kBlack), e.cx * e.cy);
  // ETO_OPAQUE fills the rectangle; ETO_CLIPPED keeps the ink inside it.
  c.clear(kWhite);
  SetBkMode(c.dc, TRANSPARENT);
  RECT r{10, 10, 20, 30};
  ExtTextOut(c.dc, 5, 12, ETO_OPAQUE | ETO_CLIPPED, &r, "Text", 4, nullptr);
  // Exact equality covers both flags: the fill reaches all four edges, and the run, which starts
  // at x 5, leaves no ink left of 10.
  EXPECT_EQ(c.ink(), r);
  EXPECT_GT(c.count(kBlack), 0);
  // Explicit advances.
  c.clear(kWhite);
  int dx[4] = {20, 20, 20, 20};
  ExtTextOut(c.dc, 0, 0, 0, nullptr, "Text", 4, dx);
  // Advances of 20 put the last letter at x 60, whatever its natural width.
  EXPECT_GT(c.ink().right, 60);
  // An underlined font draws a line along the run.
  c.clear(kWhite);
  Use u(c.dc, font("Arial", -13, FW_NORMAL, 0, 0, 1));
  TextOut(c.dc, 5, 5, "Text", 4);
  int best = 0;
  // Looks for the row with the most black pixels. Letters leave gaps in a row, so a row that is
  // black over nearly the full width must be the underline.
  for (int y = 5; y < 5 + e.cy; ++y) {
    int run = 0;
    for (int x = 5; x < 5 + e.cx; ++x) run += c.at(x, y) == kBlack;
    best = std::max(best, run);
  }
  EXPECT_GE(best, e.cx - 1);
}

TEST(TextOut, InvertedClipRectanglesDrawNothing) {
  // Each rectangle, put right, would hold the whole run.
  constexpr UINT kMid = DT_SINGLELINE | DT_CENTER | DT_VCENTER;
  // Inverted in x, in y and in both; put right, each is {5, 5, 60, 35}.
  const RECT inverted[] = {{60, 5, 5, 35}, {5, 35, 60, 5}, {60, 35, 5, 5}};
  struct Draw {
    const char* what;
    void (*draw)(HDC, RECT*);
  } draws[] = {
      {"ETO_CLIPPED", [](HDC dc, RECT* r) { ExtTextOut(dc, 10, 10, ETO_CLIPPED, r, "Text", 4, nullptr); }},
      {"ETO_OPAQUE|ETO_CLIPPED",
       [](HDC dc, RECT* r) { ExtTextOut(dc, 10, 10, ETO_OPAQUE | ETO_CLIPPED, r, "Text", 4, nullptr); }},
      {"DrawText", [](HDC dc, RECT* r) { DrawText(dc, "&Text", -1, r, kMid); }},
      {"DrawText tabs", [](HDC dc, RECT* r) { DrawText(dc, "a\tb", -1, r, kMid | DT_EXPANDTABS); }},
  };
  for (const RECT& box : inverted)
    for (const Draw& d : draws) {
      Canvas c(80, 40);
      SetBkColor(c.dc, kRed);  // an opaque cell or fill would show too
      // A fresh copy for each draw, since the callbacks take a pointer to a rectangle they may
      // change.
      RECT r = box;
      d.draw(c.dc, &r);
      EXPECT_EQ(c.ink(), (RECT{0, 0, 0, 0})) << d.what << " " << box;
    }
  // Unclipped, the same call draws.
  Canvas c(80, 40);
  RECT r = inverted[0];
  // Shows that the blank results come from clipping, not from a layout that gave up on the
  // rectangle.
  DrawText(c.dc, "Text", -1, &r, kMid | DT_NOCLIP);
  EXPECT_GT(c.count(kBlack), 0);
}

TEST(DrawText, CalcRectLinesAndWordBreaks) {
  Canvas c(200, 100);
  Use f(c.dc, font("MS Sans Serif", -11));
  int h = metrics(c.dc).tmHeight;
  // An empty rectangle away from the origin: measuring must keep left and top and set right and
  // bottom from them.
  RECT r{10, 10, 10, 10};
  EXPECT_EQ(DrawText(c.dc, "Hello", -1, &r, DT_CALCRECT | DT_SINGLELINE), h);
  EXPECT_EQ(r, (RECT{10, 10, int16_t(10 + extent(c.dc, "Hello").cx), int16_t(10 + h)}));
  EXPECT_EQ(c.count(kWhite), 200 * 100);  // measuring draws nothing
  r = RECT{0, 0, 0, 0};
  // The result is the height of all lines, while right follows the widest, here "three".
  EXPECT_EQ(DrawText(c.dc, "one\nthree", -1, &r, DT_CALCRECT), 2 * h);
  EXPECT_EQ(r.right, extent(c.dc, "three").cx);
  r = RECT{0, 0, 0, 0};
  // The two line feeds in a row enclose an empty line, which counts: one, two, blank and four.
  EXPECT_EQ(DrawText(c.dc, "one\r\ntwo\n\nfour", -1, &r, DT_CALCRECT), 4 * h);  // CR LF is one break
  r = RECT{0, 0, 0, 0};
  // With DT_SINGLELINE the break does not start a line and takes the width of a space.
  EXPECT_EQ(DrawText(c.dc, "one\ntwo", -1, &r, DT_CALCRECT | DT_SINGLELINE), h);
  EXPECT_EQ(r.right, extent(c.dc, "one two").cx);
  {
    Use serif(c.dc, font("Times New Roman", -13));
    TEXTMETRIC tm = metrics(c.dc);
    r = RECT{0, 0, 0, 0};
    // The external leading is added to each of the three lines, including the last.
    EXPECT_EQ(DrawText(c.dc, "a\nb\nc", -1, &r, DT_CALCRECT | DT_EXTERNALLEADING),
              3 * (tm.tmHeight + tm.tmExternalLeading));
  }
  // Word breaks keep every line inside the width.
  const char* text = "the quick brown fox jumps over the lazy dog";
  // Only the width of 60 matters on input; the zero height does not limit the measured result.
  r = RECT{0, 0, 60, 0};
  int height = DrawText(c.dc, text, -1, &r, DT_CALCRECT | DT_WORDBREAK);
  EXPECT_GE(height, 4 * h);
  EXPECT_LE(r.right, 60);
  RECT box{0, 0, 60, 100};
  DrawText(c.dc, text, -1, &box, DT_WORDBREAK);
  RECT ink = c.ink();
  EXPECT_LE(ink.right, 60);
  // One line less than the measured minimum, because the last line's ink need not reach the bottom
  // of its cell.
  EXPECT_GE(ink.bottom, 3 * h);
  // A word wider than the box stands alone and is clipped to the box.
  c.clear(kWhite);
  RECT narrow{0, 0, 20, 100};
  DrawText(c.dc, "Internationalisation is", -1, &narrow, DT_WORDBREAK);
  EXPECT_LE(c.ink().right, 20);
  // Ink below the first line shows that "is" went to a line of its own.
  EXPECT_GT(c.ink().bottom, h);
  // Tabs: to multiples of eight average widths, or of the DT_TABSTOP count.
  int ave = metrics(c.dc).tmAveCharWidth;
  r = RECT{0, 0, 0, 0};
  DrawText(c.dc, "a\tb", -1, &r, DT_CALCRECT | DT_EXPANDTABS | DT_SINGLELINE);
  // The tab moves to the next stop, not by a fixed amount: "a" is narrower than eight average
  // widths, so "b" begins exactly at the first stop.
  EXPECT_EQ(r.right, 8 * ave + extent(c.dc, "b").cx);
  // With DT_TABSTOP the high byte is the tab size, so it cannot go with DT_CALCRECT: draw instead.
  c.clear(kWhite);
  RECT line{0, 0, 200, 20};
  // The 3 in the high byte sets stops every three average widths, so "b" must lie in the cell that
  // starts there.
  DrawText(c.dc, "\tb", -1, &line, DT_EXPANDTABS | DT_TABSTOP | DT_SINGLELINE | (3 << 8));
  EXPECT_GE(c.ink().left, 3 * ave);
  EXPECT_LE(c.ink().right, 3 * ave + extent(c.dc, "b").cx);
}

TEST(DrawText, PrefixUnderlinesTheAccessKey) {
  Canvas c(100, 30);
  Use f(c.dc, font("MS Sans Serif", -11));
  TEXTMETRIC tm = metrics(c.dc);
  RECT r{0, 0, 0, 0};
  DrawText(c.dc, "&File", -1, &r, DT_CALCRECT | DT_SINGLELINE);
  // The ampersand is a mark and takes no width, unlike the DT_NOPREFIX case below.
  EXPECT_EQ(r.right, extent(c.dc, "File").cx);
  r = RECT{0, 0, 0, 0};
  DrawText(c.dc, "A&&B", -1, &r, DT_CALCRECT | DT_SINGLELINE);
  EXPECT_EQ(r.right, extent(c.dc, "A&B").cx);
  r = RECT{0, 0, 0, 0};
  DrawText(c.dc, "&File", -1, &r, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
  EXPECT_EQ(r.right, extent(c.dc, "&File").cx);
  // The underline sits below the baseline under the F only.
  RECT box{0, 0, 100, 30};
  SetBkMode(c.dc, TRANSPARENT);
  DrawText(c.dc, "&File", -1, &box, DT_SINGLELINE);
  int fw;
  GetCharWidth(c.dc, 'F', 'F', &fw);
  // With the ascent of 11 expected of this font above, rows 0 to 10 lie over the baseline and this
  // is row 12, the last of the 13-pixel cell.
  int row = tm.tmAscent + 1;
  for (int x = 0; x < fw; ++x) EXPECT_EQ(c.at(x, row), kBlack) << x;
  int after = 0;
  // Starts one column past the F's cell, and the sum must be zero: no underline under "ile".
  for (int x = fw + 1; x < 40; ++x) after += c.at(x, row) == kBlack;
  EXPECT_EQ(after, 0);
  Canvas plain(100, 30);
  Use f2(plain.dc, font("MS Sans Serif", -11));
  DrawText(plain.dc, "File", -1, &box, DT_SINGLELINE);
  // The same row without a prefix is white, so the black found above is the underline and not part
  // of a letter.
  EXPECT_EQ(plain.at(1, row), kWhite);
}

TEST(DrawText, PlacementInTheRectangle) {
  Canvas c(120, 60);
  SetBkMode(c.dc, TRANSPARENT);
  int h = metrics(c.dc).tmHeight;
  RECT box{10, 10, 110, 50};  // 100 x 40
  // Ranges for the ink's top, since letters may start some rows below the top of their cell. With
  // h at 16, centring puts the cell at 10 + 24 / 2 = 22 and allows 22 to 30, while DT_BOTTOM puts
  // it at 34 and allows 34 to 45.
  struct Case {
    UINT format;
    int top_min, top_max;  // where the ink's top may be
    int side;              // -1 left, 0 centre, 1 right
  } cases[] = {
      {DT_SINGLELINE, 10, 10 + h / 2, -1},
      {DT_SINGLELINE | DT_VCENTER, 10 + (40 - h) / 2, 10 + (40 - h) / 2 + h / 2, -1},
      {DT_SINGLELINE | DT_BOTTOM, 50 - h, 50 - h / 3, -1},
      {DT_VCENTER, 10, 10 + h / 2, -1},  // vertical placement needs DT_SINGLELINE
      {DT_BOTTOM, 10, 10 + h / 2, -1},
      {DT_SINGLELINE | DT_CENTER, 10, 10 + h / 2, 0},
      {DT_SINGLELINE | DT_RIGHT, 10, 10 + h / 2, 1},
  };
  SIZE e = extent(c.dc, "Ok");
  for (const Case& k : cases) {
    c.clear(kWhite);
    RECT r = box;
    // The result is the line height, wherever the line is placed.
    EXPECT_EQ(DrawText(c.dc, "Ok", 2, &r, k.format), h);
    RECT ink = c.ink();
    EXPECT_GE(ink.top, k.top_min) << k.format;
    EXPECT_LE(ink.top, k.top_max) << k.format;
    EXPECT_LE(ink.bottom, 50) << k.format;
    // Left edge of the cell for each side. A width of 20 gives 10, 10 + 80 / 2 = 50 and 110 - 20 =
    // 90.
    int want_left = k.side < 0 ? 10 : k.side == 0 ? 10 + (100 - e.cx) / 2 : 110 - e.cx;
    EXPECT_GE(ink.left, want_left) << k.format;
    EXPECT_LE(ink.right, want_left + e.cx) << k.format;
  }
  // Clipped to the rectangle unless DT_NOCLIP.
  c.clear(kWhite);
  RECT small{10, 10, 14, 14};
  DrawText(c.dc, "Wide text", -1, &small, DT_SINGLELINE);
  // The small box starts past the origin, so this also requires some ink to survive the clipping.
  EXPECT_TRUE(inside(c.ink(), small));
  c.clear(kWhite);
  DrawText(c.dc, "Wide text", -1, &small, DT_SINGLELINE | DT_NOCLIP);
  EXPECT_GT(c.ink().right, 30);
  // Empty text and a null rectangle both give 0.
  EXPECT_EQ(DrawText(c.dc, "", -1, &small, DT_SINGLELINE), 0);
  EXPECT_EQ(DrawText(c.dc, "x", 1, nullptr, 0), 0);
}

TEST(DrawText, OneLineLayoutMatchesTheGeneralLayout) {
  // Lines without breaks to find take their own way through DrawText: their
  // pixels, results and DT_CALCRECT rectangles are those of the general layout.
  constexpr int kW = 90, kH = 34;
  const std::string at_limit = "&" + std::string(254, 'w') + "&x";  // 256 characters, the last underlined
  const std::string texts[] = {"&Open a file", "A&&B &x&y", "tail&", "&", "one\r\ntwo\nthree", "a\tb&c", "plain",
                               at_limit, at_limit + "y"};
  const UINT formats[] = {
      DT_SINGLELINE, DT_SINGLELINE | DT_VCENTER, DT_SINGLELINE | DT_BOTTOM, DT_SINGLELINE | DT_NOPREFIX,
      DT_SINGLELINE | DT_VCENTER | DT_NOCLIP, DT_SINGLELINE | DT_EXPANDTABS, DT_SINGLELINE | DT_EXTERNALLEADING | DT_VCENTER,
      DT_SINGLELINE | DT_EXPANDTABS | DT_TABSTOP | (2 << 8),
      0,  // no DT_SINGLELINE: a text without breaks is one line too
      DT_NOPREFIX | DT_NOCLIP,
  };
  const RECT boxes[] = {{6, 4, 80, 28}, {-7, -3, 30, 12}};  // within the surface; past its edges and small
  Canvas fast(kW, kH), general(kW, kH);
  for (Canvas* c : {&fast, &general}) {
    // These fonts stay selected for the whole test and are deleted by hand at its end.
    SelectObject(c->dc, font("Times New Roman", -13));
    SetTextColor(c->dc, kRed);
    SetBkColor(c->dc, kGreen);
  }
  // One 32-bit value for each pixel, 90 times 34, in step with the 4 bytes per pixel read below.
  std::vector<uint32_t> want(size_t(kW) * kH), got(size_t(kW) * kH);
  int compared = 0;
  for (const std::string& text : texts)
    for (UINT base : formats)
      for (UINT align : {UINT(DT_LEFT), UINT(DT_CENTER), UINT(DT_RIGHT)})
        for (const RECT& box : boxes)
          for (int mode : {TRANSPARENT, OPAQUE})
            for (bool clipped : {false, true})
              for (bool calc : {false, true}) {
                // A tab size of 2 is 0x200; adding DT_CALCRECT, 0x400, would turn it into 6.
                if (calc && (base & DT_TABSTOP)) continue;  // the tab size's byte holds DT_CALCRECT's bit
                const UINT format = base | align | (calc ? UINT(DT_CALCRECT) : 0);
                SCOPED_TRACE(text + " format " + std::to_string(format) + " box " + std::to_string(box.left) +
                             (mode == OPAQUE ? " opaque" : " transparent") + (clipped ? " clipped" : ""));
                // Separate copies, because each call may rewrite its rectangle and the results are
                // compared.
                RECT r_fast = box, r_general = box;
                int h_fast = 0, h_general = 0;
                for (Canvas* c : {&fast, &general}) {
                  c->clear(kBlue);
                  SetBkMode(c->dc, mode);
                  HRGN rgn = clipped ? region_of({{-9, 3, 30, 30}, {35, -20, 60, 20}, {64, 8, 120, 70}}) : HRGN(0);
                  SelectClipRgn(c->dc, rgn);
                  // SelectClipRgn keeps a copy of the region, so the handle can go at once.
                  if (rgn) DeleteObject(rgn);
                  if (c == &fast)
                    h_fast = DrawText(c->dc, text.c_str(), -1, &r_fast, format);
                  else
                    h_general = w16::gdi::draw_text(c->dc, text.c_str(), int(text.size()), &r_general, format, false);
                  // The next case clears its canvas before selecting its own region, so this one
                  // must not outlast the draw.
                  SelectClipRgn(c->dc, 0);
                }
                EXPECT_EQ(h_fast, h_general);
                EXPECT_EQ(r_fast, r_general);
                GetBitmapBits(fast.bm, LONG(got.size() * 4), got.data());
                GetBitmapBits(general.bm, LONG(want.size() * 4), want.data());
                EXPECT_TRUE(got == want);
                ++compared;
              }
  // Guards against loops that compare nothing; the tables above give 9 x 24 x 19 = 4104 cases.
  EXPECT_GT(compared, 0);
  // Something was drawn where the comparison matters.
  RECT r = boxes[0];
  fast.clear(kBlue);
  // Two blank canvases would also match, so one plain case must leave a fair number of red pixels.
  DrawText(fast.dc, "&Open a file", -1, &r, DT_SINGLELINE | DT_VCENTER);
  EXPECT_GT(fast.count(kRed), 20);
  // SelectObject returns the font it replaces, so the test's own font is deselected and deleted in
  // one step.
  DeleteObject(SelectObject(fast.dc, GetStockObject(SYSTEM_FONT)));
  DeleteObject(SelectObject(general.dc, GetStockObject(SYSTEM_FONT)));
}

TEST(Rotation, EscapementTurnsTheRunAroundItsReferencePoint) {
  Canvas c(200, 200);
  SetBkMode(c.dc, TRANSPARENT);
  const int X = 100, Y = 100;
  struct Case {
    int escapement;
  } cases[] = {{900}, {1800}, {2700}, {450}};
  for (const Case& k : cases) {
    c.clear(kWhite);
    Use f(c.dc, font("Arial", -16, FW_NORMAL, k.escapement));
    // The extent is not turned with the font: cx runs along the baseline and cy across it, so the
    // boxes below swap or negate them.
    SIZE e = extent(c.dc, "Rotated");  // along the baseline
    TextOut(c.dc, X, Y, "Rotated", 7);
    RECT ink = c.ink();
    RECT box;
    // Angles are tenths of a degree, counter-clockwise. At 900 the run climbs, so cx goes up from
    // Y and cy to the right of X; at 1800 both point back, left and up; at 2700 the run descends
    // and cy goes left. One pixel on each side allows for rounding.
    switch (k.escapement) {
      case 900: box = RECT{X - 1, int16_t(Y - e.cx - 1), int16_t(X + e.cy + 1), Y + 1}; break;
      case 1800: box = RECT{int16_t(X - e.cx - 1), int16_t(Y - e.cy - 1), X + 1, Y + 1}; break;
      case 2700: box = RECT{int16_t(X - e.cy - 1), Y - 1, X + 1, int16_t(Y + e.cx + 1)}; break;
      default: {
        // 45 degrees: up and to the right of the reference point.
        box = RECT{X - 1 - 12, int16_t(Y - e.cx * 3 / 4 - 2), int16_t(X + e.cx * 3 / 4 + 14), Y + 14};
        break;
      }
    }
    EXPECT_TRUE(inside(ink, box)) << k.escapement << " ink " << ink << " box " << box;
    int span = std::max(ink.right - ink.left, ink.bottom - ink.top);
    // The longer side must show that the whole run was drawn. At 45 degrees the limit is 2/3, just
    // under 0.707: 40 for a width of 60.
    EXPECT_GE(span, k.escapement == 450 ? e.cx * 2 / 3 : e.cx - 4) << k.escapement;
  }
}
