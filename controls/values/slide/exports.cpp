// The slider's exported routines; each refuses a handle without a block.
#include "slide.h"

using namespace slide;

// x is a client coordinate, which follow turns into a value. The direction comes from the routine
// called, not from SliderStyle.
VXAPI void SLIDE_HORIZONTAL(HWND hwnd, HCTL hctl, int x) {
  if (data(hctl)) follow(hctl, hwnd, x, true);
}
VXAPI void SLIDE_VERTICAL(HWND hwnd, HCTL hctl, int y) {
  if (data(hctl)) follow(hctl, hwnd, y, false);
}
// v is a value, not a coordinate. Neither this nor move clamps it, so the caller keeps it between
// MinValue and MaxValue.
VXAPI void MOVEHORZSLIDE(HWND hwnd, HCTL hctl, int v) {
  if (data(hctl)) move(hctl, hwnd, static_cast<int16_t>(v), true);
}
VXAPI void MOVEVERTSLIDE(HWND hwnd, HCTL hctl, int v) {
  if (data(hctl)) move(hctl, hwnd, static_cast<int16_t>(v), false);
}
// The block is checked inside make_slide_bmp, so only the DC is tested here.
VXAPI void MAKESLIDEBMP(HWND hwnd, HCTL hctl, HDC hdc) {
  if (hdc) make_slide_bmp(hwnd, hctl, hdc);
}
// Needs no control handle, as the size is read from the bitmap itself.
VXAPI void DRAWBITMAP(HDC hdc, HBITMAP bmp, int x, int y) { draw_bitmap(hdc, bmp, x, y); }
VXAPI void DRAWBITMAPRECT(HDC hdc, HBITMAP bmp, const RECT* r) {
  if (r) draw_bitmap_rect(hdc, bmp, *r);
}
VXAPI void PAINTTHUMB(HCTL hctl, HDC hdc) {
  if (hdc) paint_thumb(hctl, hdc);
}
// The size of PictureBack's bitmap, 0 by 0 when it is none.
VXAPI void RECALCPICTURE(HCTL hctl) { recalc_picture(hctl); }

// The block test is needed here: paint_picture reads the block before making any check of its own.
#define TRACK_EXPORT(NAME, paint, horz)                              \
  VXAPI void NAME(HCTL hctl, HDC hdc, const RECT* inner) {           \
    if (data(hctl) && hdc && inner) paint(hctl, hdc, *inner, horz);  \
  }
// Each pair shares one painter and differs only in the fixed direction.
TRACK_EXPORT(PAINTHORZMARKS, paint_marks, true)
TRACK_EXPORT(PAINTVERTMARKS, paint_marks, false)
TRACK_EXPORT(PAINTHORZRULER, paint_ruler, true)
TRACK_EXPORT(PAINTVERTRULER, paint_ruler, false)
TRACK_EXPORT(PAINTHORZPIC, paint_picture, true)
TRACK_EXPORT(PAINTVERTPIC, paint_picture, false)

VXAPI void PAINTBORDER(HCTL hctl, HDC hdc, const RECT* r, int style) {
  if (data(hctl) && hdc && r) paint_border(hctl, hdc, *r, static_cast<WORD>(style));
}
