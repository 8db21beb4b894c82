// Painting: per button a bordered light-grey face, a bevel or the pressed
// shadow, then its picture or the arrows of its meaning.
#include <vxdraw.h>

#include <algorithm>

#include "data.h"

using namespace navbar;

namespace navbar {
namespace {

// A triangle or a four-point bar filled with the selected brush.
void shape(HDC dc, std::initializer_list<POINT> points) {
  Polygon(dc, points.begin(), static_cast<int>(points.size()));
}

}  // namespace
}  // namespace navbar

VXAPI void PAINTARROWS(const NavBarData* d, HCTL hctl, HDC hdc, const RECT* rect, WORD button) {
  if (!d || !rect) return;
  const int l = rect->left, t = rect->top, W = rect->right - rect->left, H = rect->bottom - rect->top;
  const int s = d->pressed == button ? 1 : 0;
  const int a = d->arrowSize == 0 ? (H - d->bevelSize) / 4 : ((H - d->bevelSize) / 8) * 3;
  if (a <= 0) return;  // a button too low for arrows draws none
  const bool next = next_style(d);  // the record is not read after the host call below
  const COLORREF colour = disabled(d, button) ? DATA_GREY : GETCONTROLCOLOR(hctl, DP_ARROWCOLOR);
  vx::ScopedBrush brush(hdc, colour);
  vx::Selected pen(hdc, GetStockObject(NULL_PEN));
  const int cy = s + t + H / 2;
  const int e = std::max(2, W / 8);
  auto depth = [a](int q) { return q >= a ? (q / a) * a : q; };
  using vx::pt;
  if (!next) {
    // Arrows pointing left: first record, previous records, previous record.
    const int dd = depth((W + 3) / 3);
    auto arrow = [&](int x0) { shape(hdc, {pt(x0, cy), pt(x0 + dd, cy - a), pt(x0 + dd, cy + a)}); };
    if (button == DB_LEFT) {
      const int x0 = s + l + (W - dd + e) / 2;
      arrow(x0);
      shape(hdc, {pt(x0 - 1, cy - a), pt(x0 - e - 1, cy - a), pt(x0 - e - 1, cy + a), pt(x0 - 1, cy + a)});
    } else if (button == DB_CENTER) {
      const int x0 = s + l + (W - 2 * dd - 2) / 2;
      arrow(x0);
      arrow(x0 + dd);
    } else {
      arrow(s + l + (W - dd - 2) / 2);
    }
  } else {
    // Arrows pointing right: next record, next records, last record.
    const int dd = depth(W / 3);
    auto arrow = [&](int x1) { shape(hdc, {pt(x1 + dd, cy), pt(x1, cy - a), pt(x1, cy + a)}); };
    if (button == DB_LEFT) {
      arrow(s + l + (W - dd) / 2);
    } else if (button == DB_CENTER) {
      const int x1 = s + l + (W - 2 * dd) / 2;
      arrow(x1);
      arrow(x1 + dd + 1);
    } else {
      const int x1 = s + l + (W - (dd + e + 2)) / 2, x0 = x1 + dd;
      arrow(x1);
      shape(hdc, {pt(x0 + 1, cy - a), pt(x0 + e + 1, cy - a), pt(x0 + e + 1, cy + a), pt(x0 + 1, cy + a)});
    }
  }
}

VXAPI void PAINTNAVBUTTON(HCTL hctl, HDC hdc, const RECT* rect, WORD button, HPEN grey, HPEN border) {
  NavBarData* d = data(hctl);
  if (!d || !rect || button < DB_LEFT || button > DB_RIGHT) return;
  const int l = rect->left, t = rect->top, r = rect->right, b = rect->bottom;
  vx::Selected brush(hdc, GetStockObject(LTGRAY_BRUSH));
  SelectObject(hdc, border);
  Rectangle(hdc, l, t, r, b);  // a BorderColor outline filled light grey
  int s = 0;
  if (d->pressed == button) {
    SelectObject(hdc, grey);
    vx::polyline(hdc, {vx::pt(l + 1, b - 2), vx::pt(l + 1, t + 1), vx::pt(r - 1, t + 1)});
    s = 1;
  } else {
    const int k = std::min(b - t, r - l) / 4;
    SelectObject(hdc, GetStockObject(WHITE_PEN));
    for (int i = 0; i < d->bevelSize && i <= k; ++i)
      vx::polyline(hdc, {vx::pt(l + 1 + i, b - 2), vx::pt(l + 1 + i, t + 1 + i), vx::pt(r - 1, t + 1 + i)});
    SelectObject(hdc, grey);
    for (int i = 0; i < d->bevelSize && i <= k; ++i)
      vx::polyline(hdc, {vx::pt(r - 2 - i, t + 1 + i), vx::pt(r - 2 - i, b - 2 - i), vx::pt(l + i, b - 2 - i)});
  }
  const NavPicture p = button_picture(d, button);
  PICTUREINFO info{};
  vx::read_picture(p.picture, &info);
  if (info.type == PICTYPE_NONE) {
    PAINTARROWS(data(hctl), hctl, hdc, rect, button);
  } else if (info.type == PICTYPE_ICON) {
    DrawIcon(hdc, p.x + s, p.y + s, info.handle);
  } else if (info.type == PICTYPE_BITMAP) {
    if (!p.size) {
      vx::blit_bitmap(hdc, info.handle, p.x + s, p.y + s, p.w, p.h);
    } else if (p.w > 0 && p.h > 0) {
      // A fitted picture whose box is empty is not drawn (never mirrored).
      vx::stretch_bitmap(hdc, info.handle, p.x + s, p.y + s, p.w, p.h, 0, 0, p.bitmapWidth, p.bitmapHeight);
    }
  }
}

VXAPI void PAINTNAVBUTTONS(HCTL hctl, HDC hdc) {
  const NavBarData* d = data(hctl);
  if (!d || !hdc) return;
  const HPEN grey = CreatePen(PS_SOLID, 1, DATA_GREY);
  const RECT left = d->button[0], center = d->button[1], right = d->button[2];
  const bool all = three(d);
  const HPEN border = CreatePen(PS_SOLID, 1, GETCONTROLCOLOR(hctl, DP_BORDERCOLOR));
  const HGDIOBJ old = border ? SelectObject(hdc, border) : 0;
  PAINTNAVBUTTON(hctl, hdc, &left, DB_LEFT, grey, border);
  if (all) PAINTNAVBUTTON(hctl, hdc, &center, DB_CENTER, grey, border);
  PAINTNAVBUTTON(hctl, hdc, &right, DB_RIGHT, grey, border);
  if (old) SelectObject(hdc, old);
  if (grey) DeleteObject(grey);
  if (border) DeleteObject(border);
}
