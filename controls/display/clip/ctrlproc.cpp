// The picture clip's control procedure: start values, property rules, and the
// press, repeat and release of the picture button.
#include <vxmodel.h>

#include "clip.h"

namespace clip {
namespace {

void start_values(HCTL hctl, ClipData* d) {
  d->activePicture = 1;
  d->picCols = d->picRows = 1;
  d->repeatRate = 0;
  d->repeating = 0;
  d->borderType = 1;  // None
  d->firstTick = 0;
  d->borderColor = 0;
  d->shadowColor = 0x00808080;
  d->insetLeft = d->insetTop = d->insetRight = d->insetBottom = 0;
  // Comes last because it calls into the host, after which d is not used again.
  HOSTSETPROPERTY(hctl, CP_BACKCOLOR, 0x00FFFFFF);
}

void destroy(HCTL hctl) { vx::free_owned(hctl, {}, {offsetof(ClipData, picture)}); }

// Puts the arguments in the order PAINTCLIPCELL expects.
void paint(HCTL hctl, HWND hwnd, HDC dc) { PAINTCLIPCELL(hwnd, hctl, dc); }

// Cases that return 0 are finished here; other properties go on to the host's default handling.
LRESULT set_property(HCTL hctl, HWND hwnd, WPARAM prop, LPARAM lp) {
  ClipData* d = data(hctl);
  const int16_t v = static_cast<int16_t>(LOWORD(lp));
  switch (prop) {
    case CP_ACTIVEPICTURE:
      if (v == d->activePicture) return 0;
      // A negative number is stored as 0. UpdateWindow then paints the new cell at once instead of
      // waiting for the message queue.
      d->activePicture = v < 0 ? 0 : v;
      InvalidateRect(hwnd, nullptr, FALSE);
      UpdateWindow(hwnd);
      return 0;
    case CP_PICCOLS:
    case CP_PICROWS:
      (prop == CP_PICCOLS ? d->picCols : d->picRows) = v > 0 ? v : 1;
      // The cell size depends on the column and row counts, which are kept at 1 or more.
      SIZETOCELL(hctl);
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case CP_PICTURE:
    case CP_BORDERTYPE:
      SIZETOCELL(hctl);
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case CP_BORDERCOLOR:
    case CP_SHADOWCOLOR:
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case CP_REPEATRATE:
      // A timer already repeating keeps its interval; the new rate counts from the next first tick
      // or press.
      d->repeatRate = v < 0 ? 0 : v;
      return 0;
    default:
      return HOSTDEFCONTROLPROC(hctl, hwnd, HM_SETPROPERTY, prop, lp);
  }
}

void press(HWND hwnd, ClipData* d, LPARAM lp) {
  d->repeating = 0;
  RECT rc{};
  GetClientRect(hwnd, &rc);
  const POINT pt{static_cast<int16_t>(LOWORD(lp)), static_cast<int16_t>(HIWORD(lp))};
  if (!PtInRect(&rc, pt)) return;
  InvalidateRect(hwnd, nullptr, FALSE);
  if (d->repeatRate == 0) return;
  const UINT interval = static_cast<UINT>(1000 / d->repeatRate);
  // The first delay is never under 200 ms: rate 10 waits 200 and then repeats every 100, rate 2
  // waits 500 throughout. If the timer is refused, the click on release remains.
  if (!SetTimer(hwnd, CLIP_TIMER, interval > CLIP_FIRST_DELAY ? interval : CLIP_FIRST_DELAY, nullptr)) return;
  d->firstTick = 1;
  d->repeating = 1;
  // Capture brings the button-up message here even when the mouse has left the window, so the
  // timer gets stopped.
  SetCapture(hwnd);
}

void repeat_tick(HCTL hctl, HWND hwnd) {
  ClipData* d = data(hctl);
  if (d->firstTick) {
    // Ends the longer starting delay so that the timer can be set again at the plain repeat
    // interval.
    KillTimer(hwnd, CLIP_TIMER);
    d->firstTick = 0;
    // RepeatRate set to 0 while the button was held ends the repeat.
    if (d->repeatRate <= 0) {
      d->repeating = 0;
      return;
    }
    // A refused re-arm still clicks for this tick; no repeat follows.
    if (!SetTimer(hwnd, CLIP_TIMER, static_cast<UINT>(1000 / d->repeatRate), nullptr)) d->repeating = 0;
  }
  // Fired last, since the handler can run any code and the record is not touched afterwards.
  HOSTFIREEVENT(hctl, CE_CLICK, nullptr);
}

// Also runs on WM_KEYUP, without a press before it. The final click comes in addition to those the
// timer fired, and the repeat state is cleared before the handler runs.
void release(HCTL hctl, HWND hwnd) {
  ReleaseCapture();
  ClipData* d = data(hctl);
  if (d->repeating) KillTimer(hwnd, CLIP_TIMER);
  d->repeating = 0;
  d->firstTick = 0;
  HOSTFIREEVENT(hctl, CE_CLICK, nullptr);
  InvalidateRect(hwnd, nullptr, FALSE);
  UpdateWindow(hwnd);
}

}  // namespace
}  // namespace clip

using namespace clip;

// Messages that break out of the switch still reach the host's default procedure, after the
// control's own work; at WM_NCDESTROY the picture is thus released first.
VXAPI LRESULT CLIPCTRLPROC(HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp) {
  ClipData* d = data(hctl);
  if (!d) return HOSTDEFCONTROLPROC(hctl, hwnd, msg, wp, lp);
  switch (msg) {
    case WM_NCCREATE:
      start_values(hctl, d);
      break;
    case WM_NCDESTROY:
      destroy(hctl);
      break;
    case WM_SIZE:
      SIZETOCELL(hctl);
      break;
    case WM_PAINT:
      vx::paint_message(hctl, hwnd, wp, paint);
      break;
    case WM_LBUTTONDOWN:
    // The second press of a quick pair arrives as a double click and has to act as a normal press.
    case WM_LBUTTONDBLCLK:
      press(hwnd, d, lp);
      break;
    case WM_LBUTTONUP:
    case WM_KEYUP:
      release(hctl, hwnd);
      break;
    case WM_TIMER:
      if (wp == CLIP_TIMER) repeat_tick(hctl, hwnd);
      break;
    case HM_CHECKPROPERTY:
      return vx::check_property(hctl, wp, lp, {CP_PICTURE});
    case HM_SETPROPERTY:
      return set_property(hctl, hwnd, wp, lp);
    case HM_GETPROPERTYTEXT:
    case HM_PROPERTYPOPUP:
      return vx::about_reply(hctl, hwnd, CP_ABOUT, msg, wp, lp);
    default:
      break;
  }
  return HOSTDEFCONTROLPROC(hctl, hwnd, msg, wp, lp);
}
