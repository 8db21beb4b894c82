// MONTHACTION through the Action property and the keys: the steps, their
// events and per-day arrays, refused neighbours, the floors and range ends.
#include "fixture.h"

namespace month_test {
namespace {

// One step of MONTHACTION: the date shown, the action code, and the date, events and array state
// expected afterwards.
struct ActionRow {
  const char* what;
  int day, month, year;  // shown before
  int code;
  const char* after;
  Ev events;
  // False where the step clears the per-day arrays: on a month or year step, even a refused one,
  // on a day step that leaves the month, and on reset.
  bool arraysKept;
};

TEST_F(MonthTest, ActionSteps) {
  // PageChange names the month being left and comes before DateChange, whose first number is the
  // weekday counted from Sunday as 1: 1 July 1994, a Friday, gives 6. A month or year step refused
  // at a floor or the range end still raises PageChange, but no DateChange; a refused day step
  // raises nothing. Month and year steps do not go back past January 1900, while day steps stop at
  // serial 0, 30 December 1899.
  const ActionRow rows[] = {
      {"next day", 14, 6, 1994, 1, "15.6.1994", {"DateChange(4,15,6,1994)"}, true},
      {"next day into July", 30, 6, 1994, 1, "1.7.1994", {"PageChange(6,1994)", "DateChange(6,1,7,1994)"}, false},
      {"previous day", 15, 6, 1994, 4, "14.6.1994", {"DateChange(3,14,6,1994)"}, true},
      {"previous day into May", 1, 6, 1994, 4, "31.5.1994", {"PageChange(6,1994)", "DateChange(3,31,5,1994)"}, false},
      {"next month, day kept within", 31, 1, 2001, 2, "28.2.2001", {"PageChange(1,2001)", "DateChange(4,28,2,2001)"}, false},
      {"next month from December", 15, 12, 1994, 2, "15.1.1995", {"PageChange(12,1994)", "DateChange(1,15,1,1995)"}, false},
      {"next year from 29 February", 29, 2, 2000, 3, "28.2.2001", {"PageChange(2,2000)", "DateChange(4,28,2,2001)"}, false},
      {"previous month", 31, 3, 2001, 5, "28.2.2001", {"PageChange(3,2001)", "DateChange(4,28,2,2001)"}, false},
      {"previous month at January 1900", 20, 1, 1900, 5, "20.1.1900", {"PageChange(1,1900)"}, false},
      {"previous month from February 1900", 20, 2, 1900, 5, "20.1.1900", {"PageChange(2,1900)", "DateChange(7,20,1,1900)"}, false},
      {"previous month below the floor", 20, 5, 1500, 5, "20.5.1500", {"PageChange(5,1500)"}, false},
      {"previous year", 15, 6, 1994, 6, "15.6.1993", {"PageChange(6,1994)", "DateChange(3,15,6,1993)"}, false},
      {"previous year at 1900", 15, 6, 1900, 6, "15.6.1900", {"PageChange(6,1900)"}, false},
      {"previous year below the floor", 15, 6, 1200, 6, "15.6.1200", {"PageChange(6,1200)"}, false},
      {"next day at the range end", 31, 12, 32767, 1, "31.12.32767", {}, true},
      {"next month at the range end", 15, 12, 32767, 2, "15.12.32767", {"PageChange(12,32767)"}, false},
      {"next year at the range end", 15, 6, 32767, 3, "15.6.32767", {"PageChange(6,32767)"}, false},
      {"previous day at serial 0", 30, 12, 1899, 4, "30.12.1899", {}, true},
      {"previous day below serial 0", 25, 12, 1899, 4, "25.12.1899", {}, true},
      {"reset", 15, 6, 1994, 8, "15.6.1994", {}, false},
      {"no such action", 15, 6, 1994, 9, "15.6.1994", {}, true},
      {"action 0", 15, 6, 1994, 0, "15.6.1994", {}, true},
  };
  for (const ActionRow& r : rows) {
    show(r.day, r.month, r.year);
    // A colour on day 9, which no row starts from or ends on, shows whether the arrays were
    // cleared.
    set_element(MP_DATECOLOR, 9, 0x123456);
    set(MP_ACTION, r.code);
    EXPECT_EQ(shown(), r.after) << r.what;
    const MONTHCTL* d = data();
    // The serial must agree with the three fields even after a refused step.
    EXPECT_EQ(d->date, vx::date_serial(d->day, d->month, d->year)) << r.what;
    EXPECT_EQ(own(), r.events) << r.what;
    EXPECT_EQ(element(MP_DATECOLOR, 9) == 0x123456, r.arraysKept) << r.what;
    EXPECT_EQ(element(MP_DATESELECTED, d->day), 1) << r.what;
  }
}

TEST_F(MonthTest, DisabledNeighboursRefuseTheDaySteps) {
  set(MP_MULTISELECT, 1);
  set_element(MP_DATESELECTED, 3, 1);  // Day moves to 3 without an event; 15 stays marked
  set_element(MP_DATEDISABLED, 4, 1);
  clear_events();
  set(MP_ACTION, 1);  // 4 is disabled: nothing, the marks stay
  EXPECT_EQ(shown(), "3.6.1994");
  EXPECT_TRUE(own().empty());
  EXPECT_EQ(element(MP_DATESELECTED, 15), 1);
  set(MP_ACTION, 4);  // 2 is free
  EXPECT_EQ(shown(), "2.6.1994");
  // Day 1 looks at element 0.
  show(1, 6, 1994);
  // In the table above the same step from 1 June reaches 31 May; with element 0 set it is refused.
  set_element(MP_DATEDISABLED, 0, 1);
  set(MP_ACTION, 4);
  EXPECT_EQ(shown(), "1.6.1994");
  EXPECT_TRUE(own().empty());
  // Day 31 steps on whatever element 32 would hold.
  show(31, 7, 1994);
  set_element(MP_DATEDISABLED, 0, 1);
  set(MP_ACTION, 1);
  EXPECT_EQ(shown(), "1.8.1994");
}

TEST_F(MonthTest, TodayFromAnotherMonth) {
  show(3, 2, 1990);
  set_element(MP_DATECOLOR, 9, 1);
  set(MP_ACTION, 7);
  // Holds only while the test's clock reads 15 June 1994.
  EXPECT_EQ(shown(), "15.6.1994");
  EXPECT_EQ(own(), (Ev{"PageChange(2,1990)", "DateChange(4,15,6,1994)"}));
  // A cleared colour entry reads 0xFFFFFFFF, not 0.
  EXPECT_EQ(element(MP_DATECOLOR, 9), 0xFFFFFFFF);
  // Within the month: the day only, the arrays stay.
  show(3, 6, 1994);
  set_element(MP_DATECOLOR, 9, 1);
  set(MP_ACTION, 7);
  EXPECT_EQ(own(), Ev{"DateChange(4,15,6,1994)"});
  EXPECT_EQ(element(MP_DATECOLOR, 9), 1);
}

TEST_F(MonthTest, KeysStepTheDate) {
  // Page Up and Page Down step a month, Home goes back a year and End forward one; Up and Down
  // move by a day like Left and Right, not by a week.
  const std::pair<UINT, const char*> keys[] = {{VK_PRIOR, "15.5.1994"}, {VK_NEXT, "15.7.1994"}, {VK_END, "15.6.1995"},
                                               {VK_HOME, "15.6.1993"},  {VK_LEFT, "14.6.1994"}, {VK_UP, "14.6.1994"},
                                               {VK_RIGHT, "16.6.1994"}, {VK_DOWN, "16.6.1994"}, {VK_SPACE, "15.6.1994"}};
  for (auto [vk, after] : keys) {
    // Each key starts afresh from the same date, so the steps do not add up.
    show(15, 6, 1994);
    key(vk);
    EXPECT_EQ(shown(), after) << vk;
  }
  set(MP_KEYBOARDSCAN, 0);
  // With KeyboardScan 0 the key that stepped a day above leaves the date alone.
  show(15, 6, 1994);
  key(VK_RIGHT);
  EXPECT_EQ(shown(), "15.6.1994");
}

}  // namespace
}  // namespace month_test
