// The ruler's control procedure: start values, property rules, the marker
// moves, font and paint, and the exported routines.
#include <vxmodel.h>

#include "ruler.h"

namespace ruler {
namespace {

// Sets neither the border widths nor the font, and leaves the client rectangle alone, which the
// procedure has filled just before.
void start_values(RulerData* d) {
  d->backColor = 0x00C0C0C0;
  d->foreColor = 0;
  d->borderColor = 0;
  d->borderType = 0;
  d->maxValue = 100;
  d->minValue = 0;
  d->innerBottom = d->innerLeft = d->innerRight = d->innerTop = 0;
  d->rulerType = RULER_HORIZONTAL;
  d->showMultiply = 1;
  d->showMax = 2;
  d->showMin = 0;
  d->showType = 0;
  // With showMin 0 and showMax 2 this gives 2 * 4 = 8 intervals and a label at every fourth tick:
  // 0, 1 and 2. A track under 24 pixels drops the minor ticks.
  d->showDivisions = 4;
  d->linePosition = PLACE_BOTTOMRIGHT;
  d->textPosition = PLACE_CENTER;
  d->lineAlternate = 1;
  d->lineThreeD = 0;
  d->textXOffset = d->textYOffset = 0;
  d->markerColor = 0;
  // Outside the starting range of 0 to 100, so marker_shown keeps both markers hidden until they
  // are given a value in range.
  d->markerValue1 = d->markerValue2 = -1;
  d->timeFormat = 0;
  // Paints go through the off-screen bitmap while this is set; a marker move clears it for one
  // paint.
  d->buffered = 1;
}

void repaint(HWND hwnd) { InvalidateRect(hwnd, nullptr, FALSE); }

// Corrects a margin already stored in the record, so -5 becomes 0. There is no upper limit here;
// paint_scale copes with margins that overlap.
void clamp_margin(int16_t* field) {
  if (*field < 0) *field = 0;
}

// A new marker value invalidates the strip between the old and the new position.
void move_marker(HCTL hctl, HWND hwnd, WPARAM prop, int16_t v) {
  RulerData* d = data(hctl);
  int16_t* field = prop == RP_MARKERVALUE1 ? &d->markerValue1 : &d->markerValue2;
  const int16_t old = *field;
  // An unchanged value costs no repaint, and for the second marker no immediate update either.
  if (old == v) return;
  *field = v;
  // Both positions are worked out from the rest of the record, so the strip covers the line to be
  // removed as well as the one to be drawn.
  if ((d->rulerType & 0xFF) == RULER_HORIZONTAL) invalidate_horz(hwnd, hctl, old, v);
  else invalidate_vert(hwnd, hctl, old, v);
  // Only the second marker forces the paint at once. A program that sets marker 1 and then marker
  // 2 can so have both moves shown by a single paint.
  if (prop == RP_MARKERVALUE2) UpdateWindow(hwnd);
}

LRESULT set_property(HCTL hctl, HWND hwnd, WPARAM prop, LPARAM lp) {
  RulerData* d = data(hctl);
  switch (prop) {
    case RP_BORDERTYPE:
      // Tick anchors and marker positions both include the cached border widths, so a new style
      // has to refresh them before the repaint.
      calc_border_width(hctl);
      repaint(hwnd);
      return 0;
    case RP_INNERBOTTOM: clamp_margin(&d->innerBottom); repaint(hwnd); return 0;
    case RP_INNERLEFT: clamp_margin(&d->innerLeft); repaint(hwnd); return 0;
    case RP_INNERRIGHT: clamp_margin(&d->innerRight); repaint(hwnd); return 0;
    case RP_INNERTOP: clamp_margin(&d->innerTop); repaint(hwnd); return 0;
    case RP_MARKERVALUE1:
    case RP_MARKERVALUE2:
      // The new value comes from the message itself, cut to 16 bits; the record still holds the
      // old one at this point.
      move_marker(hctl, hwnd, prop, static_cast<int16_t>(lp));
      return 0;
    case RP_BACKCOLOR:
    case RP_FORECOLOR:
    case RP_BORDERCOLOR:
    case RP_MAXVALUE:
    case RP_MINVALUE:
    case RP_RULERTYPE:
    case RP_SHOWMULTIPLY:
    case RP_SHOWMAX:
    case RP_SHOWMIN:
    case RP_SHOWTYPE:
    case RP_SHOWDIVISIONS:
    case RP_LINEPOSITION:
    case RP_TEXTPOSITION:
    case RP_LINEALTERNATE:
    case RP_LINETHREED:
    case RP_TEXTXOFFSET:
    case RP_TEXTYOFFSET:
    case RP_MARKERCOLOR:
    case RP_TIMEFORMAT:
      repaint(hwnd);
      return 0;
  }
  return HOSTDEFCONTROLPROC(hctl, hwnd, HM_SETPROPERTY, prop, lp);
}

void paint(HCTL hctl, HWND hwnd, HDC dc) { paint_ctrl(hwnd, hctl, dc); }

}  // namespace
}  // namespace ruler

using namespace ruler;

VXAPI LRESULT RULERCTRLPROC(HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp) {
  RulerData* d = data(hctl);
  if (!d) return HOSTDEFCONTROLPROC(hctl, hwnd, msg, wp, lp);
  switch (msg) {
    case WM_NCCREATE:
      // Taken before the start values so that the width and height helpers have a rectangle to
      // work from; the border widths follow with WM_SIZE.
      GetClientRect(hwnd, &d->client);
      start_values(d);
      break;
    case WM_SIZE:
      // The painting and position routines read this cached rectangle and never ask the window, so
      // a size change must be recorded here.
      GetClientRect(hwnd, &d->client);
      calc_border_width(hctl);
      break;
    case WM_PAINT:
      vx::paint_message(hctl, hwnd, wp, paint);
      break;
    case WM_ERASEBKGND:
      return vx::erase_background();
    case WM_SETFONT:
    case WM_GETFONT:
      return vx::font_reply(hctl, hwnd, offsetof(RulerData, font), vx::FontRedraw::repaint, msg, wp, lp);
    case HM_SETPROPERTY:
      return set_property(hctl, hwnd, wp, lp);
    case HM_CHECKPROPERTY:
      return 0;
    case HM_GETPROPERTYTEXT:
    case HM_PROPERTYPOPUP:
      return vx::about_reply(hctl, hwnd, RP_ABOUT, msg, wp, lp);
  }
  return HOSTDEFCONTROLPROC(hctl, hwnd, msg, wp, lp);
}

// A result of 0 can mean a control without a record as well as an empty value range, which
// horz_posn also answers with 0.
VXAPI int GETHORZPOSN(HCTL hctl, int v) {
  const RulerData* d = data(hctl);
  return d ? horz_posn(*d, v) : 0;
}
VXAPI int GETVERTPOSN(HCTL hctl, int v) {
  const RulerData* d = data(hctl);
  return d ? vert_posn(*d, v) : 0;
}
// The record is checked here because the internal routine dereferences it without a test. The
// other exports that need a record do the same.
VXAPI void INVALIDATEHORZAREA(HWND hwnd, HCTL hctl, int oldValue, int newValue) {
  if (data(hctl)) invalidate_horz(hwnd, hctl, oldValue, newValue);
}
VXAPI void INVALIDATEVERTAREA(HWND hwnd, HCTL hctl, int oldValue, int newValue) {
  if (data(hctl)) invalidate_vert(hwnd, hctl, oldValue, newValue);
}
VXAPI void PAINTCTRL(HWND hwnd, HCTL hctl, HDC hdc) {
  if (data(hctl) && hdc) paint_ctrl(hwnd, hctl, hdc);
}
// Callers pass the rectangle by pointer while the internal routine takes a reference, so null has
// to be turned away before the dereference.
VXAPI void PAINTHORZRULER(HCTL hctl, HDC hdc, const RECT* inner) {
  if (data(hctl) && hdc && inner) paint_horz_ruler(hctl, hdc, *inner);
}
VXAPI void PAINTVERTRULER(HCTL hctl, HDC hdc, const RECT* inner) {
  if (data(hctl) && hdc && inner) paint_vert_ruler(hctl, hdc, *inner);
}
// A value outside minValue to maxValue draws nothing, as the internal routine tests the range
// itself.
VXAPI void PAINTHORZMARKER(HCTL hctl, HDC hdc, int v) {
  if (data(hctl) && hdc) paint_horz_marker(hctl, hdc, v);
}
VXAPI void PAINTVERTMARKER(HCTL hctl, HDC hdc, int v) {
  if (data(hctl) && hdc) paint_vert_marker(hctl, hdc, v);
}
VXAPI void CALCBORDERWIDTH(HCTL hctl) {
  if (data(hctl)) calc_border_width(hctl);
}
VXAPI void PAINTBORDER(HWND hwnd, HCTL hctl, HDC hdc) {
  if (hdc) paint_border(hwnd, hctl, hdc);
}
