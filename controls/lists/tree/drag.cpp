// Drop-target feedback, DropNode, and node information (GetInfo, full paths).
#include <vector>

#include "tree.h"

namespace tree {

namespace {

// The node on the row under y, -1 when the row holds none.
int node_under(const TreeData* d, int y) {
  const int row = press_line(d, y);
  // press_line checks against lastRow; this second test keeps the index inside the rows table.
  if (row < 0 || row >= TREE_ROWS) return -1;
  const int j = d->rows[row];
  // A slot can be empty, or hold an index past the end of a list that has since become shorter.
  return j >= 0 && j < d->listCount ? j : -1;
}

// Gives the row instead of the node, because the frame is placed by row; an empty row still
// answers -1.
int row_under(const TreeData* d, int y) { return node_under(d, y) >= 0 ? press_line(d, y) : -1; }

void set_target(HCTL hctl, HWND hwnd, int target) {
  TreeData* d = data(hctl);
  // Drag messages repeat while the mouse rests on one row, and redrawing for each would make the
  // frame flicker.
  if (target == d->dropRow) return;
  d->dropRow = static_cast<int16_t>(target);
  draw_drag_border(hwnd, hctl);
}

// The node is found and reported before the frame is taken away. The block is then looked up again
// and tested, since the handler may have destroyed the control. A drop below the last node fires
// nothing but still removes the frame.
void drop_at(HCTL hctl, HWND hwnd, int y) {
  const int j = node_under(data(hctl), y);
  if (j >= 0) fire_drop_node(hctl, j);
  TreeData* d = data(hctl);
  if (d && d->dropRow != -1) {
    d->dropRow = -1;
    draw_drag_border(hwnd, hctl);
  }
}

POINT client_point(HWND hwnd, const DRAGINFO* info) {
  POINT pt = info->pt;  // a converted copy: the host's record stays as it is
  ScreenToClient(hwnd, &pt);
  return pt;
}

}  // namespace

// Only the record is reset; no frame is erased on the screen. Callers therefore need a repaint to
// follow, and the next draw_drag_border finds no old frame to remove.
void remove_drag(TreeData* d) {
  if (!d) return;
  d->dropRow = -1;
  for (int16_t& v : d->dropRect) v = 0;
}

// DrawFocusRect inverts pixels, so drawing the same rectangle twice restores what was there. The
// old frame is removed that way from its stored rectangle, then a new one is drawn if a target row
// is set.
void draw_drag_border(HWND hwnd, HCTL hctl) {
  TreeData* d = data(hctl);
  RECT rc;
  GetClientRect(hwnd, &rc);
  RECT r = rc;
  r.left = static_cast<int16_t>(r.left + d->borderLeft);
  r.top = static_cast<int16_t>(r.top + d->borderTop);
  HDC dc = GetDC(hwnd);
  if (!dc) return;
  // A right or bottom edge other than 0 means that a frame is on the screen.
  if (d->dropRect[2] || d->dropRect[3]) {
    RECT old = {d->dropRect[0], d->dropRect[1], d->dropRect[2], d->dropRect[3]};
    DrawFocusRect(dc, &old);
    for (int16_t& v : d->dropRect) v = 0;
  }
  if (d->dropRow != -1) {
    RECT f;
    f.left = r.left;
    // With a top border of 1 and rows of 13, row 2 gets a frame from 27 to 40.
    f.top = static_cast<int16_t>(r.top + d->dropRow * d->rowHeight);
    f.bottom = static_cast<int16_t>(r.top + (d->dropRow + 1) * d->rowHeight);
    f.right = rows_right(hwnd, d, r.right);
    DrawFocusRect(dc, &f);
    // The exact rectangle is kept, because layout or row height may change before the frame has to
    // be inverted again.
    d->dropRect[0] = f.left;
    d->dropRect[1] = f.top;
    d->dropRect[2] = f.right;
    d->dropRect[3] = f.bottom;
  }
  ReleaseDC(hwnd, dc);
}

void drag_over(HCTL hctl, HWND hwnd, LPARAM lp) {
  const auto* info = reinterpret_cast<const DRAGINFO*>(lp);
  if (!info) return;
  if (info->state == DRAGSTATE_OVER) {
    POINT pt = client_point(hwnd, info);
    set_target(hctl, hwnd, row_under(data(hctl), pt.y));
  } else {
    // Every state other than "over" clears the target, so leaving the control removes the frame.
    set_target(hctl, hwnd, -1);
  }
}

void drag_drop(HCTL hctl, HWND hwnd, LPARAM lp) {
  const auto* info = reinterpret_cast<const DRAGINFO*>(lp);
  if (!info) return;
  drop_at(hctl, hwnd, client_point(hwnd, info).y);
}

// y is already a client coordinate, so no conversion takes place, unlike in drag_over. A negative
// y clears the target.
void node_drag_over(HCTL hctl, HWND hwnd, int y) {
  set_target(hctl, hwnd, y < 0 ? -1 : row_under(data(hctl), y));
}

void node_drag_drop(HCTL hctl, HWND hwnd, int y) { drop_at(hctl, hwnd, y); }

// ---------------------------------------------------------------------------
// Node information

void full_path_info(HCTL hctl, int j) {
  // These defaults are what the event carries for a bad index or a failed lock: it fires in any
  // case. In virtual mode level and parent are filled in, but the path stays empty.
  char path[TREE_PATH_MAX] = "";
  int level = 0, parent = 0;
  TreeData* d = data(hctl);
  TREENODE* n = lock_nodes(d);
  if (n && j >= 0 && j < d->listCount) {
    level = n[j].level;
    parent = n[j].parent;
    if (!virtual_mode(d)) {
      // The chain from the node up to its top-level ancestor, then the pieces
      // from the top down; the path is cut at the buffer, so a deep one loses its end.
      std::vector<int> chain;
      // A parent is followed only if its index is lower than the child's, so the walk must end
      // even on damaged links. From node 7 with parent 4, whose parent is 0, the chain is 7, 4, 0.
      for (int i = j; i >= 0; i = n[i].parent >= 0 && n[i].parent < i ? n[i].parent : -1) chain.push_back(i);
      int len = 0;
      for (auto it = chain.rbegin(); it != chain.rend() && len < TREE_PATH_MAX - 1; ++it) {
        // Each piece begins with a backslash, so the path has one in front of the top-level text
        // as well.
        char piece[TREE_TEXT_MAX + 2] = "\\";
        node_text(d, n, *it, piece + 1, TREE_TEXT_MAX + 1);
        for (const char* c = piece; *c && len < TREE_PATH_MAX - 1; ++c) path[len++] = *c;
      }
      path[len] = 0;
    }
  }
  // The lock ends before the event, because the handler may change the tree.
  if (n) unlock_nodes(d);
  fire_node_info(hctl, j, path, level, parent);
}

void get_info(HCTL hctl, int kind) {
  TreeData* d = data(hctl);
  if (!d->hNodes) return;
  const int S = d->selected;
  switch (kind) {
    case 1:
      if (!d->multiSelect) {
        fire_get_info(hctl, S);
        return;
      }
      // The handler may change the tree: each step reads it afresh.
      for (int j = d->selFirst < 0 ? 0 : d->selFirst;; ++j) {
        d = data(hctl);
        // Both limits are tested on every step, since a handler can shorten the list or move the
        // range.
        if (!d || j > d->selLast || j >= d->listCount) return;
        TREENODE* n = lock_nodes(d);
        if (!n) return;
        const bool member = n[j].selected != 0;
        unlock_nodes(d);
        if (member) fire_get_info(hctl, j);
      }
    case 2:
    case 3: {
      // Both start from the selected node: with none there is nothing to report.
      if (S < 0 || S >= d->listCount) return;
      TREENODE* n = lock_nodes(d);
      if (!n) return;
      const int level = n[S].level;
      const bool children = n[S].hasChildren != 0;
      unlock_nodes(d);
      if (kind == 3) {
        n = lock_nodes(d);
        if (!n) return;
        // Nodes lie in display order, so a subtree is the run of deeper levels after its root.
        // With levels 0, 1, 2, 1, 0 and node 0 selected, kind 3 reports node 3 and kind 2 reports
        // nodes 1, 2 and 3. A node with no deeper one after it reports itself.
        int last = S;
        while (last + 1 < d->listCount && n[last + 1].level > level) ++last;
        unlock_nodes(d);
        fire_get_info(hctl, last);
        return;
      }
      if (!children) return;
      for (int j = S + 1;; ++j) {
        d = data(hctl);
        if (!d || j >= d->listCount) return;
        n = lock_nodes(d);
        if (!n) return;
        // The level noted at the start is compared, so the walk stops at the first node that is
        // not deeper, even after a handler has changed the selection.
        const bool inside = n[j].level > level;
        unlock_nodes(d);
        if (!inside) return;
        fire_get_info(hctl, j);
      }
    }
    case 4:
      full_path_info(hctl, S);
      return;
  }
}

}  // namespace tree
