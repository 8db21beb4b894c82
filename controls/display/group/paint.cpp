// The group box's painting: background, border and the caption set into
// the border's top or bottom edge.
#include <algorithm>
#include <cstring>

#include "group.h"

namespace group {
namespace {

void polyline(HDC hdc, std::initializer_list<POINT> points) {
  Polyline(hdc, points.begin(), static_cast<int>(points.size()));
}

POINT pt(int x, int y) { return POINT{static_cast<int16_t>(x), static_cast<int16_t>(y)}; }

int16_t clamp16(int v) { return static_cast<int16_t>(std::clamp(v, -32768, 32767)); }

}  // namespace
}  // namespace group

using namespace group;

VXAPI void PAINTBORDER(HCTL hctl, HDC hdc, const RECT* rect) {
  if (!rect || !data(hctl)) return;
  COLORREF colour = GETCONTROLCOLOR(hctl, GP_BORDERCOLOR);
  const GroupData* d = data(hctl);
  if (!d) return;
  const uint16_t type = d->borderType;
  if (type > GB_LOWEREDINSET) return;
  const int l = rect->left, t = rect->top, r = rect->right, b = rect->bottom;

  HPEN pen = CreatePen(PS_SOLID, 0, colour);
  HGDIOBJ white = GetStockObject(WHITE_PEN);
  HGDIOBJ dark = pen ? static_cast<HGDIOBJ>(pen) : white;
  HGDIOBJ old = SelectObject(hdc, dark);
  switch (type) {
    case GB_REGULAR:
      polyline(hdc, {pt(l, t), pt(r - 1, t), pt(r - 1, b - 1), pt(l, b - 1), pt(l, t)});
      break;
    case GB_RAISED:
    case GB_LOWERED:
      SelectObject(hdc, type == GB_RAISED ? white : dark);
      polyline(hdc, {pt(l, b - 1), pt(l, t), pt(r - 1, t)});
      SelectObject(hdc, type == GB_RAISED ? dark : white);
      polyline(hdc, {pt(r - 1, t), pt(r - 1, b - 1), pt(l, b - 1)});
      break;
    case GB_RAISEDINSET:
    case GB_LOWEREDINSET:
      SelectObject(hdc, type == GB_RAISEDINSET ? white : dark);
      polyline(hdc, {pt(l, b - 2), pt(l, t), pt(r - 1, t)});
      polyline(hdc, {pt(l + 2, b - 2), pt(r - 2, b - 2), pt(r - 2, t + 1)});
      SelectObject(hdc, type == GB_RAISEDINSET ? dark : white);
      polyline(hdc, {pt(l + 1, t + 1), pt(r - 1, t + 1), pt(r - 1, b - 1), pt(l + 1, b - 1), pt(l + 1, t + 1)});
      break;
    default:
      break;
  }
  SelectObject(hdc, old);
  if (pen) DeleteObject(pen);
}

VXAPI void PAINTCTRL(HDC hdc, HCTL hctl, HWND hwnd) {
  if (!data(hctl)) return;
  RECT rc{};
  GetClientRect(hwnd, &rc);
  const int W = rc.right - rc.left, H = rc.bottom - rc.top;
  HBRUSH brush = CreateSolidBrush(GETCONTROLCOLOR(hctl, GP_BACKCOLOR));
  if (brush) FillRect(hdc, &rc, brush);
  COLORREF fore = GETCONTROLCOLOR(hctl, GP_FORECOLOR);

  const GroupData* d = data(hctl);
  HGDIOBJ oldFont = d->font ? SelectObject(hdc, d->font) : 0;

  // The caption as drawn, and as measured: its first characters without the
  // prefix marks.
  const char* caption = d->caption ? HOSTDEREFSTRING(d->caption) : nullptr;
  if (!caption) caption = "";
  char measured[GROUP_MEASURE_MAX + 1];
  int m = 0;
  for (int i = 0; i < GROUP_MEASURE_MAX && caption[i]; ++i)
    if (caption[i] != '&') measured[m++] = caption[i];
  measured[m] = 0;
  DWORD extent = GetTextExtent(hdc, measured, m);
  const int w = LOWORD(extent);
  const int th = HIWORD(extent) + 2;

  const bool bottom = d->textPosition == GT_BOTTOM;
  const uint16_t alignment = d->alignment;
  RECT border = rc;
  if (bottom)
    border.bottom = clamp16(border.bottom - th / 3);
  else
    border.top = clamp16(border.top + th / 3);
  PAINTBORDER(hctl, hdc, &border);

  const int bandTop = bottom ? H - th : 0;
  const int bandBottom = bottom ? H : th;
  int left, right, eraseLeft, eraseRight;
  UINT format = DT_SINGLELINE | DT_VCENTER;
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
  if (brush) FillRect(hdc, &erase, brush);
  RECT text = {clamp16(left), clamp16(bandTop), clamp16(right), clamp16(bandBottom)};
  DrawText(hdc, caption, -1, &text, format);

  if (oldFont) SelectObject(hdc, oldFont);
  if (brush) DeleteObject(brush);
}
