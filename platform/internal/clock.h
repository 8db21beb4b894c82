// The one platform clock: timers, GetTickCount, the BIOS tick count and the
// local date and time all read it.
//
// Headless (the default until a live backend switches it): virtual time that
// starts at a set local date and time (VX_TIME=YYYY-MM-DDTHH:MM:SS, else a fixed
// default) and moves only when advanced. Live: real time, with the same start
// offset rules for the local time (VX_TIME, else the system's local time).
#pragma once

#include <cstdint>

namespace w16 {

struct LocalTime {
  int year, month, day;        // month 1..12, day 1..31
  int hour, minute, second;    // 0..23, 0..59, 0..59
  int millisecond;             // 0..999
  int weekday;                 // 0 = Sunday .. 6 = Saturday
};

// Milliseconds since the platform started (monotonic).
int64_t clock_now_ms();
// Moves virtual time forward (no effect on a real-time clock; negative ignored).
void clock_advance_ms(int64_t ms);
bool clock_is_virtual();
// Switches to real time (the live backend calls it once at start-up).
void clock_use_real_time();
// The local date and time now.
LocalTime clock_local_time();
// Restarts virtual time at a local date and time (tests); now_ms keeps counting up.
void clock_set_local_time(const LocalTime& t);

}  // namespace w16

namespace w16 {
// The BIOS tick count (1573040 a day from the local time of day, 0 at
// midnight); in virtual time each read moves the clock on by 1 ms.
uint32_t clock_bios_ticks();
}  // namespace w16
