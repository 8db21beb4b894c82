// The dial's properties: start values and the rules that setting applies.
#include "fixture.h"

namespace dial_test {
namespace {

using ModelTest = DialTest;

TEST_F(ModelTest, StartValues) {
  const struct {
    int prop;
    int64_t value;
  } starts[] = {{DP_BACKCOLOR, 0x00FFFFFF}, {DP_BORDERTYPE, 0},   {DP_BORDERCOLOR, 0},  {DP_DIALCOLOR, 0x00C0C0C0},
                {DP_DIALOFFSET, 0},         {DP_MINVALUE, 0},     {DP_MAXVALUE, 100},   {DP_VALUE, 0},
                {DP_ANGLESTART, 0},         {DP_ANGLEEND, 180},   {DP_MARKERSIZE, 2},   {DP_SURFACESHINE, 1},
                {DP_MARKERCOLOR, 0x000000FF}, {DP_BORDERSIZE, 0}, {DP_MARKEROFFSET, 0}};
  for (const auto& s : starts) EXPECT_EQ(get(s.prop), s.value) << "property " << s.prop;
  // The border widths wait for the first BorderType set.
  const DialData* d = data();
  // OR-ing the four widths gives 0 only if each of them is 0.
  EXPECT_EQ(d->borderTop | d->borderBottom | d->borderLeft | d->borderRight, 0);
}

TEST_F(ModelTest, RangeEndsAreRaisedToZeroAndKeptInOrder) {
  // The rows build on each other, each starting from the range the last one left. MinValue 70
  // meets a maximum of 40 and gives 40 to 70; MaxValue 10 then falls below 40 and gives 10 to 40.
  const struct {
    int prop;
    int value, min, max;
  } cases[] = {
      {DP_MINVALUE, -5, 0, 100}, {DP_MAXVALUE, -5, 0, 0},   {DP_MAXVALUE, 40, 0, 40},
      {DP_MINVALUE, 70, 40, 70},  // above MaxValue: the pair is swapped
      {DP_MAXVALUE, 10, 10, 40},
  };
  for (const auto& c : cases) {
    set(c.prop, c.value);
    EXPECT_EQ(get(DP_MINVALUE), c.min) << c.prop << " := " << c.value;
    EXPECT_EQ(get(DP_MAXVALUE), c.max) << c.prop << " := " << c.value;
  }
}

TEST_F(ModelTest, AnglesAreClampedAndValueIsStoredAsGiven) {
  // Angles stop at the ends instead of wrapping: 361 becomes 360, not 1, and 360 is kept apart
  // from 0. The last two rows are the limits of a 16-bit integer.
  const struct {
    int value, stored;
  } cases[] = {{-1, 0}, {0, 0}, {359, 359}, {360, 360}, {361, 360}, {-32768, 0}, {32767, 360}};
  for (const auto& c : cases) {
    set(DP_ANGLESTART, c.value);
    set(DP_ANGLEEND, c.value);
    EXPECT_EQ(get(DP_ANGLESTART), c.stored) << c.value;
    EXPECT_EQ(get(DP_ANGLEEND), c.stored) << c.value;
  }
  set(DP_VALUE, 500);
  // Value is not held to the range, which is still 0 to 100 here.
  EXPECT_EQ(get(DP_VALUE), 500);
  set(DP_VALUE, -7);
  EXPECT_EQ(get(DP_VALUE), -7);
  // Lets pending messages run first, so a late event would be caught: setting Value from code
  // fires no DialChange.
  idle();
  EXPECT_TRUE(changes().empty());
}

TEST_F(ModelTest, KnobIsTheCentredSquareInsetByOffsetAndBorder) {
  // Never set BorderType: DialOffset alone.
  set(DP_DIALOFFSET, 5);
  // The knob rectangle is worked out while painting, so it has to be painted before it is read.
  repaint();
  EXPECT_EQ(knob(), Box({5, 5, 95, 95}));
  set(DP_BORDERTYPE, 2);  // Raised: two pixels each side
  const DialData* d = data();
  EXPECT_EQ(d->borderTop, 2);
  EXPECT_EQ(d->borderRight, 2);
  // DialOffset and border add up on each side: 5 + 2 = 7, and 100 - 7 = 93.
  EXPECT_EQ(knob(), Box({7, 7, 93, 93}));

  HCTL wide = make(120, 10, 200, 100, "wide"), tall = make(120, 120, 60, 101, "tall");
  repaint(wide);
  repaint(tall);
  // The shorter side sets the square and the rest is split evenly: (200 - 100) / 2 = 50 on the
  // left. For the tall dial (101 - 60) / 2 is rounded down to 20, so the odd pixel falls below the
  // knob.
  EXPECT_EQ(knob(wide), Box({50, 0, 150, 100}));
  EXPECT_EQ(knob(tall), Box({0, 20, 60, 80}));
}

}  // namespace
}  // namespace dial_test
