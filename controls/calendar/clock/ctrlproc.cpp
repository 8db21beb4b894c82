// The clock's control procedure: start values, the timer, property rules,
// the mouse setting and paint, and the exported routines.
#include <vxmodel.h>

#include "clock.h"

namespace vxclock {
namespace {

// Keeps the clock running from a window timer that exists only at run time. A tick changes no time
// itself; it invalidates the window, and the work happens when paint_ctrl answers WM_PAINT.
// Property changes go into the record and mostly end in a repaint, with border and picture changes
// measured again first. Destruction stops the timer and frees the picture. The exported routines
// at the end pass their calls on to the shared functions.
void start_values(CLOCKCTL* d) {
  d->clockXOffset = d->clockYOffset = 0;
  d->borderType = 0;
  d->clockType = 0;
  d->hourSize = d->minuteSize = d->secondSize = 0;
  d->numberOffset = 0;
  // Zero is a real hour, minute and second, so "any" needs a value outside the range.
  d->alarmHour = d->alarmMinute = d->alarmSecond = -1;
  d->setHour = d->setMinute = d->setSecond = 0;
  d->timeType = 0;
  d->currentHour = d->currentMinute = d->currentSecond = 0;
  d->includeSeconds = 1;
  d->includeAmPm = 1;
  d->militaryTime = 0;
  d->startTimer = 1;
  d->backColor = 0xFFFFFF;
  d->foreColor = 0;
  d->borderColor = 0;
  d->clockColor = 0xFFFFFF;
  d->hourColor = d->minuteColor = d->secondColor = 0;
}

bool run_time() { return HOSTMODE() == HOSTMODE_RUN; }

void repaint(HWND hwnd) { InvalidateRect(hwnd, nullptr, FALSE); }

// Cases that break share the repaint at the end; those that return have nothing more to do.
LRESULT set_property(HCTL hctl, HWND hwnd, WPARAM prop, LPARAM lp) {
  CLOCKCTL* d = data(hctl);
  const int16_t v = static_cast<int16_t>(lp);
  switch (prop) {
    // The remainder keeps its sign, so -1 stays -1 and still means any hour, while 25 becomes 1.
    case CP_ALARMHOUR: d->alarmHour = static_cast<int16_t>(v % 24); return 0;
    case CP_ALARMMINUTE: d->alarmMinute = static_cast<int16_t>(v % 60); return 0;
    case CP_ALARMSECOND: d->alarmSecond = static_cast<int16_t>(v % 60); return 0;
    // Negative offsets survive as well: -3 stays -3 and, being subtracted, moves the clock
    // forward.
    case CP_SETHOUR: d->setHour = static_cast<int16_t>(v % 24); break;
    case CP_SETMINUTE: d->setMinute = static_cast<int16_t>(v % 60); break;
    case CP_SETSECOND: d->setSecond = static_cast<int16_t>(v % 60); break;
    case CP_CURRENTHOUR: d->currentHour = static_cast<int16_t>(v % 24); break;
    case CP_CURRENTMINUTE: d->currentMinute = static_cast<int16_t>(v % 60); break;
    case CP_CURRENTSECOND: d->currentSecond = static_cast<int16_t>(v % 60); break;
    case CP_ACTION:
      // Only the value 1 triggers the action; other values are accepted without effect.
      if (v != 1) return 0;
      set_time(hctl);
      break;
    case CP_BORDERTYPE:
      // The border widths are renewed before the layout is done again.
      calc_border_width(hctl);
      clock_layout(hwnd, hctl);
      break;
    case CP_PICTURE:
      clock_size(hctl);
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    // None of these values is stored here; the cases only ask for a repaint.
    case CP_BACKCOLOR:
    case CP_FORECOLOR:
    case CP_CLOCKTYPE:
    case CP_BORDERCOLOR:
    case CP_CLOCKXOFFSET:
    case CP_CLOCKYOFFSET:
    case CP_HOURCOLOR:
    case CP_MINUTECOLOR:
    case CP_SECONDCOLOR:
    case CP_CLOCKCOLOR:
    case CP_INCLUDEAMPM:
    case CP_INCLUDESECONDS:
    case CP_MILITARYTIME:
    case CP_HOURSIZE:
    case CP_MINUTESIZE:
    case CP_SECONDSIZE:
    case CP_NUMBEROFFSET:
    case CP_TIMETYPE:
    case CP_STARTTIMER:
      break;
    default:
      return HOSTDEFCONTROLPROC(hctl, hwnd, HM_SETPROPERTY, prop, lp);
  }
  repaint(hwnd);
  return 0;
}

void destroy(HCTL hctl, HWND hwnd) {
  CLOCKCTL* d = data(hctl);
  // The field is 0 when no timer was started, and then there is nothing to stop.
  if (run_time() && d->timer) KillTimer(hwnd, CLOCK_TIMER_ID);
  d = data(hctl);
  const HPIC pic = d->picture;
  // The handle is saved and the field emptied before the picture is freed, so the record never
  // holds a freed handle.
  d->picture = 0;
  if (pic) HOSTFREEPICTURE(pic);
}

}  // namespace
}  // namespace vxclock

using namespace vxclock;

VXAPI LRESULT CLOCKCTRLPROC(HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp) {
  CLOCKCTL* d = data(hctl);
  if (!d) return HOSTDEFCONTROLPROC(hctl, hwnd, msg, wp, lp);
  LRESULT answer;
  // The About and font helpers see each message first; when one returns true, its answer is final
  // and the switch below is skipped.
  if (vx::about_message(hctl, hwnd, CP_ABOUT, msg, wp, lp, &answer)) return answer;
  if (vx::font_message(hctl, hwnd, offsetof(CLOCKCTL, font), false, msg, wp, lp, &answer)) return answer;
  switch (msg) {
    case WM_NCCREATE:
      start_values(d);
      break;
    case WM_CREATE:
      if (run_time()) {
        const UINT id = SetTimer(hwnd, CLOCK_TIMER_ID, CLOCK_TIMER_MS, nullptr);
        // Stores 0 if the timer could not be started, which destroy checks later. The record is
        // fetched again after the SetTimer call.
        data(hctl)->timer = static_cast<int16_t>(id);
      }
      break;
    case WM_DESTROY:
      destroy(hctl, hwnd);
      break;
    case WM_TIMER:
      // With TimeType 1 the mouse sets the time, so ticks are ignored. Clearing StartTimer also
      // stops the updates, though the timer itself goes on running.
      if (run_time() && d->timeType != 1 && d->startTimer) repaint(hwnd);
      return 0;
    case WM_SIZE:
      clock_size(hctl);
      clock_layout(hwnd, hctl);
      break;
    case WM_PAINT:
      // The lambda swaps the arguments: the helper passes the control first, while paint_ctrl
      // takes the window first.
      vx::paint_message(hctl, hwnd, wp, [](HCTL c, HWND w, HDC dc) { paint_ctrl(w, c, dc); });
      break;
    case WM_ERASEBKGND:
      // Tells Windows that the background is done, so painting has to cover the whole area itself.
      return 1;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_MOUSEMOVE:
      // The default procedure still receives the mouse message after the time has been set.
      mouse_setting(hwnd, hctl, msg, wp, lp);
      break;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_KEYUP:
      // Runs on any of these releases, whether or not a press had taken the capture.
      ReleaseCapture();
      break;
    case HM_CHECKPROPERTY:
      // Picture is the one property named for the check.
      return vx::check_property(hctl, wp, lp, {CP_PICTURE});
    case HM_SETPROPERTY:
      return set_property(hctl, hwnd, wp, lp);
  }
  return HOSTDEFCONTROLPROC(hctl, hwnd, msg, wp, lp);
}

VXAPI void TESTTIME(HCTL hctl) { test_time(hctl); }
VXAPI void SETTIME(HCTL hctl) { set_time(hctl); }
VXAPI void TESTALARM(HCTL hctl) { test_alarm(hctl); }
VXAPI void FIRETIMECHANGE(HCTL hctl) { fire_time_change(hctl); }
VXAPI WORD TONEBEEP(int16_t tone, int16_t ticks) { return tone_beep(tone, ticks); }
VXAPI int16_t CHECKMOUSETIME(HWND hwnd, HCTL hctl, LPARAM point) { return check_mouse_time(hwnd, hctl, point); }
VXAPI void CLOCKLAYOUT(HWND hwnd, HCTL hctl) { clock_layout(hwnd, hctl); }
VXAPI void PAINTCTRL(HWND hwnd, HCTL hctl, HDC hdc) {
  // A missing record or device context makes the call do nothing.
  if (data(hctl) && hdc) paint_ctrl(hwnd, hctl, hdc);
}
VXAPI void PAINTANALOG(HCTL hctl, HDC hdc, const RECT* rc) {
  // The rectangle is passed on as a reference, so the pointer has to be tested before it is
  // dereferenced.
  if (data(hctl) && hdc && rc) paint_analog(hctl, hdc, *rc);
}
VXAPI void PAINTDIGITAL(HCTL hctl, HWND hwnd, HDC hdc) {
  if (data(hctl) && hdc) paint_digital(hctl, hwnd, hdc);
}
VXAPI void CLOCK_SIZE(HCTL hctl) { clock_size(hctl); }
VXAPI void CALCBORDERWIDTH(HCTL hctl) { calc_border_width(hctl); }
VXAPI void PAINTBORDER(HWND hwnd, HCTL hctl, HDC hdc) {
  if (hdc) paint_border(hwnd, hctl, hdc);
}
