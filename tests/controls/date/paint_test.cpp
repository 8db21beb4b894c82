// Layout numbers and painting: grid lines or rings, mark and weekend fills,
// the current day's focus types, the band, and no object left behind.
#include <win16/ext_gdi.h>

#include "fixture.h"

namespace date_test {
namespace {

constexpr COLORREF kSilver = 0xC0C0C0, kWhite = 0xFFFFFF, kRed = 0x0000FF;

TEST_F(DateTest, LayoutNumbers) {
  struct Row {
    int w, h, xsize, ysize;
    int cw, ch, left, top;
  } rows[] = {{150, 180, 0, 0, 18, 18, 12, 18}, {151, 151, 0, 0, 18, 18, 12, 3}, {150, 150, 5, 0, 23, 18, -5, 3},
              {150, 150, 0, -3, 18, 15, 12, 15}, {200, 100, 0, 0, 12, 12, 58, 2}};
  for (const Row& r : rows) {
    set(DP_DATEXSIZE, r.xsize);
    set(DP_DATEYSIZE, r.ysize);
    MoveWindow(hwnd(), 10, 10, r.w, r.h, TRUE);
    const DATECTL* d = data();
    EXPECT_EQ((std::vector<int>{d->cellWidth, d->cellHeight, d->gridLeft, d->gridTop}),
              (std::vector<int>{r.cw, r.ch, r.left, r.top}))
        << r.w << "x" << r.h << " +" << r.xsize << "," << r.ysize;
  }
}

// Client 150 by 180: cells of 18 from (12, 18); June 1994 starts in column 3
// of row 2, so day d sits in row 2 + (d + 2) / 7, column (d + 2) % 7. The
// numbers take rows 4 to 13 of a cell from its third column: the probes of
// fills stay above them.
class DatePaintTest : public DateTest {
 protected:
  static RECT cell(int day) {
    const int left = 12 + ((day + 2) % 7) * 18, top = 18 + (2 + (day + 2) / 7) * 18;
    return RECT{static_cast<int16_t>(left), static_cast<int16_t>(top), static_cast<int16_t>(left + 18),
                static_cast<int16_t>(top + 18)};
  }
};

TEST_F(DatePaintTest, GridLinesAndRings) {
  set(DP_BORDERCOLOR, 0x008000);
  const RECT c = cell(9);  // Thursday of the second week
  // Regular: lines at every cell edge from the day-name row down; fills inside them.
  EXPECT_EQ(pixel(c.left, c.top + 5), 0x008000u);
  EXPECT_EQ(pixel(c.left + 5, c.top), 0x008000u);
  EXPECT_EQ(pixel(12 + 7 * 18, 18 + 8 * 18), 0x008000u);  // the bottom right end, one longer
  EXPECT_EQ(pixel(12 + 3, 18 + 2 * 18 - 1), kSilver);    // nothing above the first week row
  set(DP_DATEBORDER, 2);
  EXPECT_EQ(pixel(c.left, c.top + 5), kSilver);  // no grid lines
  EXPECT_EQ(pixel(c.left + 1, c.top + 5), kWhite);   // a raised ring inside the cell
  EXPECT_EQ(pixel(c.right - 3, c.top + 5), 0x008000u);
}

TEST_F(DatePaintTest, MarkAndWeekendFills) {
  set(DP_CUSTOMCOLOR2, 0x00FFFF);
  set(DP_CUSTOMCOLOR4, 0xFF00FF);
  set(DP_WEEKENDMARK, 2);
  vbx::set_property_element(date_, DP_MARKDATE, 12, vbx::Value::of(4));  // Sunday 12 June: the mark wins
  vbx::set_property_element(date_, DP_MARKDATE, 14, vbx::Value::of(9));  // no mark
  struct Row {
    int day;
    COLORREF c;
  } rows[] = {{12, 0xFF00FF}, {18, 0x00FFFF}, {19, 0x00FFFF}, {14, kSilver}, {13, kSilver}};
  for (const Row& r : rows) {
    const RECT c = cell(r.day);
    EXPECT_EQ(pixel(c.left + 2, c.top + 2), r.c) << r.day;
    EXPECT_EQ(pixel(c.right - 1, c.bottom - 1), r.c) << r.day;  // the fill reaches the next line
  }
  set(DP_DATEBORDER, 3);  // rings: fills inset by 2
  const RECT c = cell(18);
  EXPECT_EQ(pixel(c.left + 8, c.top + 2), 0x00FFFFu);
  EXPECT_NE(pixel(c.left + 8, c.top + 1), 0x00FFFFu);
}

TEST_F(DatePaintTest, FocusTypes) {
  set(DP_FOCUSCOLOR, kRed);
  const RECT c = cell(15);
  // Regular: a two-pixel frame in FocusColor, no fill.
  EXPECT_EQ(pixel(c.left + 1, c.top + 6), kRed);
  EXPECT_EQ(pixel(c.left, c.top + 6), kRed);
  EXPECT_EQ(pixel(c.left + 8, c.top + 2), kSilver);
  // Flat: the day filled, no frame.
  set(DP_FOCUSTYPE, 1);
  EXPECT_EQ(pixel(c.left + 8, c.top + 2), kRed);
  EXPECT_EQ(pixel(c.left + 1, c.top + 6), kRed);
  // Raised: a filled day with a one-pixel raised ring in the cell.
  set(DP_FOCUSTYPE, 2);
  set(DP_BORDERCOLOR, 0x008000);
  EXPECT_EQ(pixel(c.left + 8, c.top + 2), kRed);
  EXPECT_EQ(pixel(c.left + 1, c.top + 6), kWhite);
  EXPECT_EQ(pixel(c.right - 1, c.top + 6), 0x008000u);
  // Another day is not framed.
  const RECT o = cell(16);
  EXPECT_EQ(pixel(o.left + 8, o.top + 2), kSilver);
}

TEST_F(DatePaintTest, BandBehindTitleOrHeader) {
  set(DP_LEVELCOLOR, 0x808000);
  EXPECT_EQ(pixel(2, 18 + 18 + 1), kSilver);
  set(DP_LEVELDEPTH, 1);  // down to 2 below the title row
  EXPECT_EQ(pixel(3, 18 + 18 + 1), 0x808000u);
  EXPECT_EQ(pixel(3, 18 + 18 + 2), kSilver);
  set(DP_LEVELOFFSET, 3);
  EXPECT_EQ(pixel(3, 18 + 18 + 4), 0x808000u);
  set(DP_LEVELOFFSET, 0);
  set(DP_LEVELDEPTH, 2);  // to 2 above the first week row
  EXPECT_EQ(pixel(3, 18 + 36 - 3), 0x808000u);
  EXPECT_EQ(pixel(3, 18 + 36 - 2), kSilver);
}

// The title box runs from (12, 18) to (138, 36), s = 8: the left triangle has
// its corners at (13, 27), (21, 19), (21, 35), the right one its tip at
// (136, 27); both filled with TitleColor inside the context's black pen.
TEST_F(DatePaintTest, TitleButtonTriangles) {
  set(DP_BORDERCOLOR, 0x008000);
  set(DP_TITLECOLOR, kRed);
  set(DP_TITLEALIGN, 3);
  struct Row {
    int x, y;
    COLORREF c;
  } rows[] = {{12, 27, 0x008000}, {13, 27, 0}, {15, 27, kRed},      {21, 19, 0},  {21, 35, 0},
              {22, 27, kSilver},  {134, 27, kRed}, {136, 27, 0}, {137, 27, 0x008000}};
  for (const Row& r : rows) EXPECT_EQ(pixel(r.x, r.y), r.c) << r.x << "," << r.y;
  set(DP_TITLEALIGN, 2);
  EXPECT_EQ(pixel(15, 27), kSilver);
}

TEST_F(DatePaintTest, OverLongNamesAreCut) {
  set(DP_MONTH, 1);
  set_text(DP_MONTHNAMES, std::string(1500, 'N'));
  set_text(DP_DAYHEADER, std::string(1100, 'D'));
  repaint();
  EXPECT_EQ(pixel(3, 3), kSilver);
}

TEST_F(DatePaintTest, PaintsLeaveNoObjects) {
  set(DP_TITLEALIGN, 3);
  set(DP_DATEBORDER, 2);
  set(DP_FOCUSTYPE, 3);
  set(DP_LEVELDEPTH, 2);
  repaint();
  const unsigned before = w16_gdi_object_count();
  for (int i = 0; i < 5; ++i) repaint();
  EXPECT_EQ(w16_gdi_object_count(), before);
}

}  // namespace
}  // namespace date_test
