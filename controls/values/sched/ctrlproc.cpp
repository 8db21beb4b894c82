// The scheduling bars' control procedure: start values, property rules and
// the exported routines.
#include <vxmodel.h>

#include <utility>

#include "schedbar.h"

namespace sched {
namespace {

// Offsets of a picture handle and of the width and height fields kept for it. set_property passes
// the binding to vx::picture_size when the picture changes, and paint_picture centres the picture
// by those two fields.
const vx::PictureSizeBinding kStartSize = {offsetof(SchedData, pictureStart), offsetof(SchedData, startWidth),
                                           offsetof(SchedData, startHeight)};
const vx::PictureSizeBinding kEndSize = {offsetof(SchedData, pictureEnd), offsetof(SchedData, endWidth),
                                         offsetof(SchedData, endHeight)};

// Runs at WM_NCCREATE. Both bar ends at 0 mean that there is no bar, so a new control shows none
// until a press or a property gives it one.
void start_values(SchedData* d) {
  d->backColor = 0x00FFFFFF;
  d->barColor = 0x000000FF;
  d->barEnd = d->barStart = 0;
  d->borderColor = 0;
  d->borderType = 0;
  d->maxValue = 100;
  d->minValue = 0;
  d->picEndXOffset = d->picEndYOffset = 0;
  d->picStartXOffset = d->picStartYOffset = 0;
  d->innerBottom = 5;
  d->innerLeft = 0;
  d->innerRight = 0;
  d->innerTop = 5;
  d->barBorder = 0;
  d->tipSize = 4;
  d->allowOverlap = 0;
  d->allowReversal = 1;
  // The same colour as backColor, so paint_ctrl skips its separate inner fill until one of the two
  // changes.
  d->innerColor = 0x00FFFFFF;
  d->picEndFront = d->picStartFront = 0;
  d->reverseOffsets = 0;
  d->picEndHide = d->picStartHide = 0;
  d->tipExtension = 0;
  d->savedCursor = 0;
}

void repaint(HWND hwnd) { InvalidateRect(hwnd, nullptr, FALSE); }

// MinValue is tested first: with the range 0 to 100, -5 gives 0 and 120 gives 100, but with
// MinValue 100 and MaxValue 0 a value of 50 gives 100.
int16_t clamp(const SchedData& d, int16_t v) {
  return v < d.minValue ? d.minValue : v > d.maxValue ? d.maxValue : v;
}

// A bar without length is stored as 0/0, the one state has_bar takes for no bar: ends of 40/40
// become 0/0.
void equal_ends(SchedData* d) {
  if (d->barStart == d->barEnd) d->barStart = d->barEnd = 0;
}

// Corrects a property after the fact: the new value is read from the record, not from lp, so it
// must be stored there before this runs. Cases that break are repainted and answered with 0.
LRESULT set_property(HCTL hctl, HWND hwnd, WPARAM prop, LPARAM lp) {
  SchedData* d = data(hctl);
  switch (prop) {
    case HP_BAREND:
    case HP_BARSTART:
      if (!d->allowOverlap) {
        int16_t& end = prop == HP_BAREND ? d->barEnd : d->barStart;
        end = clamp(*d, end);
        equal_ends(d);
      }
      break;
    case HP_BORDERTYPE:
      // The widths must be renewed before the repaint, because rect_posn and bar_posn subtract
      // them from the client width.
      calc_border_width(hctl);
      break;
    case HP_PICTUREEND:
      vx::picture_size(kEndSize, hctl);
      break;
    case HP_PICTURESTART:
      vx::picture_size(kStartSize, hctl);
      break;
    case HP_INNERBOTTOM:
    case HP_INNERLEFT:
    case HP_INNERRIGHT:
    case HP_INNERTOP: {
      int16_t* margin = prop == HP_INNERBOTTOM ? &d->innerBottom
                        : prop == HP_INNERLEFT ? &d->innerLeft
                        : prop == HP_INNERRIGHT ? &d->innerRight
                                                : &d->innerTop;
      if (*margin < 0) *margin = 0;
      break;
    }
    case HP_ALLOWOVERLAP:
      // Switching overlap off pulls both ends into the range: with 0 to 100, a bar of -20/130
      // becomes 0/100, while 130/150 becomes 100/100 and is then removed as 0/0.
      if (!d->allowOverlap) {
        d->barStart = clamp(*d, d->barStart);
        d->barEnd = clamp(*d, d->barEnd);
        equal_ends(d);
      }
      break;
    case HP_ALLOWREVERSAL:
      // A bar of 70/30 becomes 30/70 as soon as reversal is switched off.
      if (!d->allowReversal && d->barStart > d->barEnd) std::swap(d->barStart, d->barEnd);
      break;
    // These need no correction, only the repaint below.
    case HP_BACKCOLOR:
    case HP_BARCOLOR:
    case HP_BORDERCOLOR:
    case HP_MAXVALUE:
    case HP_MINVALUE:
    case HP_PICENDXOFFSET:
    case HP_PICENDYOFFSET:
    case HP_PICSTARTXOFFSET:
    case HP_PICSTARTYOFFSET:
    case HP_BARBORDER:
    case HP_INNERCOLOR:
    case HP_PICENDFRONT:
    case HP_PICSTARTFRONT:
    case HP_REVERSEOFFSETS:
    case HP_PICENDHIDE:
    case HP_PICSTARTHIDE:
      break;
    // The tip values matter to the hit test in click_in_bar and not to the painting, so no repaint
    // is asked for here.
    default:  // standard entries, TipSize and TipExtension
      return HOSTDEFCONTROLPROC(hctl, hwnd, HM_SETPROPERTY, prop, lp);
  }
  repaint(hwnd);
  return 0;
}

// The handles are taken out of the record before they are freed, so the record does not hold a
// freed picture during the host calls.
void free_pictures(SchedData* d) {
  const HPIC end = d->pictureEnd, start = d->pictureStart;
  d->pictureEnd = d->pictureStart = 0;
  if (end) HOSTFREEPICTURE(end);
  if (start) HOSTFREEPICTURE(start);
}

// Puts the arguments in the order paint_ctrl takes, for use as the callback of vx::paint_message.
void paint(HCTL hctl, HWND hwnd, HDC hdc) { paint_ctrl(hwnd, hctl, hdc); }

}  // namespace
}  // namespace sched

using namespace sched;

// Cases that break go on to the host's default handling after their own work; those that return
// end the message here. Without a record everything goes to the default.
VXAPI LRESULT SCHEDCTRLPROC(HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp) {
  SchedData* d = data(hctl);
  if (!d) return HOSTDEFCONTROLPROC(hctl, hwnd, msg, wp, lp);
  LRESULT result = 0;
  if (vx::about_message(hctl, hwnd, HP_ABOUT, msg, wp, lp, &result)) return result;
  switch (msg) {
    case WM_NCCREATE:
      start_values(d);
      break;
    case WM_SIZE:
      calc_border_width(hctl);
      break;
    case WM_PAINT:
      vx::paint_message(hctl, hwnd, wp, paint);
      break;
    case WM_ERASEBKGND:
      // Reports the background as erased; paint_ctrl fills the whole client area itself, and
      // erasing first would flicker.
      return 1;
    case WM_NCDESTROY:
      free_pictures(d);
      break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      press(hctl, hwnd, lp);
      break;
    case WM_MOUSEMOVE:
      // Only the drag of a press in this control moves the bar.
      if ((wp & MK_LBUTTON) && d->zone != ZONE_NONE && GetCapture() == hwnd) move_bar(hwnd, hctl, lp);
      break;
    // A key-up ends a key move just as the button-up ends a drag, so a bar shrunk to no length by
    // the keys is removed here too.
    case WM_LBUTTONUP:
    case WM_KEYUP:
      release(hctl, hwnd);
      break;
    case WM_KILLFOCUS:
      // A key holds the capture until its key-up; when the focus leaves first,
      // the key's release runs now. A mouse drag keeps its capture.
      if (d->zone == ZONE_NONE && GetCapture() == hwnd) release(hctl, hwnd);
      break;
    // The capture is taken for every key, although key_move_bar acts on the left and right arrows
    // only; the key-up or the loss of focus gives it back.
    case WM_KEYDOWN:
      SetFocus(hwnd);
      SetCapture(hwnd);
      key_move_bar(hwnd, hctl, wp);
      break;
    case HM_CHECKPROPERTY:
      return vx::check_property(hctl, wp, lp, {HP_PICTUREEND, HP_PICTURESTART});
    case HM_SETPROPERTY:
      return set_property(hctl, hwnd, wp, lp);
  }
  return HOSTDEFCONTROLPROC(hctl, hwnd, msg, wp, lp);
}

VXAPI int BARPOSN(HWND hwnd, HCTL hctl, int x) {
  const SchedData* d = data(hctl);
  return d ? bar_posn(hwnd, *d, x) : 0;
}
VXAPI int GETRECTPOSN(HCTL hctl, int v, int width) {
  const SchedData* d = data(hctl);
  return d ? rect_posn(*d, v, width) : 0;
}
// Not a pure query: a hit also sets the zone's cursor and may save the old one. The point has x in
// the low word and y in the high word.
VXAPI int CLICKINBAR(HWND hwnd, HCTL hctl, DWORD point) { return click_in_bar(hwnd, hctl, static_cast<LPARAM>(point)); }
// Works from the zone and anchor of the last press; with no zone set it changes nothing.
VXAPI void MOVEBAR(HWND hwnd, HCTL hctl, DWORD point) { move_bar(hwnd, hctl, static_cast<LPARAM>(point)); }
VXAPI void PAINTCTRL(HWND hwnd, HCTL hctl, HDC hdc) {
  if (data(hctl) && hdc) paint_ctrl(hwnd, hctl, hdc);
}
// x is the position of the bar end; a which of 0 draws the start picture, any other value the end
// picture.
VXAPI void PAINTPICTURE(HCTL hctl, HDC hdc, int x, int height, int which) {
  if (data(hctl) && hdc) paint_picture(hctl, hdc, x, height, which);
}
VXAPI void CALCBORDERWIDTH(HCTL hctl) {
  if (data(hctl)) calc_border_width(hctl);
}
VXAPI void PAINTBORDER(HWND hwnd, HCTL hctl, HDC hdc) {
  if (hdc) paint_border(hwnd, hctl, hdc);
}
