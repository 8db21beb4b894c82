// Clicks, Shift+clicks, disabled days, the title buttons of both title types,
// and DateOver, on the cell geometry with shared border lines.
#include "fixture.h"

namespace month_test {
namespace {

// Client 200 by 150: W = 28, H = 18, x0 = 2. With DayFirst 3 (Wednesday)
// June 1994 starts in the first cell: day 1 covers x 2..30, y 36..54 and,
// Regular, one more pixel each way, shared with its neighbours.
TEST_F(MonthTest, HitTestOnSharedBorderLines) {
  set(MP_DAYFIRST, 3);
  struct Row {
    int border, x, y, day;
  } rows[] = {{0, 2, 36, 1},   {0, 30, 40, 1},  {0, 31, 40, 2},  {0, 10, 54, 1},  {0, 10, 55, 8},
              {0, 1, 40, 0},   {0, 10, 35, 0},  {2, 30, 40, 2},  {2, 29, 40, 1},  {2, 10, 54, 8},
              {2, 10, 53, 1},  {0, 197, 140, 0}, {0, 58, 120, 30}, {0, 59, 120, 0}};
  for (const Row& r : rows) {
    set(MP_DATEBORDER, r.border);
    drag_to(160, 10);  // the title: DateOver(0) when coming from a day
    clear_events();
    drag_to(r.x, r.y);
    const Ev ev = overs();
    EXPECT_EQ(ev.empty() ? 0 : std::stoi(ev.back().substr(9)), r.day) << r.border << ": " << r.x << "," << r.y;
  }
}

TEST_F(MonthTest, ClicksSelectDays) {
  // June 1994, DayFirst 0: day 1 in row 2, column 3; day 8 below it.
  click(2 + 3 * 28 + 5, 36 + 5);
  EXPECT_EQ(shown(), "1.6.1994");
  EXPECT_EQ(own(), Ev{"DateChange(4,1,6,1994)"});
  click(2 + 3 * 28 + 5, 36 + 5);  // the selected day again
  EXPECT_TRUE(own().empty());
  set_element(MP_DATEDISABLED, 8, 1);
  click(2 + 3 * 28 + 5, 36 + 18 + 5);  // disabled
  EXPECT_EQ(shown(), "1.6.1994");
  EXPECT_TRUE(own().empty());
  click(100, 10);  // the title without buttons
  EXPECT_TRUE(own().empty());
  // A double click is two clicks: the second finds the day selected.
  dblclick(2 + 4 * 28 + 5, 36 + 5);
  EXPECT_EQ(own(), Ev{"DateChange(5,2,6,1994)"});
}

TEST_F(MonthTest, MultiSelectWithShift) {
  set(MP_MULTISELECT, 1);
  const int y = 36 + 5;
  click(2 + 4 * 28 + 5, y, VK_SHIFT);  // day 2: marked, Day moves
  click(2 + 6 * 28 + 5, y, VK_SHIFT);  // day 4
  EXPECT_EQ(shown(), "4.6.1994");
  for (int i : {2, 4, 15}) EXPECT_EQ(element(MP_DATESELECTED, i), 1) << i;
  EXPECT_EQ(own(), (Ev{"DateChange(5,2,6,1994)", "DateChange(7,4,6,1994)"}));
  click(2 + 6 * 28 + 5, y, VK_SHIFT);  // Day itself: the mark goes, DateChange still fires
  EXPECT_EQ(element(MP_DATESELECTED, 4), 0);
  EXPECT_EQ(own(), Ev{"DateChange(7,4,6,1994)"});
  click(2 + 5 * 28 + 5, y);  // a plain click selects only its day
  for (int i = 0; i < MONTH_DAYS; ++i) EXPECT_EQ(element(MP_DATESELECTED, i), i == 3 ? 1 : 0) << i;
}

// Client 337 by 285: W = 47, H = 35, x0 = 4; the buttons span y 10..27 and
// are 8 wide: Full at x 13..20 and 316..323; Split adds the year part's
// buttons at x 203..210 and 316..323, the month part's right one at 174..181.
TEST_F(MonthTest, TitleButtons) {
  MoveWindow(hwnd(), 10, 10, 337, 285, TRUE);
  set(MP_TITLEBUTTONS, 1);
  struct Row {
    int type, x, y;
    const char* after;
  } rows[] = {{0, 13, 10, "15.5.1994"},  {0, 20, 27, "15.5.1994"},  {0, 21, 20, "15.6.1994"},
              {0, 12, 20, "15.6.1994"},  {0, 13, 28, "15.6.1994"},  {0, 320, 20, "15.7.1994"},
              {0, 100, 20, "15.6.1994"}, {1, 17, 20, "15.5.1994"},  {1, 178, 20, "15.7.1994"},
              {1, 207, 20, "15.6.1993"}, {1, 202, 20, "15.6.1994"}, {1, 320, 20, "15.6.1995"},
              {1, 100, 20, "15.6.1994"}};
  for (const Row& r : rows) {
    set(MP_TITLETYPE, r.type);
    show(15, 6, 1994);
    click(r.x, r.y);
    EXPECT_EQ(shown(), r.after) << r.type << ": " << r.x << "," << r.y;
  }
  set(MP_TITLEBUTTONS, 0);
  show(15, 6, 1994);
  click(17, 20);
  EXPECT_EQ(shown(), "15.6.1994");
}

TEST_F(MonthTest, DateOverFollowsTheMouse) {
  drag_to(2 + 3 * 28 + 5, 36 + 5);
  drag_to(2 + 3 * 28 + 9, 36 + 9);  // the same day: no event
  drag_to(100, 10);
  drag_to(2 + 4 * 28 + 5, 36 + 5);
  EXPECT_EQ(overs(), (Ev{"DateOver(1)", "DateOver(0)", "DateOver(2)"}));
}

}  // namespace
}  // namespace month_test
