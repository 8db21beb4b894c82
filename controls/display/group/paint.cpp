// The group box's painting: background, border and the caption set into
// the border's top or bottom edge.
#include <algorithm>
#include <cstring>

#include <vxdraw.h>

#include "group.h"

namespace group {
namespace {

// Paints the group box in layers: background, border, a patch of background that cuts a gap into
// the border, and the caption in that gap. PAINTCTRL measures the caption first, because its
// height decides how far the border moves in and its width how long the gap is. Positions are
// worked out as int and limited here to 16 bits, so 40000 becomes 32767 instead of wrapping to a
// negative number.
int16_t clamp16(int v) { return static_cast<int16_t>(std::clamp(v, -32768, 32767)); }

}  // namespace
}  // namespace group

using namespace group;

VXAPI void PAINTBORDER(HCTL hctl, HDC hdc, const RECT* rect) {
  if (!rect || !data(hctl)) return;
  COLORREF colour = GETCONTROLCOLOR(hctl, GP_BORDERCOLOR);
  // The record is looked up again after the colour call, so no pointer is kept across a call into
  // the host.
  const GroupData* d = data(hctl);
  if (!d) return;
  const uint16_t type = d->borderType;
  if (type > GB_LOWEREDINSET) return;
  const int l = rect->left, t = rect->top, r = rect->right, b = rect->bottom;

  const vx::ScopedPen pen(hdc, PS_SOLID, 0, colour);
  const HGDIOBJ white = GetStockObject(WHITE_PEN);
  const HGDIOBJ dark = pen.ok() ? pen.get() : white;
  // Declared after the pen and so destroyed before it: the pen is out of the device context by the
  // time it is deleted.
  const vx::Selected start(hdc, dark);
  switch (type) {
    case GB_REGULAR:
      // The right and bottom of a RECT lie just outside it, hence the -1: a box 100 by 50 at the
      // origin is drawn through columns 0 to 99 and rows 0 to 49.
      vx::polyline(hdc, {vx::pt(l, t), vx::pt(r - 1, t), vx::pt(r - 1, b - 1), vx::pt(l, b - 1), vx::pt(l, t)});
      break;
    case GB_RAISED:
    case GB_LOWERED:
      // Raised and lowered share the same two paths, left with top and right with bottom; only the
      // pens change places.
      SelectObject(hdc, type == GB_RAISED ? white : dark);
      vx::polyline(hdc, {vx::pt(l, b - 1), vx::pt(l, t), vx::pt(r - 1, t)});
      SelectObject(hdc, type == GB_RAISED ? dark : white);
      vx::polyline(hdc, {vx::pt(r - 1, t), vx::pt(r - 1, b - 1), vx::pt(l, b - 1)});
      break;
    case GB_RAISEDINSET:
    case GB_LOWEREDINSET:
      // Two outlines one pixel apart make the groove or ridge. In a box 100 wide the first pen
      // draws columns 0 and 98, the second columns 1 and 99.
      SelectObject(hdc, type == GB_RAISEDINSET ? white : dark);
      vx::polyline(hdc, {vx::pt(l, b - 2), vx::pt(l, t), vx::pt(r - 1, t)});
      vx::polyline(hdc, {vx::pt(l + 2, b - 2), vx::pt(r - 2, b - 2), vx::pt(r - 2, t + 1)});
      SelectObject(hdc, type == GB_RAISEDINSET ? dark : white);
      vx::polyline(hdc, {vx::pt(l + 1, t + 1), vx::pt(r - 1, t + 1), vx::pt(r - 1, b - 1), vx::pt(l + 1, b - 1), vx::pt(l + 1, t + 1)});
      break;
    default:
      break;
  }
}

VXAPI void PAINTCTRL(HDC hdc, HCTL hctl, HWND hwnd) {
  if (!data(hctl)) return;
  RECT rc{};
  GetClientRect(hwnd, &rc);
  const int W = rc.right - rc.left, H = rc.bottom - rc.top;
  const COLORREF back = GETCONTROLCOLOR(hctl, GP_BACKCOLOR);
  vx::fill(hdc, rc, back);
  COLORREF fore = GETCONTROLCOLOR(hctl, GP_FORECOLOR);

  const GroupData* d = data(hctl);
  // The font has to be selected before the caption is measured, or the extent would belong to
  // another font.
  const vx::Selected font(hdc, d->font);

  // The caption as drawn, and as measured: its first characters without the
  // prefix marks.
  const char* caption = d->caption ? HOSTDEREFSTRING(d->caption) : nullptr;
  if (!caption) caption = "";
  // Room for 511 characters and the closing zero. The loop counts source characters, marks
  // included, so the copy cannot outgrow the buffer.
  char measured[GROUP_MEASURE_MAX + 1];
  int m = 0;
  for (int i = 0; i < GROUP_MEASURE_MAX && caption[i]; ++i)
    if (caption[i] != '&') measured[m++] = caption[i];
  measured[m] = 0;
  DWORD extent = GetTextExtent(hdc, measured, m);
  const int w = LOWORD(extent);
  // The text height plus 2 is the height of the caption's band. With text 16 high the band is 18,
  // and the border's edge moves in by 18 / 3 = 6.
  const int th = HIWORD(extent) + 2;

  const bool bottom = d->textPosition == GT_BOTTOM;
  const uint16_t alignment = d->alignment;
  RECT border = rc;
  if (bottom)
    border.bottom = clamp16(border.bottom - th / 3);
  else
    border.top = clamp16(border.top + th / 3);
  // Drawn before the caption's patch, which then covers the stretch of line behind the text.
  PAINTBORDER(hctl, hdc, &border);

  const int bandTop = bottom ? H - th : 0;
  const int bandBottom = bottom ? H : th;
  int left, right, eraseLeft, eraseRight;
  UINT format = DT_SINGLELINE | DT_VCENTER;
  // With W = 200 and w = 50, a left caption spans 7 to 57 and a right one 143 to 193; the patch
  // reaches a little further on both sides. A caption that is too wide is cut at the margin
  // instead of running over the corner.
  switch (alignment) {
    case GA_LEFT:
      left = GROUP_MARGIN;
      right = std::min(GROUP_MARGIN + w, W - GROUP_MARGIN);
      eraseLeft = left - 2;
      eraseRight = right + 1;
      format |= DT_LEFT;
      break;
    case GA_RIGHT:
      left = std::max(W - GROUP_MARGIN - w, GROUP_MARGIN);
      right = W - GROUP_MARGIN;
      eraseLeft = left - 1;
      eraseRight = right + 2;
      format |= DT_RIGHT;
      break;
    // Centred text, and also the fallback for a value outside the enumeration. With the same
    // numbers the text spans 75 to 125.
    default:
      left = std::max(W / 2 - w / 2, GROUP_MARGIN);
      right = std::min(W / 2 + w / 2, W - GROUP_MARGIN);
      eraseLeft = left - 2;
      eraseRight = right + 2;
      format |= DT_CENTER;
      break;
  }

  SetBkMode(hdc, TRANSPARENT);
  SetTextColor(hdc, fore);
  RECT erase = {clamp16(eraseLeft), clamp16(bandTop), clamp16(eraseRight), clamp16(bandBottom)};
  vx::fill(hdc, erase, back);
  RECT text = {clamp16(left), clamp16(bandTop), clamp16(right), clamp16(bandBottom)};
  // Draws the full caption, not the measured copy, so that DrawText can turn the prefix marks into
  // underlines; the rectangle clips what does not fit.
  DrawText(hdc, caption, -1, &text, format);
}
