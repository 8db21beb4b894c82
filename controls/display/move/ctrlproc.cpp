// The animated picture's control procedure: start values, property rules, and
// the runs of cells on the timer.
#include <vxmodel.h>

#include <climits>

#include "move.h"

namespace move {
namespace {

// Plays a grid picture as a series of cells. A click or the Action property calls STARTANIMATION,
// which sets the timer and takes the first step at once; each WM_TIMER then calls NEXTFRAME, which
// changes activePicture and invalidates the window, until the sequence is over and end_run stops
// the timer and fires the end event. The running flag, direction and step live in MoveData, so
// they last between messages. Events can run program code, so state is settled before one is
// fired.
const vx::CaptionBinding kCaption = {offsetof(MoveData, caption), false};

void start_values(MoveData* d) {
  d->borderType = 0;
  d->textPosition = MT_BOTTOM;
  d->activePicture = 1;
  d->picCols = d->picRows = 1;
  // With 0 here NEXTFRAME takes the number of cells from the grid.
  d->maximumCells = 0;
  d->sequenceType = MS_ROTATION;
  // In steps per second: STARTANIMATION turns 5 into a timer interval of 1000 / 5 = 200
  // milliseconds.
  d->repeatRate = 5;
  d->offset = 3;
  d->backward = 0;
  d->action = 0;
  d->showFocus = 1;
  d->killTimer = 0;
  d->backColor = 0x00FFFFFF;
  d->foreColor = 0;
  d->shadowColor = 0x00808080;
  d->borderColor = 0;
  d->insetTop = d->insetBottom = d->insetLeft = d->insetRight = 0;
}

void destroy(HCTL hctl, HWND hwnd) {
  vx::free_string(hctl, offsetof(MoveData, caption));
  vx::free_string(hctl, offsetof(MoveData, sequence));
  if (MoveData* d = data(hctl)) {
    // The field is emptied before the picture is freed, so the record never refers to a picture
    // that is gone.
    const HPIC pic = d->picture;
    d->picture = 0;
    if (pic) HOSTFREEPICTURE(pic);
  }
  KillTimer(hwnd, MOVE_TIMER);
}

// Frees the capture only when this control holds it: another window's (a
// held button elsewhere) is none of its business.
void release_own_capture(HWND hwnd) {
  if (GetCapture() == hwnd) ReleaseCapture();
}

// The event comes last on purpose. Its handler may start a new run, and clearing the flag or
// killing the timer afterwards would stop that one. Callers return straight after this call and do
// not use their record pointer again.
void end_run(HCTL hctl, HWND hwnd) {
  if (MoveData* d = data(hctl)) d->running = 0;
  KillTimer(hwnd, MOVE_TIMER);
  release_own_capture(hwnd);
  HOSTFIREEVENT(hctl, ME_ENDSEQUENCE, nullptr);
}

void invalidate(HWND hwnd, bool erase) { InvalidateRect(hwnd, nullptr, erase); }

// Field `index` (from 0) of a comma-separated list of cell numbers within the
// first 1023 characters: its digits in order, other characters ignored; an
// absent field reads 0. Values beyond any grid saturate.
int32_t sequence_field(const char* text, int index) {
  // For the text 3,12,4 and index 1, the first comma moves on to field 1, the digits build 1 and
  // then 12, and the second comma returns 12. Index 2 is returned after the loop, as no comma
  // follows it, and index 3 gives 0.
  int field = 0;
  int32_t value = 0;
  for (int i = 0; i < MOVE_SEQUENCE_SCAN && text[i]; ++i) {
    const char ch = text[i];
    if (ch == ',') {
      if (field == index) return value;
      ++field;
      continue;
    }
    // The limit is tested before multiplying, so the sum cannot overflow. Once saturated, the
    // value stays at the maximum whatever digits follow.
    if (field == index && ch >= '0' && ch <= '9')
      value = value > (INT32_MAX - 9) / 10 ? INT32_MAX : value * 10 + (ch - '0');
  }
  return field == index ? value : 0;
}

LRESULT set_property(HCTL hctl, HWND hwnd, WPARAM prop, LPARAM lp) {
  MoveData* d = data(hctl);
  const int16_t v = static_cast<int16_t>(LOWORD(lp));
  switch (prop) {
    case MP_ACTIVEPICTURE:
      // Setting the cell already shown causes no repaint.
      if (v == d->activePicture) return 0;
      d->activePicture = v < 0 ? 0 : v;
      invalidate(hwnd, false);
      return 0;
    // Columns and rows never fall below 1, and the cell size is worked out anew before the repaint
    // that depends on it.
    case MP_PICCOLS:
    case MP_PICROWS:
      (prop == MP_PICCOLS ? d->picCols : d->picRows) = v > 0 ? v : 1;
      CALCCELLSIZE(hwnd, hctl);
      invalidate(hwnd, true);
      return 0;
    case MP_OFFSET:
      d->offset = v > 0 ? v : 0;
      CALCCELLSIZE(hwnd, hctl);
      invalidate(hwnd, true);
      return 0;
    case MP_BORDERTYPE:
    case MP_PICTURE:
      CALCCELLSIZE(hwnd, hctl);
      invalidate(hwnd, true);
      return 0;
    case MP_REPEATRATE:
      // The new rate takes effect at the next start; a timer already running keeps its interval.
      // With 0 there is no timer, and each start moves on by a single step.
      d->repeatRate = v < 0 ? 0 : v;
      return 0;
    case MP_SEQUENCE:
      // Here lp is a pointer to the text, so the number taken from its low word above has no
      // meaning.
      vx::replace_string(hctl, offsetof(MoveData, sequence), reinterpret_cast<const char*>(lp));
      return 0;
    case MP_KILLTIMER:
      // Any non-zero value is True.
      if (d->running && v != 0) {
        // Cleared before the event, so setting the property again, even from the handler, does not
        // fire a second one.
        d->running = 0;
        KillTimer(hwnd, MOVE_TIMER);
        HOSTFIREEVENT(hctl, ME_ENDSEQUENCE, nullptr);
      }
      return 0;
    case MP_ACTION:
      // Acts as a command rather than a stored state: positive values start a run, zero and
      // negative ones do nothing.
      if (v > 0) STARTANIMATION(hwnd, hctl);
      return 0;
    case MP_BACKCOLOR:
    case MP_FORECOLOR:
    case MP_TEXTPOSITION:
    case MP_SHADOWCOLOR:
    case MP_BORDERCOLOR:
    case MP_SHOWFOCUS:
      invalidate(hwnd, false);
      return 0;
    default:
      return HOSTDEFCONTROLPROC(hctl, hwnd, HM_SETPROPERTY, prop, lp);
  }
}

}  // namespace
}  // namespace move

using namespace move;

// Starts a run from the cell now shown; activePicture is not set back. Calling it during a run
// restarts the timer and the step count without firing the end event.
VXAPI void STARTANIMATION(HWND hwnd, HCTL hctl) {
  MoveData* d = data(hctl);
  if (!d) return;
  // A timer left from a run before (RepeatRate since set to 0) dies first.
  KillTimer(hwnd, MOVE_TIMER);
  d->running = 0;
  d->sequenceStep = 0;
  SetFocus(hwnd);
  // SetFocus sends focus messages before it returns, so the record is fetched and checked again.
  d = data(hctl);
  if (!d) return;
  if (d->repeatRate > 0) {
    // SetTimer returns 0 on failure. The end event is then fired, since no timer will ever bring
    // the run to its end.
    if (SetTimer(hwnd, MOVE_TIMER, static_cast<UINT>(1000 / d->repeatRate), nullptr)) {
      d->running = 1;
    } else {
      HOSTFIREEVENT(hctl, ME_ENDSEQUENCE, nullptr);
    }
  }
  NEXTFRAME(hwnd, hctl);
}

VXAPI void NEXTFRAME(HWND hwnd, HCTL hctl) {
  MoveData* d = data(hctl);
  if (!d) return;
  // A limit other than 0 overrides the grid: a grid of 12 cells with maximumCells 10 ends its run
  // at cell 10.
  const int32_t total = d->maximumCells != 0 ? d->maximumCells : grid_cells(d);
  const int32_t cell = d->activePicture;
  // Only the low byte selects the sequence.
  switch (d->sequenceType & 0xFF) {
    // With 4 cells, a run from cell 1 shows 2, 3 and 4; the step after that returns to 1 and ends
    // it. The test against INT16_MAX keeps cell + 1 within 16 bits.
    case MS_ROTATION:
      // A run ends at its last cell or anywhere past it (and at the largest cell number).
      if (cell >= total || cell == INT16_MAX) {
        d->activePicture = 1;
        invalidate(hwnd, false);
        end_run(hctl, hwnd);
        return;
      }
      d->activePicture = static_cast<int16_t>(cell + 1);
      invalidate(hwnd, false);
      return;
    case MS_BACKANDFORTH: {
      // Each run covers one direction. With 4 cells it climbs to 4, and the next step leaves the
      // cell as it is, reverses the direction and ends the run; the following start goes back down
      // to 1.
      const bool at_end = d->backward ? cell <= 1 : (cell >= total || cell == INT16_MAX);
      if (at_end) {
        d->backward = d->backward ? 0 : 1;
        invalidate(hwnd, false);
        end_run(hctl, hwnd);
        return;
      }
      d->activePicture = static_cast<int16_t>(cell + (d->backward ? -1 : 1));
      invalidate(hwnd, false);
      return;
    }
    case MS_USERDEFINED: {
      d->sequenceStep = static_cast<int16_t>(d->sequenceStep + 1);
      const int32_t value = sequence_field(vx::string_text(hctl, offsetof(MoveData, sequence)), d->sequenceStep);
      // Fetched again because reading the text went through the control handle.
      d = data(hctl);
      // An absent or empty field reads 0 and so ends the run, as does a number beyond the last
      // cell; the picture then returns to cell 1.
      if (value >= 1 && value <= total && value <= INT16_MAX) {
        d->activePicture = static_cast<int16_t>(value);
        invalidate(hwnd, false);
        return;
      }
      d->activePicture = 1;
      invalidate(hwnd, false);
      end_run(hctl, hwnd);
      return;
    }
    // An unknown sequence ends at once, so its timer does not go on ticking with nothing to show.
    default:
      end_run(hctl, hwnd);
      return;
  }
}

VXAPI LRESULT MOVECTRLPROC(HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp) {
  MoveData* d = data(hctl);
  if (!d) return HOSTDEFCONTROLPROC(hctl, hwnd, msg, wp, lp);
  LRESULT result = 0;
  // The three shared helpers get each message first. One that handles it fills in result, and the
  // switch below never sees that message.
  if (vx::caption_message(kCaption, hctl, hwnd, msg, wp, lp, &result)) return result;
  if (vx::font_message(hctl, hwnd, offsetof(MoveData, font), false, msg, wp, lp, &result)) return result;
  if (vx::about_message(hctl, hwnd, MP_ABOUT, msg, wp, lp, &result)) return result;
  switch (msg) {
    case WM_NCCREATE:
      start_values(d);
      break;
    case WM_NCDESTROY:
      destroy(hctl, hwnd);
      break;
    case WM_SIZE:
      CALCCELLSIZE(hwnd, hctl);
      break;
    case WM_SETFOCUS:
      d->hasFocus = 1;
      // Gaining the focus repaints only if it is to be shown; losing it always repaints, so a mark
      // drawn earlier cannot stay behind when showFocus has changed meanwhile.
      if (d->showFocus) invalidate(hwnd, false);
      break;
    case WM_KILLFOCUS:
      d->hasFocus = 0;
      invalidate(hwnd, false);
      break;
    case WM_PAINT:
      PAINTMOVE(hwnd, hctl);
      break;
    case WM_LBUTTONDOWN:
    // The second press of a quick pair arrives as a double click, so it has to start a run as
    // well.
    case WM_LBUTTONDBLCLK:
      STARTANIMATION(hwnd, hctl);
      break;
    case WM_LBUTTONUP:
    case WM_KEYUP:
      release_own_capture(hwnd);
      break;
    case WM_TIMER:
      NEXTFRAME(hwnd, hctl);
      break;
    case HM_CHECKPROPERTY:
      // Picture is the one property that needs this check.
      return vx::check_property(hctl, wp, lp, {MP_PICTURE});
    case HM_SETPROPERTY:
      return set_property(hctl, hwnd, wp, lp);
    default:
      break;
  }
  return HOSTDEFCONTROLPROC(hctl, hwnd, msg, wp, lp);
}
