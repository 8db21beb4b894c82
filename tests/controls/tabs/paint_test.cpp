// The painting: which tabs are drawn and announced, in what order and colours,
// the base line, the open selected tab and the caption rectangles.
#include <cstring>

#include <win16/ext_gdi.h>

#include "fixture.h"

namespace tabs_test {
namespace {

constexpr COLORREF kWhite = 0x00FFFFFF, kBlack = 0, kGrey = 0x00808080, kLightGrey = 0x00C0C0C0;
constexpr COLORREF kRed = 0x000000FF, kBlue = 0x00FF0000;

TEST_F(TabsTest, DrawTabRightToLeftSkippingSelectedAndHidden) {
  keep_drawtab = true;
  set(TP_AMOUNT, 5);
  set(TP_SELECTEDTAB, 2);
  repaint();
  clear_events();
  repaint();
  // Tab 5 would start at 220, past the 200 pixels.
  EXPECT_EQ(events(), (Events{"DrawTab(4)", "DrawTab(3)", "DrawTab(1)"}));

  set(TP_OFFSET, 2);  // tabs 3, 4, 5 at 0, 55, 110; tab 2 is scrolled off
  repaint();
  clear_events();
  repaint();
  EXPECT_EQ(events(), (Events{"DrawTab(5)", "DrawTab(4)", "DrawTab(3)"}));
  EXPECT_EQ(at(30, 5), kWhite);  // TabColor: the selected tab is not drawn at all

  set(TP_OFFSET, -2);  // the first tab drawn is tab -1
  set(TP_SELECTEDTAB, 1);
  repaint();
  clear_events();
  repaint();
  EXPECT_EQ(events(), (Events{"DrawTab(2)", "DrawTab(0)", "DrawTab(-1)"}));
}

TEST_F(TabsTest, DrawTabHandlerColoursOnlyItsTab) {
  set(TP_AMOUNT, 3);
  set(TP_SELECTEDTAB, 3);
  set(TP_TABCOLOR, kBlue);
  on_event = [this](vbx::Event& ev) {
    if (ev.name != "DrawTab") return;
    EXPECT_EQ(get(TP_TABBACKCOLOR), kBlue);  // reset before each announcement
    if (*ev.params[0].integer == 2) set(TP_TABBACKCOLOR, kRed);
  };
  EXPECT_EQ(at(80, 5), kRed);    // tab 2 alone: 55..120, tab 1 ends at 65
  EXPECT_EQ(at(30, 5), kBlue);   // tab 1
  EXPECT_EQ(at(140, 5), kLightGrey);  // the selected tab 3 from 110
}

TEST_F(TabsTest, ShapeOfTheSelectedTab) {
  // Bottom: wide edge on row 0 from 0 to 65, narrow on row 29 from 10 to 55.
  EXPECT_EQ(at(32, 15), kLightGrey);
  EXPECT_EQ(at(4, 25), kWhite);
  EXPECT_EQ(at(32, 29), kBlack);
  EXPECT_EQ(at(0, 0), kBlack);
  EXPECT_EQ(at(32, 0), kLightGrey);  // open into the page
  EXPECT_EQ(at(190, 15), kWhite);
  set(TP_SELECTEDSTYLE, 0);
  EXPECT_EQ(at(32, 0), kBlack);
  set(TP_TABSTYLE, 1);  // Top: the narrow edge on row 0
  EXPECT_EQ(at(4, 2), kWhite);
  EXPECT_EQ(at(4, 27), kLightGrey);
  EXPECT_EQ(at(32, 29), kBlack);
}

TEST_F(TabsTest, ThreeDBaseLine) {
  set(TP_AMOUNT, 2);
  set(TP_BASELINE, 1);
  set(TP_THREED, 1);
  set(TP_SELECTEDTABCOLOR, kRed);  // ThreeD paints the selected tab light grey
  EXPECT_EQ(at(190, 0), kGrey);
  EXPECT_EQ(at(190, 1), kBlack);
  for (int x : {2, 30, 63}) {
    EXPECT_EQ(at(x, 0), kLightGrey) << x;
    EXPECT_EQ(at(x, 1), kLightGrey) << x;
  }
  EXPECT_EQ(at(32, 15), kLightGrey);
  EXPECT_EQ(at(1, 1), kWhite);   // the white left slant starts here
  EXPECT_EQ(at(32, 28), kGrey);  // the grey narrow edge above the black outline
  EXPECT_EQ(at(32, 29), kBlack);
  set(TP_TABSTYLE, 1);
  EXPECT_EQ(at(190, 29), kWhite);
  EXPECT_EQ(at(190, 28), kBlack);
}

TEST_F(TabsTest, CaptionRectangles) {
  // A caption too wide for its tab fills the rectangle it is clipped to.
  set(TP_AMOUNT, 2);
  set(TP_SELECTEDTAB, 2);
  set(TP_TEXTCOLOR, kRed);
  set(TP_SELECTEDTEXTCOLOR, kBlue);
  set_caption("||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||;"
              "||||||||||||||||||||||||||||||||||||||||||||||||||||||||||||");
  repaint();
  auto row_has = [this](int x, COLORREF c) {
    for (int y = 0; y < 30; ++y)
      if (vxtest::read_pixel(hwnd(), x, y) == c) return true;
    return false;
  };
  // Tab 1 from 7 to 57: its text shows only left of tab 2 (from 55).
  EXPECT_FALSE(row_has(6, kRed));
  EXPECT_TRUE(row_has(7, kRed) || row_has(8, kRed));
  // Tab 2 from 62 to 112 (right edge exclusive).
  EXPECT_FALSE(row_has(61, kBlue));
  EXPECT_TRUE(row_has(112 - 1, kBlue) || row_has(112 - 2, kBlue));
  EXPECT_FALSE(row_has(113, kBlue));
  EXPECT_FALSE(row_has(112, kBlue));
}

TEST_F(TabsTest, SelectedFontAndGdiObjects) {
  set(TP_AMOUNT, 3);
  set(TP_DISTANCEAPART, 65);  // no overlap: each caption stands alone
  set(TP_TEXTCOLOR, kRed);
  set(TP_SELECTEDTEXTCOLOR, kRed);
  set_caption("WWW;WWW");
  LOGFONT lf{};
  lf.lfHeight = -13;
  std::strcpy(lf.lfFaceName, "Arial");
  HFONT font = CreateFontIndirect(&lf);
  SendMessage(hwnd(), WM_SETFONT, font, 0);
  auto ink = [this](int from, int to) {
    int n = 0;
    for (int y = 0; y < 30; ++y)
      for (int x = from; x < to; ++x) n += vxtest::read_pixel(hwnd(), x, y) == kRed;
    return n;
  };
  repaint();
  const unsigned objects = w16_gdi_object_count();
  const int plain = ink(65, 130);
  EXPECT_GT(ink(0, 65), plain);  // the selected caption is bold
  set(TP_SELFONTBOLD, 0);
  set(TP_SELFONTUNDERLINE, 1);
  set(TP_BASELINE, 1);
  set(TP_THREED, 1);
  repaint();
  EXPECT_GT(ink(0, 65), plain);  // now underlined instead
  EXPECT_EQ(w16_gdi_object_count(), objects);
  EXPECT_EQ(SendMessage(hwnd(), WM_GETFONT, 0, 0), static_cast<LRESULT>(font));
  EXPECT_NE(GetObject(font, sizeof lf, &lf), 0);  // the control's font is never deleted
  SendMessage(hwnd(), WM_SETFONT, 0, 0);
  DeleteObject(font);
}

}  // namespace
}  // namespace tabs_test
