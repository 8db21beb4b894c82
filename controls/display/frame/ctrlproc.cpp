// The frame's control procedure: start values, the width rules, repaints.
#include <vxmodel.h>

#include "frame.h"

namespace frame {
namespace {

// Gives a new frame its record values and turns later property changes into repaints. WM_NCCREATE
// fills the record before the default procedure runs, set_property keeps the widths and the gap at
// 1 or more, and WM_PAINT draws from the record through PAINTFRAME. Messages not answered here go
// on to the host's default procedure.
void start_values(FrameData* d) {
  d->distanceApart = 5;
  d->outerBorder = FS_REGULAR;
  d->outerWidth = 1;
  d->innerBorder = FS_NONE;
  d->innerWidth = 1;
  d->backColor = 0x00FFFFFF;
  d->shadowColor = 0x00808080;
  d->borderColor = 0;
  d->showTop = d->showBottom = d->showLeft = d->showRight = 1;
}

// Adapts the argument order: the callback takes the control first, PAINTFRAME the device context.
void paint(HCTL hctl, HWND hwnd, HDC dc) { PAINTFRAME(dc, hctl, hwnd); }

LRESULT set_property(HCTL hctl, HWND hwnd, WPARAM prop, LPARAM lp) {
  FrameData* d = data(hctl);
  int16_t v = static_cast<int16_t>(LOWORD(lp));
  switch (prop) {
    case FP_INNERWIDTH:
    case FP_OUTERWIDTH:
    case FP_DISTANCEAPART: {
      int16_t& field = prop == FP_INNERWIDTH ? d->innerWidth
                       : prop == FP_OUTERWIDTH ? d->outerWidth
                                               : d->distanceApart;
      // The low word is read as signed, so 0xFFFF arrives as -1 and becomes 1, as does 0.
      field = v > 0 ? v : 1;
      InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    }
    // Nothing is stored for these, only a repaint is asked for. It needs no erase, because
    // PAINTFRAME fills the whole client area first.
    case FP_BACKCOLOR:
    case FP_BORDERCOLOR:
    case FP_INNERBORDER:
    case FP_OUTERBORDER:
    case FP_SHADOWCOLOR:
    case FP_SHOWTOP:
    case FP_SHOWBOTTOM:
    case FP_SHOWRIGHT:
    case FP_SHOWLEFT:
      InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    default:
      return HOSTDEFCONTROLPROC(hctl, hwnd, HM_SETPROPERTY, prop, lp);
  }
}

}  // namespace
}  // namespace frame

using namespace frame;

VXAPI LRESULT FRAMECTRLPROC(HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp) {
  FrameData* d = data(hctl);
  if (!d) return HOSTDEFCONTROLPROC(hctl, hwnd, msg, wp, lp);
  switch (msg) {
    case WM_NCCREATE:
      // Leaves the switch rather than returning, so that the default procedure still sees the
      // message and creation can go on.
      start_values(d);
      break;
    case WM_PAINT:
      vx::paint_message(hctl, hwnd, wp, paint);
      // Returns at once, which keeps the default procedure from handling the paint a second time.
      return 1;
    case WM_ERASEBKGND:
      return vx::erase_background();
    case HM_SETPROPERTY:
      return set_property(hctl, hwnd, wp, lp);
    case HM_CHECKPROPERTY:
      return 0;  // no picture properties
    case HM_GETPROPERTYTEXT:
    case HM_PROPERTYPOPUP:
      return vx::about_reply(hctl, hwnd, FP_ABOUT, msg, wp, lp);
    default:
      break;
  }
  return HOSTDEFCONTROLPROC(hctl, hwnd, msg, wp, lp);
}
