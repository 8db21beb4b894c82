// The gauge's painting: background colour, the picture at the inner top-left
// corner, the needle and the border, through one off-screen bitmap. The
// border and picture-size routines are bound here.
#include <algorithm>
#include <cmath>

#include <vxdraw.h>

#include "gauge.h"

namespace gauge {
namespace {

const vx::BorderWidthFields kWidths = {offsetof(GaugeData, borderTop), offsetof(GaugeData, borderBottom),
                                       offsetof(GaugeData, borderLeft), offsetof(GaugeData, borderRight)};

const vx::BorderBinding kBorder = {offsetof(GaugeData, borderType), GP_BORDERCOLOR, GP_SHADOWCOLOR, kWidths};

void calc_border_width_entry(HCTL hctl) { calc_border_width(hctl); }

const vx::SizeToPictureBinding kSize = {
    {offsetof(GaugeData, picture), offsetof(GaugeData, picWidth), offsetof(GaugeData, picHeight)},
    kWidths,
    calc_border_width_entry};

}  // namespace

void calc_border_width(HCTL hctl) { vx::calc_border_width(kBorder, 6, hctl); }

void gauge_size(HCTL hctl) { vx::size_to_picture(kSize, hctl); }

void paint_border(HWND hwnd, HCTL hctl, HDC hdc) { vx::paint_border(kBorder, 6, hwnd, hctl, hdc); }

void paint_clip(HCTL hctl, HDC hdc) {
  const GaugeData* d = data(hctl);
  if (!d) return;
  const HPIC pic = d->picture;
  PICTUREINFO info;
  vx::read_picture(pic, &info);
  d = data(hctl);
  if (!d || info.type != PICTYPE_BITMAP || !info.handle) return;
  vx::blit_bitmap(hdc, info.handle, d->borderLeft, d->borderTop, d->picWidth, d->picHeight);
}

void paint_needle(HWND hwnd, HCTL hctl, HDC hdc) {
  RECT client{};
  GetClientRect(hwnd, &client);
  const int w = client.right, h = client.bottom;
  const GaugeData* block = data(hctl);
  if (!block) return;
  const GaugeData d = *block;

  // The needle's angle: Value's share of the scale from AngleStart, which
  // wraps through 0 when AngleEnd is not above it. Widened to 32 bits, so
  // that long scales do not wrap and values outside the range lie beyond
  // the scale's ends.
  const int32_t span = d.angleStart < d.angleEnd ? d.angleEnd - d.angleStart : d.angleEnd - d.angleStart + 360;
  int32_t range = int32_t{d.maxValue} - d.minValue;
  if (range < 1) range = 1;
  const int32_t f = span * (int32_t{d.value} - d.minValue) / range;
  int32_t a = (f + d.angleStart) % 360;
  if (a < 0) a += 360;

  const int pos = d.needlePosition & 0xFF;
  const int row = pos / 3 > 2 ? 2 : pos / 3, col = pos % 3;
  const bool corner = pos == 0 || pos == 2 || pos == 6 || pos == 8;
  int length = std::min(w - d.borderRight - d.borderLeft, h - d.borderBottom - d.borderTop);
  if (!corner) length /= 2;
  length += d.needleSize - 5;

  const int x = (col == 0 ? d.borderLeft : col == 1 ? w / 2 : w - d.borderRight - 1) + d.needleXOffset;
  const int y = (row == 0 ? d.borderTop : row == 1 ? h / 2 : h - d.borderBottom - 1) + d.needleYOffset;
  const vx::real rad = vx::rradians(a);
  const int dx = vx::rcos(length, rad);
  const int dy = vx::rsin(length, rad);

  const COLORREF color = GETCONTROLCOLOR(hctl, GP_NEEDLECOLOR);
  const vx::ScopedPen pen(hdc, PS_SOLID, d.needleThickness, color);
  if (!pen.ok()) return;
  if (d.needleSolid == 0) SetROP2(hdc, R2_XORPEN);
  vx::line(hdc, x, y, x - dx, y - dy);
  SetROP2(hdc, R2_COPYPEN);
}

void paint_gauge(HWND hwnd, HCTL hctl, HDC hdc) {
  RECT client{};
  GetClientRect(hwnd, &client);
  const int w = client.right, h = client.bottom;
  vx::OffscreenBuffer buf(hdc, w, h);
  vx::fill(buf.dc(), client, GETCONTROLCOLOR(hctl, GP_BACKCOLOR));
  paint_clip(hctl, buf.dc());
  paint_needle(hwnd, hctl, buf.dc());
  paint_border(hwnd, hctl, buf.dc());
}

}  // namespace gauge
