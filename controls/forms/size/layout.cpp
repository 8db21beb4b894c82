// The sizing control's geometry: its place in the parent, the layouts of
// its children, the sort by screen position, and its painting.
#include <vxdraw.h>
#include <vxmodel.h>

#include <utility>

#include "size.h"

namespace sizing {
namespace {

// Computes where the control and its children go, and paints the control. align_control places the
// window in its parent from the stored size, and size_controls picks the layout for the children.
// The proportional layouts scale from the client size in last, which paint_ctrl updates, so the
// layout has to run before the painting. The side-by-side layouts follow the list order, which
// sort_children takes from the children's screen positions. Moves and sent messages run other
// code, so proportional fetches the record again after them.
const vx::BorderBinding kBorder = {offsetof(SizeData, borderType), ZP_BORDERCOLOR, ZP_BORDERCOLOR,
                                   {offsetof(SizeData, borderTop), offsetof(SizeData, borderBottom),
                                    offsetof(SizeData, borderLeft), offsetof(SizeData, borderRight)}};

void move(HWND w, int x, int y, int cx, int cy) { MoveWindow(w, x, y, cx, cy, TRUE); }

// The side-by-side layouts: Horizontal along x, Vertical along y.
void side_by_side(HWND hwnd, HCTL hctl, bool horizontal) {
  // Design mode sorts every time, so the order follows children as they are dragged; run mode
  // sorts when the flag asks for it.
  if (HOSTMODE() == HOSTMODE_DESIGN || data(hctl)->needsSort) sort_children(hctl);
  const SizeData* d = data(hctl);
  RECT rc;
  GetClientRect(hwnd, &rc);
  const int16_t n = d->childCount;
  const int16_t across = static_cast<int16_t>((rc.bottom - rc.top) - d->spaceBottom - d->spaceTop - d->borderBottom -
                                              d->borderTop);
  const int16_t wide = static_cast<int16_t>((rc.right - rc.left) - d->spaceRight - d->spaceLeft - d->borderRight -
                                            d->borderLeft);
  int16_t w, h;
  if (horizontal) {
    h = across;
    // n is above zero here, as size_controls returns on an empty list. With 300 wide, spacing 8
    // and 3 children this is 284 / 3 = 94, the step is 102, and the 2 pixels left over stay at the
    // end.
    w = static_cast<int16_t>((wide - d->childSpacing * (n - 1)) / n);
    if (w < 0) w = 0;
  } else {
    w = wide;
    h = static_cast<int16_t>((across - d->childSpacing * (n - 1)) / n);
    if (h < 0) h = 0;
  }
  const int16_t x0 = static_cast<int16_t>(rc.left + d->borderLeft + d->spaceLeft);
  const int16_t y0 = static_cast<int16_t>(rc.top + d->borderTop + d->spaceTop);
  const int16_t step = static_cast<int16_t>((horizontal ? w : h) + d->childSpacing);
  HWND kids[VX_SIZE_CHILDREN];
  // Copied first, since each move sends messages that can change the list or the record.
  for (int i = 0; i < n && i < VX_SIZE_CHILDREN; ++i) kids[i] = d->children[i];
  for (int i = 0; i < n && i < VX_SIZE_CHILDREN; ++i) {
    if (!kids[i]) continue;
    const int16_t off = static_cast<int16_t>(i * step);
    move(kids[i], horizontal ? x0 + off : x0, horizontal ? y0 : y0 + off, w, h);
  }
  if (HOSTMODE() == HOSTMODE_DESIGN) {
    const HDC dc = GetDC(hwnd);
    paint_ctrl(hwnd, hctl, dc);
    ReleaseDC(hwnd, dc);
  }
}

// The proportional layouts: position (and with #1 size and font) scaled
// from the last client size to the present one. Children keep their
// window size (borders included) as the measure.
void proportional(HWND hwnd, HCTL hctl, bool scaleSize) {
  SizeData* d = data(hctl);
  RECT rc;
  GetClientRect(hwnd, &rc);
  const RECT last = d->last;
  // Stops repeated paints at one size from scaling the children again.
  if (last.bottom == rc.bottom && last.right == rc.right) return;
  RECT wr;
  GetWindowRect(hwnd, &wr);
  const int16_t n = d->childCount;
  for (int i = 0; i < n && i < VX_SIZE_CHILDREN; ++i) {
    d = data(hctl);
    const HWND child = d->children[i];
    if (!child || last.bottom <= 0 || last.right <= 0) continue;
    RECT cw;
    GetWindowRect(child, &cw);
    const int32_t cwidth = cw.right - cw.left, cheight = cw.bottom - cw.top;
    // The first height seen is kept as the base for the font, so later font heights are not worked
    // out from rounded ones.
    if (d->baseHeights[i] == 0) d->baseHeights[i] = static_cast<int16_t>(cheight);
    const int32_t dx = cw.left - wr.left, dy = cw.top - wr.top;
    // Offset 50 goes to 75 when the width grows from 200 to 300. The 32-bit product leaves room
    // before the division.
    const int16_t x = static_cast<int16_t>(dx * rc.right / last.right);
    const int16_t y = static_cast<int16_t>(dy * rc.bottom / last.bottom);
    const int16_t w = scaleSize ? static_cast<int16_t>(cwidth * rc.right / last.right) : static_cast<int16_t>(cwidth);
    const int16_t h =
        scaleSize ? static_cast<int16_t>(cheight * rc.bottom / last.bottom) : static_cast<int16_t>(cheight);
    move(child, rc.left + x, rc.top + y, w, h);
    d = data(hctl);
    if (!scaleSize || !d->adjustFont || last.bottom == rc.bottom) continue;
    const HFONT f = static_cast<HFONT>(SendMessage(child, WM_GETFONT, 0, 0));
    LOGFONT lf{};
    if (!f || !GetObject(f, 50, &lf)) continue;
    d = data(hctl);
    if (d->baseFontHeights[i] == 0) d->baseFontHeights[i] = lf.lfHeight;
    if (d->baseHeights[i] == 0) continue;
    // Taken from the base pair, so rounding does not add up: base height 40, font -12 and new
    // height 60 give -18.
    const int16_t nh = static_cast<int16_t>(static_cast<int32_t>(h) * d->baseFontHeights[i] / d->baseHeights[i]);
    if (nh == lf.lfHeight) continue;
    lf.lfHeight = nh;
    const HFONT nf = CreateFontIndirect(&lf);
    if (!nf) continue;
    // The child gets the new font before the old one is deleted, so it is not left with a dead
    // handle. The child's original font is not in the list and is not deleted.
    SendMessage(child, WM_SETFONT, nf, 0);
    d = data(hctl);
    if (d->fonts[i]) DeleteObject(d->fonts[i]);
    d->fonts[i] = nf;
  }
}

}  // namespace

// Docked sides take the parent's client size and the free dimension keeps the stored size;
// ALIGN_NONE has no case, so the window stays put.
void align_control(HWND hwnd, HCTL hctl) {
  const SizeData* d = data(hctl);
  const HWND p = GetParent(hwnd);
  RECT pr{};
  GetClientRect(p, &pr);
  const int16_t W = pr.right, H = pr.bottom, sw = d->sizeWidth, sh = d->sizeHeight;
  switch (d->align) {
    case ALIGN_TOP: move(hwnd, 0, 0, W, sh); break;
    case ALIGN_BOTTOM: move(hwnd, 0, H - sh, W, sh); break;
    case ALIGN_RIGHT: move(hwnd, W - sw, 0, sw, H); break;
    case ALIGN_LEFT: move(hwnd, 0, 0, sw, H); break;
    case ALIGN_FILL: move(hwnd, 0, 0, W, H); break;
    case ALIGN_SPLIT1:
      if (!vx::class_contains(p, "VXSPLIT")) break;
      {
        const LRESULT s = SendMessage(p, SPLIT_GETPANE, 6, 1);
        move(hwnd, 0, 0, static_cast<int16_t>(LOWORD(s)), static_cast<int16_t>(HIWORD(s)));
        InvalidateRect(p, nullptr, FALSE);
      }
      break;
    case ALIGN_SPLIT2:
      if (!vx::class_contains(p, "VXSPLIT")) break;
      {
        // Two requests: the first brings the pane's origin, the second its size.
        const LRESULT o = SendMessage(p, SPLIT_GETPANE, 7, 0);
        const LRESULT s = SendMessage(p, SPLIT_GETPANE, 7, 1);
        move(hwnd, static_cast<int16_t>(LOWORD(o)), static_cast<int16_t>(HIWORD(o)), static_cast<int16_t>(LOWORD(s)),
             static_cast<int16_t>(HIWORD(s)));
        InvalidateRect(p, nullptr, FALSE);
        UpdateWindow(p);
      }
      break;
  }
}

void size_controls(HWND hwnd, HCTL hctl) {
  const SizeData* d = data(hctl);
  // Also keeps side_by_side from dividing by zero.
  if (d->childCount <= 0) return;
  switch (d->childAlign) {
    case CHILD_HORIZONTAL: side_by_side(hwnd, hctl, true); break;
    case CHILD_VERTICAL: side_by_side(hwnd, hctl, false); break;
    case CHILD_PROPORTIONAL1: proportional(hwnd, hctl, true); break;
    case CHILD_PROPORTIONAL2: proportional(hwnd, hctl, false); break;
  }
}

void sort_children(HCTL hctl) {
  SizeData* d = data(hctl);
  const int16_t n = d->childCount;
  if (n <= 0) return;
  for (int i = 0; i < n && i < VX_SIZE_CHILDREN; ++i) {
    d->keys[i] = 0;
    if (!d->children[i]) continue;
    RECT r;
    GetWindowRect(d->children[i], &r);
    d->keys[i] = d->childAlign == CHILD_HORIZONTAL ? r.left : r.top;
  }
  // With one child, or a first or second key that is not positive, nothing is sorted and needsSort
  // stays set, so the next layout tries again.
  if (n > 1 && d->keys[0] > 0 && d->keys[1] > 0) {
    quick_sort(d, 0, static_cast<int16_t>(n - 1));
    d->needsSort = 0;
  }
}

void quick_sort(SizeData* d, int16_t lo, int16_t hi) {
  // Indexes are held inside the arrays, whatever range the caller gives.
  auto at = [](int i) { return i < 0 ? 0 : i > VX_SIZE_CHILDREN - 1 ? VX_SIZE_CHILDREN - 1 : i; };
  // Keys 300, 100, 200 take 100 as pivot: 300 and 100 swap, i and j cross, and the second call
  // then orders 300 and 200.
  const int16_t pivot = d->keys[at((lo + hi) / 2)];
  int16_t i = lo, j = hi;
  do {
    while (d->keys[at(i)] < pivot && i < hi) ++i;
    while (d->keys[at(j)] > pivot && j > lo) --j;
    if (i <= j) {
      const int a = at(i), b = at(j);
      // The five arrays describe one child each: they move together.
      std::swap(d->keys[a], d->keys[b]);
      std::swap(d->children[a], d->children[b]);
      std::swap(d->fonts[a], d->fonts[b]);
      std::swap(d->baseHeights[a], d->baseHeights[b]);
      std::swap(d->baseFontHeights[a], d->baseFontHeights[b]);
      ++i;
      --j;
    }
  } while (i <= j);
  if (lo < j) quick_sort(d, lo, j);
  if (i < hi) quick_sort(d, i, hi);
}

void paint_ctrl(HWND hwnd, HCTL hctl, HDC dc) {
  RECT rc;
  GetClientRect(hwnd, &rc);
  {
    vx::OffscreenBuffer buffer(dc, rc.right, rc.bottom);
    vx::fill(buffer.dc(), rc, GETCONTROLCOLOR(hctl, ZP_BACKCOLOR));
    paint_border(hwnd, hctl, buffer.dc());
  }
  // Stored after the layout has used the old value; the next proportional pass scales from here.
  if (SizeData* d = data(hctl)) d->last = rc;
}

void paint_border(HWND hwnd, HCTL hctl, HDC dc) {
  const WORD style = static_cast<WORD>(data(hctl)->borderType);
  // Styles 0 to 3 as the shared painter draws them; 4 is its Inset in BorderColor.
  if (style <= 3) vx::paint_border_style(kBorder, style, hwnd, hctl, dc);
  else if (style == 4) vx::paint_border_style(kBorder, 5, hwnd, hctl, dc);
}

void calc_border_width(HCTL hctl) {
  // The style mapping has to match paint_border, or the children would be placed for a border of
  // another width.
  const WORD style = static_cast<WORD>(data(hctl)->borderType);
  if (style <= 3) vx::set_border_widths(kBorder, style, hctl);
  else if (style == 4) vx::set_border_widths(kBorder, 5, hctl);
}

}  // namespace sizing
