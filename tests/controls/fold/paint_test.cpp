// Painting: cards and their bevel rings, tab shapes and how they join their
// cards, colours from the sequences, picture cells and caption placement.
#include <win16/ext_gdi.h>

#include <algorithm>
#include <cstring>

#include "fixture.h"

namespace fold_test {
namespace {

constexpr COLORREF kTab = 0x00C0C0C0, kWhite = 0x00FFFFFF, kBlack = 0, kGrey = 0x00808080;

// The fixture's folder: 200 by 150, one card (0, 30, 200, 150) with two tabs
// on top, spanning x 0-99 (selected) and 100-199.
class FoldPaintTest : public FoldTest {
 protected:
  // Every point in a rectangle of the client area with the colour.
  std::vector<POINT> find(COLORREF colour, RECT rc) {
    std::vector<POINT> out;
    for (int y = rc.top; y < rc.bottom; ++y)
      for (int x = rc.left; x < rc.right; ++x)
        if (at(x, y) == colour) out.push_back(POINT{static_cast<int16_t>(x), static_cast<int16_t>(y)});
    return out;
  }
  int top_row(COLORREF colour, RECT rc) {
    std::vector<POINT> pts = find(colour, rc);
    int top = 10000;
    for (POINT p : pts) top = std::min<int>(top, p.y);
    return top;
  }
};

TEST_F(FoldPaintTest, SelectedTopTabJoinsTheFrontCard) {
  repaint();
  // The selected tab covers the card's outline and both bevel rings under it.
  EXPECT_EQ(at(50, 30), kTab);
  EXPECT_EQ(at(50, 31), kTab);
  EXPECT_EQ(at(50, 32), kTab);
  EXPECT_EQ(at(50, 15), kTab);
  EXPECT_EQ(at(50, 0), kBlack);  // its top edge
  // The first tab's corner pixels stay black (the card outline), the outline
  // and rings run on under the unselected tab.
  EXPECT_EQ(at(0, 31), kBlack);
  EXPECT_EQ(at(0, 32), kBlack);
  EXPECT_EQ(at(150, 30), kBlack);
  EXPECT_EQ(at(150, 31), kWhite);
  EXPECT_EQ(at(150, 32), kWhite);
  EXPECT_EQ(at(198, 100), kGrey);  // the front card's inner ring on the right
  EXPECT_EQ(at(1, 140), kWhite);   // its outer ring on the left
  // Another tab selected: its left corner pixels are white.
  set(FP_SELECTEDTAB, 2);
  repaint();
  EXPECT_EQ(at(100, 31), kWhite);
  EXPECT_EQ(at(100, 32), kWhite);
  EXPECT_EQ(at(199, 31), kBlack);  // the row's last tab closes the card's corner
  EXPECT_EQ(at(150, 31), kTab);
  EXPECT_EQ(at(50, 31), kWhite);
}

TEST_F(FoldPaintTest, BevelRingsOfTheCards) {
  // Three cards 20 apart: back (40, 30, 200, 90), middle (20, 60, 180, 120), front (0, 90, 160, 150).
  set(FP_AMOUNT, 3);
  set(FP_LEVELS, 3);
  set(FP_TABBORDER, 0);
  repaint();
  EXPECT_EQ(at(1, 120), kWhite);  // front: two rings
  EXPECT_EQ(at(2, 120), kWhite);
  EXPECT_EQ(at(3, 120), kTab);
  EXPECT_EQ(at(179, 100), kBlack);  // middle: outline only
  EXPECT_EQ(at(178, 100), kTab);
  EXPECT_EQ(at(199, 60), kBlack);  // back
  EXPECT_EQ(at(198, 60), kTab);
  set(FP_TABBORDER, 1);
  repaint();
  EXPECT_EQ(at(178, 100), kGrey);  // one ring on the back cards
  EXPECT_EQ(at(177, 100), kTab);
  EXPECT_EQ(at(198, 60), kGrey);
  EXPECT_EQ(at(3, 120), kTab);
}

TEST_F(FoldPaintTest, BackCardTabsJoinTheirCardUnlessTabLine) {
  // Two cards, one tab each: the back card (20, 30, 200, 120) shows tab 2,
  // visible to the right of the front card's tab (x 0-179).
  set(FP_LEVELS, 2);
  set(FP_UNTABCOLOR, RGB(0, 0, 255));
  repaint();
  EXPECT_EQ(at(190, 15), RGB(0, 0, 255));
  EXPECT_EQ(at(190, 30), RGB(0, 0, 255));  // no line between tab and card
  EXPECT_EQ(at(190, 31), RGB(0, 0, 255));
  EXPECT_EQ(at(198, 30), kGrey);
  set(FP_TABLINE, 1);
  repaint();
  EXPECT_EQ(at(190, 30), kBlack);
  EXPECT_EQ(at(190, 31), kWhite);
}

TEST_F(FoldPaintTest, SideTabsAndTheSelectedLeftTab) {
  // Left tabs: the card is (30, 0, 200, 150); tab 1 spans y 0-74, tab 2 75-149.
  set(FP_TABSIDE, 2);
  repaint();
  EXPECT_EQ(at(15, 40), kTab);
  EXPECT_EQ(at(30, 40), kTab);  // the tab covers the card's outline
  EXPECT_EQ(at(31, 40), kTab);  // and its two bevel columns
  EXPECT_EQ(at(32, 40), kTab);
  EXPECT_EQ(at(30, 100), kBlack);
  EXPECT_EQ(at(31, 100), kWhite);
  // Right and bottom tabs stand outside the card's right and bottom edges.
  set(FP_TABSIDE, 3);
  repaint();
  EXPECT_EQ(at(185, 100), kTab);
  EXPECT_EQ(at(169, 100), kBlack);  // the card's right edge under the unselected tab
  set(FP_TABSIDE, 1);
  repaint();
  EXPECT_EQ(at(50, 135), kTab);
  EXPECT_EQ(at(150, 119), kBlack);
}

TEST_F(FoldPaintTest, SequenceColours) {
  set(FP_AMOUNT, 3);  // spans 0-65, 66-131, 132-199
  set_text(FP_CAPTION, "WWW;WWW;WWW");
  set_text(FP_BACKSEQUENCE, "2,2,4");
  set_text(FP_TEXTSEQUENCE, "3,3,3");
  set_text(FP_DISABLESEQUENCE, "0,0,1");
  set(FP_CUSTOMCOLOR1 + 1, RGB(255, 255, 0));
  set(FP_CUSTOMCOLOR1 + 2, RGB(0, 160, 0));
  set(FP_CUSTOMCOLOR1 + 3, RGB(0, 255, 255));
  set(FP_DISABLECOLOR, RGB(255, 0, 0));
  repaint();
  // The selected tab keeps TabColor and TextColor; the others follow the sequences.
  EXPECT_EQ(at(10, 10), kTab);
  EXPECT_EQ(at(75, 10), RGB(255, 255, 0));
  EXPECT_EQ(at(140, 10), RGB(0, 255, 255));
  const RECT tab1 = {0, 0, 66, 30}, tab2 = {66, 0, 132, 30}, tab3 = {132, 0, 200, 30};
  EXPECT_TRUE(find(RGB(0, 160, 0), tab1).empty());
  EXPECT_FALSE(find(kBlack, {5, 5, 60, 25}).empty());
  EXPECT_FALSE(find(RGB(0, 160, 0), tab2).empty());
  EXPECT_FALSE(find(RGB(255, 0, 0), tab3).empty());
  EXPECT_TRUE(find(RGB(0, 160, 0), tab3).empty());
}

TEST_F(FoldPaintTest, PictureCellsAndTheCaptionRectangle) {
  // Cells 10 by 10: 1 red, 2 green.
  HPIC pic = vbx::load_picture(write_bmp(20, 10, [](int x, int) { return x < 10 ? RGB(255, 0, 0) : RGB(0, 255, 0); }),
                               nullptr);
  ASSERT_NE(pic, 0);
  set(FP_PICTURE, pic);
  set(FP_PICCOLS, 2);
  set_text(FP_PICSEQUENCE, "2,1");
  repaint();
  EXPECT_TRUE(find(RGB(255, 0, 0), {0, 0, 200, 30}).empty());  // PicPosition 0: none

  // Top: x = left + 99 / 2 - 5, y = top + 30 / 4 - 5, one row lower on the selected tab.
  set(FP_PICPOSITION, 1);
  repaint();
  EXPECT_EQ(at(44, 3), RGB(0, 255, 0));
  EXPECT_EQ(at(53, 12), RGB(0, 255, 0));
  EXPECT_NE(at(44, 2), RGB(0, 255, 0));
  EXPECT_EQ(at(144, 2), RGB(255, 0, 0));
  EXPECT_NE(at(144, 1), RGB(255, 0, 0));
  set(FP_PICXOFFSET, 3);
  repaint();
  EXPECT_EQ(at(147, 2), RGB(255, 0, 0));
  set_text(FP_PICSEQUENCE, "3,0");  // beyond the grid, and none
  repaint();
  EXPECT_TRUE(find(RGB(255, 0, 0), {0, 0, 200, 30}).empty());
  EXPECT_TRUE(find(RGB(0, 255, 0), {0, 0, 200, 30}).empty());

  // The caption's rectangle loses 30 x 0.3 = 8 rows at the top, pictures or
  // not: its centred text moves down by 4.
  set_text(FP_CAPTION, "A;A");
  set(FP_UNTEXTCOLOR, RGB(255, 0, 255));
  set(FP_PICPOSITION, 0);
  repaint();
  const int plain = top_row(RGB(255, 0, 255), {100, 0, 200, 30});
  set(FP_PICPOSITION, 1);
  repaint();
  EXPECT_EQ(top_row(RGB(255, 0, 255), {100, 0, 200, 30}), plain + 4);
  vbx::free_picture(pic);
}

TEST_F(FoldPaintTest, FocusRectangleAroundTheSelectedCaption) {
  using TabText = int16_t (*)(HCTL, HDC, int16_t, BOOL, const RECT*);
  auto tab_text = reinterpret_cast<TabText>(entry("TABTEXT"));
  ASSERT_NE(tab_text, nullptr);
  HDC screen = GetDC(hwnd());
  HDC mem = CreateCompatibleDC(screen);
  HBITMAP bmp = CreateCompatibleBitmap(screen, 200, 60);
  HGDIOBJ old = SelectObject(mem, bmp);
  const RECT tab = {0, 0, 200, 60};  // centre (100, 30)
  // What the focus adds to a caption drawn without it, as a bounding box.
  auto focus_box = [&](bool selected) {
    std::vector<COLORREF> plain;
    RECT box = {10000, 10000, -1, -1};
    for (int pass = 0; pass < 2; ++pass) {
      FillRect(mem, &tab, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
      data()->hasFocus = static_cast<int16_t>(pass);
      tab_text(fold_, mem, 1, selected, &tab);
      for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 200; ++x) {
          COLORREF p = GetPixel(mem, x, y);
          if (pass == 0) {
            plain.push_back(p);
          } else if (p != plain[y * 200 + x]) {
            box.left = std::min<int16_t>(box.left, x), box.top = std::min<int16_t>(box.top, y);
            box.right = std::max<int16_t>(box.right, x + 1), box.bottom = std::max<int16_t>(box.bottom, y + 1);
          }
        }
    }
    return box;
  };
  set_text(FP_CAPTION, "&File");
  const DWORD ext = GetTextExtent(mem, "File", 4);  // measured without the "&"
  const int cx = LOWORD(ext), cy = HIWORD(ext);
  EXPECT_EQ(tab_text(fold_, mem, 1, TRUE, &tab), 5);
  RECT box = focus_box(true);
  EXPECT_EQ(box.left, 100 - (cx + 4) / 2);
  EXPECT_EQ(box.top, 30 - (cy + 2) / 2 - 1);  // one pixel above centre
  EXPECT_EQ(box.right - box.left, cx + 4);
  EXPECT_EQ(box.bottom - box.top, cy + 2);
  set(FP_TEXTANGLE, 1);  // turned: cy + 2 wide, cx + 6 high
  box = focus_box(true);
  EXPECT_EQ(box.left, 100 - (cy + 2) / 2 - 1);
  EXPECT_EQ(box.top, 30 - (cx + 4) / 2);
  EXPECT_EQ(box.right - box.left, cy + 2);
  EXPECT_EQ(box.bottom - box.top, cx + 6);
  box = focus_box(false);  // only the selected tab has one
  EXPECT_EQ(box.right, -1);
  set_text(FP_CAPTION, ";x");  // an empty caption: nothing at all
  EXPECT_EQ(tab_text(fold_, mem, 1, TRUE, &tab), 0);
  EXPECT_EQ(focus_box(true).right, -1);
  SelectObject(mem, old);
  DeleteObject(bmp);
  DeleteDC(mem);
  ReleaseDC(hwnd(), screen);
}

TEST_F(FoldPaintTest, RotatedCaptionsStandAroundTheCentre) {
  // With a font height of -13 and half the caption's extent h, the reference
  // point lies at (mx - 6, my + h - 1) for 90 degrees: sin and cos of the
  // scaled angle are just below 1 and just below 0. The other angles follow.
  using TabText = int16_t (*)(HCTL, HDC, int16_t, BOOL, const RECT*);
  auto tab_text = reinterpret_cast<TabText>(entry("TABTEXT"));
  ASSERT_NE(tab_text, nullptr);
  LOGFONT lf{};
  lf.lfHeight = -13;
  std::strcpy(lf.lfFaceName, "Arial");
  HFONT font = CreateFontIndirect(&lf);
  SendMessage(hwnd(), WM_SETFONT, font, 0);
  set_text(FP_CAPTION, "Folder");
  data()->hasFocus = 0;
  HDC screen = GetDC(hwnd());
  HDC mem = CreateCompatibleDC(screen);
  HBITMAP bmp = CreateCompatibleBitmap(screen, 200, 200);
  HGDIOBJ old = SelectObject(mem, bmp);
  const RECT tab = {0, 0, 200, 200};  // centre (100, 100)
  auto image = [&]() {
    std::vector<COLORREF> px;
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 200; ++x) px.push_back(GetPixel(mem, x, y));
    return px;
  };
  // Reference point: x = 100 + dx + kx (h - 1), y = 100 + dy + ky (h - 1).
  struct Case {
    int angle, dx, kx, dy, ky;
  };
  const Case cases[] = {{1, -6, 0, 0, 1}, {2, 0, 1, 6, 0}, {3, 6, 0, 0, -1}};
  for (const Case& c : cases) {
    set(FP_TEXTANGLE, c.angle);
    FillRect(mem, &tab, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    EXPECT_EQ(tab_text(fold_, mem, 1, FALSE, &tab), 6);
    const std::vector<COLORREF> drawn = image();
    EXPECT_NE(std::count(drawn.begin(), drawn.end(), kWhite), 200 * 200);

    LOGFONT turned = lf;
    turned.lfEscapement = static_cast<int16_t>(c.angle * 900);
    HFONT ref = CreateFontIndirect(&turned);
    HGDIOBJ prev = SelectObject(mem, ref);
    const int h = LOWORD(GetTextExtent(mem, "Folder", 6)) / 2;
    const int x = 100 + c.dx + c.kx * (h - 1), y = 100 + c.dy + c.ky * (h - 1);
    FillRect(mem, &tab, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    TextOut(mem, static_cast<int16_t>(x), static_cast<int16_t>(y), "Folder", 6);
    SelectObject(mem, prev);
    DeleteObject(ref);
    EXPECT_EQ(drawn, image()) << "angle " << c.angle * 90 << " at " << x << "," << y;
  }
  SelectObject(mem, old);
  DeleteObject(bmp);
  DeleteDC(mem);
  ReleaseDC(hwnd(), screen);
  SendMessage(hwnd(), WM_SETFONT, 0, 0);
  DeleteObject(font);
}

TEST_F(FoldPaintTest, PaintsReleaseWhatTheyMake) {
  HPIC pic = vbx::load_picture(write_bmp(20, 10, [](int, int) { return RGB(9, 9, 9); }), nullptr);
  set(FP_PICTURE, pic);
  set(FP_PICPOSITION, 2);
  set_text(FP_PICSEQUENCE, "1,1");
  set_text(FP_BACKSEQUENCE, "1,2");
  set_text(FP_CAPTION, "One;Two");
  LOGFONT lf{};
  lf.lfHeight = -13;
  std::strcpy(lf.lfFaceName, "Arial");
  HFONT font = CreateFontIndirect(&lf);
  SendMessage(hwnd(), WM_SETFONT, font, 1);
  SetFocus(hwnd());
  repaint();
  const unsigned objects = w16_gdi_object_count();
  for (int angle = 0; angle < 4; ++angle) {
    set(FP_TEXTANGLE, angle);
    repaint();
    data()->paintOffscreen = 1;
    repaint();
  }
  EXPECT_EQ(w16_gdi_object_count(), objects);
  EXPECT_EQ(SendMessage(hwnd(), WM_GETFONT, 0, 0), static_cast<LRESULT>(font));
  SendMessage(hwnd(), WM_SETFONT, 0, 0);
  DeleteObject(font);
  vbx::free_picture(pic);
}

TEST_F(FoldPaintTest, OffScreenPaintMatchesTheDirectOne) {
  set(FP_LEVELS, 2);
  set(FP_AMOUNT, 5);
  set_text(FP_CAPTION, "One;Two;Three;Four;Five");
  repaint();
  std::vector<COLORREF> direct;
  for (int y = 0; y < 150; y += 3)
    for (int x = 0; x < 200; x += 3) direct.push_back(at(x, y));
  data()->paintOffscreen = 1;
  repaint();
  EXPECT_EQ(data()->paintOffscreen, 0);
  std::vector<COLORREF> offscreen;
  for (int y = 0; y < 150; y += 3)
    for (int x = 0; x < 200; x += 3) offscreen.push_back(at(x, y));
  EXPECT_EQ(direct, offscreen);
}

}  // namespace
}  // namespace fold_test
