// The cell size and the painting of caption, focus rectangle, cell and border,
// with the six-style border routines bound to the control's numbers and fields.
#include <vxdraw.h>
#include <vxmodel.h>

#include <cstring>

#include "move.h"

namespace move {
namespace {

// Measures one cell of the picture grid and paints the control through an off-screen buffer.
// PAINTMOVE fills the background, has the border measured, then draws caption, cell and border
// before copying the result to the window. The border must be measured first, because caption and
// cell are placed by the insets in MoveData. The cell size is not measured during a paint:
// PAINTCELL relies on what CALCCELLSIZE stored, so that has to run again after a change of picture
// or grid.
const vx::BorderBinding kBorder = {offsetof(MoveData, borderType),
                                   MP_BORDERCOLOR,
                                   MP_SHADOWCOLOR,
                                   {offsetof(MoveData, insetTop), offsetof(MoveData, insetBottom),
                                    offsetof(MoveData, insetLeft), offsetof(MoveData, insetRight)}};

// Without a block the callers get a zeroed record.
PICTUREINFO picture_info(HCTL hctl) {
  PICTUREINFO info{};
  if (const MoveData* d = data(hctl)) vx::read_picture(d->picture, &info);
  return info;
}

// The caption and, with the focus, its focus rectangle (W by H client).
void paint_caption(HCTL hctl, HDC dc, int w, int h) {
  const MoveData* d = data(hctl);
  const int pos = text_position(d);
  if (pos == MT_NONE) return;
  RECT r = vx::rect(d->insetLeft + 1, d->insetTop, w - d->insetRight - 1, h - d->insetBottom);
  // DrawText honours DT_BOTTOM and DT_VCENTER just for single-line text, so this flag is the base
  // of the cases below.
  UINT flags = DT_SINGLELINE;
  switch (pos) {
    // Offset pushes the caption inward from its own edge. With a height of 100, a bottom inset of
    // 2 and an offset of 5, the box ends at 93 instead of 98.
    case MT_BOTTOM: r.bottom = static_cast<int16_t>(r.bottom - d->offset); flags |= DT_BOTTOM | DT_CENTER; break;
    case MT_TOP: r.top = static_cast<int16_t>(r.top + d->offset); flags |= DT_TOP | DT_CENTER; break;
    case MT_LEFT: r.left = static_cast<int16_t>(r.left + d->offset); flags |= DT_VCENTER | DT_LEFT; break;
    case MT_RIGHT: r.right = static_cast<int16_t>(r.right - d->offset); flags |= DT_VCENTER | DT_RIGHT; break;
    default: break;
  }
  vx::Selected font(dc, d->font);
  SetTextColor(dc, d->foreColor);  // as stored: a system colour is not resolved
  const HOSTSTRING caption = d->caption;
  const char* text = vx::string_text(hctl, offsetof(MoveData, caption));
  if (caption) DrawText(dc, text, -1, &r, flags);
  // The block is fetched and tested again after the calls above instead of reusing the earlier
  // pointer.
  d = data(hctl);
  if (!d || !d->hasFocus || !d->showFocus) return;
  const DWORD extent = GetTextExtent(dc, text, static_cast<int>(std::strlen(text)));
  const int fw = LOWORD(extent) + 3, fh = HIWORD(extent) + 1;
  int left = 0, top = 0;
  switch (pos) {
    case MT_BOTTOM:
    case MT_TOP:
      // Uses the same edge as the caption's box. In a height of 100 with inset 2, offset 5 and
      // text 16 high, fh is 17 and the frame runs from 76 to 93.
      top = pos == MT_BOTTOM ? h - d->insetBottom - d->offset - fh : d->insetTop + d->offset;
      left = (w - d->insetRight - d->insetLeft - fw) / 2 + 2;
      break;
    default:
      left = pos == MT_LEFT ? d->insetLeft + d->offset : w - d->insetRight - d->offset - fw;
      top = (h - d->insetBottom - d->insetTop - fh) / 2 + 2;
      break;
  }
  const RECT focus = vx::rect(left, top, left + fw, top + fh);
  // DrawFocusRect inverts pixels, so a second call on the same spot would erase the frame. The
  // freshly filled buffer makes one call per paint enough.
  DrawFocusRect(dc, &focus);
}

}  // namespace
}  // namespace move

using namespace move;

void CALCBORDERWIDTH(HCTL hctl) { vx::calc_border_width(kBorder, 6, hctl); }

void PAINTBORDERRECT(HCTL hctl, HDC hdc, const RECT* rect) { vx::paint_border_rect(kBorder, hctl, hdc, rect); }

VXAPI void CALCCELLSIZE(HWND, HCTL hctl) {
  const PICTUREINFO info = picture_info(hctl);
  int16_t w = 0, h = 0;
  if (info.type == PICTYPE_BITMAP) {
    if (!vx::bitmap_size(info.handle, &w, &h)) w = h = 0;
  } else if (info.type == PICTYPE_ICON) {
    w = h = 32;
  }
  MoveData* d = data(hctl);
  if (!d) return;
  // Division drops the remainder: a bitmap 130 wide in 4 columns gives cells of 32 and leaves 2
  // pixels unused. A column or row count of zero or less gives size 0 instead of a division by
  // zero. An icon counts as one cell of 32 by 32, whatever the grid.
  if (info.type == PICTYPE_BITMAP) {
    d->cellWidth = static_cast<int16_t>(d->picCols > 0 ? w / d->picCols : 0);
    d->cellHeight = static_cast<int16_t>(d->picRows > 0 ? h / d->picRows : 0);
  } else {
    d->cellWidth = d->cellHeight = w;
  }
}

VXAPI void PAINTCELL(HWND hwnd, HCTL hctl, HDC hdc) {
  const PICTUREINFO info = picture_info(hctl);
  const MoveData* d = data(hctl);
  if (!d) return;
  RECT rc{};
  GetClientRect(hwnd, &rc);
  const int w = rc.right, h = rc.bottom, cw = d->cellWidth, ch = d->cellHeight;
  int x = (w - cw) / 2, y = (h - ch) / 2;
  // The cell goes to the side opposite the caption: a caption at the bottom puts the cell at the
  // top inset plus Offset. The other axis stays centred, and MT_NONE centres both.
  switch (text_position(d)) {
    case MT_BOTTOM: y = d->insetTop + d->offset; break;
    case MT_TOP: y = h - ch - d->insetBottom - d->offset; break;
    case MT_LEFT: x = w - cw - d->insetRight - d->offset; break;
    case MT_RIGHT: x = d->insetLeft + d->offset; break;
    default: break;
  }
  if (info.type == PICTYPE_ICON) {
    DrawIcon(hdc, x, y, info.handle);
  } else if (info.type == PICTYPE_BITMAP) {
    POINT src{};
    // MaximumCells plays no part: any cell of the grid can be shown.
    if (vx::picture_cell_origin(d->activePicture, d->picCols, d->picRows, d->cellWidth, d->cellHeight, &src))
      vx::blit_bitmap(hdc, info.handle, x, y, cw, ch, src.x, src.y);
  }
}

VXAPI void PAINTMOVE(HWND hwnd, HCTL hctl) {
  PAINTSTRUCT ps;
  const HDC dc = BeginPaint(hwnd, &ps);
  if (dc && data(hctl)) {
    RECT rc{};
    GetClientRect(hwnd, &rc);
    const int w = rc.right, h = rc.bottom;
    vx::OffscreenBuffer buffer(dc, w, h);
    const HDC mem = buffer.dc();
    SetBkMode(mem, TRANSPARENT);
    vx::fill(mem, rc, data(hctl)->backColor);  // as stored: a system colour is not resolved
    CALCBORDERWIDTH(hctl);
    paint_caption(hctl, mem, w, h);
    PAINTCELL(hwnd, hctl, mem);
    // Drawn last so that the border lies over a cell reaching into it. Style 1 paints none, and
    // the mask keeps to the low byte, the part the host writes.
    if (const MoveData* d = data(hctl); d && (d->borderType & 0xFF) != 1) PAINTBORDERRECT(hctl, mem, &rc);
    buffer.flush();
    buffer.discard();
    SetTextColor(mem, GetSysColor(COLOR_WINDOWTEXT));
  }
  // Stands outside the test so that BeginPaint is matched even when there is no block to paint
  // from.
  EndPaint(hwnd, &ps);
}
