// The meter's control procedure: start values, property rules, font and paint.
#include <vxmodel.h>

#include "meter.h"

namespace meter {
namespace {

// Runs from WM_NCCREATE ahead of calc_border_width, which works from borderType. The font and the
// four border widths are not set here.
void start_values(MeterData* d) {
  d->borderType = 0;
  d->meterStyle = METER_HORIZONTAL;
  d->minValue = 0;
  d->maxValue = 100;
  // One below minValue, so a new meter shows neither bar nor text: compute_fill gets -1 * 100 /
  // 100 = -1 percent and reports the value as not shown.
  d->value = -1;
  d->backColor = 0x00FFFFFF;
  d->foreColor = 0x00808080;
  d->shadowColor = 0x00808080;
  d->borderColor = 0;
  d->displayText = 1;
}

void repaint(HWND hwnd) { InvalidateRect(hwnd, nullptr, FALSE); }

LRESULT set_property(HCTL hctl, HWND hwnd, WPARAM prop, LPARAM lp) {
  switch (prop) {
    case MP_BORDERTYPE:
      // The record caches the border widths and paint_ctrl insets the percentage text by them, so
      // a new style needs them recomputed before the next paint.
      calc_border_width(hctl);
      repaint(hwnd);
      return 0;
    case MP_BACKCOLOR:
    case MP_FORECOLOR:
    case MP_METERSTYLE:
    case MP_SHADOWCOLOR:
    case MP_BORDERCOLOR:
    case MP_VALUE:
    case MP_MINVALUE:
    case MP_MAXVALUE:
    case MP_DISPLAYTEXT:
      repaint(hwnd);
      return 0;
  }
  // Only properties without a case above reach the host's own handling.
  return HOSTDEFCONTROLPROC(hctl, hwnd, HM_SETPROPERTY, prop, lp);
}

void paint(HCTL hctl, HWND hwnd, HDC dc) { paint_ctrl(hwnd, hctl, dc); }

}  // namespace
}  // namespace meter

using namespace meter;

VXAPI LRESULT METERCTLPROC(HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp) {
  MeterData* d = data(hctl);
  if (!d) return HOSTDEFCONTROLPROC(hctl, hwnd, msg, wp, lp);
  switch (msg) {
    case WM_NCCREATE:
      start_values(d);
      calc_border_width(hctl);
      break;
    case WM_PAINT:
      vx::paint_message(hctl, hwnd, wp, paint);
      break;
    case WM_ERASEBKGND:
      return vx::erase_background();
    case WM_SETFONT:
    case WM_GETFONT:
      // The font field goes as an offset, not a pointer, because the record can move during host
      // calls.
      return vx::font_reply(hctl, hwnd, offsetof(MeterData, font), vx::FontRedraw::repaint, msg, wp, lp);
    case HM_SETPROPERTY:
      return set_property(hctl, hwnd, wp, lp);
    case HM_CHECKPROPERTY:
      return 0;
    case HM_GETPROPERTYTEXT:
    case HM_PROPERTYPOPUP:
      return vx::about_reply(hctl, hwnd, MP_ABOUT, msg, wp, lp);
  }
  return HOSTDEFCONTROLPROC(hctl, hwnd, msg, wp, lp);
}

VXAPI void PAINTCTRL(HWND hwnd, HCTL hctl, HDC hdc) {
  if (data(hctl) && hdc) paint_ctrl(hwnd, hctl, hdc);
}
VXAPI void PAINTBORDER(HWND hwnd, HCTL hctl, HDC hdc) {
  if (hdc) paint_border(hwnd, hctl, hdc);
}
