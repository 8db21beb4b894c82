// The clock's time keeping: the shown time from the platform clock and the
// offset, the alarm with its speaker tone, and the time set by the mouse.
#include <vxreal.h>
#include <win16/ext_kernel.h>

#include <cmath>

#include "clock.h"

namespace vxclock {

namespace {

// Works out the shown time as local time minus a stored offset, and reports it through the
// TimeChange and Alarm events. Painting drives test_time, fire_time_change and test_alarm in that
// order, and they communicate through the current fields of the record. In the mouse mode
// mouse_setting writes those fields itself, from the angle that check_mouse_time measures. The
// alarm tone waits in a loop on the BIOS tick count, so its event fires after the sound has ended.
constexpr int32_t kDaySeconds = 86400;
constexpr DWORD kTicksPerDay = 1573040;  // the BIOS count starts again at 0 after this many

int32_t local_seconds() {
  // The sum is made in 32 bits because 23:59:59 is 86399, too much for 16.
  W16LOCALTIME t{};
  w16_get_local_time(&t);
  return (int32_t{t.hour} * 60 + t.minute) * 60 + t.second;
}

// Only -1 is the wildcard; -5 fails both tests and so blocks the alarm.
bool alarm_field_matches(int16_t alarm, int16_t current) { return alarm == -1 || (alarm >= 0 && alarm == current); }

void fire_time(HCTL hctl, WORD event) {
  const CLOCKCTL* d = data(hctl);
  if (!d) return;
  // The event gets the addresses of these locals, so a handler that assigns to its parameters
  // changes the copies and not the record.
  int16_t nHour = d->currentHour, nMinute = d->currentMinute, nSecond = d->currentSecond;
  EVENTPARAMS params = {reinterpret_cast<EVENTPARAM>(&nSecond), reinterpret_cast<EVENTPARAM>(&nMinute),
                        reinterpret_cast<EVENTPARAM>(&nHour)};
  HOSTFIREEVENT(hctl, event, params);
}

// Ticks of the BIOS count since `start`, across midnight.
DWORD ticks_since(DWORD start) {
  const DWORD now = w16_bios_tick_count();
  // After midnight the count is below start: from 1573000 to 10 gives 10 + 1573040 - 1573000 = 50
  // ticks.
  return now >= start ? now - start : now + kTicksPerDay - start;
}

}  // namespace

// The local time less the offset, as one count of seconds reduced into the
// day: seconds borrow from minutes and minutes from hours.
void test_time(HCTL hctl) {
  const int32_t local = local_seconds();
  CLOCKCTL* d = data(hctl);
  if (!d) return;
  const int32_t offset = (int32_t{d->setHour} * 60 + d->setMinute) * 60 + d->setSecond;
  int32_t shown = (local - offset) % kDaySeconds;
  // The remainder keeps the sign of the dividend. Local 01:00:00 less 02:30:00 is -5400, and
  // adding a day gives 81000, which is 22:30:00.
  if (shown < 0) shown += kDaySeconds;
  d->currentHour = static_cast<int16_t>(shown / 3600);
  d->currentMinute = static_cast<int16_t>(shown / 60 % 60);
  d->currentSecond = static_cast<int16_t>(shown % 60);
}

// Takes the present time as the offset, so the clock restarts from 0:00:00. Set at 14:05:10, it
// shows 0:00:50 at 14:06:00.
void set_time(HCTL hctl) {
  W16LOCALTIME t{};
  w16_get_local_time(&t);
  CLOCKCTL* d = data(hctl);
  if (!d) return;
  d->setHour = static_cast<int16_t>(t.hour);
  d->setMinute = static_cast<int16_t>(t.minute);
  d->setSecond = static_cast<int16_t>(t.second);
  d->currentHour = d->currentMinute = d->currentSecond = 0;
}

void fire_time_change(HCTL hctl) { fire_time(hctl, CE_TIMECHANGE); }

void test_alarm(HCTL hctl) {
  const CLOCKCTL* d = data(hctl);
  if (!d) return;
  // Without this test three fields of -1 would match every time. A mix is allowed: -1, 30, 0
  // matches at half past any hour.
  if (d->alarmHour < 0 && d->alarmMinute < 0 && d->alarmSecond < 0) return;
  if (!alarm_field_matches(d->alarmHour, d->currentHour) || !alarm_field_matches(d->alarmMinute, d->currentMinute) ||
      !alarm_field_matches(d->alarmSecond, d->currentSecond))
    return;
  tone_beep(150, 2);
  tone_beep(0, 1);
  tone_beep(150, 2);
  fire_time(hctl, CE_ALARM);
}

WORD tone_beep(int16_t tone, int16_t ticks) {
  int kept = -1;
  // A tone of 0 is a pause: it leaves the ports alone, avoids the division by zero and just waits.
  if (tone != 0) {
    const int32_t divisor = 119000 / tone;
    // The timer chip expects the control byte first, then the divisor's low byte and high byte.
    // Tone 150 gives 119000 / 150 = 793, sent as 25 and 3, since 3 * 256 + 25 = 793.
    outp(0x43, 0xB6);
    outp(0x42, static_cast<BYTE>(divisor % 256));
    outp(0x42, static_cast<BYTE>(divisor / 256 % 256));
    kept = inp(0x61);
    outp(0x61, 0x4F);
  }
  const DWORD start = w16_bios_tick_count();
  // The test for ticks above 0 keeps a negative count from becoming a huge unsigned wait.
  while (ticks > 0 && ticks_since(start) < static_cast<DWORD>(ticks)) {
  }
  // kept is still -1 after a pause, so the speaker port is restored only if it was changed.
  if (kept >= 0) outp(0x61, kept);
  return 0;
}

int16_t check_mouse_time(HWND hwnd, HCTL hctl, LPARAM point) {
  RECT rc{};
  GetClientRect(hwnd, &rc);
  const CLOCKCTL* d = data(hctl);
  if (!d) return 0;
  // The casts restore the sign, since a captured mouse can be left of or above the window. The
  // centre is the same one paint_analog turns the hands around.
  const int dx = static_cast<int16_t>(LOWORD(point)) - (rc.right / 2 + d->clockXOffset);
  const int dy = static_cast<int16_t>(HIWORD(point)) - (rc.bottom / 2 + d->clockYOffset);
  float a;
  if (dy == 0) a = dx > 0 ? 0.0f : 180.0f;
  else if (dx == 0) a = dy < 0 ? 270.0f : 90.0f;
  else a = static_cast<float>(std::atan2(static_cast<vx::real>(dy), static_cast<vx::real>(dx)) * vx::rconst(RADTODEG));
  const vx::real deg = static_cast<vx::real>(a);
  if (dy >= 0) return static_cast<int16_t>(vx::rtrunc(std::fmod(deg + 90, vx::real{360})));
  // Screen y grows downward, so the angle already runs clockwise from 3 o'clock and 90 moves its
  // zero to 12. Up and to the left, -135 becomes 315; straight up, 270 becomes 720, which the
  // callers' remainders bring back to 0.
  return static_cast<int16_t>(vx::rtrunc(dx > 0 ? deg + 90 : deg + 450));
}

void mouse_setting(HWND hwnd, HCTL hctl, WORD msg, WPARAM keys, LPARAM point) {
  const CLOCKCTL* d = data(hctl);
  if (!d || HOSTMODE() == HOSTMODE_DESIGN || d->timeType != 1 || d->clockType != 1) return;
  const int16_t g = check_mouse_time(hwnd, hctl, point);
  const bool military = data(hctl)->militaryTime != 0;
  const int16_t minute = static_cast<int16_t>(g / 6 % 60);
  // The inverse of the hour hand's angle in paint_analog: 105 degrees gives hour 3 and minute 2 *
  // 105 % 60 = 30.
  const int16_t hand_hour = static_cast<int16_t>(military ? g / 15 % 24 : g / 30 % 12);
  const int16_t hand_minute = static_cast<int16_t>(military ? 4 * g % 60 : 2 * g % 60);
  switch (msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK: {
      // Capture keeps the move messages coming when a drag leaves the window.
      SetCapture(hwnd);
      SetFocus(hwnd);
      CLOCKCTL* c = data(hctl);
      if (!c) return;
      if (msg == WM_LBUTTONDOWN || msg == WM_LBUTTONDBLCLK) {
        c->currentMinute = minute;
      } else {
        c->currentHour = hand_hour;
        c->currentMinute = hand_minute;
      }
      InvalidateRect(hwnd, nullptr, FALSE);
      fire_time_change(hctl);
      return;
    }
    case WM_MOUSEMOVE: {
      CLOCKCTL* c = data(hctl);
      if (keys & MK_LBUTTON) {
        // Moves within the same minute end here, so they cause neither a repaint nor an event.
        if (minute == c->currentMinute) return;
        c->currentMinute = minute;
      } else if (keys & MK_RBUTTON) {
        if (hand_hour == c->currentHour && hand_minute == c->currentMinute) return;
        c->currentHour = hand_hour;
        c->currentMinute = hand_minute;
      } else {
        return;
      }
      InvalidateRect(hwnd, nullptr, FALSE);
      // Paints at once, so the hand follows the drag and the new time is on screen before the
      // event fires.
      UpdateWindow(hwnd);
      fire_time_change(hctl);
      return;
    }
  }
}

}  // namespace vxclock
