// The library's exported routines: thin entries over the shared routines,
// for hosts and tools that call them by name.
#include <cstring>

#include "tree.h"

using namespace tree;

namespace {
TreeData* block(HCTL hctl) { return data(hctl); }
}  // namespace

namespace {
// Each of the two exports works in one mode only, and a call in the other mode does nothing.
// Neither layout nor repaint follows here, so a caller that wants to see the node needs SIZELIST
// and INVALIDATELIST afterwards.
void add(HCTL hctl, LPCSTR text, bool virt) {
  TreeData* d = block(hctl);
  bool fired = false;
  // The scroll position is synchronised through the handle and not through d, because adding may
  // have fired an event that made d stale.
  if (d && text && virtual_mode(d) == virt && add_node(hctl, d, text, std::strlen(text), &fired))
    sync_scroll_pos(hctl);
}
}  // namespace

VXAPI void ADDNODEITEM(HCTL hctl, HWND, LPCSTR text) { add(hctl, text, false); }
VXAPI void ADDVIRTUALNODE(HCTL hctl, HWND, LPCSTR text) { add(hctl, text, true); }
VXAPI void CHANGENODEITEM(HCTL hctl, HWND hwnd, WORD kind, LONG value) {
  // The kinds are those the property rules use, 1 for the level up to 8 for the node index; others
  // are ignored.
  if (TreeData* d = block(hctl); d && kind >= 1 && kind <= 8) change_node_item(hctl, hwnd, d, kind, value);
}
VXAPI void TESTENDNODE(HCTL hctl) {
  if (block(hctl)) test_end(hctl);
}
VXAPI void CHANGENODELEVEL(HCTL hctl, int16_t level) {
  // Shares relevel with MOVEINSERTLEVEL; the last argument is what tells the two apart.
  if (block(hctl)) relevel(hctl, level, false);
}
VXAPI void MOVEINSERTLEVEL(HCTL hctl, int16_t level) {
  if (block(hctl)) relevel(hctl, level, true);
}
VXAPI void SHIFTNODE(HCTL hctl, int16_t to, int16_t from) {
  if (block(hctl)) shift_node(hctl, to, from);
}
VXAPI void EXAMINENODE(HCTL hctl, HWND hwnd) {
  if (block(hctl)) examine_node(hctl, hwnd);
}
VXAPI void EXPANDNODE(HCTL hctl, HWND hwnd) {
  // Works on the selected node, so the caller has to set the selection first.
  if (TreeData* d = block(hctl)) expand_node(hctl, hwnd, d->selected);
}
VXAPI void COLLAPSENODE(HCTL hctl, HWND hwnd) {
  if (TreeData* d = block(hctl)) collapse_node(hctl, hwnd, d->selected);
}
VXAPI void CHECKCOLLAPSE(HCTL hctl) {
  TreeData* d = block(hctl);
  if (const NodeLock n(d); n) check_collapse(d, n.get());
}
VXAPI void REMOVENODE(HCTL hctl, HWND hwnd) {
  // Removes the node that is selected; it has no index to pass. Unlike RemoveItem, this entry
  // fires no change event of its own.
  if (block(hctl)) remove_node(hctl, hwnd);
}
VXAPI void DELETEALLNODES(HCTL hctl) { delete_all_nodes(block(hctl)); }

VXAPI void GETPICPLUS(HCTL hctl) { get_pic_plus(hctl); }
VXAPI void GETPICMINUS(HCTL hctl) { get_pic_minus(hctl); }
VXAPI void GETPICOPEN(HCTL hctl) { get_pic_open(hctl); }
VXAPI void GETPICCLOSE(HCTL hctl) { get_pic_close(hctl); }
VXAPI void GETPICLEAF(HCTL hctl) { get_pic_leaf(hctl); }
VXAPI void PAINTCTRL(HWND hwnd, HCTL hctl, HDC hdc) {
  if (block(hctl) && hdc) paint_ctrl(hwnd, hctl, hdc);
}

// The answer tells whether the selected node was visible before the call: it is 0 even when the
// call has just scrolled it into view.
VXAPI WORD INLIST(HWND hwnd, HCTL hctl, WORD scroll) { return block(hctl) && in_list(hwnd, hctl, scroll != 0); }
VXAPI void INVALIDATELIST(HWND hwnd, HCTL hctl) {
  if (TreeData* d = block(hctl)) invalidate_list(hwnd, d);
}
VXAPI void VERTGETPOSITION(HWND hwnd, HCTL hctl, RECT* rect) {
  if (TreeData* d = block(hctl); d && rect) vert_get_position(hwnd, d, rect);
}
VXAPI void VERTSETPOSITION(HWND hwnd, HCTL hctl) { vert_set_position(hwnd, hctl); }
VXAPI void VERTSETRANGE(HCTL hctl, int16_t maximum) {
  // Updates the scroll bar and the limit kept in the block, which the key and scroll handlers
  // clamp to.
  if (TreeData* d = block(hctl)) vert_set_range(d, maximum);
}
VXAPI void SETSELECTS(HCTL hctl, WORD keys) {
  // keys takes the mouse message flags MK_SHIFT and MK_CONTROL; with neither, no mark changes,
  // though the range may still grow.
  if (block(hctl)) set_selects(hctl, keys);
}
VXAPI void REMOVESELECTS(HCTL hctl) {
  if (block(hctl)) remove_selects(hctl);
}
VXAPI WORD CHECKSELECT(HCTL hctl, int16_t j) {
  TreeData* d = block(hctl);
  const NodeLock n(d);
  // Without nodes to read, the selected index is the one that counts; without a control block the
  // answer is 0.
  if (!n) return d && j == d->selected;
  return check_select(d, n.get(), j);
}

VXAPI void FIRECHANGE(HCTL hctl, int16_t i) {
  // More than an event: it also loads the node's values into the block's property fields.
  if (block(hctl)) fire_change(hctl, i);
}
VXAPI void FIREERROR(HCTL hctl, int16_t i, int16_t error) {
  if (block(hctl)) fire_error(hctl, i, error);
}
VXAPI void FIREEXPAND(HCTL hctl, int16_t i) {
  // This event and the next two carry the index alone, so they share one routine.
  if (block(hctl)) fire_index(hctl, TE_EXPAND, i);
}
VXAPI void FIRECOLLAPSE(HCTL hctl, int16_t i) {
  if (block(hctl)) fire_index(hctl, TE_COLLAPSE, i);
}
VXAPI void FIREGETNODE(HCTL hctl, int16_t i) {
  if (block(hctl)) fire_index(hctl, TE_GETNODE, i);
}
VXAPI void FIREGETINFO(HCTL hctl, int16_t i) {
  if (block(hctl)) fire_get_info(hctl, i);
}
VXAPI void FIREDROPNODE(HCTL hctl, int16_t i) {
  if (block(hctl)) fire_drop_node(hctl, i);
}
VXAPI void GETINFO(HCTL hctl, int16_t kind) {
  // Kind 1 reports the selection, 2 the nodes below the selected one, 3 the last of these and 4
  // its full path.
  if (block(hctl) && kind >= 1 && kind <= 4) get_info(hctl, kind);
}
VXAPI void FULLPATHINFO(HCTL hctl, int16_t i) {
  if (block(hctl)) full_path_info(hctl, i);
}
VXAPI void NODEDRAGOVER(HWND hwnd, HCTL hctl, int16_t y) {
  // The window comes first in this entry, but second in the routine behind it.
  if (block(hctl)) node_drag_over(hctl, hwnd, y);
}
VXAPI void NODEDRAGDROP(HWND hwnd, HCTL hctl, int16_t y) {
  if (block(hctl)) node_drag_drop(hctl, hwnd, y);
}
VXAPI void DRAWDRAGBORDER(HWND hwnd, HCTL hctl) {
  if (block(hctl)) draw_drag_border(hwnd, hctl);
}

// The key and scroll handlers, exported under the names of the messages they
// handle; the C++ names differ, since those names are the message macros.
VXAPI void tree_key_down(HWND hwnd, HCTL hctl, WORD vk) __asm__("WM_KEYDOWN");
VXAPI void tree_key_down(HWND hwnd, HCTL hctl, WORD vk) {
  if (block(hctl)) on_key_down(hctl, hwnd, vk);
}
// The label stands on a declaration of its own because the compiler does not accept one on a
// function definition.
VXAPI void tree_vscroll(HWND hwnd, HCTL hctl, WORD code, int16_t pos) __asm__("WM_VSCROLL");
VXAPI void tree_vscroll(HWND hwnd, HCTL hctl, WORD code, int16_t pos) {
  if (block(hctl)) on_vscroll(hctl, hwnd, code, pos);
}

VXAPI void PAINTBORDER(HWND hwnd, HCTL hctl, HDC hdc) { paint_border(hwnd, hctl, hdc); }
VXAPI void CALCBORDERWIDTH(HCTL hctl) { calc_border_width(hctl); }
VXAPI void REMOVEDRAG(HCTL hctl) { remove_drag(data(hctl)); }
VXAPI void GETPICSIZE(HCTL hctl) { get_pic_size(hctl); }
VXAPI void SIZELIST(HWND hwnd, HCTL hctl) { size_list(hwnd, hctl); }
VXAPI int16_t PRESSLINE(HCTL hctl, int16_t y) {
  TreeData* d = data(hctl);
  // Answers -1 both for a point outside the rows and for a missing block.
  return static_cast<int16_t>(d ? press_line(d, y) : -1);
}
VXAPI WORD IS_VSCROLL(HWND hwnd, HCTL hctl) {
  TreeData* d = data(hctl);
  return d && is_vscroll(hwnd, d);
}

VXAPI WORD DISPLAYNODE(HCTL hctl, int16_t i) {
  TreeData* d = data(hctl);
  const NodeLock n(d);
  return n && display_node(d, n.get(), i) ? 1 : 0;
}
VXAPI int16_t PREVIOUSNODE(HCTL hctl, int16_t i) {
  TreeData* d = data(hctl);
  const NodeLock n(d);
  // Falls back to 0 when the nodes cannot be locked, whereas NEXTNODE gives back the index it was
  // passed.
  return static_cast<int16_t>(n ? previous_node(d, n.get(), i) : 0);
}
VXAPI int16_t NEXTNODE(HCTL hctl, int16_t i) {
  TreeData* d = data(hctl);
  const NodeLock n(d);
  return static_cast<int16_t>(n ? next_node(d, n.get(), i) : i);
}
