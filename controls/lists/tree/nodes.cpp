// The node store: the node block in display (pre-order) order, the text
// block, insertion, re-levelling, expanding, collapsing and removal.
#include <cstddef>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "tree.h"

namespace tree {

bool display_node(const TreeData* d, const TREENODE* n, int i) {
  if (i < 0 || i >= d->listCount) return false;
  if (n[i].level == 1) return true;
  int p = n[i].parent;
  return p >= 0 && p < d->listCount && n[p].expanded;
}

int previous_node(const TreeData* d, const TREENODE* n, int i) {
  if (i <= 0) return 0;
  if (i > d->listCount) i = d->listCount;
  int j = i - 1;
  while (j > 0 && !display_node(d, n, j)) {
    int p = n[j].parent;
    if (p < 0 || p >= j) break;
    j = p;
  }
  return j;
}

int next_node(const TreeData* d, const TREENODE* n, int i) {
  for (int j = (i < 0 ? 0 : i + 1); j < d->listCount; ++j)
    if (display_node(d, n, j)) return j;
  return i;
}

namespace {

// Walks from node i up through the parent indices; -1 when the chain ends.
int parent_of(const TreeData* d, const TREENODE* n, int i) {
  int p = n[i].parent;
  return p >= 0 && p < i && p < d->listCount ? p : -1;
}

// The errors of one operation, fired after the blocks are unlocked.
struct Errors {
  int count = 0;
  int16_t index[2] = {};
  void add(int i) {
    if (count < 2) index[count++] = static_cast<int16_t>(i);
  }
  void fire(HCTL hctl) const {
    for (int k = 0; k < count; ++k) fire_error(hctl, index[k], TREE_ERR_LEVEL);
  }
};

// Number of displayed nodes before node `top`: the scroll position.
int displayed_before(const TreeData* d, const TREENODE* n, int top) {
  int count = 0;
  for (int i = 0; i < top && i < d->listCount; ++i)
    if (display_node(d, n, i)) ++count;
  return count;
}

void sync_scroll(TreeData* d, const TREENODE* n) {
  if (d->scrollBar) set_scroll_pos(d, displayed_before(d, n, d->topNode));
}

// The top node on a displayed node (it may have been hidden or removed).
void settle_top(TreeData* d, const TREENODE* n) {
  if (d->listCount == 0) {
    d->topNode = 0;
    return;
  }
  if (d->topNode >= d->listCount) d->topNode = static_cast<uint16_t>(d->listCount - 1);
  if (!display_node(d, n, d->topNode)) d->topNode = static_cast<uint16_t>(previous_node(d, n, d->topNode));
}

void free_blocks(TreeData* d) {
  if (d->hNodes) GlobalFree(d->hNodes);
  if (d->hText) GlobalFree(d->hText);
  d->hNodes = d->hText = 0;
}

void test_end_node(const TreeData* d, TREENODE* n) {
  int q = d->listCount - 1;
  for (int guard = 0; q >= 0 && guard <= TREE_MAX_NODES; ++guard) {
    if (n[q].level <= 1) {
      n[q].lastSibling = 0;
      return;
    }
    q = parent_of(d, n, q);
  }
}

// Re-levels the last node, which is the current node.
void change_node_level(TreeData* d, TREENODE* n, int v, Errors& err) {
  int last = d->listCount - 1;
  if (d->current != last) return;
  if (d->listCount == 1) {
    err.add(d->listCount);
    return;
  }
  TREENODE& e = n[last];
  const bool wasShown = display_node(d, n, last);
  const int oldParent = parent_of(d, n, last);
  int p = last - 1;
  if (v == n[p].level + 1) {
    e.level = static_cast<int16_t>(v);
    e.parent = static_cast<int16_t>(p);
    e.lastSibling = 1;
    n[p].lastSibling = 1;
    n[p].hasChildren = 1;
  } else if (v == n[p].level) {
    e.level = static_cast<int16_t>(v);
    e.parent = n[p].parent;
    e.lastSibling = 1;
    n[p].lastSibling = 0;
  } else {
    int w = p;
    while (w >= 0 && n[w].level != v) w = n[w].level >= 2 ? parent_of(d, n, w) : -1;
    if (w < 0) {
      err.add(d->listCount);
      return;
    }
    e.level = static_cast<int16_t>(v);
    e.parent = n[w].parent;
    e.lastSibling = 1;
    n[w].lastSibling = 0;
  }
  for (int a = parent_of(d, n, last); a >= 0; a = parent_of(d, n, a)) n[a].lastSibling = 1;
  // The node left its old parent: a parent left without children loses its
  // box; otherwise the node's previous sibling is now the last one.
  if (oldParent >= 0 && oldParent != e.parent) {
    if (oldParent == p) {
      n[p].hasChildren = 0;
      n[p].expanded = 0;
    } else {
      for (int j = p; j > oldParent; j = parent_of(d, n, j))
        if (n[j].parent == oldParent) {
          n[j].lastSibling = 1;
          break;
        }
    }
  }
  const bool shown = display_node(d, n, last);
  if (wasShown && !shown) --d->displayed;
  if (!wasShown && shown) ++d->displayed;
}

// Re-levels the current node in the middle of the list.
void move_insert_level(TreeData* d, TREENODE* n, int v, Errors& err) {
  const int e = d->current;
  if (e <= 0 || e >= d->listCount - 1) {
    err.add(e);
    return;
  }
  const int lv = n[e].level, w = n[e - 1].level, l = n[e + 1].level;
  if ((lv < w && lv < l) || v <= l - 2 || v >= w + 2) {
    err.add(e);
    return;
  }
  const bool wasShown = display_node(d, n, e);
  int moved = 0;  // change in the displayed count of other nodes that got a new parent
  if (v > w) {
    TREENODE& p = n[e - 1];
    // Moving down out of a group whose last node it was: the previous node of
    // its old level closes that group.
    if (lv < w && n[e].lastSibling) {
      int j = e - 1;
      while (j >= 0 && n[j].level != lv) j = parent_of(d, n, j);
      if (j >= 0) n[j].lastSibling = 1;
    }
    p.hasChildren = 1;
    p.lastSibling = lv < w ? 1 : n[e].lastSibling;
    n[e].level = static_cast<int16_t>(v);
    n[e].parent = static_cast<int16_t>(e - 1);
    if (l <= w) {
      n[e].lastSibling = 1;
      n[e].hasChildren = 0;
      n[e].expanded = 0;
    } else {
      // Its children become its next siblings: it keeps none of them.
      const bool childrenShown = n[e].expanded != 0, siblingsShown = p.expanded != 0;
      for (int j = e + 1; j < d->listCount && n[j].level >= v; ++j)
        if (n[j].level == v) {
          n[j].parent = static_cast<int16_t>(e - 1);
          moved += int(siblingsShown) - int(childrenShown);
        }
      n[e].lastSibling = 0;
      n[e].hasChildren = 0;
      n[e].expanded = 0;
    }
  } else if (v > l) {
    if (n[e].lastSibling) {
      int j = e - 1;
      while (j >= 0 && n[j].level != lv) j = parent_of(d, n, j);
      if (j >= 0) {
        n[j].lastSibling = 1;
      } else {
        // No earlier sibling: it was its parent's only child. The search
        // failed and says so; the move goes on.
        err.add(e);
        if (int op = parent_of(d, n, e); op >= 0) {
          n[op].hasChildren = 0;
          n[op].expanded = 0;
        }
      }
    }
    int x = e - 1;
    while (x >= 0 && n[x].level != v) x = parent_of(d, n, x);
    if (x < 0) {
      err.add(e);
      return;
    }
    n[e].level = static_cast<int16_t>(v);
    n[e].parent = n[x].parent;
    n[e].lastSibling = n[x].lastSibling;
    n[x].lastSibling = 0;
  } else {
    err.add(e);
    return;
  }
  const bool shown = display_node(d, n, e);
  const int change = int(shown) - int(wasShown) + moved;
  if (change) {
    d->displayed = static_cast<uint16_t>(d->displayed + change);
    if (d->topNode > e) sync_scroll(d, n);
  }
}

// Moves records k to count - 1 up one place, in one backward pass: a parent
// index at or after k grows by one, the text offset by shift.
void move_up(TREENODE* n, int k, int count, uint32_t shift) {
#ifdef __SSE2__
  static_assert(sizeof(TREENODE) == 32 && offsetof(TREENODE, textOffset) == 0 && offsetof(TREENODE, parent) == 6);
  // A record's first 16 bytes hold the offset in 32-bit lane 0 and the parent
  // in 16-bit lane 3.
  const __m128i add = _mm_cvtsi32_si128(static_cast<int>(shift));
  const __m128i below = _mm_set1_epi16(static_cast<int16_t>(k - 1));
  const __m128i parentLane = _mm_setr_epi16(0, 0, 0, -1, 0, 0, 0, 0);
  for (int i = count; i > k; --i) {
    const auto* from = reinterpret_cast<const __m128i*>(n + i - 1);
    auto* to = reinterpret_cast<__m128i*>(n + i);
    const __m128i head = _mm_loadu_si128(from), tail = _mm_loadu_si128(from + 1);
    const __m128i up = _mm_and_si128(_mm_cmpgt_epi16(head, below), parentLane);
    _mm_storeu_si128(to + 1, tail);
    _mm_storeu_si128(to, _mm_sub_epi16(_mm_add_epi32(head, add), up));
  }
#else
  std::memmove(n + k + 1, n + k, static_cast<size_t>(count - k) * sizeof(TREENODE));
  for (int i = k + 1; i <= count; ++i) {
    TREENODE& r = n[i];
    r.parent = static_cast<int16_t>(r.parent + (r.parent >= k ? 1 : 0));
    r.textOffset += shift;
  }
#endif
}

}  // namespace

bool add_node(HCTL hctl, TreeData* d, const char* text, size_t textLen, bool* fired) {
  *fired = false;
  const bool virt = virtual_mode(d);
  const int count = d->listCount;
  const DWORD len = virt ? 0 : static_cast<DWORD>(textLen);

  // Grow the blocks; a failure keeps the old ones.
  if (count > 0) {
    HGLOBAL h = d->hNodes ? GlobalReAlloc(d->hNodes, (count + 1) * sizeof(TREENODE), GMEM_MOVEABLE) : 0;
    if (!h) {
      *fired = true;
      fire_error(hctl, count, TREE_ERR_MEMORY);
      return false;
    }
    d->hNodes = h;
    if (!virt) {
      HGLOBAL t = d->hText ? GlobalReAlloc(d->hText, d->textUsed + len + 1, GMEM_MOVEABLE) : 0;
      if (!t) {
        *fired = true;
        fire_error(hctl, count, TREE_ERR_MEMORY);
        return false;
      }
      d->hText = t;
    }
  } else {
    free_blocks(d);
    d->hNodes = GlobalAlloc(GMEM_MOVEABLE, sizeof(TREENODE));
    if (!virt && d->hNodes) d->hText = GlobalAlloc(GMEM_MOVEABLE, len + 1);
    if (!d->hNodes || (!virt && !d->hText)) {
      free_blocks(d);
      *fired = true;
      fire_error(hctl, count, TREE_ERR_MEMORY);
      return false;
    }
    d->textUsed = 0;
  }

  TREENODE* n = lock_nodes(d);
  char* t = virt ? nullptr : lock_text(d);
  if (!n || (!virt && !t)) {
    if (n) unlock_nodes(d);
    if (t) unlock_text(d);
    if (count == 0) free_blocks(d);
    *fired = true;
    fire_error(hctl, count, TREE_ERR_LOCK);
    return false;
  }

  const int k = d->current + 1;
  const bool middle = k < count;
  uint32_t at = d->textUsed;
  uint32_t shift = 0;
  if (!virt) {
    if (middle) {
      at = n[k].textOffset;
      std::memmove(t + at + len + 1, t + at, d->textUsed - at);
      shift = len + 1;
    }
    std::memcpy(t + at, text, len + 1);
    d->textUsed += len + 1;
    unlock_text(d);
  }

  bool topMoved = false;
  TREENODE node{};
  node.textOffset = virt ? 0 : at;
  node.picture = node.picExpand = node.picSelect = -1;
  node.fore = node.back = TREE_NO_COLOR;
  if (middle) {
    // The records from k on move up one place; their parent indices at or
    // after k and their text offsets follow.
    move_up(n, k, count, shift);
    node.level = n[k + 1].level;
    node.parent = n[k + 1].parent;
    node.lastSibling = 0;
    n[k] = node;
    d->current = static_cast<int16_t>(k);
    ++d->listCount;
    if (display_node(d, n, k)) ++d->displayed;
    // Indices at or after the insertion point name the same nodes as before.
    if (d->selected >= k) ++d->selected;
    if (d->selFirst >= k) ++d->selFirst;
    if (d->selLast >= k) ++d->selLast;
    if (d->topNode >= k && d->topNode > 0) {
      ++d->topNode;  // the position follows after the layout
      topMoved = true;
    }
  } else {
    if (count > 0) test_end_node(d, n);
    node.level = 1;
    node.parent = -1;
    node.lastSibling = 1;
    n[k] = node;
    d->current = static_cast<int16_t>(k);
    ++d->listCount;
    ++d->displayed;
  }

  // Virtual mode: a leading number of up to three digits gives the level.
  int level = 0;
  if (virt && text) {
    bool ok = text[0] != 0;
    for (int i = 0; i < 3 && text[i]; ++i) {
      if (text[i] < '0' || text[i] > '9') {
        ok = false;
        break;
      }
      level = level * 10 + (text[i] - '0');
    }
    if (!ok) level = 0;
  }
  Errors err;
  if (level >= 2 && level <= 99) change_node_level(d, n, level, err);
  unlock_nodes(d);
  *fired = err.count > 0;
  err.fire(hctl);
  return topMoved;
}

void sync_scroll_pos(TreeData* d) {
  if (const NodeLock n(d); n) sync_scroll(d, n.get());
}

void sync_scroll_pos(HCTL hctl) { sync_scroll_pos(data(hctl)); }

void test_end(HCTL hctl) {
  TreeData* d = data(hctl);
  if (const NodeLock n(d); n && d->listCount > 0) test_end_node(d, n.get());
}

void relevel(HCTL hctl, int v, bool middle) {
  TreeData* d = data(hctl);
  Errors err;
  {
    const NodeLock n(d);
    if (!n) return;
    if (middle) move_insert_level(d, n.get(), v, err);
    else change_node_level(d, n.get(), v, err);
  }
  err.fire(hctl);  // after the unlock: a handler may change the blocks
}

void shift_node(HCTL hctl, int to, int from) {
  TreeData* d = data(hctl);
  const NodeLock n(d);
  if (n && to >= 0 && to < d->listCount && from >= 0 && from < d->listCount) n[to] = n[from];
}

void change_node_item(HCTL hctl, HWND hwnd, TreeData* d, int kind, int32_t v) {
  TREENODE* n = lock_nodes(d);
  if (!n) return;
  const int c = d->current;
  if (c < 0 || c >= d->listCount) {
    unlock_nodes(d);
    return;
  }
  Errors err;
  int expand = 0;  // 1 expand c, -1 collapse c
  bool hidden = false;
  bool relaid = false;  // the displayed count changed: lay out again
  switch (kind) {
    case 1: {
      const uint16_t before = d->displayed;
      if (c + 1 < d->listCount) {
        if (v != n[c].level) move_insert_level(d, n, v, err);
      } else {
        change_node_level(d, n, v, err);
      }
      relaid = d->displayed != before;
      if (relaid) settle_top(d, n);  // the top node itself may have been hidden
      break;
    }
    case 2:
      if (!display_node(d, n, c)) hidden = true;
      else if (n[c].hasChildren) expand = v ? 1 : -1;
      else n[c].expanded = v ? 1 : 0;
      break;
    case 3: n[c].picture = static_cast<int16_t>(v); break;
    case 4: n[c].picExpand = static_cast<int16_t>(v); break;
    case 5: n[c].picSelect = static_cast<int16_t>(v); break;
    case 6: n[c].fore = static_cast<uint32_t>(v); break;
    case 7: n[c].back = static_cast<uint32_t>(v); break;
    case 8: n[c].nodeIndex = static_cast<int16_t>(v); break;
  }
  if (relaid) {
    // Only the displayed count changed: the range follows it, unless a whole
    // layout is due anyway.
    if (d->layoutPending) size_list(hwnd, d);
    else set_range(d);
    sync_scroll(d, n);  // after the range has changed
  }
  unlock_nodes(d);
  err.fire(hctl);
  if (hidden) fire_error(hctl, c, TREE_ERR_HIDDEN);
  // The request names the current node: that is the node expanded or collapsed.
  if (expand > 0) expand_node(hctl, hwnd, c);
  if (expand < 0) collapse_node(hctl, hwnd, c);
}

void examine_node(HCTL hctl, HWND hwnd) {
  TreeData* d = data(hctl);
  TREENODE* n = lock_nodes(d);
  if (!n) return;
  const int s = d->selected;
  int action = 0;
  if (s >= 0 && s < d->listCount && n[s].hasChildren) action = n[s].expanded ? -1 : 1;
  unlock_nodes(d);
  if (!action) return;
  if (action > 0) expand_node(hctl, hwnd, s);
  else collapse_node(hctl, hwnd, s);
  d = data(hctl);
  if (d) invalidate_list(hwnd, d);
}

void expand_node(HCTL hctl, HWND hwnd, int s) {
  TreeData* d = data(hctl);
  TREENODE* n = lock_nodes(d);
  if (!n) return;
  if (s < 0 || s >= d->listCount) {
    unlock_nodes(d);
    return;
  }
  const bool was = n[s].expanded != 0;
  n[s].expanded = 1;
  const int child = n[s].level + 1;
  int count = 0;
  for (int j = s + 1; j < d->listCount; ++j) {
    if (n[j].level == 1 || n[j].level < child) break;
    if (n[j].level == child) {
      ++count;
      if (n[j].lastSibling) break;
    }
  }
  const bool above = count > 0 && !was && s < d->topNode;  // more displayed nodes above the view
  if (count > 0 && !was) d->displayed = static_cast<uint16_t>(d->displayed + count);
  unlock_nodes(d);
  if (count > 0) {
    size_list(hwnd, hctl);
    if (above) sync_scroll_pos(hctl);  // after the range has grown
    fire_index(hctl, TE_EXPAND, s);
  }
}

void collapse_node(HCTL hctl, HWND hwnd, int s) {
  TreeData* d = data(hctl);
  TREENODE* n = lock_nodes(d);
  if (!n) return;
  if (s < 0 || s >= d->listCount) {
    unlock_nodes(d);
    return;
  }
  const int child = n[s].level + 1;
  int end = s + 1;
  int count = 0;
  for (; end < d->listCount && n[end].level != 1 && n[end].level >= child; ++end)
    if (display_node(d, n, end)) ++count;
  for (int j = s + 1; j < end; ++j) n[j].expanded = 0;
  n[s].expanded = 0;
  if (count > 0) {
    d->displayed = static_cast<uint16_t>(d->displayed - count);
    // A top node inside the folded subtree moves up to the folded node.
    if (d->topNode > s && d->topNode < end) d->topNode = static_cast<uint16_t>(s);
    check_collapse(d, n);
    sync_scroll(d, n);
  }
  unlock_nodes(d);
  if (count > 0) {
    relayout(hwnd, hctl);
    fire_index(hctl, TE_COLLAPSE, s);
  }
}

void check_collapse(TreeData* d, const TREENODE* n) {
  if (d->lastRow < 0 || d->listCount == 0) return;
  settle_top(d, n);
  int filled = 0;
  for (int j = d->topNode; j < d->listCount && filled <= d->lastRow && filled < TREE_ROWS; ++j)
    if (display_node(d, n, j)) ++filled;
  int rows = d->lastRow < TREE_ROWS ? d->lastRow : TREE_ROWS;
  int empty = rows > filled ? rows - filled : 0;
  for (int k = 0; k < empty && d->topNode > 0; ++k) d->topNode = static_cast<uint16_t>(previous_node(d, n, d->topNode));
}

void remove_node(HCTL hctl, HWND hwnd) {
  TreeData* d = data(hctl);
  TREENODE* n = lock_nodes(d);
  if (!n) return;
  const int c = d->selected;
  if (c < 0 || c >= d->listCount) {
    unlock_nodes(d);
    return;
  }
  const int lv = n[c].level;
  int m = 1, shownGone = display_node(d, n, c) ? 1 : 0;
  while (c + m < d->listCount && n[c + m].level > lv) {
    if (display_node(d, n, c + m)) ++shownGone;
    ++m;
  }
  if (m == d->listCount) {
    unlock_nodes(d);
    delete_all_nodes(d);
    relayout(hwnd, hctl);
    InvalidateRect(hwnd, nullptr, FALSE);
    return;
  }
  if (lv > 1 && c > 0 && n[c].parent == c - 1 && n[c].lastSibling) {
    n[c - 1].hasChildren = 0;
    n[c - 1].expanded = 0;
  }
  const int g = previous_node(d, n, c);
  if (n[c].lastSibling) {
    for (int j = c - 1; j >= 0 && n[j].level >= lv; --j)
      if (n[j].level == lv) {
        n[j].lastSibling = 1;
        break;
      }
  }

  // Texts: the texts of the following nodes move down over the removed ones;
  // with nothing following, the removed texts are simply dropped.
  uint32_t shift = 0;
  if (!virtual_mode(d) && d->hText) {
    if (char* t = lock_text(d)) {
      const uint32_t to = n[c].textOffset;
      const uint32_t from = c + m < d->listCount ? n[c + m].textOffset : d->textUsed;
      if (from >= to && from <= d->textUsed) {
        std::memmove(t + to, t + from, d->textUsed - from);
        shift = from - to;
      }
      unlock_text(d);
    }
  }
  for (int i = c + m; i < d->listCount; ++i) {
    TREENODE r = n[i];
    if (r.parent >= c) r.parent = static_cast<int16_t>(r.parent - m < -1 ? -1 : r.parent - m);
    r.textOffset -= shift;
    n[i - m] = r;
  }
  d->listCount = static_cast<uint16_t>(d->listCount - m);
  d->displayed = static_cast<uint16_t>(d->displayed - shownGone);
  if (d->selected >= d->listCount) d->selected = d->current = static_cast<int16_t>(g);
  // The view keeps showing the same nodes.
  if (d->topNode >= c + m) d->topNode = static_cast<uint16_t>(d->topNode - m);
  else if (d->topNode > c) d->topNode = static_cast<uint16_t>(c < d->listCount ? c : g);
  check_collapse(d, n);
  sync_scroll(d, n);
  unlock_nodes(d);

  // Shrinking cannot lose data; a failed shrink keeps the larger block.
  if (HGLOBAL h = GlobalReAlloc(d->hNodes, (d->listCount + 1) * sizeof(TREENODE), GMEM_MOVEABLE)) d->hNodes = h;
  if (shift) {
    d->textUsed -= shift;
    if (HGLOBAL h = GlobalReAlloc(d->hText, d->textUsed ? d->textUsed : 1, GMEM_MOVEABLE)) d->hText = h;
  }
  relayout(hwnd, hctl);
}

void delete_all_nodes(TreeData* d) {
  if (!d) return;
  free_blocks(d);
  d->listCount = d->displayed = d->topNode = 0;
  d->lastRow = 0;
  d->textUsed = 0;
  d->current = d->selected = d->selFirst = d->selLast = -1;
  for (int16_t& r : d->rows) r = -1;  // no row shows a node any more
  if (d->scrollBar) set_scroll_pos(d, 0);
}

}  // namespace tree
