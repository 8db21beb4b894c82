// The calendar routines bound to a control: SERIALTODATE, FIREDATECHANGE,
// the Action steps, the keys, the date setters and the border painter.
#include <vxcalendar.h>
#include <vxdraw.h>
#include <win16/ext_kernel.h>

#include <cstring>

namespace vx {

namespace {

// Moves the date of a calendar control and reports the change. The block holds the date twice, as
// a serial and as Day, Month and Year, and the routines here bring the two back in step after a
// move. calendar_action and set_calendar_field note the serial first, make the change, call the
// binding's optional page and reset hooks, and fire the date event only if the serial differs at
// the end. Keys are turned into action codes and take the same path. The block is looked up again
// after hooks have run, and a null block ends the work.
struct Date3 {
  int16_t day, month, year;
};

Date3 read_date(const CalendarBinding& b, const void* block) {
  return Date3{field16(block, b.day), field16(block, b.month), field16(block, b.year)};
}

// Leaves the serial alone; callers with new fields follow it with recompute_serial.
void write_date(const CalendarBinding& b, void* block, const Date3& d) {
  set_field16(block, b.day, d.day);
  set_field16(block, b.month, d.month);
  set_field16(block, b.year, d.year);
}

int32_t read_serial(const CalendarBinding& b, const void* block) {
  int32_t v;
  std::memcpy(&v, static_cast<const char*>(block) + b.date, sizeof v);
  return v;
}

void write_serial(const CalendarBinding& b, void* block, int32_t v) {
  std::memcpy(static_cast<char*>(block) + b.date, &v, sizeof v);
}

// Date := DATESERIAL(Day, Month, Year); answers it.
int32_t recompute_serial(const CalendarBinding& b, void* block) {
  // The fields are not normalised here: 31 April yields the serial of 1 May while Day and Month
  // keep 31 and 4 until serial_to_date rewrites them.
  const Date3 d = read_date(b, block);
  const int32_t s = date_serial(d.day, d.month, d.year);
  write_serial(b, block, s);
  return s;
}

// The month and year passed are those being left, not the new ones.
void page_change(const CalendarBinding& b, HCTL hctl, int16_t month, int16_t year) {
  if (b.pageChange) b.pageChange(hctl, month, year);
}

void reset_dates(const CalendarBinding& b, HCTL hctl, WORD flag) {
  if (b.resetDates) b.resetDates(hctl, flag);
}

// After a move of Date: PageChange and a reset of the new month's marks when
// the month changed, else a reset of the day marks only.
void after_move(const CalendarBinding& b, HCTL hctl, const Date3& before) {
  const void* block = HOSTDEREFCONTROL(hctl);
  if (!block) return;
  const Date3 now = read_date(b, block);
  // The year is compared too, since a new Date can land in the same month of another year.
  if (now.month != before.month || now.year != before.year) {
    page_change(b, hctl, before.month, before.year);
    reset_dates(b, hctl, 1);
  } else {
    reset_dates(b, hctl, 0);
  }
}

// The hook runs first, and fire_date_change then reads the block afresh, so the event carries
// whatever date the hook leaves there.
void report(const CalendarBinding& b, HCTL hctl) {
  if (b.beforeDateChange) b.beforeDateChange(hctl);
  fire_date_change(b, hctl);
}

// Steps 1 and 4: Date by one day (where the range allows), then the page test.
void step_day(const CalendarBinding& b, HCTL hctl, int delta) {
  void* block = HOSTDEREFCONTROL(hctl);
  if (!block) return;
  const Date3 d = read_date(b, block);
  if (b.disabled) {
    const int neighbour = d.day + delta;
    // Day 31 going forward steps on without asking the hook. Otherwise it is asked by day number:
    // from the 14th forward it gets 15, and a non-zero answer cancels the step with the date
    // untouched.
    const bool free = delta > 0 ? d.day > 30 : d.day <= 0;
    if (!free && neighbour >= 0 && neighbour <= 31 && b.disabled(hctl, neighbour) != 0) return;
    block = HOSTDEREFCONTROL(hctl);
    if (!block) return;
  }
  int32_t s = read_serial(b, block);
  // At either end the serial stays put. The rest still runs, but calendar_action then sees no
  // difference and fires no event.
  if (delta > 0 ? s < kLastSerial : s > 0) s += delta;
  write_serial(b, block, s);
  serial_to_date(b, hctl, s);
  after_move(b, hctl, d);
}

// Steps 2, 3, 5 and 6 after PageChange: the new month, Day kept within it.
void step_page(const CalendarBinding& b, HCTL hctl, WORD code) {
  void* block = HOSTDEREFCONTROL(hctl);
  if (!block) return;
  Date3 d = read_date(b, block);
  switch (code) {
    case CA_NEXT_MONTH:
      // December of the last year is the final page; without this test the year would pass
      // kLastYear.
      if (d.month >= 12 && d.year >= kLastYear) return;
      if (++d.month > 12) {
        d.month = 1;
        ++d.year;
      }
      break;
    case CA_NEXT_YEAR:
      if (d.year >= kLastYear) return;
      ++d.year;
      break;
    case CA_PREVIOUS_MONTH:
      if (d.year < 1900) return;
      if (--d.month < 1) {
        d.month = 12;
        --d.year;
      }
      // January 1900 stepped back becomes December 1899 and is put back to January 1900, so the
      // page stays where it was.
      if (d.year < 1900) {
        d.year = 1900;
        d.month = 1;
      }
      break;
    case CA_PREVIOUS_YEAR:
      if (d.year < 1900) return;
      d.year = static_cast<int16_t>(d.year - 1 < 1900 ? 1900 : d.year - 1);
      break;
  }
  // Must follow the month change: 31 January 2023 becomes 28 February, and 29 February 2024 plus a
  // year becomes 28 February 2025. The former day is not remembered, so the next step from 28
  // February gives 28 March.
  const int16_t last = days_in_month(d.month, d.year);
  if (d.day > last) d.day = last;
  write_date(b, block, d);
  recompute_serial(b, block);
}

void step_today(const CalendarBinding& b, HCTL hctl) {
  W16LOCALTIME t{};
  w16_get_local_time(&t);
  const Date3 today{static_cast<int16_t>(t.day), static_cast<int16_t>(t.month), static_cast<int16_t>(t.year)};
  void* block = HOSTDEREFCONTROL(hctl);
  if (!block) return;
  const Date3 d = read_date(b, block);
  // These hooks run before today's date is written, so they still find the old date in the block.
  if (today.year != d.year || today.month != d.month) {
    page_change(b, hctl, d.month, d.year);
    reset_dates(b, hctl, 1);
  }
  block = HOSTDEREFCONTROL(hctl);
  if (!block) return;
  write_date(b, block, today);
  recompute_serial(b, block);
  reset_dates(b, hctl, 0);
}

}  // namespace

// Writes only the three fields. serial_date clamps a serial outside the supported range, so a
// caller holding such a serial must recompute Date afterwards.
void serial_to_date(const CalendarBinding& b, HCTL hctl, int32_t serial) {
  void* block = HOSTDEREFCONTROL(hctl);
  if (!block) return;
  Date3 d;
  serial_date(serial, &d.day, &d.month, &d.year);
  write_date(b, block, d);
}

void fire_date_change(const CalendarBinding& b, HCTL hctl) {
  const void* block = HOSTDEREFCONTROL(hctl);
  if (!block) return;
  const Date3 d = read_date(b, block);
  // The event receives the addresses of these locals, in the order year, month, day, weekday (1 is
  // Sunday). Anything written through them does not reach the block.
  int16_t nYear = d.year, nMonth = d.month, nDay = d.day;
  int16_t nDOW = day_of_week(nDay, nMonth, nYear);
  EVENTPARAMS params = {reinterpret_cast<EVENTPARAM>(&nYear), reinterpret_cast<EVENTPARAM>(&nMonth),
                        reinterpret_cast<EVENTPARAM>(&nDay), reinterpret_cast<EVENTPARAM>(&nDOW)};
  HOSTFIREEVENT(hctl, b.dateChangeEvent, params);
}

void calendar_action(const CalendarBinding& b, HCTL hctl, WORD code) {
  const void* block = HOSTDEREFCONTROL(hctl);
  if (!block) return;
  // Kept as the reference for the test at the end, so a step that was refused or stopped at a
  // limit is not reported.
  const int32_t entry = read_serial(b, block);
  switch (code) {
    case CA_NEXT_DAY:
      step_day(b, hctl, 1);
      break;
    case CA_PREVIOUS_DAY:
      step_day(b, hctl, -1);
      break;
    case CA_NEXT_MONTH:
    case CA_NEXT_YEAR:
    case CA_PREVIOUS_MONTH:
    case CA_PREVIOUS_YEAR: {
      const Date3 d = read_date(b, block);
      // Called while the block still shows the old month; the marks are reset only after step_page
      // has stored the new one.
      page_change(b, hctl, d.month, d.year);
      step_page(b, hctl, code);
      reset_dates(b, hctl, 1);
      break;
    }
    case CA_TODAY:
      step_today(b, hctl);
      break;
    case CA_RESET:
      // Should the hook change Date, the comparison below reports that as well.
      if (b.reset) b.reset(hctl);
      break;
    default:
      return;
  }
  block = HOSTDEREFCONTROL(hctl);
  if (block && read_serial(b, block) != entry) report(b, hctl);
}

void month_key_down(const CalendarBinding& b, HWND hwnd, HCTL hctl, WORD key) {
  WORD code;
  switch (key) {
    case VK_PRIOR: code = CA_PREVIOUS_MONTH; break;
    case VK_NEXT: code = CA_NEXT_MONTH; break;
    case VK_END: code = CA_NEXT_YEAR; break;
    case VK_HOME: code = CA_PREVIOUS_YEAR; break;
    case VK_LEFT:
    case VK_UP: code = CA_PREVIOUS_DAY; break;
    case VK_RIGHT:
    case VK_DOWN: code = CA_NEXT_DAY; break;
    default: return;
  }
  calendar_action(b, hctl, code);
  // Repaints after every mapped key, even when the date did not move. FALSE keeps the background
  // from being erased first; unmapped keys have returned already.
  InvalidateRect(hwnd, nullptr, FALSE);
}

void set_calendar_field(const CalendarBinding& b, HCTL hctl, CalendarField field, int32_t value) {
  void* block = HOSTDEREFCONTROL(hctl);
  if (!block) return;
  const Date3 before = read_date(b, block);
  // The host has written a new Date already: what was shown is the serial of the fields.
  const int32_t shown = field == CF_DATE ? date_serial(before.day, before.month, before.year) : read_serial(b, block);
  const int16_t v = static_cast<int16_t>(value);
  switch (field) {
    case CF_DATE: {
      serial_to_date(b, hctl, value);
      block = HOSTDEREFCONTROL(hctl);
      if (!block) return;
      // Date already holds the host's value; rebuilding it from the clamped fields pulls an
      // out-of-range serial back into range.
      recompute_serial(b, block);
      after_move(b, hctl, before);
      break;
    }
    case CF_DAY:
      // Day is held to 1..31, not to the month's length. In April 31 gives the serial of 1 May,
      // and serial_to_date then moves the fields to 1 May.
      set_field16(block, b.day, static_cast<int16_t>(v < 1 ? 1 : v > 31 ? 31 : v));
      serial_to_date(b, hctl, recompute_serial(b, block));
      break;
    case CF_MONTH:
    case CF_YEAR: {
      const bool month = field == CF_MONTH;
      // The page hook must run before the store so that it sees the old month; it may have run
      // other code, hence the new block lookup.
      if (v != (month ? before.month : before.year)) {
        page_change(b, hctl, before.month, before.year);
        block = HOSTDEREFCONTROL(hctl);
        if (!block) return;
      }
      // Month is forced into 1..12, so 13 is stored as 12; Year has only a lower bound, 1000.
      if (month) set_field16(block, b.month, static_cast<int16_t>(v < 1 ? 1 : v > 12 ? 12 : v));
      else set_field16(block, b.year, static_cast<int16_t>(v < 1000 ? 1000 : v));
      recompute_serial(b, block);
      break;
    }
  }
  block = HOSTDEREFCONTROL(hctl);
  // Setting a value that leaves the serial as shown ends quietly, without reset or event.
  if (!block || read_serial(b, block) == shown) return;
  // A new Date had its marks reset in after_move already, so only the other fields do it here.
  if (field == CF_DAY) reset_dates(b, hctl, 0);
  if (field == CF_MONTH || field == CF_YEAR) reset_dates(b, hctl, 1);
  report(b, hctl);
}

void paint_calendar_border(const CalendarBinding& b, HCTL hctl, HDC hdc, const RECT* rect, WORD style,
                           int16_t width) {
  // Only 0, 2 and 3 are drawn: a plain frame, raised and lowered. The width applies to the last
  // two; at zero or less they draw nothing.
  if (!rect || (style != 0 && style != 2 && style != 3)) return;
  const int l = rect->left, t = rect->top, r = rect->right, bm = rect->bottom;
  Owned border(hdc, CreatePen(PS_SOLID, 0, GETCONTROLCOLOR(hctl, b.borderColorProp)));
  if (!border.ok()) return;
  if (style == 0) {
    polyline(hdc, {pt(l, t), pt(r - 1, t), pt(r - 1, bm - 1), pt(l, bm - 1), pt(l, t)});
    return;
  }
  HGDIOBJ white = GetStockObject(WHITE_PEN);
  // Raised has white at the top and left and the border colour at the bottom and right; lowered
  // swaps the two.
  HGDIOBJ lit = style == 2 ? white : border.get();
  HGDIOBJ shade = style == 2 ? border.get() : white;
  // Each pass draws one ring a pixel further in. With width 2 on a 10 x 10 rectangle at 0,0 the
  // rings lie on 0 and 9, then on 1 and 8.
  for (int i = 0; i < width; ++i) {
    SelectObject(hdc, lit);
    polyline(hdc, {pt(l + i, bm - 1 - i), pt(l + i, t + i), pt(r - 1 - i, t + i)});
    SelectObject(hdc, shade);
    polyline(hdc, {pt(r - 1 - i, t + i), pt(r - 1 - i, bm - 1 - i), pt(l + i, bm - 1 - i)});
  }
}

}  // namespace vx
