// Date serials, month lengths, weekdays, the day grid and the name lists.
#include <gtest/gtest.h>
#include <vxcalendar.h>
#include <vxtest/civil.h>

#include <cstdint>
#include <string>

namespace {

using vxtest::plain_civil;
using vxtest::plain_days;

// Later tables reuse this type with other meanings: serial holds the expected month length or
// weekday, and a 0 in day or serial is then just a filler.
struct Spot {
  int day, month, year;
  int32_t serial;
};

TEST(DateSerial, SpotDates) {
  // Serial 0 is 30 December 1899 and earlier dates are negative. February 1900 has 28 days, so 60
  // and 61 are neighbours. Year 32767 is the largest that the int16_t results can hold.
  const Spot spots[] = {{1, 1, 1900, 2},       {30, 12, 1899, 0},      {31, 12, 1899, 1},
                        {1, 1, 2000, 36526},   {29, 2, 2000, 36585},   {28, 2, 1900, 60},
                        {1, 3, 1900, 61},      {1, 1, 1, -693593},     {14, 11, 2449, 200838},
                        {15, 11, 2449, 200839}, {31, 12, 32767, 11274306}};
  for (const Spot& s : spots) {
    EXPECT_EQ(vx::date_serial(s.day, s.month, s.year), s.serial) << s.day << "." << s.month << "." << s.year;
    int16_t d, m, y;
    vx::serial_date(s.serial, &d, &m, &y);
    EXPECT_EQ(d, s.day) << s.serial;
    EXPECT_EQ(m, s.month) << s.serial;
    EXPECT_EQ(y, s.year) << s.serial;
  }
  EXPECT_EQ(vx::kFirstSerial, vx::date_serial(1, 1, 1));
  EXPECT_EQ(vx::kLastSerial, vx::date_serial(31, 12, 32767));
}

TEST(DateSerial, DaysRunOverTheMonthEnds) {
  // April has 30 days, so its 31st is 1 May. Day 0 works the other way and gives the last day of
  // the month before, across the year's start as well.
  EXPECT_EQ(vx::date_serial(31, 4, 2000), 36647);
  EXPECT_EQ(vx::date_serial(1, 5, 2000), 36647);
  EXPECT_EQ(vx::date_serial(0, 3, 2000), vx::date_serial(29, 2, 2000));
  EXPECT_EQ(vx::date_serial(0, 1, 2001), vx::date_serial(31, 12, 2000));
}

TEST(DateSerial, OutsideTheRangeTakesTheNearerEnd) {
  const std::pair<int32_t, Spot> cases[] = {{vx::kFirstSerial - 1, {1, 1, 1, 0}},
                                            {INT32_MIN, {1, 1, 1, 0}},
                                            {vx::kLastSerial + 1, {31, 12, 32767, 0}},
                                            {INT32_MAX, {31, 12, 32767, 0}}};
  for (auto [serial, want] : cases) {
    int16_t d, m, y;
    vx::serial_date(serial, &d, &m, &y);
    EXPECT_EQ(std::to_string(d) + "." + std::to_string(m) + "." + std::to_string(y),
              std::to_string(want.day) + "." + std::to_string(want.month) + "." + std::to_string(want.year))
        << serial;
  }
}

// Every serial of the range, both ways, against the plain conversion.
TEST(DateSerial, WholeRangeAgreesWithPlainConversion) {
  // Stops after five mismatches; a broken conversion would otherwise report millions, as the range
  // has nearly twelve million serials.
  int bad = 0;
  for (int32_t s = vx::kFirstSerial; s <= vx::kLastSerial && bad < 5; ++s) {
    int y, m, d;
    // The plain helpers take year, month, day, while the library takes day, month, year.
    plain_civil(s, &y, &m, &d);
    int16_t vd, vm, vy;
    vx::serial_date(s, &vd, &vm, &vy);
    if (vd != d || vm != m || vy != y || vx::date_serial(d, m, y) != s) {
      ++bad;
      ADD_FAILURE() << "serial " << s << ": " << d << "." << m << "." << y << " gives " << vd << "." << vm << "."
                    << vy << " and back " << vx::date_serial(d, m, y);
    }
  }
  // Ties the plain conversion to the same two ends, so the loop above compares like with like.
  EXPECT_EQ(plain_days(1, 1, 1), vx::kFirstSerial);
  EXPECT_EQ(plain_days(32767, 12, 31), vx::kLastSerial);
}

TEST(DateSerial, MonthLengthsAndLeapRules) {
  // Months outside 1 to 12 answer 31 instead of failing. Among the century years only 2000 is a
  // leap year here.
  const Spot cases[] = {{0, 2, 1900, 28}, {0, 2, 2000, 29}, {0, 2, 2004, 29}, {0, 2, 2100, 28}, {0, 2, 2001, 28},
                        {0, 13, 2000, 31}, {0, 0, 2000, 31}, {0, -4, 2000, 31}, {0, 4, 2000, 30}, {0, 6, 1, 30},
                        {0, 9, 1, 30},     {0, 11, 1, 30},   {0, 1, 1, 31},     {0, 12, 32767, 31}};
  for (const Spot& c : cases)
    EXPECT_EQ(vx::days_in_month(c.month, c.year), c.serial) << c.month << "/" << c.year;
}

TEST(DateSerial, Weekdays) {
  // 1 is Sunday and 7 is Saturday. Serials 0 and -1 (30 and 29 December 1899) check that the count
  // carries on below zero.
  const Spot cases[] = {{1, 1, 1900, 2},  {31, 12, 1752, 1}, {30, 12, 1752, 7}, {1, 1, 1, 2},
                        {2, 1, 1, 3},     {1, 1, 2000, 7},   {30, 12, 1899, 7}, {29, 12, 1899, 6}};
  for (const Spot& c : cases)
    EXPECT_EQ(vx::day_of_week(c.day, c.month, c.year), c.serial) << c.day << "." << c.month << "." << c.year;
  // Every day before 1753 gives a weekday 1 to 7 that follows the one before.
  for (int32_t s = vx::kFirstSerial; s < -53689; s += 997) {
    // A sample is taken each 997 days. That is 3 more than a multiple of 7, so the samples pass
    // through all seven weekdays. The loop's bound keeps the following day before 1753 too.
    int y, m, d;
    plain_civil(s, &y, &m, &d);
    const int w = vx::day_of_week(d, m, y);
    ASSERT_GE(w, 1);
    ASSERT_LE(w, 7);
    int y2, m2, d2;
    plain_civil(s + 1, &y2, &m2, &d2);
    // Saturday wraps to Sunday: 7 % 7 + 1 = 1.
    ASSERT_EQ(vx::day_of_week(d2, m2, y2), w % 7 + 1) << s;
  }
}

TEST(DayGrid, EveryDayFirst) {
  // October 2000 starts on a Sunday and has 31 days.
  for (int16_t first_col = 0; first_col < 7; ++first_col) {
    const vx::DayGrid g = vx::day_grid(10, 2000, first_col);
    // With DayFirst 1 the week starts on Monday, so Sunday the 1st falls in column 8 - 1 = 7 and
    // the 31st in cell 7 + 30 = 37.
    const int want = first_col == 0 ? 1 : 8 - first_col;
    EXPECT_EQ(g.first, want) << "DayFirst " << first_col;
    EXPECT_EQ(g.last, want + 30) << "DayFirst " << first_col;
    // Day 1 in row 2, column (first - 1); the day-name columns from DayFirst.
    EXPECT_EQ(vx::day_name_entry(g.first, first_col), 1) << "Sunday's column, DayFirst " << first_col;
    for (int c = 1; c <= 7; ++c) {
      const int n = vx::day_name_entry(c, first_col);
      // With DayFirst 1, column 7 gives (6 + 1) % 7 + 1 = 1, Sunday's name.
      EXPECT_EQ(n, (c - 1 + first_col) % 7 + 1);
    }
  }
  // February 2015 (a Sunday, 28 days) fills exactly four rows with DayFirst 0.
  EXPECT_EQ(vx::day_grid(2, 2015, 0).last, 28);
}

TEST(ListEntry, SeparatorsEmptyAndMissingEntries) {
  struct Case {
    const char* text;
    int n;
    const char* want;
  } cases[] = {{"Jan,Feb;Mar", 3, "Mar"}, {"Jan,Feb;Mar", 2, "Feb"}, {"Jan,Feb;Mar", 1, "Jan"},
               {"a,,c", 2, ""},           {"a,,c", 3, "c"},         {"S,M,T,W,T,F,S", 8, ""},
               {"S,M,T,W,T,F,S", 0, ""},  {"x, y", 2, " y"},        {"", 1, ""},
               {nullptr, 1, ""},          {"one", 1, "one"},        {";", 1, ""}};
  for (const Case& c : cases) {
    // Filled beforehand, so an entry that is missing must really be written as an empty string.
    // Entries count from 1, empty ones included, and blanks are kept.
    char buf[vx::kListEntryMax] = "junk";
    vx::list_entry(c.text, c.n, buf);
    EXPECT_STREQ(buf, c.want) << (c.text ? c.text : "(null)") << " #" << c.n;
  }
  // Only the first 1023 characters are read.
  std::string long_list(1020, 'a');
  // 1020 letters and the comma take 1021 characters, which leaves two of the 1023 for the second
  // entry.
  long_list += ",bcdefgh";
  char buf[vx::kListEntryMax];
  vx::list_entry(long_list.c_str(), 2, buf);
  EXPECT_STREQ(buf, "bc");
  std::string one(2000, 'z');
  vx::list_entry(one.c_str(), 1, buf);
  EXPECT_EQ(std::string(buf).size(), 1023u);
}

}  // namespace
