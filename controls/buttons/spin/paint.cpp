// Painting: two bevelled buttons, each with a filled arrow, drawn straight
// into the paint context.
#include <algorithm>

#include <vxdraw.h>

#include "spin.h"

using namespace spin;

// Draws both buttons from the rectangles and the pressed state in the record. Each one is built in
// layers: a bordered face, the bevel over it, then the arrow. The order matters, as the filled
// face would cover anything drawn earlier. Button 2 comes second, so its border lies on top in the
// line the two share.
VXAPI void PAINTCTRL(HCTL hctl, HDC hdc) {
  PAINTBUTTON(hctl, hdc, 1);
  PAINTBUTTON(hctl, hdc, 2);
}

VXAPI void PAINTBUTTON(HCTL hctl, HDC hdc, WORD button) {
  if (button < 1 || button > 2 || !data(hctl)) return;
  COLORREF border = GETCONTROLCOLOR(hctl, SP_BORDERCOLOR);
  COLORREF back = GETCONTROLCOLOR(hctl, SP_BACKCOLOR);
  // Fetched only after the colour calls, so no record pointer is held across them.
  const SpinData* d = data(hctl);
  if (!d) return;
  const RECT r = d->button[button - 1];
  const int l = r.left, t = r.top, rt = r.right, b = r.bottom;

  {
    const vx::ScopedPen borderPen(hdc, PS_SOLID, 0, border);
    const vx::ScopedBrush backBrush(hdc, back);
    Rectangle(hdc, l, t, rt, b);
  }
  vx::button_bevel(hdc, l, t, rt, b, d->bevelSize, std::min(rt - l, b - t) / 4,
                   d->pressed == static_cast<int16_t>(button));
  PAINTARROW(hctl, hdc, button, &r);
}

VXAPI void PAINTARROW(HCTL hctl, HDC hdc, WORD button, const RECT* rect) {
  if (!rect || button < 1 || button > 2 || !data(hctl)) return;
  COLORREF arrow = GETCONTROLCOLOR(hctl, SP_ARROWCOLOR);
  COLORREF disabled = GETCONTROLCOLOR(hctl, SP_DISABLECOLOR);
  const SpinData* d = data(hctl);
  if (!d) return;
  const int l = rect->left, t = rect->top, r = rect->right, b = rect->bottom;
  // A pressed button's arrow moves one pixel right and down.
  const int s = d->pressed == static_cast<int16_t>(button) ? 1 : 0;
  const bool stacked = spin_style(d) == 0;
  const int across = (stacked ? r - l : b - t) - d->bevelSize;
  // A stacked button 40 wide with bevel 2 leaves 38: the small arrow gets 38 / 4 = 9, the large
  // one 38 / 8 * 3 = 12, as the division truncates first.
  const int a = arrow_size(d) == 1 ? across / 8 * 3 : across / 4;  // half the base
  // A half-base of 0 leaves no arrow (the depth divides by it); a negative one,
  // from a bevel wider than the button, still gives a triangle.
  if (a == 0) return;
  const int q = (stacked ? b - t : r - l) / 3;
  // Rounds the depth down to a multiple of the half-base when it is at least that long: 10 with a
  // half-base of 9 becomes 9. A shorter depth, such as 5, stays.
  const int depth = q >= a ? q / a * a : q;

  POINT pts[3];
  auto pt = [](int x, int y) { return POINT{static_cast<int16_t>(x), static_cast<int16_t>(y)}; };
  if (stacked) {
    const int x = s + l + (r - l) / 2;
    if (button == 1) {
      // Centres the arrow by its depth: in a button 30 high with depth 9 the base lies at 19 and
      // the tip at 10.
      const int y = s + t + (b - t + depth) / 2;
      pts[0] = pt(x, y - depth);
      pts[1] = pt(x - a, y);
      pts[2] = pt(x + a, y);
    } else {
      const int y = s + t + (b - t - depth) / 2;
      pts[0] = pt(x, y + depth);
      pts[1] = pt(x - a, y);
      pts[2] = pt(x + a, y);
    }
  } else {
    const int y = s + t + (b - t) / 2;
    if (button == 1) {
      // The arrow points left, so its base is the right-hand side and the tip lies depth pixels
      // before it.
      const int x = s + l + (r - l + depth) / 2 - 1;
      pts[0] = pt(x - depth, y);
      pts[1] = pt(x, y - a);
      pts[2] = pt(x, y + a);
    } else {
      const int x = s + l + (r - l - depth) / 2;
      pts[0] = pt(x + depth, y);
      pts[1] = pt(x, y - a);
      pts[2] = pt(x, y + a);
    }
  }

  const vx::ScopedPen pen(hdc, PS_SOLID, 0, d->enabled ? arrow : disabled);
  const vx::ScopedBrush brush(hdc, arrow);
  Polygon(hdc, pts, 3);
}
