// Mouse, keys, focus and the vertical scroll bar; the multiple selection.
#include "tree.h"

namespace tree {

namespace {

// Navigation through a short lock of the node block.
int prev_of(TreeData* d, int i) {
  // A failed lock answers i itself, which callers read as "no further node", so their loops end.
  const NodeLock n(d);
  return n ? previous_node(d, n.get(), i) : i;
}

int next_of(TreeData* d, int i) {
  const NodeLock n(d);
  return n ? next_node(d, n.get(), i) : i;
}

bool shown(TreeData* d, int i) {
  const NodeLock n(d);
  return n && display_node(d, n.get(), i);
}

// The temporary lock is released at once. This only probes whether the nodes can be read now.
bool lockable(TreeData* d) { return static_cast<bool>(NodeLock(d)); }

// The node on the last filled row, -1 when no row is filled.
int last_filled(const TreeData* d) {
  // Rows are filled from the top without gaps, so the first -1 ends the search.
  int last = -1;
  for (int r = 0; r < TREE_ROWS && d->rows[r] != -1; ++r) last = d->rows[r];
  return last;
}

// The last step of a key move, called after selected has been set. The marks are brought into line
// before the event, so the handler finds them matching the new selection.
void finish(HCTL hctl) {
  TreeData* d = data(hctl);
  if (d->multiSelect) remove_selects(hctl);
  d = data(hctl);
  fire_change(hctl, d->selected);
}

}  // namespace

void relayout(HWND hwnd, HCTL hctl) {
  // The bar comes second, because whether it is shown depends on the displayed count and the top
  // node.
  size_list(hwnd, hctl);
  vert_set_position(hwnd, hctl);
}

int press_line(const TreeData* d, int y) {
  // Guards the division below.
  if (d->rowHeight <= 0) return -1;
  // With a top border of 1 and rows of 13, y = 14 gives row 0 and y = 15 gives row 1. Division
  // rounds toward zero, so y from -10 to 1 also gives row 0, and -11 is the first to give -1.
  int q = (y - d->borderTop - 1) / d->rowHeight;
  return q < 0 || q > d->lastRow ? -1 : q;
}

bool is_vscroll(const RECT& client, const TreeData* d) {
  const long rows = static_cast<long>(d->displayed) * d->rowHeight;  // wide: thousands of rows overflow 16 bits
  // Ten rows of 13 make 130, more than the 118 left by a client height of 120 and two borders of
  // 1, so a bar is needed; nine rows make 117 and fit. A list scrolled away from its start keeps
  // the bar, or there would be no way back.
  return rows > client.bottom - d->borderTop - d->borderBottom || d->topNode != 0;
}

bool is_vscroll(HWND hwnd, const TreeData* d) {
  RECT rc;
  GetClientRect(hwnd, &rc);
  return is_vscroll(rc, d);
}

void invalidate_list(HWND hwnd, const TreeData* d) {
  RECT rc;
  GetClientRect(hwnd, &rc);
  // The strip under the scroll bar is left out, so the bar does not flicker with each change in
  // the list.
  if (is_vscroll(rc, d)) rc.right = static_cast<int16_t>(rc.right - (GetSystemMetrics(SM_CXVSCROLL) + d->borderRight - 1));
  InvalidateRect(hwnd, &rc, FALSE);
}

void vert_get_position(HWND hwnd, const TreeData* d, RECT* r) {
  RECT rc;
  GetClientRect(hwnd, &rc);
  // With borders of 1 the bar covers the full client height and touches the right edge, lying over
  // the border lines.
  r->right = static_cast<int16_t>(rc.right - d->borderRight - d->borderLeft + 2);
  r->left = static_cast<int16_t>(r->right - GetSystemMetrics(SM_CXVSCROLL));
  r->top = static_cast<int16_t>(d->borderTop - 1);
  r->bottom = static_cast<int16_t>(rc.bottom - d->borderTop - d->borderBottom + 2);
}

void vert_set_position(HWND hwnd, HCTL hctl) {
  TreeData* d = data(hctl);
  if (!d || !d->scrollBar) return;
  RECT r;
  vert_get_position(hwnd, d, &r);
  HWND sb = d->scrollBar;
  const bool need = is_vscroll(hwnd, d);
  // A hidden bar is moved too, so it is in the right place when it is next shown. It is moved
  // without a repaint, and UpdateWindow then paints whatever is pending.
  MoveWindow(sb, r.left, r.top, r.right - r.left, r.bottom - r.top, FALSE);
  ShowWindow(sb, need ? SW_SHOWNORMAL : SW_HIDE);
  UpdateWindow(sb);
}

void vert_set_range(TreeData* d, int maximum) {
  if (!d->scrollBar) return;
  d->scrollMax = static_cast<int16_t>(maximum);
  SetScrollRange(d->scrollBar, SB_CTL, 0, maximum, TRUE);
}

void set_scroll_pos(TreeData* d, int pos) {
  if (d->scrollBar) SetScrollPos(d->scrollBar, SB_CTL, pos < 0 ? 0 : pos, TRUE);
}

int scroll_pos(const TreeData* d) { return d->scrollBar ? GetScrollPos(d->scrollBar, SB_CTL) : 0; }

// ---------------------------------------------------------------------------
// Multiple selection

bool check_select(const TreeData* d, const TREENODE* n, int j) {
  // The selected node counts even if its own mark is not set, which also covers single selection.
  if (j == d->selected) return true;
  return d->multiSelect && j >= 0 && j < d->listCount && n[j].selected;
}

void set_selects(HCTL hctl, WORD keys) {
  TreeData* d = data(hctl);
  TREENODE* n = lock_nodes(d);
  if (!n) return;
  const int S = d->selected;
  // The range must take in the new node, because remove_selects clears marks only inside it; this
  // holds for Control as well.
  if (S > d->selLast) d->selLast = static_cast<int16_t>(S);
  if (S < d->selFirst) d->selFirst = static_cast<int16_t>(S);
  const int first = d->selFirst < 0 ? 0 : d->selFirst;
  // The limits are cut to the list: selFirst is -1 when nothing was selected, and selLast may lie
  // past the end after removals.
  const int last = d->selLast < d->listCount ? d->selLast : d->listCount - 1;
  if (keys & MK_SHIFT) {
    // Shift inside the range shortens it: with 2 to 8 marked and node 5 chosen, 2 to 5 stay
    // marked, 6 to 8 are cleared and selLast becomes 5. Choosing 10 instead has already stretched
    // the range, so 2 to 10 are all marked.
    if (d->selFirst < S && S < d->selLast) {
      for (int i = first; i <= last; ++i) n[i].selected = i <= S;
      d->selLast = static_cast<int16_t>(S);
    } else {
      for (int i = first; i <= last; ++i) n[i].selected = 1;
    }
    if (S >= 0 && S < d->listCount) n[S].selected = 1;
  } else if (keys & MK_CONTROL) {
    if (S >= 0 && S < d->listCount) n[S].selected = 1;
  }
  unlock_nodes(d);
}

void remove_selects(HCTL hctl) {
  TreeData* d = data(hctl);
  TREENODE* n = lock_nodes(d);
  if (!n) return;
  const int first = d->selFirst < 0 ? 0 : d->selFirst;
  const int last = d->selLast < d->listCount ? d->selLast : d->listCount - 1;
  for (int i = first; i <= last; ++i) n[i].selected = 0;
  // Done after the loop, which still needs the old range.
  d->selFirst = d->selLast = d->selected;
  if (d->selected >= 0 && d->selected < d->listCount) n[d->selected].selected = 1;
  unlock_nodes(d);
}

// ---------------------------------------------------------------------------
// Bringing the selected node into view

bool in_list(HWND hwnd, HCTL hctl, bool scroll) {
  TreeData* d = data(hctl);
  const int S = d->selected;
  // With nothing selected there is nothing to find or to bring into view.
  if (S < 0 || S >= d->listCount || !d->hNodes) return false;
  bool found = false;
  for (int r = 0; r < TREE_ROWS && d->rows[r] != -1; ++r)
    if (d->rows[r] == S) {
      found = true;
      break;
    }
  if (!scroll || found) return found;
  const int p = scroll_pos(d);
  if (S < d->topNode) {
    // A hidden selection is brought into view through the nearest displayed
    // node before it: the top node is always a displayed one.
    const int t = shown(d, S) ? S : prev_of(d, S);
    int e = 0;
    // Counts the displayed nodes between the new top and the old one, which is how far the bar
    // must go back: from position 10 with three such nodes, it goes to 7.
    for (int j = t; j < d->topNode; ++j)
      if (shown(d, j)) ++e;
    d->topNode = static_cast<uint16_t>(t);
    set_scroll_pos(d, t == 0 ? 0 : p - e);
  } else if (S > d->topNode) {
    int start = last_filled(d);
    if (start < 0) start = d->topNode;
    int i = 0;
    // Counts the displayed steps from the last visible row until S is reached or, if S is hidden,
    // passed. next_of answers its own argument at the end, which stops the loop.
    for (int j = start; j < S;) {
      int t = next_of(d, j);
      if (t == j) break;
      j = t;
      ++i;
    }
    set_scroll_pos(d, p + i > d->scrollMax ? d->scrollMax : p + i);
    // The top moves on by the same number of steps, which brings S to the last row. If the rows
    // show nodes 0 to 9 and S is 12, i is 3 and the top becomes node 3.
    for (int k = 0; k < i; ++k) {
      int t = next_of(d, d->topNode);
      if (t == d->topNode) break;
      d->topNode = static_cast<uint16_t>(t);
    }
  }
  relayout(hwnd, hctl);
  d = data(hctl);
  invalidate_list(hwnd, d);
  // Still false after scrolling. The arrow and page keys rely on it: with the selection out of
  // view, the first press only brings it back and the next one moves it.
  return false;
}

// ---------------------------------------------------------------------------
// Mouse and keys

void on_button_down(HCTL hctl, HWND hwnd, WPARAM keys, int y) {
  SetFocus(hwnd);
  SetCapture(hwnd);
  TreeData* d = data(hctl);
  if (d->scrollUsed && d->scrollBar) {
    d->scrollUsed = 0;
    InvalidateRect(d->scrollBar, nullptr, TRUE);
  }
  const int row = press_line(d, y);
  if (row >= 0 && row < TREE_ROWS) {
    const int j = d->rows[row];
    // A click on the node already selected changes neither selection nor marks.
    if (j >= 0 && j < d->listCount && j != d->selected) {
      // Set before the marks are updated, since both routines below work from the selected node.
      d->selected = d->current = static_cast<int16_t>(j);
      remove_drag(d);
      if (d->multiSelect) {
        if (keys & (MK_SHIFT | MK_CONTROL)) set_selects(hctl, keys);
        else remove_selects(hctl);
      }
      d = data(hctl);
      invalidate_list(hwnd, d);
      fire_change(hctl, j);
    }
  }
  // Fired for each press, even one that hit no row, and after any change event, so a Click handler
  // sees the new selection. It has no parameters.
  HOSTFIREEVENT(hctl, TE_CLICK, nullptr);
}

void on_key_down(HCTL hctl, HWND hwnd, WORD vk) {
  TreeData* d = data(hctl);
  if (!d->hNodes) return;
  if (vk == VK_SPACE || vk == VK_RETURN) {
    if (d->multiSelect) remove_selects(hctl);
    examine_node(hctl, hwnd);
    return;
  }
  // Without readable nodes the navigation helpers would answer "no move", and Home or End would
  // still change the selection.
  if (!lockable(d)) return;
  const int old = d->selected;
  switch (vk) {
    case VK_HOME:
      if (old == 0) return;
      d->topNode = 0;
      d->selected = d->current = 0;
      set_scroll_pos(d, 0);
      relayout(hwnd, hctl);
      fire_change(hctl, 0);
      d = data(hctl);
      if (d->multiSelect) remove_selects(hctl);
      invalidate_list(hwnd, data(hctl));
      return;
    case VK_END: {
      int s = d->listCount - 1;
      // The last node may lie in a collapsed branch; the nearest displayed one before it is taken
      // then.
      if (!shown(d, s)) s = prev_of(d, s);
      d->selected = d->current = static_cast<int16_t>(s);
      if (s == old) return;
      if (is_vscroll(hwnd, d)) {
        set_scroll_pos(d, d->scrollMax);
        int top = s;
        // Climbs one step less than lastRow, so a lastRow of 10 puts the top nine displayed nodes
        // above the last one.
        for (int k = 0; k < d->lastRow - 1 && top > 0; ++k) top = prev_of(d, top);
        d->topNode = static_cast<uint16_t>(top);
      } else {
        d->topNode = 0;
      }
      relayout(hwnd, hctl);
      fire_change(hctl, s);
      d = data(hctl);
      if (d->multiSelect) remove_selects(hctl);
      invalidate_list(hwnd, data(hctl));
      return;
    }
    case VK_UP: {
      if (!in_list(hwnd, hctl, true)) return;
      d = data(hctl);
      const int s = prev_of(d, old);
      d->selected = d->current = static_cast<int16_t>(s);
      if (s == old) return;
      // Scrolling is needed only when the new node lies above the first row; otherwise a repaint
      // will do.
      if (s < d->topNode) in_list(hwnd, hctl, true);
      else invalidate_list(hwnd, d);
      finish(hctl);
      return;
    }
    case VK_DOWN: {
      if (!in_list(hwnd, hctl, true)) return;
      d = data(hctl);
      const int s = next_of(d, old);
      d->selected = d->current = static_cast<int16_t>(s);
      if (s == old) return;
      if (last_filled(d) < s) in_list(hwnd, hctl, true);
      else invalidate_list(hwnd, d);
      finish(hctl);
      return;
    }
    case VK_PRIOR: {
      if (!in_list(hwnd, hctl, true)) return;
      d = data(hctl);
      // The first press goes to the top visible row, and only a press from there moves on by a
      // page.
      if (old > d->topNode) {
        d->selected = d->current = static_cast<int16_t>(d->topNode);
        invalidate_list(hwnd, d);
        finish(hctl);
        return;
      }
      int s = old;
      for (int k = 0; k < d->lastRow - 1 && s > 0; ++k) s = prev_of(d, s);
      if (s == old) return;
      d->selected = d->current = static_cast<int16_t>(s);
      // The first node is handled here so that the top and the bar are both set to exactly 0.
      if (s == 0) {
        d->topNode = 0;
        set_scroll_pos(d, 0);
        relayout(hwnd, hctl);
        fire_change(hctl, 0);
        d = data(hctl);
        if (d->multiSelect) remove_selects(hctl);
        invalidate_list(hwnd, data(hctl));
      } else {
        in_list(hwnd, hctl, true);
        finish(hctl);
      }
      return;
    }
    case VK_NEXT: {
      if (!in_list(hwnd, hctl, true)) return;
      d = data(hctl);
      const int lastNode = last_filled(d);
      // Mirrors page up: first to the last visible row, then a page further.
      if (old < lastNode) {
        d->selected = d->current = static_cast<int16_t>(lastNode);
        invalidate_list(hwnd, d);
        finish(hctl);
        return;
      }
      int s = old;
      for (int k = 0; k < d->lastRow - 1 && s < d->listCount; ++k) {
        int t = next_of(d, s);
        if (t == s) break;
        s = t;
      }
      if (s == old) return;
      d->selected = d->current = static_cast<int16_t>(s);
      in_list(hwnd, hctl, true);
      finish(hctl);
      return;
    }
    default:
      return;
  }
}

// The top node and the bar's position move in step, one displayed node for each unit. The
// selection is not touched, so it may scroll out of view.
void on_vscroll(HCTL hctl, HWND hwnd, WORD code, int16_t v) {
  TreeData* d = data(hctl);
  if (!d->hNodes || !lockable(d)) return;
  const int p = scroll_pos(d);
  const int m = d->scrollMax;
  const int last = d->lastRow;
  switch (code) {
    case SB_LINEUP: {
      if (p <= 0 && d->topNode == 0) return;
      const int t = prev_of(d, d->topNode);
      if (t >= d->topNode) return;
      d->topNode = static_cast<uint16_t>(t);
      set_scroll_pos(d, p < 2 ? 0 : p - 1);
      // At the top the bar may no longer be needed, as a top node other than 0 is one of the
      // reasons to show it.
      if (d->topNode == 0) relayout(hwnd, hctl);
      break;
    }
    case SB_LINEDOWN: {
      if (p >= m) return;
      const int t = next_of(d, d->topNode);
      if (t <= d->topNode) return;
      d->topNode = static_cast<uint16_t>(t);
      set_scroll_pos(d, p + 1);
      break;
    }
    case SB_PAGEUP: {
      if (p <= 0) return;
      // Less than a page is left above, so the list goes straight to its start.
      if (p < last) {
        d->topNode = 0;
        set_scroll_pos(d, 0);
        relayout(hwnd, hctl);
        break;
      }
      int steps = 0;
      for (int k = 0; k < last - 1 && d->topNode > 0; ++k) {
        d->topNode = static_cast<uint16_t>(prev_of(d, d->topNode));
        ++steps;
      }
      // Counts the steps really taken, which are fewer if the start was reached early.
      set_scroll_pos(d, p - steps);
      if (d->topNode == 0) relayout(hwnd, hctl);
      break;
    }
    case SB_PAGEDOWN: {
      if (p >= m) return;
      // Not past the end: with a maximum of 20, position 17 and lastRow 10, three steps are taken
      // instead of nine.
      int count = m - p < last - 1 ? m - p : last - 1;
      int pos = p;
      for (int k = 0; k < count && pos < m; ++k) {
        const int t = next_of(d, d->topNode);
        if (t <= d->topNode) break;
        d->topNode = static_cast<uint16_t>(t);
        ++pos;
      }
      set_scroll_pos(d, pos);
      break;
    }
    case SB_THUMBTRACK: {
      if (v == 0) {
        d->topNode = 0;
        d->scrollUsed = 1;
        set_scroll_pos(d, 0);
        relayout(hwnd, hctl);
      } else if (v > p) {
        int pos = p;
        // The thumb's distance is walked node by node, since hidden nodes make positions differ
        // from indices. From position 4 to 9 that is five steps, fewer if the list ends first.
        for (int k = 0; k < v - p && pos < m; ++k) {
          const int t = next_of(d, d->topNode);
          if (t <= d->topNode) break;
          d->topNode = static_cast<uint16_t>(t);
          ++pos;
        }
        set_scroll_pos(d, pos);
        invalidate_list(hwnd, data(hctl));
        data(hctl)->scrollUsed = 1;
        return;
      } else if (v > 0) {
        int steps = 0;
        // The same walk backwards; the bar is set from the steps made, not from v, so both stay in
        // step.
        for (int k = 0; k < p - v && d->topNode > 0; ++k) {
          d->topNode = static_cast<uint16_t>(prev_of(d, d->topNode));
          ++steps;
        }
        d->scrollUsed = 1;
        set_scroll_pos(d, p - steps);
      } else {
        return;
      }
      break;
    }
    default:
      return;  // SB_THUMBPOSITION and the rest change nothing
  }
  invalidate_list(hwnd, data(hctl));
}

}  // namespace tree
