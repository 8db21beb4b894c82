// The platform clock: virtual time by default, real time once the live
// backend asks for it; the local date and time and the BIOS tick count.
#include "clock.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>

#include <win16/ext_kernel.h>

namespace w16 {
namespace {

constexpr int64_t kDayMs = 86400000;

// Days since 1970-01-01 of a proleptic Gregorian date.
int64_t days_from_civil(int64_t y, int m, int d) {
  // January and February count as the end of the previous year, which puts the leap day last and
  // lets the month formula do without a leap case.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  // Day of the year counted from 1 March; the 153/5 ratio spreads the 31 and 30 day months, so 1
  // January gives 306.
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // For 1970-01-01 the shifted year is 1969: era 4, yoe 369, doe 135080, and 4 * 146097 + 135080 -
  // 719468 = 0.
  return era * 146097 + doe - 719468;
}

// Inverse of days_from_civil, with the same year starting in March; the year goes up by one again
// for January and February.
void civil_from_days(int64_t z, int* y, int* m, int* d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  *d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  *m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  *y = static_cast<int>(yoe + era * 400 + (*m <= 2));
}

int days_in_month(int y, int m) {
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (m == 2 && ((y % 4 == 0 && y % 100 != 0) || y % 400 == 0)) return 29;
  return kDays[m - 1];
}

bool valid(const LocalTime& t) {
  // The month range has to be tested before days_in_month runs, since that indexes its table with
  // m - 1 unchecked. The weekday is not tested: it is derived from the date on reading.
  return t.year >= 1 && t.year <= 9999 && t.month >= 1 && t.month <= 12 && t.day >= 1 &&
         t.day <= days_in_month(t.year, t.month) && t.hour >= 0 && t.hour <= 23 && t.minute >= 0 &&
         t.minute <= 59 && t.second >= 0 && t.second <= 59 && t.millisecond >= 0 && t.millisecond <= 999;
}

int64_t civil_ms(const LocalTime& t) {
  return days_from_civil(t.year, t.month, t.day) * kDayMs +
         ((t.hour * 60 + t.minute) * 60 + t.second) * int64_t{1000} + t.millisecond;
}

LocalTime from_civil_ms(int64_t ms) {
  // Rounds down for negative values too, so that in_day stays within 0 to 86399999. For ms = -1
  // this gives day -1 and in_day 86399999, the last millisecond of 1969-12-31.
  int64_t days = ms >= 0 ? ms / kDayMs : -((-ms + kDayMs - 1) / kDayMs);
  int64_t in_day = ms - days * kDayMs;
  LocalTime t{};
  civil_from_days(days, &t.year, &t.month, &t.day);
  t.hour = static_cast<int>(in_day / 3600000);
  t.minute = static_cast<int>(in_day / 60000 % 60);
  t.second = static_cast<int>(in_day / 1000 % 60);
  t.millisecond = static_cast<int>(in_day % 1000);
  // days % 7 lies between -6 and 6, so adding 11 keeps the sum positive. Day 0 gives 11 % 7 = 4,
  // Thursday with Sunday as 0.
  t.weekday = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
  return t;
}

bool parse_vx_time(LocalTime* out) {
  const char* s = std::getenv("VX_TIME");
  if (!s) return false;
  LocalTime t{};
  char tail = 0;
  // Exactly six conversions are accepted: a seventh means that text follows the seconds. On any
  // failure *out keeps its value, and the Clock constructor relies on this for its default start.
  if (std::sscanf(s, "%4d-%2d-%2dT%2d:%2d:%2d%c", &t.year, &t.month, &t.day, &t.hour, &t.minute, &t.second,
                  &tail) != 6 ||
      !valid(t))
    return false;
  *out = t;
  return true;
}

// The methods take no lock themselves; callers hold mu for the whole of a read or change, because
// now and local_now combine several fields.
struct Clock {
  std::mutex mu;
  bool is_virtual = true;
  int64_t virtual_ms = 0;
  // Local civil time in ms at now_ms == 0; unused in real time without a set start.
  int64_t local_base = 0;
  bool real_follows_system = false;  // real time with no VX_TIME or set time
  std::chrono::steady_clock::time_point real_origin;
  int64_t real_offset = 0;  // now_ms at real_origin

  Clock() {
    LocalTime start{1994, 6, 15, 9, 30, 0, 0, 0};
    parse_vx_time(&start);
    local_base = civil_ms(start);
  }

  // Milliseconds since the clock began. The steady clock is used in real time so that a change of
  // the system time cannot move the count backwards.
  int64_t now() {
    if (is_virtual) return virtual_ms;
    auto d = std::chrono::steady_clock::now() - real_origin;
    return real_offset + std::chrono::duration_cast<std::chrono::milliseconds>(d).count();
  }

  // Milliseconds of local civil time on the day scale of civil_ms. Either the system's local time
  // is read afresh, or the fixed base is added to now.
  int64_t local_now() {
    if (!is_virtual && real_follows_system) {
      auto sys = std::chrono::system_clock::now();
      std::time_t tt = std::chrono::system_clock::to_time_t(sys);
      std::tm tm{};
      localtime_r(&tt, &tm);
      // The fraction comes from the same sample as tt, so seconds and milliseconds belong to one
      // moment.
      int ms = static_cast<int>(
          std::chrono::duration_cast<std::chrono::milliseconds>(sys.time_since_epoch()).count() % 1000);
      LocalTime t{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, ms, 0};
      return civil_ms(t);
    }
    return local_base + now();
  }
};

// The object is never destroyed, so the clock still answers calls made during exit.
Clock& clock() {
  static Clock* c = new Clock();
  return *c;
}

}  // namespace

int64_t clock_now_ms() {
  Clock& c = clock();
  std::lock_guard<std::mutex> g(c.mu);
  return c.now();
}

void clock_advance_ms(int64_t ms) {
  Clock& c = clock();
  std::lock_guard<std::mutex> g(c.mu);
  // Zero and negative steps are dropped, so virtual time cannot run backwards; in real time the
  // call has no effect.
  if (c.is_virtual && ms > 0) c.virtual_ms += ms;
}

bool clock_is_virtual() {
  Clock& c = clock();
  std::lock_guard<std::mutex> g(c.mu);
  return c.is_virtual;
}

void clock_use_real_time() {
  Clock& c = clock();
  std::lock_guard<std::mutex> g(c.mu);
  // A second call must not reach the lines below, which would reset the origin and send the count
  // back to the old virtual time.
  if (!c.is_virtual) return;
  // Real time carries on from the virtual count: after 5000 virtual ms the first real reading is
  // about 5000, not 0.
  c.real_offset = c.virtual_ms;
  c.real_origin = std::chrono::steady_clock::now();
  LocalTime start{};
  // Only whether VX_TIME parses matters here; the start value itself went into local_base in the
  // constructor.
  c.real_follows_system = !parse_vx_time(&start);
  c.is_virtual = false;
}

LocalTime clock_local_time() {
  Clock& c = clock();
  std::lock_guard<std::mutex> g(c.mu);
  return from_civil_ms(c.local_now());
}

void clock_set_local_time(const LocalTime& t) {
  if (!valid(t)) return;
  Clock& c = clock();
  std::lock_guard<std::mutex> g(c.mu);
  // Moves only the local base, so clock_now_ms and tick differences are not disturbed. With now at
  // 5000, setting 10:00:00 stores 09:59:55 as the base.
  c.local_base = civil_ms(t) - c.now();
  c.real_follows_system = false;
}

// The BIOS count: 1573040 ticks a day, from the local time of day.
DWORD clock_bios_ticks() {
  Clock& c = clock();
  std::lock_guard<std::mutex> g(c.mu);
  int64_t local = c.local_now();
  int64_t in_day = local % kDayMs;
  if (in_day < 0) in_day += kDayMs;
  // Each read moves virtual time on by 1 ms, so a loop that waits for the BIOS count to change
  // comes to an end.
  if (c.is_virtual) c.virtual_ms += 1;
  // Multiplied before dividing to keep precision; the product fits in 64 bits. Noon, 43200000 ms,
  // gives 786520.
  return static_cast<DWORD>(in_day * 1573040 / kDayMs);
}

}  // namespace w16

using namespace w16;

extern "C" {

// The cast keeps the low 32 bits, so the count wraps to 0 after about 49.7 days.
DWORD GetTickCount(void) { return static_cast<DWORD>(clock_now_ms()); }
DWORD GetCurrentTime(void) { return GetTickCount(); }

void w16_get_local_time(W16LOCALTIME* t) {
  if (!t) return;
  LocalTime l = clock_local_time();
  t->year = static_cast<WORD>(l.year);
  t->month = static_cast<WORD>(l.month);
  t->day = static_cast<WORD>(l.day);
  t->weekday = static_cast<WORD>(l.weekday);
  t->hour = static_cast<WORD>(l.hour);
  t->minute = static_cast<WORD>(l.minute);
  t->second = static_cast<WORD>(l.second);
  t->hundredths = static_cast<WORD>(l.millisecond / 10);
}

BOOL w16_set_local_time(const W16LOCALTIME* t) {
  if (!t || t->hundredths > 99) return FALSE;
  // The hundredths become milliseconds and the weekday is passed as 0, since it plays no part in
  // setting the time.
  LocalTime l{t->year, t->month, t->day, t->hour, t->minute, t->second, t->hundredths * 10, 0};
  // Checked here as well because clock_set_local_time ignores a bad time without reporting it.
  if (!valid(l)) return FALSE;
  clock_set_local_time(l);
  return TRUE;
}

void w16_clock_advance(DWORD ms) { clock_advance_ms(ms); }

DWORD w16_bios_tick_count(void) { return clock_bios_ticks(); }

}  // extern "C"
