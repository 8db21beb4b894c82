// The frame's painting: the background and the two nested borders.
#include <algorithm>

#include <vxdraw.h>

#include "frame.h"

namespace frame {
namespace {

enum Side : unsigned { SIDE_TOP = 1, SIDE_RIGHT = 2, SIDE_BOTTOM = 4, SIDE_LEFT = 8 };

int16_t clamp16(int v) { return static_cast<int16_t>(std::clamp(v, -32768, 32767)); }

// A fill with the coordinates clamped (not wrapped) to 16 bits.
void fill(HDC hdc, int l, int t, int r, int b, COLORREF colour) {
  vx::fill(hdc, RECT{clamp16(l), clamp16(t), clamp16(r), clamp16(b)}, colour);
}

// The sides of a ring through the columns x0, x1 and the rows y0, y1, drawn
// in the order top, right, bottom, left; each line leaves its end point out.
void ring(HDC hdc, int x0, int y0, int x1, int y1, unsigned sides) {
  if (sides & SIDE_TOP) {
    MoveTo(hdc, x0, y0);
    LineTo(hdc, x1, y0);
  }
  if (sides & SIDE_RIGHT) {
    MoveTo(hdc, x1, y0);
    LineTo(hdc, x1, y1);
  }
  if (sides & SIDE_BOTTOM) {
    MoveTo(hdc, x1, y1);
    LineTo(hdc, x0, y1);
  }
  if (sides & SIDE_LEFT) {
    MoveTo(hdc, x0, y1);
    LineTo(hdc, x0, y0);
  }
}

}  // namespace
}  // namespace frame

using namespace frame;

VXAPI void PAINTBORDER(HCTL hctl, HDC hdc, const RECT* rect, int16_t kind) {
  if (!rect || !data(hctl)) return;
  COLORREF border = GETCONTROLCOLOR(hctl, FP_BORDERCOLOR);
  COLORREF shadow = GETCONTROLCOLOR(hctl, FP_SHADOWCOLOR);
  COLORREF back = GETCONTROLCOLOR(hctl, FP_BACKCOLOR);
  const FrameData* f = data(hctl);
  if (!f) return;

  // The sums are taken in full width: a large width or gap never wraps round
  // to a ring inside the frame.
  uint16_t style;
  int n, d;
  if (kind) {
    style = f->outerBorder;
    n = f->outerWidth;
    d = 0;
  } else {
    style = f->innerBorder;
    n = f->innerWidth;
    d = f->distanceApart + f->outerWidth;
    if (f->outerBorder == FS_INSET) d += f->outerWidth;
  }
  unsigned shown = (f->showTop ? SIDE_TOP : 0u) | (f->showRight ? SIDE_RIGHT : 0u) |
                   (f->showBottom ? SIDE_BOTTOM : 0u) | (f->showLeft ? SIDE_LEFT : 0u);
  if (style == FS_NONE || style > FS_INSET) return;

  const int L = rect->left, T = rect->top, R = rect->right, B = rect->bottom;
  // From the offset `reach` on, every side of a ring (of any style) lies
  // outside the clip box: a huge width costs no more than the visible rings.
  RECT clip{};
  if (GetClipBox(hdc, &clip) == 0) clip = *rect;
  const int reach = std::max({clip.bottom - T, B - clip.top, clip.right - L, R - clip.left, 0});
  const int last = std::min(d + n - 1, reach);

  if (style == FS_DROPSHADOW) {
    fill(hdc, L + d + n, T + d + n, R - d, B - d, shadow);
    fill(hdc, L + d, T + d, R - d - n, B - d - n, back);
  }

  const vx::ScopedPen pen(hdc, PS_SOLID, 0, border);
  const HGDIOBJ white = GetStockObject(WHITE_PEN);
  const HGDIOBJ dark = pen.ok() ? pen.get() : white;
  const vx::Selected start(hdc, dark);
  auto use = [&](HGDIOBJ p) { SelectObject(hdc, p); };

  switch (style) {
    case FS_REGULAR:
      for (int o = d; o <= last; ++o) ring(hdc, L + o, T + o, R - o - 1, B - o - 1, shown);
      break;
    case FS_RAISED:
    case FS_LOWERED: {
      HGDIOBJ first = style == FS_RAISED ? white : dark;
      HGDIOBJ second = style == FS_RAISED ? dark : white;
      for (int o = d; o <= last; ++o) {
        use(first);
        ring(hdc, L + o, T + o, R - o - 1, B - o - 1, shown & SIDE_LEFT);
        ring(hdc, L + o, T + o, R - o - 1, B - o - 1, shown & SIDE_TOP);
        use(second);
        ring(hdc, L + o, T + o, R - o - 1, B - o - 1, shown & (SIDE_RIGHT | SIDE_BOTTOM));
      }
      break;
    }
    case FS_DROPSHADOW:
      if (d <= last) ring(hdc, L + d, T + d, R - d - n - 1, B - d - n - 1, shown);
      break;
    case FS_INSET:
      for (int o = d; o <= last; ++o) ring(hdc, L + o, T + o, R - n - o - 1, B - n - o - 1, shown);
      use(white);
      for (int o = d; o <= last; ++o) ring(hdc, L + n + o, T + n + o, R - o - 1, B - o - 1, shown);
      break;
    default:
      break;
  }
}

VXAPI void PAINTFRAME(HDC hdc, HCTL hctl, HWND hwnd) {
  RECT rc{};
  GetClientRect(hwnd, &rc);
  vx::fill(hdc, rc, GETCONTROLCOLOR(hctl, FP_BACKCOLOR));
  PAINTBORDER(hctl, hdc, &rc, 1);
  PAINTBORDER(hctl, hdc, &rc, 0);
}
