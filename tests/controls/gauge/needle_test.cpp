// The gauge's painting: the needle's angle, pivot and length, its pen, the
// picture beneath it and when it repaints.
#include "fixture.h"

namespace gauge_test {
namespace {

constexpr COLORREF kWhite = 0x00FFFFFF, kBlack = 0, kRed = 0x000000FF;

enum Dir { LEFT, UP, RIGHT, DOWN };

class NeedleTest : public GaugeTest {
 protected:
  void SetUp() override {
    GaugeTest::SetUp();
    set(GP_NEEDLETHICKNESS, 1);
  }
  // The one direction, of the four, in which the needle of the 200 by 100
  // gauge (pivot 100, 50; length 44) reaches 30 pixels from the pivot.
  int direction() {
    const POINT at[] = {{70, 50}, {100, 20}, {130, 50}, {100, 80}};
    int found = -1;
    for (int d = LEFT; d <= DOWN; ++d)
      if (pixel(at[d].x, at[d].y) == kBlack) found = found == -1 ? d : -2;
    return found;
  }
};

TEST_F(NeedleTest, ValueTurnsTheNeedleAlongTheScale) {
  struct Case {
    int start, end, min, max, value, dir;
  } cases[] = {
      {0, 180, 0, 100, 0, LEFT},       {0, 180, 0, 100, 50, UP},         {0, 180, 0, 100, 100, RIGHT},
      {270, 90, 0, 100, 0, DOWN},      {270, 90, 0, 100, 50, LEFT},      {270, 90, 0, 100, 100, UP},
      {90, 90, 0, 100, 50, DOWN},      // equal angles: a full turn from 90
      {0, 0, 0, 1000, 500, RIGHT},     // 360 x 500 does not wrap at 16 bits
      {0, 0, 0, 1000, 750, DOWN},
      {0, 180, 20, 10, 20, LEFT},      // a reversed range counts as 1
      {0, 180, 20, 10, 21, RIGHT},
      {0, 180, 0, 100, -50, DOWN},     // below MinValue: beyond the scale's start
  };
  for (const Case& c : cases) {
    set(GP_ANGLESTART, c.start);
    set(GP_ANGLEEND, c.end);
    set(GP_MINVALUE, c.min);
    set(GP_MAXVALUE, c.max);
    set(GP_VALUE, c.value);
    EXPECT_EQ(direction(), c.dir) << c.start << ".." << c.end << " " << c.min << ".." << c.max << " = " << c.value;
  }
}

TEST_F(NeedleTest, CentredNeedleIsHalfTheInnerSideLessFive) {
  // Inner size 198 by 98: 98 / 2 - 5 = 44 pixels, the end point not drawn.
  EXPECT_EQ(pixel(57, 50), kBlack);
  EXPECT_EQ(pixel(56, 50), kWhite);
  EXPECT_EQ(pixel(101, 50), kWhite);
  set(GP_NEEDLESIZE, 10);
  EXPECT_EQ(pixel(47, 50), kBlack);
  EXPECT_EQ(pixel(46, 50), kWhite);
}

TEST_F(NeedleTest, WrappingScaleThroughZero) {
  // 200 to 100 is a 260-degree scale; 50 of 100 lies at 330 degrees, left and below the pivot.
  set(GP_ANGLESTART, 200);
  set(GP_ANGLEEND, 100);
  set(GP_VALUE, 50);
  EXPECT_TRUE(near(81, 61, kBlack));
  EXPECT_TRUE(near(67, 69, kBlack));
  EXPECT_EQ(direction(), -1);
}

TEST_F(NeedleTest, CornerPivotsTakeTheFullInnerSize) {
  // Bottom Left from straight up (90) to straight right (180): pivot (1, 98), length 98 - 5.
  set(GP_NEEDLEPOSITION, 6);
  set(GP_ANGLESTART, 90);
  set(GP_ANGLEEND, 180);
  set(GP_VALUE, 0);
  EXPECT_EQ(pixel(1, 7), kBlack);
  EXPECT_EQ(pixel(1, 4), kWhite);
  set(GP_VALUE, 100);
  EXPECT_EQ(pixel(92, 98), kBlack);
  EXPECT_EQ(pixel(95, 98), kWhite);
  set(GP_VALUE, 50);
  EXPECT_TRUE(near(41, 58, kBlack));

  // Bottom Right moved by the offsets: pivot (188, 93), pointing left.
  set(GP_NEEDLEPOSITION, 8);
  set(GP_NEEDLEXOFFSET, -10);
  set(GP_NEEDLEYOFFSET, -5);
  set(GP_ANGLESTART, 0);
  set(GP_VALUE, 0);
  EXPECT_EQ(pixel(188, 93), kBlack);
  EXPECT_EQ(pixel(97, 93), kBlack);
  EXPECT_EQ(pixel(94, 93), kWhite);
  EXPECT_EQ(pixel(189, 93), kWhite);

  // Middle Right is an edge, not a corner: half the inner size.
  set(GP_NEEDLEPOSITION, 5);
  set(GP_NEEDLEXOFFSET, 0);
  set(GP_NEEDLEYOFFSET, 0);
  EXPECT_EQ(pixel(198, 50), kBlack);
  EXPECT_EQ(pixel(155, 50), kBlack);
  EXPECT_EQ(pixel(152, 50), kWhite);
}

TEST_F(GaugeTest, NeedlePenThicknessAndColour) {
  set(GP_VALUE, 50);  // straight up from (100, 50)
  auto width_at_row = [&](int y, COLORREF c) {
    int n = 0;
    for (int x = 90; x <= 110; ++x) n += pixel(x, y) == c;
    return n;
  };
  EXPECT_EQ(width_at_row(30, kBlack), 2);  // the default pen is 2 wide
  set(GP_NEEDLETHICKNESS, 1);
  EXPECT_EQ(width_at_row(30, kBlack), 1);
  set(GP_NEEDLETHICKNESS, 5);
  set(GP_NEEDLECOLOR, kRed);
  EXPECT_EQ(width_at_row(30, kRed), 5);
  EXPECT_EQ(width_at_row(30, kBlack), 0);
}

TEST_F(NeedleTest, HollowNeedleInvertsWhatIsBeneath) {
  set(GP_NEEDLECOLOR, kRed);
  EXPECT_EQ(pixel(70, 50), kRed);
  set(GP_NEEDLESOLID, 0);
  EXPECT_EQ(pixel(70, 50), kWhite ^ kRed);
  // The raster operation is back to copying for the border drawn after it.
  EXPECT_EQ(pixel(0, 0), kBlack);
}

TEST_F(NeedleTest, PictureUnderTheNeedleInsideTheBorder) {
  HPIC pic = load_bmp(100, 80, [](int x, int y) { return RGB(x, y, 200); });
  set(GP_BORDERTYPE, 2);  // Raised: 2 on every side, window 104 by 84
  set(GP_PICTURE, pic);
  EXPECT_EQ(pixel(2, 2), RGB(0, 0, 200));
  EXPECT_EQ(pixel(90, 10), RGB(88, 8, 200));
  EXPECT_EQ(pixel(101, 81), RGB(99, 79, 200));
  EXPECT_EQ(pixel(0, 0), kWhite);       // the border over it
  EXPECT_EQ(pixel(103, 83), 0x00808080u);
  // The needle over it: pivot (52, 42), 80 / 2 - 5 = 35 long, pointing left.
  EXPECT_EQ(pixel(30, 42), kBlack);
  set(GP_NEEDLESOLID, 0);
  set(GP_NEEDLECOLOR, kWhite);
  EXPECT_EQ(pixel(30, 42), RGB(28, 40, 200) ^ kWhite);
  vbx::free_picture(pic);
}

TEST_F(NeedleTest, ValueRepaintsAtOnce) {
  EXPECT_EQ(pixel(70, 50), kBlack);
  set(GP_VALUE, 100);
  EXPECT_EQ(screen_pixel(130, 50), kBlack);  // no message loop in between
  EXPECT_EQ(screen_pixel(70, 50), kWhite);
  set(GP_NEEDLECOLOR, kRed);                 // other properties repaint later
  EXPECT_EQ(screen_pixel(130, 50), kBlack);
  EXPECT_EQ(pixel(130, 50), kRed);
}

TEST_F(NeedleTest, BorderColoursAreTheGaugesOwn) {
  set(GP_BORDERTYPE, 4);
  set(GP_BORDERCOLOR, kRed);
  set(GP_SHADOWCOLOR, 0x0000FF00);
  EXPECT_EQ(pixel(0, 0), kRed);
  EXPECT_EQ(pixel(199, 99), 0x0000FF00u);
  EXPECT_EQ(pixel(100, 0), kRed);
}

TEST_F(GaugeTest, ExtremeValuesPaintSafely) {
  const std::pair<int, int> sets[] = {
      {GP_NEEDLETHICKNESS, -5},   {GP_NEEDLETHICKNESS, 0},    {GP_NEEDLETHICKNESS, 400},
      {GP_NEEDLESIZE, 32767},     {GP_NEEDLESIZE, -32768},    {GP_NEEDLEXOFFSET, 32767},
      {GP_NEEDLEYOFFSET, -32768}, {GP_MINVALUE, -32768},      {GP_MAXVALUE, 32767},
      {GP_VALUE, 32767},          {GP_VALUE, -32768},         {GP_ANGLESTART, 360},
      {GP_ANGLEEND, 0},           {GP_BORDERTYPE, 5},         {GP_NEEDLEPOSITION, 8}};
  for (auto [prop, value] : sets) {
    set(prop, value);
    idle();
  }
  MoveWindow(hwnd(), 10, 10, 0, 0, TRUE);
  idle();
  MoveWindow(hwnd(), 10, 10, 3, 3, TRUE);
  idle();
  EXPECT_TRUE(IsWindow(hwnd()));
}

}  // namespace
}  // namespace gauge_test
