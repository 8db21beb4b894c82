// DATEACTION through the Action property and the keys, clicks with Click,
// and the title buttons.
#include "fixture.h"

namespace date_test {
namespace {

TEST_F(DateTest, ActionSteps) {
  struct Row {
    const char* what;
    int day, month, year, code;
    const char* after;
    bool changes;
  } rows[] = {{"next day", 30, 6, 1994, 1, "1.7.1994", true},
              {"previous day", 1, 6, 1994, 4, "31.5.1994", true},
              {"next month", 31, 1, 2001, 2, "28.2.2001", true},
              {"next year", 29, 2, 2000, 3, "28.2.2001", true},
              {"previous month", 15, 1, 1995, 5, "15.12.1994", true},
              {"previous month at January 1900", 20, 1, 1900, 5, "20.1.1900", false},
              {"previous month below the floor", 20, 5, 1500, 5, "20.5.1500", false},
              {"previous year", 15, 6, 1994, 6, "15.6.1993", true},
              {"previous year below the floor", 15, 6, 1000, 6, "15.6.1000", false},
              {"previous day at serial 0", 30, 12, 1899, 4, "30.12.1899", false},
              {"previous day below serial 0", 1, 1, 1, 4, "1.1.1", false},
              {"next day at the range end", 31, 12, 32767, 1, "31.12.32767", false},
              {"next month at the range end", 31, 12, 32767, 2, "31.12.32767", false},
              {"next year at the range end", 1, 1, 32767, 3, "1.1.32767", false},
              {"today", 2, 3, 2003, 7, "15.6.1994", true},
              {"reset", 15, 6, 1994, 8, "15.6.1994", false},
              {"no such action", 15, 6, 1994, 12, "15.6.1994", false}};
  for (const Row& r : rows) {
    show(r.day, r.month, r.year);
    set(DP_ACTION, r.code);
    EXPECT_EQ(shown(), r.after) << r.what;
    const Ev ev = own();
    EXPECT_EQ(ev.size(), r.changes ? 1u : 0u) << r.what;
  }
  // The steps take no notice of neighbours: there are no disabled days here.
  show(15, 6, 1994);
  set(DP_ACTION, 1);
  // The arguments are weekday, day, month and year, with Sunday as 1: 16 June 1994 was a Thursday,
  // hence 5.
  EXPECT_EQ(own(), Ev{"DateChange(5,16,6,1994)"});
}

TEST_F(DateTest, KeysStepTheDate) {
  // Page Up and Page Down step a month, Home and End a year, the vertical arrows a day. Enter
  // leaves the date as it is.
  const std::pair<UINT, const char*> keys[] = {{VK_PRIOR, "15.5.1994"}, {VK_NEXT, "15.7.1994"}, {VK_END, "15.6.1995"},
                                               {VK_HOME, "15.6.1993"},  {VK_UP, "14.6.1994"},   {VK_DOWN, "16.6.1994"},
                                               {VK_RETURN, "15.6.1994"}};
  for (auto [vk, after] : keys) {
    show(15, 6, 1994);
    key(vk);
    EXPECT_EQ(shown(), after) << vk;
  }
  set(DP_KEYBOARDSCAN, 0);
  show(15, 6, 1994);
  key(VK_LEFT);
  EXPECT_EQ(shown(), "15.6.1994");
}

TEST_F(DateTest, ClicksFireClick) {
  POINT p = day_point(20);
  click(p.x, p.y);
  EXPECT_EQ(own(), (Ev{"DateChange(2,20,6,1994)", "Click()"}));
  click(p.x, p.y);  // the current day: Click only
  EXPECT_EQ(own(), Ev{"Click()"});
  p = day_point(21);
  // The first press moves the date and the second finds day 21 already current, so two Click
  // events come with one DateChange.
  dblclick(p.x, p.y);
  EXPECT_EQ(own(), (Ev{"DateChange(3,21,6,1994)", "Click()", "Click()"}));
  const DATECTL* d = data();
  // Rows 0 and 1 hold the title and the day names, so row 2 is the first week. The 1st was a
  // Wednesday, which leaves blank cells before it.
  click(d->gridLeft + 5, d->gridTop + 2 * d->cellHeight + 2);  // before the 1st
  EXPECT_EQ(own(), Ev{"Click()"});
  EXPECT_EQ(shown(), "21.6.1994");
}

// A 164 by 164 client: cells of 20, grid at (12, 2); the left button spans
// x 12..23 of the title row, the right one x 140..151.
TEST_F(DateTest, TitleButtons) {
  MoveWindow(hwnd(), 10, 10, 164, 164, TRUE);
  // The click points below are worked out from this layout, so a different one stops the test
  // here.
  ASSERT_EQ(data()->cellWidth, 20);
  ASSERT_EQ(data()->gridLeft, 12);
  ASSERT_EQ(data()->gridTop, 2);
  // Button edges are tried from both sides: 23 and 24, 139 and 140, 151 and 152. The title row
  // covers y 2 to 21, so y 30 is already in the next one. Click is expected in every row, whether
  // or not a button was hit.
  struct Row {
    int align, x, y;
    const char* after;
    Ev events;
  } rows[] = {{3, 12, 2, "15.5.1994", {"DateChange(1,15,5,1994)", "Click()"}},
              {3, 23, 21, "15.5.1994", {"DateChange(1,15,5,1994)", "Click()"}},
              {3, 24, 10, "15.6.1994", {"Click()"}},
              {3, 80, 10, "15.6.1994", {"Click()"}},
              {3, 139, 10, "15.6.1994", {"Click()"}},
              {3, 140, 10, "15.7.1994", {"DateChange(6,15,7,1994)", "Click()"}},
              {3, 151, 21, "15.7.1994", {"DateChange(6,15,7,1994)", "Click()"}},
              {3, 152, 10, "15.6.1994", {"Click()"}},
              {3, 80, 30, "15.6.1994", {"Click()"}},   // the day names, below the title
              {2, 15, 10, "15.6.1994", {"Click()"}}};  // no buttons
  for (const Row& r : rows) {
    set(DP_TITLEALIGN, r.align);
    // Comes after the TitleAlign change, so any event from that change is cleared as well.
    show(15, 6, 1994);
    click(r.x, r.y);
    EXPECT_EQ(shown(), r.after) << r.align << ": " << r.x << "," << r.y;
    EXPECT_EQ(own(), r.events) << r.align << ": " << r.x << "," << r.y;
  }
}

}  // namespace
}  // namespace date_test
