// The scheduling bars' painting: the inner fill, the bar with and without
// BarBorder, reversed bars, pictures behind and in front, icons and offsets.
#include "fixture.h"

namespace sched_test {
namespace {

class PaintTest : public SchedTest {
 protected:
  // No border, no inner margins across: value v stands at x = 2v; the bar
  // runs over rows 5 to 34.
  void SetUp() override {
    SchedTest::SetUp();
    set(HP_BORDERTYPE, 1);
    set(HP_INNERCOLOR, kBlue);
  }
  std::vector<COLORREF> image() {
    repaint();
    std::vector<COLORREF> out;
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 200; ++x) out.push_back(pixel(x, y));
    return out;
  }
};

TEST_F(PaintTest, BackgroundInnerAreaAndBar) {
  set(HP_BARSTART, 20);
  set(HP_BAREND, 60);
  repaint();
  const struct {
    int x, y;
    COLORREF c;
  } px[] = {{10, 2, kWhite}, {10, 4, kWhite}, {10, 5, kBlue}, {10, 34, kBlue}, {10, 35, kWhite},
            {39, 20, kBlue}, {40, 20, kRed},  {119, 20, kRed}, {120, 20, kBlue}, {40, 5, kRed},
            {40, 34, kRed},  {40, 35, kWhite}, {40, 4, kWhite}};
  for (const auto& p : px) EXPECT_EQ(pixel(p.x, p.y), p.c) << p.x << "," << p.y;
  // BarBorder: a one-pixel outline in BorderColor around the BarColor fill.
  set(HP_BARBORDER, true);
  set(HP_BORDERCOLOR, kGreen);
  const struct {
    int x, y;
    COLORREF c;
  } framed[] = {{40, 5, kGreen}, {119, 34, kGreen}, {80, 5, kGreen}, {41, 6, kRed}, {118, 33, kRed}, {120, 20, kBlue}};
  for (const auto& p : framed) EXPECT_EQ(pixel(p.x, p.y), p.c) << p.x << "," << p.y;
  // With the inner colour equal to the background no inner area shows.
  set(HP_INNERCOLOR, kWhite);
  EXPECT_EQ(pixel(10, 10), kWhite);
  // The control's border is painted last, over everything.
  set(HP_BORDERTYPE, 0);
  EXPECT_EQ(pixel(0, 20), kGreen);
  EXPECT_EQ(pixel(199, 39), kGreen);
}

TEST_F(PaintTest, ReversedBarIsPaintedBetweenItsEnds) {
  bar(60, 20);
  for (bool border : {false, true}) {
    set(HP_BARBORDER, border);
    EXPECT_EQ(pixel(41, 20), kRed) << border;
    EXPECT_EQ(pixel(118, 20), kRed) << border;
    EXPECT_EQ(pixel(121, 20), kBlue) << border;
    EXPECT_EQ(pixel(38, 20), kBlue) << border;
  }
}

TEST_F(PaintTest, BarDrawnInAReversedRangeStaysInside) {
  // MinValue 100 to MaxValue 0: the mouse draws from x = 50 to 150.
  set(HP_MINVALUE, 100);
  set(HP_MAXVALUE, 0);
  press(50);
  drag_to(150, 20);
  release(150, 20);
  EXPECT_EQ(ends(), (std::pair{75, 25}));
  const std::pair<int, COLORREF> px[] = {{49, kBlue}, {50, kRed}, {100, kRed}, {149, kRed}, {150, kBlue}};
  for (auto [x, c] : px) EXPECT_EQ(pixel(x, 20), c) << x;
}

TEST_F(PaintTest, PicturesBehindAndInFront) {
  const HPIC start = solid_bmp(10, 10, kGreen);
  const HPIC end = solid_bmp(6, 8, kBlack);
  set(HP_PICTURESTART, start);
  set(HP_PICTUREEND, end);
  set(HP_BARSTART, 20);
  set(HP_BAREND, 60);
  // The start picture centred on x = 40 (35 to 44), rows 15 to 24 of the band
  // 5..35; the end picture on x = 120 (117 to 122), rows 16 to 23.
  const struct {
    int startFront, startHide, endFront, endHide;
    COLORREF inStart, outStart, inEnd, outEnd;
  } cases[] = {
      {0, 0, 0, 0, kRed, kGreen, kRed, kBlack},      // behind the bar
      {1, 0, 1, 0, kGreen, kGreen, kBlack, kBlack},  // in front
      {1, 1, 0, 1, kRed, kBlue, kRed, kBlue},        // hidden, front or not
      {0, 1, 1, 1, kRed, kBlue, kRed, kBlue},
  };
  for (const auto& c : cases) {
    set(HP_PICSTARTFRONT, c.startFront);
    set(HP_PICSTARTHIDE, c.startHide);
    set(HP_PICENDFRONT, c.endFront);
    set(HP_PICENDHIDE, c.endHide);
    repaint();
    EXPECT_EQ(pixel(42, 20), c.inStart) << c.startFront << c.startHide;
    EXPECT_EQ(pixel(36, 20), c.outStart) << c.startFront << c.startHide;
    EXPECT_EQ(pixel(118, 20), c.inEnd) << c.endFront << c.endHide;
    EXPECT_EQ(pixel(121, 20), c.outEnd) << c.endFront << c.endHide;
  }
  // The picture's extent: 35..44 across, 15..24 down.
  set(HP_PICSTARTFRONT, 1);
  set(HP_PICSTARTHIDE, 0);
  const std::pair<POINT, COLORREF> edges[] = {{{35, 15}, kGreen}, {{44, 24}, kGreen}, {{34, 20}, kBlue},
                                              {{45, 20}, kRed},   {{40, 14}, kRed},   {{40, 25}, kRed}};
  for (auto [p, c] : edges) EXPECT_EQ(pixel(p.x, p.y), c) << p.x << "," << p.y;
  vbx::free_picture(start);
  vbx::free_picture(end);
}

TEST_F(PaintTest, OffsetsAndReversedOffsets) {
  const HPIC start = solid_bmp(10, 10, kGreen);
  set(HP_PICTURESTART, start);
  set(HP_PICSTARTFRONT, 1);
  set(HP_PICSTARTXOFFSET, 20);
  set(HP_PICSTARTYOFFSET, -5);
  set(HP_BORDERTYPE, 2);  // 2 pixels each side: 196 pixels for 100
  // 20..60 runs from x = 41; the picture from 41 - 5 + 20 = 56, rows 5 + 2 + 13 - 5 - 5 = 10 to 19.
  set(HP_BARSTART, 20);
  set(HP_BAREND, 60);
  repaint();
  EXPECT_EQ(pixel(56, 10), kGreen);
  EXPECT_EQ(pixel(55, 10), kRed);
  EXPECT_EQ(pixel(65, 19), kGreen);
  EXPECT_EQ(pixel(65, 20), kRed);
  // A reversed bar, start at 60 (x = 119): the offset points the other way
  // with ReverseOffsets only.
  bar(60, 20);
  repaint();
  EXPECT_EQ(pixel(134, 10), kGreen);  // 119 - 5 + 20 = 134
  set(HP_REVERSEOFFSETS, 1);
  EXPECT_EQ(pixel(94, 10), kGreen);   // 119 - 5 - 20 = 94
  EXPECT_EQ(pixel(134, 10), kBlue);
  vbx::free_picture(start);
}

TEST_F(PaintTest, IconIsDrawn32By32CentredOnItsEnd) {
  const HPIC icon = vbx::picture_from_resource(GetModuleHandle("VXSCHED.VBX"), "MAIN", true);
  ASSERT_NE(icon, 0);
  set(HP_INNERTOP, 0);
  set(HP_INNERBOTTOM, 0);
  set(HP_BARSTART, 20);
  set(HP_BAREND, 60);
  set(HP_PICENDFRONT, 1);
  const std::vector<COLORREF> before = image();
  set(HP_PICTUREEND, icon);
  const std::vector<COLORREF> after = image();
  // Only the box 104..135 by 4..35 changes, and something in it does.
  bool changed = false;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 200; ++x) {
      const bool inside = x >= 104 && x < 136 && y >= 4 && y < 36;
      const bool differs = before[y * 200 + x] != after[y * 200 + x];
      if (!inside) {
        EXPECT_FALSE(differs) << x << "," << y;
      }
      changed = changed || differs;
    }
  EXPECT_TRUE(changed);
  vbx::free_picture(icon);
}

TEST_F(PaintTest, PaintsKeepNoObjects) {
  const HPIC start = solid_bmp(10, 10, kGreen);
  set(HP_PICTURESTART, start);
  set(HP_BARSTART, 20);
  set(HP_BAREND, 60);
  repaint();
  const unsigned objects = w16_gdi_object_count();
  for (int border = 0; border <= 3; ++border)
    for (int barBorder = 0; barBorder <= 1; ++barBorder) {
      set(HP_BORDERTYPE, border);
      set(HP_BARBORDER, barBorder);
      repaint();
    }
  EXPECT_EQ(w16_gdi_object_count(), objects);
  vbx::free_picture(start);
}

}  // namespace
}  // namespace sched_test
