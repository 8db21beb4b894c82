// The layout of the bar: button widths that share their border columns, and
// each button's picture centred or fitted into it.
#include <vxreal.h>

#include "data.h"

using namespace navbar;

VXAPI void SIZEBUTTONS(HCTL hctl, HWND hwnd) {
  NavBarData* d = data(hctl);
  if (!d || !IsWindow(hwnd)) return;
  RECT face{};
  GetClientRect(hwnd, &face);
  // Two buttons take an odd width, three a width one more than a multiple of 3.
  if (!three(d)) {
    if ((face.right - face.left) % 2 == 0) face.right = static_cast<int16_t>(face.right - 1);
  } else {
    face.right = static_cast<int16_t>(face.right - (face.right - face.left + 2) % 3);
  }
  d->face = face;
  POINT origin = {0, 0};
  ClientToScreen(hwnd, &origin);
  ScreenToClient(GetParent(hwnd), &origin);
  // The WM_SIZE this move causes lays out again once; an unchanged size sends none.
  MoveWindow(hwnd, origin.x, origin.y, face.right, face.bottom, TRUE);
  d = data(hctl);
  if (!d) return;
  const int l = face.left, t = face.top, r = face.right, b = face.bottom, w = r - l;
  auto box = [](int left, int top, int right, int bottom) {
    return RECT{static_cast<int16_t>(left), static_cast<int16_t>(top), static_cast<int16_t>(right),
                static_cast<int16_t>(bottom)};
  };
  // Each picture is placed as soon as its button is laid out; the block is
  // fetched again after each placement, which calls the host.
  const bool all = three(d);
  const RECT left = box(l, t, l + (all ? w / 3 : w / 2) + 1, b);
  const RECT right = box(all ? r - w / 3 - 1 : left.right - 1, t, r, b);
  button_rect(d, DB_LEFT) = left;
  PLACEPICTURE(hctl, DB_LEFT);
  if (!(d = data(hctl))) return;
  button_rect(d, DB_RIGHT) = right;
  PLACEPICTURE(hctl, DB_RIGHT);
  if (!all || !(d = data(hctl))) return;
  button_rect(d, DB_CENTER) = box(left.right - 1, t, right.left + 1, b);
  PLACEPICTURE(hctl, DB_CENTER);
}

VXAPI void PLACEPICTURE(HCTL hctl, WORD button) {
  NavBarData* d = data(hctl);
  if (!d || button < DB_LEFT || button > DB_RIGHT) return;
  PICTUREINFO info{};
  vx::read_picture(button_picture(d, button).picture, &info);
  d = data(hctl);
  if (!d) return;
  NavPicture& p = button_picture(d, button);
  int w, h;
  vx::real ratio = 1;
  if (info.type == PICTYPE_BITMAP) {
    int16_t bw = 0, bh = 0;  // the record is packed: no pointers into it
    if (!vx::bitmap_size(info.handle, &bw, &bh)) bw = bh = 0;
    p.bitmapWidth = bw;
    p.bitmapHeight = bh;
    w = bw;
    h = bh;
    if (h != 0) ratio = static_cast<vx::real>(w) / static_cast<vx::real>(h);
  } else if (info.type == PICTYPE_ICON) {
    w = h = 32;
  } else {
    p.w = p.h = 0;
    return;
  }
  const RECT& r = button_rect(d, button);
  const int bw = r.right - r.left, bh = r.bottom - r.top;
  int x, y;
  if (info.type == PICTYPE_BITMAP && p.size) {
    x = y = d->bevelSize + 3;
    w = bw - 2 * d->bevelSize - 6;
    h = bh - 2 * d->bevelSize - 6;
  } else {
    x = (bw - w) / 2;
    y = (bh - h) / 2;
  }
  if (p.size) {
    // The proportions stay as they are inside the box.
    const int fitW = vx::rtrunc(h * ratio);
    if (w > fitW) {
      x += (w - fitW) / 2;
      w = fitW;
    } else if (ratio != 0) {
      const int fitH = vx::rtrunc(w / ratio);
      if (h > fitH) {
        y += (h - fitH) / 2;
        h = fitH;
      }
    }
  }
  p.x = static_cast<int16_t>(x + r.left);
  p.y = static_cast<int16_t>(y);
  p.w = static_cast<int16_t>(w);
  p.h = static_cast<int16_t>(h);
}
