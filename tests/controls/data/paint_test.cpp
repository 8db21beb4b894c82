// Faces, bevels, the pressed shadow, arrows of both styles, pictures.
#include "fixture.h"

namespace data_test {
namespace {

TEST_F(DataTest, FaceBevelAndPressedShadow) {
  set(DP_BORDERCOLOR, 0x00FF0000);
  // the left button 0..34 by 25: border, two white bevel lines at the top left, two grey at the bottom right
  struct Case {
    int x, y;
    COLORREF colour;
  };
  const Case up[] = {{0, 12, 0x00FF0000}, {33, 12, 0x00FF0000}, {5, 0, 0x00FF0000}, {5, 24, 0x00FF0000},
                     {1, 12, kWhite},     {2, 12, kWhite},      {5, 1, kWhite},     {5, 2, kWhite},
                     {32, 12, kGrey},     {31, 12, kGrey},      {5, 23, kGrey},     {5, 22, kGrey},
                     {3, 12, kLightGrey}, {30, 12, kLightGrey}, {5, 3, kLightGrey}, {5, 21, kLightGrey}};
  for (const Case& c : up) EXPECT_EQ(pixel(c.x, c.y), c.colour) << c.x << "," << c.y;
  press(kLeftX, 12);
  const Case down[] = {{1, 12, kGrey},      {5, 1, kGrey},        {2, 12, kLightGrey},
                       {32, 12, kLightGrey}, {5, 23, kLightGrey}, {0, 12, 0x00FF0000}};
  for (const Case& c : down) EXPECT_EQ(pixel(c.x, c.y), c.colour) << "pressed " << c.x << "," << c.y;
  vxtest::mouse_up(hwnd(), kLeftX, 12);
  // BevelSize 0 draws no bevel; a large one stops at a quarter of the button's smaller side
  set(DP_BEVELSIZE, 0);
  EXPECT_EQ(pixel(1, 12), kLightGrey);
  set(DP_BEVELSIZE, 20);
  EXPECT_EQ(pixel(7, 12), kWhite);  // i = 0 .. 25 / 4
  EXPECT_EQ(pixel(8, 12), kLightGrey);
}

// The arrow pixels of the 100 by 25 bar with Large arrows: a = 6, d = 12,
// bar width e = 4, cy = 12.
TEST_F(DataTest, ArrowsOfBothStyles) {
  const COLORREF arrow = 0x00008000;
  set(DP_ARROWCOLOR, arrow);
  struct Case {
    const char* what;
    int style, x, y;
    bool filled;
  };
  const Case cases[] = {
      // previous records: left button bar 8..12 then a triangle from its tip at 13 to its base at 25
      {"first: bar", 0, 10, 12, true},     {"first: bar top", 0, 10, 7, true},
      {"first: tip", 0, 14, 12, true},     {"first: base", 0, 24, 7, true},
      {"first: before the bar", 0, 7, 12, false}, {"first: past the base", 0, 26, 12, false},
      // centre (33..67): tips at 33 + (34 - 26) / 2 = 37 and 49, base 61
      {"previous records: first", 0, 40, 12, true}, {"previous records: second", 0, 55, 12, true},
      {"previous records: after", 0, 62, 12, false},
      // right (66..100): tip at 66 + (34 - 14) / 2 = 76, base 88
      {"previous record", 0, 80, 12, true}, {"previous record: before", 0, 75, 12, false},
      // next records: q = 34 / 3 = 11, d = 11 / 6 x 6 = 6; the left base at (34 - 6) / 2 = 14, tip 20
      {"next: base", 1, 15, 12, true}, {"next: tip beyond", 1, 21, 12, false}, {"next: before", 1, 13, 12, false},
      // centre: bases at 33 + (34 - 12) / 2 = 44 and 51, tips 50 and 57
      {"next records: first", 1, 46, 12, true}, {"next records: gap", 1, 50, 7, false},
      {"next records: second", 1, 53, 12, true}, {"next records: after", 1, 58, 12, false},
      // right: base 66 + (34 - 12) / 2 = 77, tip 83, bar 84..88
      {"last: arrow", 1, 79, 12, true}, {"last: bar", 1, 86, 7, true}, {"last: after the bar", 1, 89, 12, false},
  };
  for (const Case& c : cases) {
    set(DP_STYLE, c.style);
    EXPECT_EQ(pixel(c.x, c.y) == arrow, c.filled) << c.what << " at " << c.x << "," << c.y;
  }
  // a disabled button's arrows are grey; a pressed one's move one pixel right and down
  set(DP_STYLE, 0);
  set(DP_DISABLELEFT, 1);
  EXPECT_EQ(pixel(10, 12), kGrey);
  set(DP_DISABLELEFT, 0);
  auto shape = [&](int dx) {
    std::vector<bool> out;
    for (int y = 3; y < 22; ++y)
      for (int x = 70; x < 95; ++x) out.push_back(pixel(x + dx, y + dx) == arrow);
    return out;
  };
  const std::vector<bool> up = shape(0);
  press(kRightX, 12);
  EXPECT_EQ(shape(1), up);
  EXPECT_NE(shape(0), up);
  vxtest::mouse_up(hwnd(), kRightX, 12);
}

TEST_F(DataTest, ButtonsTooLowForArrowsDrawNone) {
  const COLORREF arrow = 0x00008000;
  set(DP_ARROWCOLOR, arrow);
  for (int arrows : {0, 1}) {
    set(DP_ARROWSIZE, arrows);
    for (int h : {5, 4, 2, 1}) {  // half-heights 0 (Large at 5 and below, Small at 5 and below)
      MoveWindow(hwnd(), 10, 10, 100, h, TRUE);
      repaint();
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < 100; ++x) ASSERT_NE(pixel(x, y), arrow) << arrows << " " << h << ": " << x << "," << y;
    }
  }
}

TEST_F(DataTest, PicturesReplaceTheArrows) {
  const COLORREF red = 0x000000FF, blue = 0x00FF0000;
  set(DP_SIZEPICTURELEFT, 1);
  set_picture(DP_PICTURELEFT, bitmap(64, 32, red));  // fitted: 24 by 12 at (5, 6)
  set_picture(DP_PICTURERIGHT, bitmap(10, 8, blue));  // at its size: 10 by 8 at (66 + 12, 8)
  set_picture(DP_PICTURECENTER, icon());
  EXPECT_EQ(pixel(5, 6), red);
  EXPECT_EQ(pixel(28, 17), red);
  EXPECT_EQ(pixel(4, 6), kLightGrey);
  EXPECT_EQ(pixel(29, 17), kLightGrey);
  EXPECT_EQ(pixel(5, 18), kLightGrey);
  EXPECT_EQ(pixel(78, 8), blue);
  EXPECT_EQ(pixel(87, 15), blue);
  EXPECT_EQ(pixel(88, 15), kLightGrey);
  // a disabled button keeps its picture; a pressed one moves it one pixel
  set(DP_DISABLERIGHT, 1);
  EXPECT_EQ(pixel(78, 8), blue);
  set(DP_DISABLERIGHT, 0);
  press(kLeftX, 12);
  EXPECT_EQ(pixel(5, 6), kLightGrey);
  EXPECT_EQ(pixel(29, 18), red);
  vxtest::mouse_up(hwnd(), kLeftX, 12);
  // a box emptied by a large BevelSize draws nothing, never a mirrored picture
  set(DP_BEVELSIZE, 20);
  MoveWindow(hwnd(), 10, 10, 103, 25, TRUE);
  idle();
  EXPECT_LT(int(data()->left.w), 0);
  for (int y = 0; y < 25; ++y)
    for (int x = 0; x < 36; ++x) ASSERT_NE(pixel(x, y), red) << x << "," << y;
}

}  // namespace
}  // namespace data_test
