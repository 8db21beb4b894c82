// The ruler through the host: start values and setters, the scale's ticks
// and labels, the markers and the strip a marker move repaints.
#include <vxtest/control_test.h>

#include <vector>

#include "ruler.h"

namespace {

constexpr COLORREF kBlack = 0, kGrey = 0x00C0C0C0, kRed = 0x000000FF;

class RulerTest : public vxtest::ControlTest {
 protected:
  // The fixture's own ruler is 200 by 45 with the Regular border.
  RulerTest() : ControlTest({.library = "VXRULER.VBX", .cls = "vxRULER", .name = "r", .w = 200, .h = 45, .form_h = 300}) {}

  RulerData* data(HCTL c = 0) { return static_cast<RulerData*>(vbx::control_data(control(c))); }

  // A ruler without a border, so that the scale's inner rectangle is the client area.
  HCTL bare(int x, int y, int w, int h, const char* name) {
    HCTL c = make(x, y, w, h, name);
    set(RP_BORDERTYPE, 1, c);
    return c;
  }
  // The topmost row of the black run that ends at the bottom row of column x; h when none.
  int tick_top(int x, int h, HCTL c) {
    repaint(c);
    int y = h;
    while (y > 0 && vxtest::read_pixel(hwnd(c), x, y - 1) == kBlack) --y;
    return y;
  }
  std::vector<COLORREF> block(HCTL c, int x0, int y0, int x1, int y1) {
    std::vector<COLORREF> out;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) out.push_back(vxtest::read_pixel(hwnd(c), x, y));
    return out;
  }
  int count_colour(HCTL c, int x0, int y0, int x1, int y1, COLORREF colour) {
    int n = 0;
    for (COLORREF p : block(c, x0, y0, x1, y1)) n += p == colour;
    return n;
  }
};

TEST_F(RulerTest, StartValuesAndSetRules) {
  const struct {
    int prop;
    int64_t value;
  } kStart[] = {{RP_BACKCOLOR, 0x00C0C0C0}, {RP_FORECOLOR, 0},    {RP_BORDERTYPE, 0},     {RP_MAXVALUE, 100},
                {RP_MINVALUE, 0},           {RP_RULERTYPE, 1},    {RP_SHOWMULTIPLY, 1},   {RP_SHOWMAX, 2},
                {RP_SHOWMIN, 0},            {RP_SHOWTYPE, 0},     {RP_SHOWDIVISIONS, 4},  {RP_LINEPOSITION, 1},
                {RP_TEXTPOSITION, 2},       {RP_LINEALTERNATE, 1}, {RP_LINETHREED, 0},    {RP_MARKERVALUE1, -1},
                {RP_MARKERVALUE2, -1},      {RP_TIMEFORMAT, 0},   {RP_INNERLEFT, 0}};
  for (const auto& s : kStart) EXPECT_EQ(get(s.prop) & 0xFFFF, s.value & 0xFFFF) << "property " << s.prop;
  EXPECT_EQ(data()->buffered, 1);
  EXPECT_EQ(data()->borderLeft, 1);

  // Inner margins below 0 become 0; MinValue and MaxValue are not ordered.
  for (int prop : {RP_INNERBOTTOM, RP_INNERLEFT, RP_INNERRIGHT, RP_INNERTOP}) {
    set(prop, -5);
    EXPECT_EQ(get(prop), 0) << "property " << prop;
  }
  set(RP_INNERTOP, 7);
  EXPECT_EQ(data()->innerTop, 7);
  set(RP_MINVALUE, 50);
  set(RP_MAXVALUE, 10);
  EXPECT_EQ(get(RP_MINVALUE), 50);
  EXPECT_EQ(get(RP_MAXVALUE), 10);
  set(RP_BORDERTYPE, 2);
  EXPECT_EQ(data()->borderTop, 2);
  EXPECT_EQ(data()->borderRight, 2);
}

TEST_F(RulerTest, DefaultScaleTicks) {
  HCTL c = bare(10, 70, 200, 45, "s");  // count 8, Hh 45
  // Labels at i = 0, 4 and 8 with major ticks of 45 / 3 = 15; minor ticks of
  // 2 x 45 / 9 = 10 at odd positions and 3 x 45 / 9 = 15 at 2 and 6.
  EXPECT_EQ(tick_top(0, 45, c), 30);
  EXPECT_EQ(tick_top(25, 45, c), 35);
  EXPECT_EQ(tick_top(50, 45, c), 30);
  EXPECT_EQ(tick_top(75, 45, c), 35);
  EXPECT_LE(tick_top(100, 45, c), 30);  // the label "1" may reach down to the tick
  EXPECT_EQ(tick_top(125, 45, c), 35);
  EXPECT_EQ(vxtest::read_pixel(hwnd(c), 24, 44), kGrey);
  EXPECT_GT(count_colour(c, 95, 5, 106, 30, kBlack), 0);  // "1"
  EXPECT_EQ(count_colour(c, 60, 0, 70, 45, kBlack), 0);   // between ticks

  // Without LineAlternate every minor tick is short.
  set(RP_LINEALTERNATE, 0, c);
  EXPECT_EQ(tick_top(50, 45, c), 35);
  // LinePosition 0 hangs the ticks from the top; 2 centres the minor ones and drops the major.
  set(RP_LINEPOSITION, 0, c);
  repaint(c);
  EXPECT_EQ(count_colour(c, 25, 0, 26, 45, kBlack), 10);
  EXPECT_EQ(vxtest::read_pixel(hwnd(c), 25, 0), kBlack);
  set(RP_LINEPOSITION, 2, c);
  repaint(c);
  EXPECT_EQ(count_colour(c, 25, 0, 26, 45, kBlack), 11 * 45 / 18 - 7 * 45 / 18);
  EXPECT_EQ(count_colour(c, 50, 30, 51, 45, kBlack), 0);
  // LineThreeD lays a white line one pixel to the left of each tick.
  set(RP_LINEPOSITION, 1, c);
  set(RP_LINETHREED, 1, c);
  repaint(c);
  EXPECT_EQ(vxtest::read_pixel(hwnd(c), 24, 44), 0x00FFFFFFu);
  EXPECT_EQ(vxtest::read_pixel(hwnd(c), 25, 44), kBlack);
  EXPECT_EQ(vxtest::read_pixel(hwnd(c), 24, 30), kGrey);
}

TEST_F(RulerTest, TickPenResolvesASystemColour) {
  HCTL c = bare(10, 70, 200, 45, "k");
  set(RP_BORDERCOLOR, 0x80000000 | COLOR_ACTIVECAPTION, c);
  repaint(c);
  const COLORREF caption = GetSysColor(COLOR_ACTIVECAPTION);
  EXPECT_EQ(vxtest::read_pixel(hwnd(c), 0, 44), caption);   // major tick
  EXPECT_EQ(vxtest::read_pixel(hwnd(c), 25, 44), caption);  // minor tick
}

TEST_F(RulerTest, NarrowRulerDropsMinorTicks) {
  // 20 / 8 < 3: one tick per unit, each a labelled major tick.
  HCTL c = bare(10, 70, 20, 45, "n");
  EXPECT_EQ(tick_top(0, 45, c), 30);
  EXPECT_LE(tick_top(10, 45, c), 31);
  EXPECT_EQ(vxtest::read_pixel(hwnd(c), 5, 44), kGrey);
}

TEST_F(RulerTest, DegenerateScalesPaint) {
  // No tick interval: ShowMax = ShowMin without divisions, or a track too short.
  HCTL c = bare(10, 70, 200, 45, "d");
  set(RP_SHOWMAX, 0, c);
  set(RP_SHOWDIVISIONS, 0, c);
  EXPECT_EQ(tick_top(0, 45, c), 30);
  EXPECT_EQ(count_colour(c, 10, 0, 200, 45, kBlack), 0);
  set(RP_SHOWDIVISIONS, 4, c);
  set(RP_INNERLEFT, 99, c);
  set(RP_INNERRIGHT, 99, c);
  repaint(c);
  // Margins wider than the ruler: the ticks have no length.
  set(RP_INNERLEFT, 300, c);
  set(RP_INNERTOP, 50, c);
  repaint(c);
  set(RP_RULERTYPE, 0, c);
  set(RP_MINVALUE, 5, c);
  set(RP_MAXVALUE, 5, c);
  set(RP_MARKERVALUE1, 5, c);
  repaint(c);
  EXPECT_EQ(vxtest::read_pixel(hwnd(c), 150, 20), kGrey);
}

TEST_F(RulerTest, ClockLabels) {
  // Each label is compared with the same text drawn by a ruler without a clock:
  // ticks at x = 30 and 170, labels within 0..99 and 100..199.
  auto ruler = [&](const char* name, int y, int min, int max, int clock) {
    HCTL c = bare(10, y, 200, 30, name);
    set(RP_INNERLEFT, 30, c);
    set(RP_INNERRIGHT, 30, c);
    set(RP_SHOWDIVISIONS, 0, c);
    set(RP_SHOWTYPE, 3, c);
    set(RP_SHOWMIN, min, c);
    set(RP_SHOWMAX, max, c);
    set(RP_TIMEFORMAT, clock, c);
    repaint(c);
    return c;
  };
  auto left = [&](HCTL c) { return block(c, 0, 0, 100, 30); };
  auto right = [&](HCTL c) { return block(c, 100, 0, 200, 30); };
  HCTL regular = ruler("a", 0, 12, 13, 1);     // 12:00, 1:00
  HCTL plain12 = ruler("b", 40, 12, 13, 0);    // 12:00, 13:00
  HCTL plain0 = ruler("c", 80, 0, 1, 0);       // 0:00, 1:00
  HCTL military = ruler("d", 120, 23, 24, 2);  // 23:00, 0:00
  HCTL plain23 = ruler("e", 160, 23, 24, 0);   // 23:00, 24:00
  HCTL midnight = ruler("f", 200, 24, 25, 1);  // 12:00 again, 1:00
  HCTL minus1 = ruler("g", 240, -1, 0, 0);      // -1:00, 0:00
  EXPECT_EQ(left(regular), left(plain12));
  EXPECT_EQ(right(regular), right(plain0));
  EXPECT_NE(right(regular), right(plain12));
  EXPECT_EQ(left(military), left(plain23));
  EXPECT_EQ(right(military), right(minus1));
  EXPECT_EQ(left(midnight), left(plain12));
}

TEST_F(RulerTest, MarkerMoveRepaintsOnlyItsStrip) {
  set(RP_MARKERCOLOR, kRed);
  set(RP_MARKERVALUE1, 10);  // x = 1 + 10 x 198 / 100 = 20
  repaint();
  EXPECT_EQ(pixel(20, 20), kRed);
  EXPECT_EQ(data()->buffered, 1);

  set(RP_MARKERVALUE1, 30);  // x = 60
  EXPECT_EQ(data()->markerValue1, 30);
  EXPECT_EQ(data()->buffered, 0);
  RECT r{};
  EXPECT_TRUE(GetUpdateRect(hwnd(), &r, FALSE));
  EXPECT_EQ(r.left, 19);
  EXPECT_EQ(r.right, 61);
  EXPECT_EQ(r.top, 1);
  EXPECT_EQ(r.bottom, 44);
  idle();
  EXPECT_EQ(data()->buffered, 1);
  EXPECT_EQ(vxtest::read_pixel(hwnd(), 60, 20), kRed);
  EXPECT_NE(vxtest::read_pixel(hwnd(), 20, 20), kRed);

  // The same value again invalidates nothing; MarkerValue2 repaints at once.
  set(RP_MARKERVALUE1, 30);
  EXPECT_FALSE(GetUpdateRect(hwnd(), &r, FALSE));
  set(RP_MARKERVALUE2, 50);  // x = 100
  EXPECT_FALSE(GetUpdateRect(hwnd(), &r, FALSE));
  EXPECT_EQ(vxtest::read_pixel(hwnd(), 100, 20), kRed);
  // The marker spans the inner height less the border.
  EXPECT_EQ(count_colour(control(), 100, 0, 101, 45, kRed), 43);
}

TEST_F(RulerTest, MarkersOutsideTheRangeAreNotDrawn) {
  set(RP_MARKERCOLOR, kRed);
  repaint();
  EXPECT_EQ(count_colour(control(), 0, 20, 200, 21, kRed), 0);  // the start value -1
  set(RP_MARKERVALUE1, 101);
  repaint();
  EXPECT_EQ(count_colour(control(), 0, 20, 200, 21, kRed), 0);
  set(RP_MINVALUE, 60);
  set(RP_MAXVALUE, 40);
  set(RP_MARKERVALUE2, 50);
  repaint();
  EXPECT_EQ(count_colour(control(), 0, 20, 200, 21, kRed), 0);
}

TEST_F(RulerTest, VerticalMarkerAndStrip) {
  HCTL c = make(250, 10, 60, 200, "v");
  set(RP_RULERTYPE, 0, c);
  set(RP_MARKERCOLOR, kRed, c);
  set(RP_MARKERVALUE1, 100, c);  // MaxValue: y = 0 + 1 + 1 = 2
  repaint(c);
  EXPECT_EQ(count_colour(c, 0, 2, 60, 3, kRed), 58);
  set(RP_MARKERVALUE1, 50, c);  // y = 2 + 50 x 198 / 100 = 101
  RECT r{};
  EXPECT_TRUE(GetUpdateRect(hwnd(c), &r, FALSE));
  EXPECT_EQ(r.left, 0);
  EXPECT_EQ(r.right, 60);
  EXPECT_EQ(r.top, 1);
  EXPECT_EQ(r.bottom, 102);
  idle();
  EXPECT_EQ(vxtest::read_pixel(hwnd(c), 30, 101), kRed);
  EXPECT_NE(vxtest::read_pixel(hwnd(c), 30, 2), kRed);
}

}  // namespace
