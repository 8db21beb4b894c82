// Draws a sheet of every primitive and of text in each mapped face and style, and
// writes it as a PNG under the build directory for people to look at.
#include <gtest/gtest.h>
#include <win16/ext_gdi.h>

#include <cstdlib>
#include <filesystem>
#include <cstring>
#include <string>

#include "canvas.h"

using namespace gditest;

namespace {

// Draws a sheet in two bands, figures at the top and text from y 170 down, then saves it and
// checks that the file begins like a PNG. The drawing helpers share one DC, so a colour, mode or
// font one of them leaves behind carries into the next. Where later output depends on such state,
// it is put back after use. The pixels themselves are left to the eye; only the writing and the
// signature are asserted.
void label(HDC dc, int x, int y, const char* s) {
  HGDIOBJ f = SelectObject(dc, GetStockObject(ANSI_VAR_FONT));
  SetBkMode(dc, TRANSPARENT);
  TextOut(dc, x, y, s, int(std::strlen(s)));
  SelectObject(dc, f);
}

void primitives(HDC dc) {
  // Pen styles, then wide pens.
  for (int s = PS_SOLID; s <= PS_DASHDOTDOT; ++s) {
    Use pen(dc, CreatePen(s, 1, kBlack));
    // Styles are consecutive integers from PS_SOLID, 0, so the lines fall at y 20, 26 and so on to
    // 44.
    MoveTo(dc, 10, 20 + s * 6);
    LineTo(dc, 130, 20 + s * 6);
  }
  // Widths 2, 5 and 8, starting at x 20, 35 and 50 so that the slanted lines stay apart.
  for (int w = 2; w <= 8; w += 3) {
    Use pen(dc, CreatePen(PS_SOLID, w, kBlue));
    MoveTo(dc, 10 + w * 5, 60);
    LineTo(dc, 60 + w * 5, 90);
  }
  {
    Use pen(dc, CreatePen(PS_SOLID, 1, kRed));
    POINT fan[] = {{150, 20}, {200, 20}, {150, 70}, {200, 70}, {175, 10}};
    Polyline(dc, fan, 5);
  }
  // Figures with a pen and a brush.
  Use brush(dc, CreateSolidBrush(0x80FFFF));
  Rectangle(dc, 220, 10, 270, 50);
  RoundRect(dc, 280, 10, 340, 50, 16, 16);
  Ellipse(dc, 350, 10, 410, 50);
  {
    Use pen(dc, CreatePen(PS_INSIDEFRAME, 5, kGreen));
    Ellipse(dc, 420, 10, 480, 50);
    Rectangle(dc, 490, 10, 540, 50);
  }
  Arc(dc, 220, 60, 270, 110, 270, 85, 245, 60);
  Pie(dc, 280, 60, 330, 110, 330, 85, 305, 60);
  Chord(dc, 340, 60, 390, 110, 390, 85, 365, 60);
  POINT star[] = {{420, 110}, {445, 60}, {470, 110}, {410, 78}, {480, 78}};
  Polygon(dc, star, 5);
  SetPolyFillMode(dc, WINDING);
  // The same star 80 pixels to the right. Its edges cross, so ALTERNATE leaves the middle pentagon
  // empty and WINDING fills it.
  for (POINT& p : star) p.x = int16_t(p.x + 80);
  Polygon(dc, star, 5);
  SetPolyFillMode(dc, ALTERNATE);
  // Hatches and a pattern brush.
  for (int hs = HS_HORIZONTAL; hs <= HS_DIAGCROSS; ++hs) {
    HBRUSH b = CreateHatchBrush(hs, kBlack);
    // Cells are 30 wide with a gap of 5: hatch 0 covers x 10 to 40, hatch 1 covers 45 to 75. The
    // casts are needed because braces refuse to narrow an int to a 16-bit field.
    RECT r{int16_t(10 + hs * 35), 120, int16_t(40 + hs * 35), 150};
    FillRect(dc, &r, b);
    DeleteObject(b);
  }
  {
    // CreateBitmap takes rows padded to 16 bits, hence one WORD for each of the eight rows.
    static const WORD bits[8] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
    HBITMAP pat = CreateBitmap(8, 8, 1, 1, bits);
    HBRUSH b = CreatePatternBrush(pat);
    // A monochrome pattern has no colours of its own: 0 bits take the text colour and 1 bits the
    // background colour at the time of the fill.
    SetTextColor(dc, kRed);
    RECT r{220, 120, 260, 150};
    FillRect(dc, &r, b);
    SetTextColor(dc, kBlack);
    DeleteObject(b);
    DeleteObject(pat);
  }
  // A focus rectangle, an inverted rectangle and ROP2 XOR lines.
  RECT fr{270, 120, 330, 150};
  DrawFocusRect(dc, &fr);
  RECT ir{340, 120, 380, 150};
  InvertRect(dc, &ir);
  {
    Use pen(dc, CreatePen(PS_SOLID, 3, kWhite));
    // XOR with white inverts what lies beneath, so the line stays visible both outside and across
    // the inverted rectangle at x 340 to 380.
    SetROP2(dc, R2_XORPEN);
    MoveTo(dc, 330, 135);
    LineTo(dc, 400, 135);
    SetROP2(dc, R2_COPYPEN);
  }
  // Monochrome to colour and a stretch.
  {
    static const BYTE bits[16] = {0x3C, 0, 0x42, 0, 0x81, 0, 0x81, 0, 0x81, 0, 0x81, 0, 0x42, 0, 0x3C, 0};
    HBITMAP mono = CreateBitmap(8, 8, 1, 1, bits);
    HDC mdc = CreateCompatibleDC(dc);
    HGDIOBJ o = SelectObject(mdc, mono);
    // The blit from monochrome turns 0 bits into the destination's text colour and 1 bits into its
    // background colour, so both are set first and reset afterwards.
    SetTextColor(dc, kBlue);
    SetBkColor(dc, 0xC0C0C0);
    BitBlt(dc, 410, 120, 8, 8, mdc, 0, 0, SRCCOPY);
    StretchBlt(dc, 430, 120, 32, 32, mdc, 0, 0, 8, 8, SRCCOPY);
    SetTextColor(dc, kBlack);
    SetBkColor(dc, kWhite);
    // Takes the bitmap out of the memory DC so that it can be deleted.
    SelectObject(mdc, o);
    DeleteDC(mdc);
    DeleteObject(mono);
  }
}

void text(HDC dc, int y0) {
  const char* faces[] = {"System", "MS Sans Serif", "Arial", "Times New Roman", "Courier New", "Unknown Face"};
  struct Style {
    const char* name;
    int weight;
    BYTE italic, underline, strike;
  } styles[] = {{"Regular", FW_NORMAL, 0, 0, 0},
                {"Bold", FW_BOLD, 0, 0, 0},
                {"Italic", FW_NORMAL, 1, 0, 0},
                {"Underline", FW_NORMAL, 0, 1, 0},
                {"StrikeOut", FW_NORMAL, 0, 0, 1}};
  int y = y0;
  SetBkMode(dc, TRANSPARENT);
  for (const char* face : faces) {
    int x = 10;
    for (const Style& s : styles) {
      HFONT f = CreateFont(-11, 0, 0, 0, s.weight, s.italic, s.underline, s.strike, ANSI_CHARSET, 0, 0, 0, 0, face);
      HGDIOBJ o = SelectObject(dc, f);
      std::string t = std::string(face) + " " + s.name;
      TextOut(dc, x, y, t.c_str(), int(t.size()));
      SIZE sz;
      // Measured while the font is still selected; the width moves x, so each style starts 10
      // pixels after the previous one ends.
      GetTextExtentPoint(dc, t.c_str(), int(t.size()), &sz);
      SelectObject(dc, o);
      DeleteObject(f);
      x += 10 + sz.cx;
    }
    y += 20;
  }
  // Larger sizes and the stock fonts.
  HGDIOBJ o = SelectObject(dc, GetStockObject(SYSTEM_FONT));
  TextOut(dc, 10, y, "SYSTEM_FONT: The quick brown fox jumps over the lazy dog 0123456789", 67);
  y += 20;
  for (int pt : {10, 12, 14, 18, 24}) {
    // Points to pixels at 96 dpi, negative to ask for character height rather than cell height: 10
    // points gives -13, 14 gives -18, 24 gives -32.
    HFONT f = CreateFont(-pt * 96 / 72, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    SelectObject(dc, f);
    std::string t = "Arial " + std::to_string(pt) + "pt Hamburgefonts";
    TextOut(dc, 10, y, t.c_str(), int(t.size()));
    // A stock font replaces f before the delete, because a selected font must not be deleted.
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    DeleteObject(f);
    y += pt * 96 / 72 + 6;
  }
  SelectObject(dc, o);
  // Rotated text around one point, and DrawText with a prefix and word breaks.
  int cx = 480, cy = y0 + 230;
  // Angles are in tenths of a degree, so this makes eight runs 45 degrees apart. The two leading
  // spaces keep the letters clear of the shared centre.
  for (int a = 0; a < 3600; a += 450) {
    HFONT f = CreateFont(-13, 0, a, a, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    HGDIOBJ prev = SelectObject(dc, f);
    SetTextColor(dc, a == 0 ? kRed : kBlack);
    TextOut(dc, cx, cy, "  Rotated", 9);
    SelectObject(dc, prev);
    DeleteObject(f);
  }
  SetTextColor(dc, kBlack);
  HFONT f = CreateFont(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "MS Sans Serif");
  HGDIOBJ prev = SelectObject(dc, f);
  RECT box{10, int16_t(y + 4), 200, int16_t(y + 60)};
  FrameRect(dc, &box, (HBRUSH)GetStockObject(GRAY_BRUSH));
  // The prefix underlines F, and the doubled ampersand prints as one.
  DrawText(dc, "&File && more: a long line that DrawText breaks at word boundaries", -1, &box,
           DT_WORDBREAK | DT_CENTER);
  RECT one{210, int16_t(y + 4), 330, int16_t(y + 30)};
  FrameRect(dc, &one, (HBRUSH)GetStockObject(GRAY_BRUSH));
  DrawText(dc, "Single &centred", -1, &one, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
  SelectObject(dc, prev);
  DeleteObject(f);
  label(dc, 10, y + 64, "ANSI_VAR_FONT label");
}

}  // namespace

TEST(Sheet, WritesEveryPrimitiveAndFace) {
  Canvas c(640, 520);
  primitives(c.dc);
  // The figures end at about y 152, so the text starts below them.
  text(c.dc, 170);
  const char* dir = std::getenv("VX_BUILD_DIR");
  std::string path = (dir ? std::string(dir) : std::filesystem::temp_directory_path().string()) + "/gdi_sheet.png";
  ASSERT_TRUE(w16_write_png(path.c_str(), c.bm));
  FILE* f = std::fopen(path.c_str(), "rb");
  ASSERT_NE(f, nullptr);
  // Zeroed so that a short read fails the comparisons below instead of reading indeterminate
  // bytes.
  unsigned char sig[8] = {};
  EXPECT_EQ(std::fread(sig, 1, 8, f), 8u);
  std::fclose(f);
  EXPECT_EQ(sig[1], 'P');
  EXPECT_EQ(sig[2], 'N');
  EXPECT_EQ(sig[3], 'G');
}
