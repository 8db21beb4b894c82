// The dial's painting: background, knob and its pen, the marker's place on
// the arc, the shine and the border.
#include "fixture.h"

namespace dial_test {
namespace {

using PaintTest = DialTest;

TEST_F(PaintTest, MarkerFollowsValueAlongTheArc) {
  // 100 by 100, centre 50, 50; radius 100 / 2 - 5 - 2 = 43.
  const struct {
    int start, end, min, max, value, x, y;
  } cases[] = {
      {0, 180, 0, 100, 0, 7, 50},    {0, 180, 0, 100, 50, 50, 7},   {0, 180, 0, 100, 100, 93, 50},
      {270, 90, 0, 100, 50, 7, 50},  {270, 90, 0, 100, 0, 50, 93},  {90, 90, 0, 100, 50, 50, 93},
      {0, 0, 0, 1000, 500, 93, 50},  // the product of a long range does not wrap
      {0, 180, 20, 20, 21, 93, 50},  // an empty range counts as 1
      {0, 180, 0, 100, -50, 50, 93}, // below MinValue: before the arc's start
  };
  for (const auto& c : cases) {
    set(DP_ANGLESTART, c.start);
    set(DP_ANGLEEND, c.end);
    set(DP_MAXVALUE, c.max);
    set(DP_MINVALUE, c.min);
    set(DP_VALUE, c.value);
    EXPECT_TRUE(near(c.x, c.y, kRed)) << c.start << ".." << c.end << " value " << c.value;
  }
}

TEST_F(PaintTest, MarkerSizeAndOffsetsShortenTheRadius) {
  // MarkerSize 4, MarkerOffset 10, DialOffset 5: (100 - 10 - 10) / 2 - 5 - 4 = 31.
  set(DP_SURFACESHINE, 0);
  set(DP_MARKERSIZE, 4);
  set(DP_MARKEROFFSET, 10);
  set(DP_DIALOFFSET, 5);
  EXPECT_EQ(pixel(19, 50), kRed);
  EXPECT_EQ(pixel(16, 50), kRed);  // the dot spans 15 .. 22 (right edge exclusive)
  EXPECT_EQ(pixel(14, 50), kSilver);
  EXPECT_EQ(pixel(23, 50), kSilver);
}

TEST_F(PaintTest, KnobBackgroundAndBorder) {
  set(DP_SURFACESHINE, 0);
  set(DP_BACKCOLOR, 0x00FF0000);
  set(DP_DIALCOLOR, 0x0000FF00);
  set(DP_BORDERCOLOR, 0x00000080);
  EXPECT_EQ(pixel(0, 0), 0x00000080);   // Regular: a BorderColor rectangle
  EXPECT_EQ(pixel(3, 3), 0x00FF0000);   // background outside the knob
  EXPECT_EQ(pixel(50, 50), 0x0000FF00); // knob
  set(DP_DIALOFFSET, 10);
  EXPECT_EQ(pixel(50, 10), 0x00000080);  // the knob's pen, BorderColor
  EXPECT_EQ(pixel(50, 9), 0x00FF0000);
  EXPECT_EQ(pixel(50, 11), 0x0000FF00);
  set(DP_BORDERTYPE, 1);
  EXPECT_EQ(pixel(0, 0), 0x00FF0000);
  set(DP_BORDERTYPE, 3);  // Lowered: grey outside, white at the bottom right
  EXPECT_EQ(pixel(0, 0), kGrey);
  EXPECT_EQ(pixel(99, 99), kWhite);
  set(DP_BORDERSIZE, 5);
  int rows = 0;  // the pen is BorderSize thick
  for (int y = 3; y < 30; ++y) rows += pixel(50, y) == 0x00000080;
  EXPECT_EQ(rows, 5);
}

TEST_F(PaintTest, ShineDrawsTwoFans) {
  // R = 100 / 2 - 2 = 48 along 45 degrees: grey to the upper left and lower
  // right, white to the upper right and lower left.
  EXPECT_TRUE(near(25, 25, kGrey));
  EXPECT_TRUE(near(75, 75, kGrey));
  EXPECT_TRUE(near(75, 25, kWhite));
  EXPECT_TRUE(near(25, 75, kWhite));
  set(DP_SURFACESHINE, 0);
  EXPECT_EQ(pixel(25, 25), kSilver);
  EXPECT_EQ(pixel(75, 25), kSilver);
}

}  // namespace
}  // namespace dial_test
