// The dial's control procedure: start values, property rules, the mouse that
// turns the dial, and paint.
#include <vxmodel.h>

#include "dial.h"

// Turns mouse input and property changes into updates of the control's DialData record, from which
// the window is then repainted. DIALCTRLPROC looks up the record and dispatches the message; press
// and drag ask check_dial_posn for the value under the mouse, store it, invalidate the window and
// fire DialChange. The exported wrappers at the end reach the same routines directly, and those
// that paint do nothing without a device context.
VXAPI void FIREDIALCHANGE(HCTL hctl);

namespace dial {
namespace {

void start_values(DialData* d) {
  d->backColor = 0x00FFFFFF;
  d->borderType = 0;
  d->borderColor = 0;
  d->dialColor = 0x00C0C0C0;
  d->dialOffset = 0;
  d->minValue = 0;
  d->maxValue = 100;
  d->value = 0;
  // Angles run clockwise from the left, so 0 to 180 is the upper half; value 50 of 0 to 100 puts
  // the marker at 90, straight up.
  d->angleStart = 0;
  d->angleEnd = 180;
  d->markerSize = 2;
  d->surfaceShine = 1;
  d->markerColor = 0x000000FF;
  d->borderSize = 0;
  d->markerOffset = 0;
}

int16_t clamp_angle(int16_t a) { return a < 0 ? int16_t{0} : a > 360 ? int16_t{360} : a; }

void repaint(HWND hwnd) { InvalidateRect(hwnd, nullptr, FALSE); }

// Both ends are at least 0 and in order; a reversed pair is swapped.
void order_range(DialData* d) {
  if (d->minValue < 0) d->minValue = 0;
  if (d->maxValue < 0) d->maxValue = 0;
  if (d->maxValue < d->minValue) {
    const int16_t t = d->minValue;
    d->minValue = d->maxValue;
    d->maxValue = t;
  }
}

// The rules read the field from the record, not from lp, so they rely on the new value being
// stored there already.
LRESULT set_property(HCTL hctl, HWND hwnd, WPARAM prop, LPARAM lp) {
  DialData* d = data(hctl);
  switch (prop) {
    case DP_BORDERTYPE:
      // The widths come first: calc_dial_rect insets the knob by the border fields written here,
      // and in the other order it would use the old border.
      calc_border_width(hctl);
      calc_dial_rect(hwnd, hctl);
      repaint(hwnd);
      return 0;
    case DP_MINVALUE:
    case DP_MAXVALUE:
      // Setting MinValue to 150 while MaxValue is 100 gives the range 100 to 150.
      order_range(d);
      repaint(hwnd);
      return 0;
    case DP_ANGLESTART:
      d->angleStart = clamp_angle(d->angleStart);
      repaint(hwnd);
      return 0;
    case DP_ANGLEEND:
      d->angleEnd = clamp_angle(d->angleEnd);
      repaint(hwnd);
      return 0;
    case DP_BACKCOLOR:
    case DP_BORDERCOLOR:
    case DP_DIALCOLOR:
    case DP_DIALOFFSET:
    case DP_VALUE:
    case DP_MARKERSIZE:
    case DP_SURFACESHINE:
    case DP_MARKERCOLOR:
    case DP_BORDERSIZE:
    case DP_MARKEROFFSET:
      // DialOffset needs no new rectangle here, because paint_ctrl recalculates it before drawing.
      // Value is not clamped to the range.
      repaint(hwnd);
      return 0;
  }
  return HOSTDEFCONTROLPROC(hctl, hwnd, HM_SETPROPERTY, prop, lp);
}

void paint(HCTL hctl, HWND hwnd, HDC dc) { paint_ctrl(hwnd, hctl, dc); }

bool design_mode() { return HOSTMODE() == HOSTMODE_DESIGN; }

// A press always sets and reports the value, also when it is unchanged.
void press(HCTL hctl, HWND hwnd, LPARAM lp) {
  if (design_mode()) return;
  SetCapture(hwnd);
  SetFocus(hwnd);
  // A point outside the arc gives the end nearer to the current value: in 0 to 100, value 70 goes
  // to 100, and value 50, a tie, goes to 0.
  const int16_t v = check_dial_posn(hwnd, hctl, lp);
  // Looked up after SetFocus, which sends focus messages before it returns, so that no record
  // pointer is held across them.
  DialData* d = data(hctl);
  if (!d) return;
  d->value = v;
  repaint(hwnd);
  FIREDIALCHANGE(hctl);
}

// A drag reports only a change.
void drag(HCTL hctl, HWND hwnd, WPARAM wp, LPARAM lp) {
  if (design_mode() || !(wp & MK_LBUTTON)) return;
  const int16_t v = check_dial_posn(hwnd, hctl, lp);
  DialData* d = data(hctl);
  if (!d || v == d->value) return;
  d->value = v;
  repaint(hwnd);
  // Paints at once, so that the marker has moved before the event handler runs, however long that
  // takes.
  UpdateWindow(hwnd);
  FIREDIALCHANGE(hctl);
}

}  // namespace
}  // namespace dial

using namespace dial;

VXAPI LRESULT DIALCTRLPROC(HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp) {
  DialData* d = data(hctl);
  if (!d) return HOSTDEFCONTROLPROC(hctl, hwnd, msg, wp, lp);
  switch (msg) {
    case WM_NCCREATE:
      start_values(d);
      break;
    case WM_PAINT:
      vx::paint_message(hctl, hwnd, wp, paint);
      break;
    case WM_ERASEBKGND:
      return vx::erase_background();
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      press(hctl, hwnd, lp);
      break;
    case WM_MOUSEMOVE:
      drag(hctl, hwnd, wp, lp);
      break;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_KEYUP:
    case WM_KILLFOCUS:
      ReleaseCapture();
      break;
    case HM_SETPROPERTY:
      return set_property(hctl, hwnd, wp, lp);
    case HM_CHECKPROPERTY:
      return 0;
    case HM_GETPROPERTYTEXT:
    case HM_PROPERTYPOPUP:
      return vx::about_reply(hctl, hwnd, DP_ABOUT, msg, wp, lp);
  }
  return HOSTDEFCONTROLPROC(hctl, hwnd, msg, wp, lp);
}

VXAPI WORD CHECKDIALPOSN(HWND hwnd, HCTL hctl, DWORD point) {
  if (!data(hctl)) return 0;
  return static_cast<WORD>(check_dial_posn(hwnd, hctl, static_cast<LPARAM>(point)));
}

// DialChange gets a copy of Value; what a handler writes there is not read back.
VXAPI void FIREDIALCHANGE(HCTL hctl) {
  const DialData* d = data(hctl);
  if (!d) return;
  int16_t n = d->value;
  EVENTPARAMS params = {reinterpret_cast<EVENTPARAM>(&n)};
  HOSTFIREEVENT(hctl, DE_DIALCHANGE, params);
}

VXAPI void PAINTCTRL(HWND hwnd, HCTL hctl, HDC hdc) {
  if (data(hctl) && hdc) paint_ctrl(hwnd, hctl, hdc);
}
// Draws in the rectangle last stored by calc_dial_rect; unlike PAINTCTRL it does not recalculate
// it after a change of size or offset.
VXAPI void PAINTKNOB(HCTL hctl, HDC hdc) {
  if (data(hctl) && hdc) paint_knob(hctl, hdc);
}
VXAPI void PAINTMARKER(HWND hwnd, HCTL hctl, HDC hdc) {
  if (data(hctl) && hdc) paint_marker(hwnd, hctl, hdc);
}
VXAPI void PAINTSHINE(HWND hwnd, HCTL hctl, HDC hdc) {
  if (data(hctl) && hdc) paint_shine(hwnd, hctl, hdc);
}
VXAPI void CALCBORDERWIDTH(HCTL hctl) { calc_border_width(hctl); }
VXAPI void PAINTBORDER(HWND hwnd, HCTL hctl, HDC hdc) {
  if (hdc) paint_border(hwnd, hctl, hdc);
}
