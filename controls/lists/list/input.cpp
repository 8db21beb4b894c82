// Scroll bars, keys and the mouse: the top item, the selection and the
// horizontal offset.
#include <algorithm>

#include "list.h"

namespace list {
namespace {

// Lets the user move through the list: places the two child scroll bars, keeps their ranges in
// step with the list, and turns scroll codes, keys and mouse positions into a new top item,
// selection or horizontal offset. The top item and the selection live in the ListData record,
// while the horizontal offset exists only as the position of the horizontal bar, which painting
// reads back. Handlers change the record first, then invalidate, and fire events last, so a
// handler of the program sees the new selection. Pointers from data() are fetched again after
// calls that can run other code.
void invalidate(HWND hwnd) { InvalidateRect(hwnd, nullptr, FALSE); }

struct Box {
  int x, y, w, h;
};

void control_size(HCTL hctl, int* w, int* h) {
  RECT r{};
  HOSTCONTROLRECT(hctl, &r);
  *w = r.right - r.left;
  *h = r.bottom - r.top;
}

// The outer edge follows the inside of the border. With w = 200, side borders of 2 and a bar 17
// wide, right is 198 and left is 181.
Box vbar_box(HCTL hctl) {
  int w, h;
  control_size(hctl, &w, &h);
  ListData* d = data(hctl);
  int right = w - d->borderRight - d->borderLeft + 2;
  int left = right - GetSystemMetrics(SM_CXVSCROLL);
  int top = d->borderTop - 1;
  int bottom = h - d->borderTop - d->borderBottom + 2;
  return Box{left, top, right - left, bottom - top};
}

Box hbar_box(HCTL hctl) {
  int w, h;
  control_size(hctl, &w, &h);
  ListData* d = data(hctl);
  // Without a vertical bar the horizontal one takes over its space. With w = 200, borders of 2 and
  // both metrics 17, right is 182 beside a vertical bar, one pixel over its left edge at 181, and
  // 198 without one.
  int c = vbar_shown(d) ? 0 : GetSystemMetrics(SM_CXVSCROLL) - 1;
  int left = d->borderLeft - 1;
  int right = w - d->borderRight - d->borderLeft + 3 + c - GetSystemMetrics(SM_CXHSCROLL);
  int bottom = h - d->borderTop - d->borderBottom + 2;
  int top = bottom - GetSystemMetrics(SM_CYHSCROLL);
  return Box{left, top, right - left, bottom - top};
}

void fire(HCTL hctl, WORD event) { HOSTFIREEVENT(hctl, event, nullptr); }

}  // namespace

// The largest top item that still fills the window: 100 items in 12 rows give 88, and 5 items give
// 0 because a short list does not scroll.
int32_t max_top(const ListData* d) {
  int32_t m = static_cast<int16_t>(d->listCount) - d->visibleRows;
  return m > 0 ? m : 0;
}

bool vbar_shown(const ListData* d) { return d->vscroll || d->listCount > d->visibleRows; }

void create_scroll_bars(HCTL hctl, HWND hwnd) {
  // The focus is noted before the bars are created and given back at the end, so building them
  // leaves it where it was.
  HWND focus = GetFocus();
  HINSTANCE inst = vx::frame_state().instance;
  Box v = vbar_box(hctl);
  HWND vbar = CreateWindow("SCROLLBAR", "", WS_CHILD | SBS_VERT | SBS_RIGHTALIGN, v.x, v.y, v.w, v.h, hwnd, 0, inst,
                           nullptr);
  ListData* d = data(hctl);
  // The handle must be stored before the range is set, because LISTVSCROLLRANGE finds the bar
  // through the record and does nothing while it is 0.
  d->vbar = vbar;
  LISTVSCROLLRANGE(hctl);
  d = data(hctl);
  if (vbar && vbar_shown(d)) ShowWindow(vbar, SW_SHOWNORMAL);
  if (vbar) UpdateWindow(vbar);

  Box hb = hbar_box(hctl);
  HWND hbar = CreateWindow("SCROLLBAR", "", WS_CHILD | SBS_HORZ, hb.x, hb.y, hb.w, hb.h, hwnd, 0, inst, nullptr);
  d = data(hctl);
  d->hbar = hbar;
  LISTHSCROLLRANGE(hctl);
  d = data(hctl);
  if (hbar) {
    ShowWindow(hbar, d->hscroll ? SW_SHOWNORMAL : SW_HIDE);
    UpdateWindow(hbar);
  }
  SetFocus(focus);
}

void LISTPLACEVSCROLL(HCTL hctl) {
  ListData* d = data(hctl);
  if (!d->vbar) return;
  Box b = vbar_box(hctl);
  d = data(hctl);
  HWND bar = d->vbar;
  bool shown = vbar_shown(d);
  // Moved without a repaint of its own. LISTPAINT calls this after the rows are drawn, so the bar
  // ends up on top of the fresh face.
  MoveWindow(bar, b.x, b.y, b.w, b.h, FALSE);
  ShowWindow(bar, shown ? SW_SHOWNORMAL : SW_HIDE);
  UpdateWindow(bar);
}

void LISTPLACEHSCROLL(HCTL hctl) {
  ListData* d = data(hctl);
  if (!d->hbar) return;
  Box b = hbar_box(hctl);
  d = data(hctl);
  HWND bar = d->hbar;
  bool shown = d->hscroll != 0;
  MoveWindow(bar, b.x, b.y, b.w, b.h, TRUE);
  ShowWindow(bar, shown ? SW_SHOWNORMAL : SW_HIDE);
  UpdateWindow(bar);
}

void LISTVSCROLLRANGE(HCTL hctl) {
  ListData* d = data(hctl);
  // The range ends at max_top, so a thumb position is a top item number and LISTVSCROLL can use it
  // directly.
  if (d->vbar) SetScrollRange(d->vbar, SB_CTL, 0, static_cast<int>(max_top(d)), TRUE);
}

void LISTHSCROLLRANGE(HCTL hctl) {
  ListData* d = data(hctl);
  if (!d->hbar) return;
  // The sum is formed in 32 bits and the range cut to the largest position.
  int32_t end = d->widths[0];
  if (d->columns > 1) {
    int n = std::min<int>(d->columns, LIST_COLUMNS);
    end = 0;
    for (int k = 0; k < n; ++k) end += d->widths[k];
  }
  // Widths of 50, 60 and 40 give an end of 165. A new range also sends the position back to 0, so
  // the list returns to its left edge.
  end = std::clamp<int32_t>(end + 15, 0, 32767);
  HWND bar = d->hbar;
  SetScrollRange(bar, SB_CTL, 0, static_cast<int>(end), TRUE);
  SetScrollPos(bar, SB_CTL, 0, TRUE);
}

void LISTVSCROLL(HWND hwnd, HCTL hctl, WORD code, int16_t pos) {
  ListData* d = data(hctl);
  int32_t top = d->topItem, maxTop = max_top(d), dlt;
  switch (code) {
    case SB_LINEUP: dlt = -1; break;
    case SB_LINEDOWN: dlt = maxTop > top ? 1 : 0; break;
    case SB_PAGEUP: dlt = -d->visibleRows; break;
    case SB_PAGEDOWN: dlt = d->visibleRows; break;
    case SB_THUMBTRACK: dlt = pos - top; break;
    case SB_TOP: dlt = -top; break;
    // Overshoots on purpose; the cut to maxTop below turns it into the exact distance to the end.
    case SB_BOTTOM: dlt = d->listCount; break;
    default: dlt = 0; break;
  }
  // Both ends are cut here. With maxTop 88, a page of 12 down from 80 becomes a step of 8, and a
  // page up from 5 becomes -5.
  if (top + dlt < 0) dlt = -top;
  if (top + dlt > maxTop) dlt = std::max<int32_t>(maxTop - top, 0);
  if (dlt == 0) return;
  d->topItem = top + dlt;
  if (d->vbar) SetScrollPos(d->vbar, SB_CTL, static_cast<int16_t>(d->topItem), TRUE);
  invalidate(hwnd);
}

void LISTHSCROLL(HWND hwnd, HCTL hctl, WORD code, int16_t pos) {
  ListData* d = data(hctl);
  HWND bar = d->hbar;
  if (!bar) return;
  int p = GetScrollPos(bar, SB_CTL);
  int lo = 0, hi = 0;
  GetScrollRange(bar, SB_CTL, &lo, &hi);
  // A page is a fifth of the range but at least 1, so a narrow range still moves: 0 to 165 pages
  // by 33.
  int page = (hi - lo) / 5 > 1 ? (hi - lo) / 5 : 1;
  int np;
  switch (code) {
    case SB_LINEUP: np = std::max(p - 1, lo); break;
    case SB_LINEDOWN: np = std::min(p + 1, hi); break;
    case SB_PAGEUP: np = std::max(p - page, lo); break;
    case SB_PAGEDOWN: np = std::min(p + page, hi); break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: np = pos; break;
    case SB_TOP: np = 0; break;
    case SB_BOTTOM: np = hi; break;
    default: np = p; break;
  }
  if (np == p) return;
  SetScrollPos(bar, SB_CTL, np, TRUE);
  invalidate(hwnd);
}

void LISTKEYDOWN(HWND hwnd, HCTL hctl, WORD vk) {
  ListData* d = data(hctl);
  // 64-bit steps: a program may have set Selected to any 32-bit value.
  int64_t old = d->selected, sel = d->selected, top = d->topItem;
  int64_t rows = d->visibleRows, maxTop = max_top(d);
  switch (vk) {
    case VK_PRIOR: sel -= rows; break;
    case VK_NEXT: sel += rows; break;
    case VK_END: top = maxTop, sel = d->listCount - 1; break;
    case VK_HOME: top = 0, sel = 0; break;
    case VK_UP: sel -= 1; break;
    case VK_DOWN: sel += 1; break;
    default: break;
  }
  // A negative ListCount counts as an empty list: nothing can be selected.
  int64_t count = std::max<int64_t>(d->listCount, 0);
  // The order matters for an empty list: sel is raised to 0 first and then lowered to count - 1,
  // which is -1, no selection.
  if (sel < 0) sel = 0;
  if (sel >= count) sel = count - 1;
  // The top moves just far enough to show the selection. With 12 rows, top 0 and item 5 selected,
  // Page Down selects 17 and sets top to 6, so 17 is in the last row.
  if (sel < top) top = std::max<int64_t>(sel, 0);
  else if (sel >= top + rows) top = std::min(sel - rows + 1, maxTop);
  d->selected = static_cast<int32_t>(sel);
  d->topItem = static_cast<int32_t>(top);
  if (d->vbar) SetScrollPos(d->vbar, SB_CTL, static_cast<int16_t>(top), TRUE);
  invalidate(hwnd);
  if (sel != old) {
    fire(hctl, LE_CHANGE);
    fire(hctl, LE_CLICK);
  }
}

int LISTHITTEST(const ListData* d, int y) {
  if (d->rowHeight <= 0) return -1;
  // The row is counted from the top of the window, and callers add topItem. With a row height of
  // 16, y = 16 is still row 0 and y = 17 is row 1.
  int row = (y - 1) / d->rowHeight;
  if (row < 0 || row >= d->visibleRows || d->topItem + row >= d->listCount) return -1;
  return row;
}

void on_click(HWND hwnd, HCTL hctl, int y) {
  SetFocus(hwnd);
  // With the capture, mouse moves keep arriving for on_drag after the pointer leaves the window.
  SetCapture(hwnd);
  ListData* d = data(hctl);
  int row = LISTHITTEST(d, y);
  if (row < 0) return;
  int32_t old = d->selected;
  d->selected = d->topItem + row;
  int32_t sel = d->selected;
  invalidate(hwnd);
  // The new selection is painted at once, before a handler that may take long. sel is a local copy
  // because painting runs program code.
  UpdateWindow(hwnd);
  if (sel != old) {
    fire(hctl, LE_CHANGE);
    fire(hctl, LE_CLICK);
  }
}

void on_drag(HWND hwnd, HCTL hctl, int y) {
  ListData* d = data(hctl);
  int row = LISTHITTEST(d, y);
  if (row < 0 || d->topItem + row == d->selected) return;
  int32_t old = static_cast<int16_t>(d->selected);
  int32_t sel = d->topItem + row;
  d->selected = sel;
  RECT client{};
  GetClientRect(hwnd, &client);
  int16_t rh = d->rowHeight;
  RECT band{};
  // Only the rows from the old to the new selection are repainted. With topItem 10, a move from 12
  // to 14, rows of 16 and a top border of 2, the band runs from 34 to 82.
  band.top = static_cast<int16_t>(static_cast<int16_t>((std::min(old, sel) - d->topItem) * rh) + d->borderTop);
  band.bottom = static_cast<int16_t>(static_cast<int16_t>((std::max(old, sel) - d->topItem + 1) * rh) + d->borderTop);
  band.left = static_cast<int16_t>(client.left + d->borderLeft);
  band.right = static_cast<int16_t>(client.right - d->borderRight);
  // Painting this small band skips the offscreen bitmap; LISTPAINT clears the flag again.
  d->paintDirect = 1;
  InvalidateRect(hwnd, &band, FALSE);
  UpdateWindow(hwnd);
  fire(hctl, LE_CHANGE);
}

}  // namespace list
