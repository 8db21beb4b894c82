// Date serials and the routines both calendar controls share: the date
// arithmetic, the day grid, the date setters, the Action steps, the keys,
// the list entries of the name properties and the calendars' border painter.
//
// A date serial counts days: 0 is 30 December 1899, 2 is 1 January 1900. The
// conversions are exact from 1 January of year 1 to 31 December 32767; a
// serial outside that range is taken as the nearer end.
//
// A calendar binds the routines with a CalendarBinding: the offsets of its
// date fields, its event and property numbers, and hooks for what only one
// of the calendars does (null hooks do nothing).
#pragma once

#include <vxcommon.h>

#include <cstdint>

namespace vx {

constexpr int32_t kFirstSerial = -693593;   // 1 January of year 1
constexpr int32_t kLastSerial = 11274306;   // 31 December 32767
constexpr int16_t kLastYear = 32767;
constexpr int kListEntryMax = 1024;         // buffer of list_entry, terminator included

// DATESERIAL: the serial of (day, month, year); day 0 is the last day of the
// previous month, a day past the month's end runs into the next one.
int32_t date_serial(int32_t day, int32_t month, int32_t year);
// SERIALTODATE's conversion; a serial outside the range gives the nearer end.
void serial_date(int32_t serial, int16_t* day, int16_t* month, int16_t* year);
// DAYSINMONTH: 31 for every month number that is not 2, 4, 6, 9 or 11.
int16_t days_in_month(int32_t month, int32_t year);
// DAYOFWEEK: 1 Sunday .. 7 Saturday.
int16_t day_of_week(int32_t day, int32_t month, int32_t year);

// The shown month in the grid's 42 week cells (k = 7 * row + column - 13):
// day 1 in cell `first` (1..7), the month's last day in cell `last`.
struct DayGrid {
  int16_t first, last;
};
DayGrid day_grid(int16_t month, int16_t year, int16_t dayFirst);
// Walks the week cells row by row (rows 2 to 7, columns 0 to 6), counting the
// cells first to last as days 1, 2, ...: the first day whose cell passes
// test(row, column, day) is the answer, 0 when none does.
template <class Test>
int16_t find_day(const DayGrid& g, Test test) {
  int16_t day = 0;
  for (int row = 2; row <= 7; ++row)
    for (int column = 0; column < 7; ++column) {
      const int k = 7 * row + column - 13;
      if (k < g.first || k > g.last) continue;
      if (test(row, column, ++day)) return day;
    }
  return 0;
}
// The day-name entry of grid column c (1..7).
int16_t day_name_entry(int c, int16_t dayFirst);

// GETLISTENTRY: entry n (from 1) of a list separated by "," or ";", of its
// first 1023 characters, into a buffer of kListEntryMax bytes; empty when the
// entry is empty or missing.
void list_entry(const char* text, int n, char* buffer);

struct CalendarBinding {
  WORD day, month, year;   // signed 16-bit fields
  WORD date;               // signed 32-bit serial
  WORD dayFirst;           // 16-bit DayFirst field
  WORD dateChangeEvent;    // DateChange in the event list
  WORD borderColorProp;    // BorderColor, read by paint_calendar_border
  // DateDisabled(element) of the month calendar: a non-zero neighbour refuses
  // the day steps. Null: the steps always move.
  int16_t (*disabled)(HCTL hctl, int element);
  // PageChange with the shown month and year before a change of month.
  void (*pageChange)(HCTL hctl, int16_t month, int16_t year);
  // Resets the per-day marks (flag 1: a new month; 0: only the day moved).
  void (*resetDates)(HCTL hctl, WORD flag);
  // Runs before a changed date is reported.
  void (*beforeDateChange)(HCTL hctl);
  // Action 8.
  void (*reset)(HCTL hctl);
};

// SERIALTODATE: Day, Month and Year of the block from the serial (clamped
// into the range); Date is not touched.
void serial_to_date(const CalendarBinding& b, HCTL hctl, int32_t serial);
// FIREDATECHANGE(nDOW, nDay, nMonth, nYear) with copies of the fields.
void fire_date_change(const CalendarBinding& b, HCTL hctl);

enum CalendarAction : WORD {
  CA_NEXT_DAY = 1,
  CA_NEXT_MONTH = 2,
  CA_NEXT_YEAR = 3,
  CA_PREVIOUS_DAY = 4,
  CA_PREVIOUS_MONTH = 5,
  CA_PREVIOUS_YEAR = 6,
  CA_TODAY = 7,
  CA_RESET = 8,
};
// The Action routine (MONTHACTION, DATEACTION); no repaint. Steps do not go
// below serial 0 (day) or January 1900 (month, year) nor past 31 December
// 32767; a step from beyond such an end leaves the date where it is.
void calendar_action(const CalendarBinding& b, HCTL hctl, WORD code);
// MONTHKEYDOWN: Page Up/Down, Home/End and the arrows step the date; the
// window is invalidated without erase.
void month_key_down(const CalendarBinding& b, HWND hwnd, HCTL hctl, WORD key);

// The setters of the Date, Day, Month and Year properties (the host has
// stored a new Date already); each reports a changed date.
enum CalendarField : WORD { CF_DATE, CF_DAY, CF_MONTH, CF_YEAR };
void set_calendar_field(const CalendarBinding& b, HCTL hctl, CalendarField field, int32_t value);

// The calendars' PAINTBORDER on a rectangle: 0 Regular (BorderColor outline),
// 2 Raised and 3 Lowered rings `width` pixels wide (white and BorderColor),
// any other style nothing.
void paint_calendar_border(const CalendarBinding& b, HCTL hctl, HDC hdc, const RECT* rect, WORD style,
                           int16_t width);

}  // namespace vx
