// The gauge's control procedure: start values, property rules, the
// picture-sized window and paint.
#include <vxmodel.h>

#include "gauge.h"

namespace gauge {
namespace {

// Keeps the gauge's record in order and decides when the window is resized or repainted.
// GAUGECTRLPROC looks up the record, fills it on WM_NCCREATE, applies the property rules as values
// change and releases the picture on WM_NCDESTROY. Painting reads the corrected fields through
// paint_gauge, and the exported wrappers at the end call the same drawing and sizing routines
// directly.
void start_values(GaugeData* d) {
  d->minValue = 0;
  d->maxValue = 100;
  d->value = 0;
  d->angleStart = 0;
  d->angleEnd = 180;
  d->borderType = 0;
  d->needlePosition = 4;  // Middle Center
  d->needleXOffset = 0;
  d->needleYOffset = 0;
  d->needleThickness = 2;
  d->needleSize = 0;
  d->needleSolid = 1;
  d->backColor = 0x00FFFFFF;
  d->needleColor = 0;
  d->borderColor = 0;
  d->shadowColor = 0x00808080;
}

// Angles of 0 or less become 0; above 360 they are reduced modulo 360, so
// that 360 itself stays a full turn.
int16_t angle_rule(int16_t a) {
  // So 400 becomes 40 and 720 becomes 0, while -90 becomes 0 and not 270.
  if (a <= 0) return 0;
  if (a > 360) return static_cast<int16_t>(a % 360);
  return a;
}

void repaint(HWND hwnd) { InvalidateRect(hwnd, nullptr, FALSE); }

LRESULT set_property(HCTL hctl, HWND hwnd, WPARAM prop, LPARAM lp) {
  GaugeData* d = data(hctl);
  switch (prop) {
    case GP_ANGLEEND:
      d->angleEnd = angle_rule(d->angleEnd);
      repaint(hwnd);
      return 0;
    case GP_ANGLESTART:
      d->angleStart = angle_rule(d->angleStart);
      repaint(hwnd);
      return 0;
    case GP_BORDERTYPE:
    case GP_PICTURE:
      // The sizing works from both the border widths and the picture, so a change of either goes
      // through it before the repaint.
      gauge_size(hctl);
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    case GP_VALUE:
      InvalidateRect(hwnd, nullptr, FALSE);
      // Paints now instead of when the message queue is idle, so that a program setting Value in a
      // loop shows the needle moving.
      UpdateWindow(hwnd);
      return 0;
    case GP_BACKCOLOR:
    case GP_MAXVALUE:
    case GP_MINVALUE:
    case GP_NEEDLECOLOR:
    case GP_NEEDLEPOSITION:
    case GP_NEEDLEXOFFSET:
    case GP_NEEDLEYOFFSET:
    case GP_BORDERCOLOR:
    case GP_SHADOWCOLOR:
    case GP_NEEDLETHICKNESS:
    case GP_NEEDLESIZE:
    case GP_NEEDLESOLID:
      repaint(hwnd);
      return 0;
  }
  // Standard entries numbered within 2 to 32 are answered here; Enabled (33)
  // and the rest go to the default processing.
  if (prop > GP_BACKCOLOR && prop < GP_ABOUT) return 0;
  return HOSTDEFCONTROLPROC(hctl, hwnd, HM_SETPROPERTY, prop, lp);
}

void paint(HCTL hctl, HWND hwnd, HDC dc) { paint_gauge(hwnd, hctl, dc); }

// The picture handle is the one field named for release; the others are plain numbers and colours.
void destroy(HCTL hctl) { vx::free_owned(hctl, {}, {offsetof(GaugeData, picture)}); }

}  // namespace
}  // namespace gauge

using namespace gauge;

VXAPI LRESULT GAUGECTRLPROC(HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp) {
  GaugeData* d = data(hctl);
  if (!d) return HOSTDEFCONTROLPROC(hctl, hwnd, msg, wp, lp);
  switch (msg) {
    case WM_NCCREATE:
      start_values(d);
      break;
    case WM_SIZE:
      gauge_size(hctl);
      break;
    case WM_PAINT:
      vx::paint_message(hctl, hwnd, wp, paint);
      break;
    case WM_ERASEBKGND:
      return vx::erase_background();
    case WM_NCDESTROY:
      // Runs before the default processing below, while the record holding the picture handle can
      // still be reached.
      destroy(hctl);
      break;
    case HM_CHECKPROPERTY:
      return vx::check_property(hctl, wp, lp, {GP_PICTURE});
    case HM_SETPROPERTY:
      return set_property(hctl, hwnd, wp, lp);
    case HM_GETPROPERTYTEXT:
    case HM_PROPERTYPOPUP:
      return vx::about_reply(hctl, hwnd, GP_ABOUT, msg, wp, lp);
  }
  return HOSTDEFCONTROLPROC(hctl, hwnd, msg, wp, lp);
}

VXAPI void PAINTGAUGE(HWND hwnd, HCTL hctl, HDC hdc) {
  if (data(hctl) && hdc) paint_gauge(hwnd, hctl, hdc);
}
VXAPI void PAINTCLIP(HCTL hctl, HDC hdc) {
  // Uses the border widths and picture size stored in the record, so gauge_size must have run
  // since the last change of picture or border.
  if (data(hctl) && hdc) paint_clip(hctl, hdc);
}
VXAPI void PAINTNEEDLE(HWND hwnd, HCTL hctl, HDC hdc) {
  // With NeedleSolid 0 the line is drawn in XOR mode: a second call with the same record on the
  // same surface takes the needle away again.
  if (data(hctl) && hdc) paint_needle(hwnd, hctl, hdc);
}
VXAPI void GAUGE_SIZE(HCTL hctl) { gauge_size(hctl); }
VXAPI void CALCBORDERWIDTH(HCTL hctl) { calc_border_width(hctl); }
VXAPI void PAINTBORDER(HWND hwnd, HCTL hctl, HDC hdc) {
  if (hdc) paint_border(hwnd, hctl, hdc);
}
