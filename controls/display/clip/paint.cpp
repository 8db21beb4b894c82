// Sizing the window to one cell and painting the cell, with the six-style
// border routines bound to the clip's numbers and fields.
#include <vxdraw.h>

#include "clip.h"

namespace clip {
namespace {

// Shows one cell of a picture that is divided into a grid, and fits the window to that cell.
// SIZETOCELL computes the border insets, stores the picture's size in ClipData and resizes the
// window; PAINTCLIPCELL later reads the same insets and size, so a change of picture, grid or
// border style needs SIZETOCELL before the next paint. kBorder tells the shared border routines
// which fields and colour properties to use.
const vx::BorderBinding kBorder = {offsetof(ClipData, borderType),
                                   CP_BORDERCOLOR,
                                   CP_SHADOWCOLOR,
                                   {offsetof(ClipData, insetTop), offsetof(ClipData, insetBottom),
                                    offsetof(ClipData, insetLeft), offsetof(ClipData, insetRight)}};

void picture_info(HCTL hctl, PICTUREINFO* info) {
  *info = PICTUREINFO{};
  // The result is cleared beforehand, so a control without a record still gives the caller defined
  // values.
  const ClipData* d = data(hctl);
  if (d) vx::read_picture(d->picture, info);
}

// The parent's control-colour background inside the border, for a cell number
// that the grid does not hold.
void paint_background(HWND hwnd, HDC hdc) {
  // The fill covers the whole client area; PAINTCLIPCELL draws the border over it afterwards.
  RECT rc{};
  GetClientRect(hwnd, &rc);
  // The low word of the last argument names the child window. The brush that comes back belongs to
  // the parent and must not be deleted here.
  HBRUSH brush = static_cast<HBRUSH>(SendMessage(GetParent(hwnd), WM_CTLCOLOR, static_cast<WPARAM>(hdc),
                                                 MAKELONG(hwnd, 0)));
  if (brush) FillRect(hdc, &rc, brush);
}

void paint_cell(const ClipData* d, HBITMAP bitmap, HDC hdc) {
  POINT src{};
  if (d->picCols < 1 || d->picRows < 1) return;
  // Whole-number division, as in SIZETOCELL: a picture 103 wide in 4 columns gives cells of 25,
  // and the last 3 pixel columns are never shown.
  const int16_t cw = static_cast<int16_t>(d->picWidth / d->picCols);
  const int16_t ch = static_cast<int16_t>(d->picHeight / d->picRows);
  if (!vx::picture_cell_origin(d->activePicture, d->picCols, d->picRows, cw, ch, &src)) return;
  vx::blit_bitmap(hdc, bitmap, d->insetLeft, d->insetTop, cw, ch, src.x, src.y);
}

}  // namespace
}  // namespace clip

using namespace clip;

VXAPI void PAINTBORDER(HWND hwnd, HCTL hctl, HDC hdc) { vx::paint_border(kBorder, 6, hwnd, hctl, hdc); }

VXAPI void CALCBORDERWIDTH(HCTL hctl) { vx::calc_border_width(kBorder, 6, hctl); }

VXAPI void SIZETOCELL(HCTL hctl) {
  // The insets come first because the window size below is built from them.
  CALCBORDERWIDTH(hctl);
  PICTUREINFO info;
  picture_info(hctl, &info);
  int16_t w = 0, h = 0;
  if (info.type == PICTYPE_BITMAP) {
    if (!vx::bitmap_size(info.handle, &w, &h)) w = h = 0;
  } else if (info.type == PICTYPE_ICON) {
    w = h = 32;
  }
  ClipData* d = data(hctl);
  if (!d) return;
  // Stored before the type is looked at, so removing the picture resets the size to 0 by 0
  // although the window keeps its extent.
  d->picWidth = w;
  d->picHeight = h;
  int cx, cy;
  // A bitmap 120 wide in 3 columns with insets of 2 on either side gives a window 40 + 4 = 44
  // wide.
  if (info.type == PICTYPE_BITMAP) {
    // PicCols and PicRows are at least 1 whenever the control has set them.
    cx = (d->picCols > 0 ? w / d->picCols : 0) + d->insetRight + d->insetLeft;
    cy = (d->picRows > 0 ? h / d->picRows : 0) + d->insetTop + d->insetBottom;
  } else if (info.type == PICTYPE_ICON) {
    cx = 32 + d->insetRight + d->insetLeft;
    cy = 32 + d->insetTop + d->insetBottom;
  } else {
    return;
  }
  // SWP_NOMOVE makes the zero position count for nothing; only the size changes.
  SetWindowPos(HOSTCONTROLWINDOW(hctl), 0, 0, 0, cx, cy, SWP_NOZORDER | SWP_NOMOVE);
}

VXAPI void PAINTCLIPCELL(HWND hwnd, HCTL hctl, HDC hdc) {
  PICTUREINFO info;
  picture_info(hctl, &info);
  const ClipData* d = data(hctl);
  if (!d) return;
  switch (info.type) {
    case PICTYPE_NONE:
      break;
    case PICTYPE_ICON:
      DrawIcon(hdc, d->insetLeft, d->insetTop, info.handle);
      break;
    case PICTYPE_BITMAP:
      // Cells count from 1. The product is taken in 32 bits, since 200 columns by 200 rows make
      // 40000, more than 16 bits hold.
      if (d->activePicture >= 1 && d->activePicture <= static_cast<int32_t>(d->picCols) * d->picRows)
        paint_cell(d, info.handle, hdc);
      else
        paint_background(hwnd, hdc);
      break;
    default:
      // An unknown picture type gets no border either, whereas an empty control still does.
      return;
  }
  PAINTBORDER(hwnd, hctl, hdc);
}
