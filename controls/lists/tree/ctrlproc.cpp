// The tree's control procedure: window and host messages, property rules and
// methods.
#include <cstring>

#include <vxmodel.h>

#include "tree.h"

namespace tree {

namespace {

// ---------------------------------------------------------------------------
// Property rules

void invalidate(HWND hwnd) { InvalidateRect(hwnd, nullptr, FALSE); }

// The rows laid out again after a property change, and repainted.
void refresh(HWND hwnd, HCTL hctl) {
  // The rows go first, so that the repaint requested next shows the new layout; the request itself
  // paints nothing yet.
  size_list(hwnd, hctl);
  invalidate(hwnd);
}

// Copies a text, cut to TREE_TEXT_MAX characters; answers its length.
size_t cut_text(const char* src, char* out) {
  // strnlen stops at the limit, so a longer text is not read to its end. A null source counts as
  // length 0 and gives an empty string. The buffer must hold TREE_TEXT_MAX + 1 characters, because
  // the zero goes in at out[n] even for a text cut at the full length.
  const size_t n = src ? strnlen(src, TREE_TEXT_MAX) : 0;
  if (n) std::memcpy(out, src, n);
  out[n] = 0;
  return n;
}

// A full tree is answered with an error event that carries the node count, and nothing is added.
// Otherwise the text is cut, inserted and laid out; d is looked up again only when add_node
// reports that it fired an event.
void add_text(HCTL hctl, HWND hwnd, TreeData* d, const char* text) {
  if (d->listCount >= TREE_MAX_NODES) {
    fire_error(hctl, d->listCount, TREE_ERR_FULL);
    return;
  }
  char buf[TREE_TEXT_MAX + 1];
  const size_t len = cut_text(text, buf);
  bool fired = false;
  const bool above = add_node(hctl, d, buf, len, &fired);
  if (fired && !(d = data(hctl))) return;  // an error handler may have destroyed the control
  size_list(hwnd, d);
  if (above) sync_scroll_pos(d);  // after the range has grown
  invalidate_list(hwnd, d);
}

// The equality test comes before the range test, so -1 passes quietly only while nothing is
// selected. With three nodes and node 0 selected, 2 is accepted, while 3 and -1 each fire
// TREE_ERR_INDEX and leave the selection as it was.
void set_selected(HCTL hctl, HWND hwnd, int v) {
  TreeData* d = data(hctl);
  // An unchanged value is no request: this also keeps a saved Selected of -1,
  // written back at every form load, from reporting an error.
  if (v == d->selected) return;
  if (v < 0 || v >= d->listCount) {
    fire_error(hctl, v, TREE_ERR_INDEX);
    return;
  }
  // selected and current move together, and before remove_selects runs, since that routine shrinks
  // the marked range to whatever is selected at that moment.
  d->selected = d->current = static_cast<int16_t>(v);
  size_list(hwnd, hctl);
  d = data(hctl);
  remove_drag(d);
  if (d->multiSelect) remove_selects(hctl);
  fire_change(hctl, v);
  d = data(hctl);
  // The change handler may have destroyed the control, in which case there is no block left and
  // nothing to repaint.
  if (d) invalidate_list(hwnd, d);
}

// remove_node takes no index, so the node to remove is first made the selected one. An index out
// of range is ignored without an error event, unlike in set_selected. The change event afterwards
// carries whatever selection the removal left behind.
void remove_at(HCTL hctl, HWND hwnd, int v) {
  TreeData* d = data(hctl);
  if (v < 0 || v >= d->listCount) return;
  d->selected = d->current = static_cast<int16_t>(v);
  remove_drag(d);
  remove_node(hctl, hwnd);
  size_list(hwnd, hctl);
  d = data(hctl);
  fire_change(hctl, d->selected);
  d = data(hctl);
  if (d) invalidate_list(hwnd, d);
}

// The change event goes out with -1 once the nodes are gone; fire_change then looks up no node and
// passes an empty text.
void clear_nodes(HCTL hctl, HWND hwnd) {
  TreeData* d = data(hctl);
  delete_all_nodes(d);
  fire_change(hctl, -1);
  relayout(hwnd, hctl);
  invalidate(hwnd);
}

// d: the control's block, as the control procedure found it.
LRESULT set_property(HCTL hctl, HWND hwnd, TreeData* d, WPARAM prop, LPARAM lp) {
  // The low 16 bits, read as signed: 65535 arrives as -1. Colours and text pointers do not fit and
  // are taken from lp itself.
  const int16_t v = static_cast<int16_t>(lp);
  switch (prop) {
    case TP_BACKCOLOR:
    case TP_FORECOLOR:
    case TP_SHADOWCOLOR:
    case TP_BORDERCOLOR:
    case TP_HEIGHTOFFSET:
    case TP_TEXTXOFFSET:
    case TP_TEXTYOFFSET:
    case TP_PICTURETYPE:
    case TP_TREELINES:
    case TP_TREELINECOLOR:
    case TP_PICXOFFSET:
    case TP_PICYOFFSET:
    case TP_SELBACKCOLOR:
    case TP_SELTEXTCOLOR:
    case TP_HIGHLIGHTALL:
    case TP_MULTILINE:
    case TP_SUPPRESSLINES:
      // None of these values is stored here; the group's work is to lay out and repaint.
      refresh(hwnd, hctl);
      return 0;
    case TP_ENABLED:
      // The scroll bar is a window with an enabled state of its own, so it has to follow the
      // control. The message still goes on to the default procedure.
      if (d->scrollBar) EnableWindow(d->scrollBar, v != 0);
      invalidate(hwnd);
      return HOSTDEFCONTROLPROC(hctl, hwnd, HM_SETPROPERTY, prop, lp);
    // Columns and rows have a floor of 1: 0 or -2 is stored as 1, and 4 stays 4. The new count is
    // in place before get_pic_size is called.
    case TP_PICCOLS:
    case TP_PICROWS:
      (prop == TP_PICCOLS ? d->picCols : d->picRows) = v > 0 ? v : 1;
      get_pic_size(hctl);
      refresh(hwnd, hctl);
      return 0;
    case TP_PICTURE:
      get_pic_size(hctl);
      refresh(hwnd, hctl);
      return 0;
    case TP_PICTURECLOSE:
    case TP_PICTURELEAF:
    case TP_PICTUREMINUS:
    case TP_PICTUREOPEN:
    case TP_PICTUREPLUS:
      if (prop == TP_PICTURECLOSE) get_pic_close(hctl);
      else if (prop == TP_PICTURELEAF) get_pic_leaf(hctl);
      else if (prop == TP_PICTUREMINUS) get_pic_minus(hctl);
      else if (prop == TP_PICTUREOPEN) get_pic_open(hctl);
      else get_pic_plus(hctl);
      refresh(hwnd, hctl);
      return 0;
    case TP_BORDERTYPE:
      // Only the low byte counts, so 0x0102 is stored as 2.
      d->borderType = static_cast<uint16_t>(lp & 0xFF);
      // The border widths come before the layout, because row positions and the scroll bar's
      // rectangle are measured from them.
      calc_border_width(hctl);
      refresh(hwnd, hctl);
      return 0;
    case TP_LOADTYPE:
      // The nodes are dropped without a change event, unlike in clear_nodes.
      delete_all_nodes(d);
      invalidate(hwnd);
      return 0;
    case TP_SELECTED:
      set_selected(hctl, hwnd, v);
      return 0;
    case TP_TEXT: {
      // The old string goes in both modes, but a new one is stored only in virtual mode. Otherwise
      // the field stays empty until fire_change fills it from a node.
      vx::free_string(hctl, kTextField);
      d = data(hctl);
      if (virtual_mode(d)) {
        char buf[TREE_TEXT_MAX + 1];
        cut_text(reinterpret_cast<const char*>(lp), buf);
        vx::replace_string(hctl, kTextField, buf);
      }
      return 0;
    }
    case TP_MULTISELECT:
      if (v) {
        // The range is stretched over the whole list first, because remove_selects clears marks
        // only inside it. With five nodes and node 2 selected, marks 0 to 4 are cleared, then node
        // 2 is marked and the range becomes 2 to 2. An empty list gives 0 to -1, and the loop does
        // not run.
        d->selFirst = 0;
        d->selLast = static_cast<int16_t>(d->listCount - 1);
        remove_selects(hctl);
      }
      return 0;
    case TP_REDRAW:
      if (v) {
        // in_list may move the top node, so it runs before the layout. The refresh is still
        // needed, as in_list returns early when the selection is already visible or absent.
        if (d->hNodes) in_list(hwnd, hctl, true);
        refresh(hwnd, hctl);
      }
      return 0;
    case TP_ADDNODE: {
      const char* t = reinterpret_cast<const char*>(lp);
      // An empty text adds no node here, while the AddItem method passes one on.
      if (t && t[0]) add_text(hctl, hwnd, d, t);
      return 0;
    }
    case TP_REMOVENODE:
      remove_at(hctl, hwnd, v);
      return 0;
    case TP_CLEARNODES:
      if (v) clear_nodes(hctl, hwnd);
      return 0;
    case TP_GETINFO:
      if (v >= 1 && v <= 4) get_info(hctl, v);
      return 0;
    case TP_GETNODE:
      // The answer comes as an event, not as a return value; a bad index gives the error event
      // instead.
      if (v >= 0 && v < d->listCount) fire_get_info(hctl, v);
      else fire_error(hctl, v, TREE_ERR_INDEX);
      return 0;
    case TP_LEVEL:
      // This and the next cases keep the value in the block and hand it to change_node_item under
      // a kind from 1 to 8. fire_change loads the same fields from the node it reports, so they
      // follow the selection.
      d->level = v;
      change_node_item(hctl, hwnd, d, 1, v);
      return 0;
    case TP_NODEEXPAND:
      d->nodeExpand = static_cast<uint16_t>(v);
      change_node_item(hctl, hwnd, d, 2, v);
      return 0;
    case TP_NODEPICTURE:
      d->nodePicture = v;
      change_node_item(hctl, hwnd, d, 3, v);
      return 0;
    case TP_NODEPICEXPAND:
      d->nodePicExpand = v;
      change_node_item(hctl, hwnd, d, 4, v);
      return 0;
    case TP_NODEPICSELECT:
      d->nodePicSelect = v;
      change_node_item(hctl, hwnd, d, 5, v);
      return 0;
    case TP_NODEFORE:
      d->nodeFore = static_cast<uint32_t>(lp);
      // The whole 32 bits are passed on; v would cut a colour to 16.
      change_node_item(hctl, hwnd, d, 6, static_cast<int32_t>(lp));
      return 0;
    case TP_NODEBACK:
      d->nodeBack = static_cast<uint32_t>(lp);
      change_node_item(hctl, hwnd, d, 7, static_cast<int32_t>(lp));
      return 0;
    case TP_NODEINDEX:
      d->nodeIndex = v;
      change_node_item(hctl, hwnd, d, 8, v);
      return 0;
    case TP_NODEDRAGOVER:
      // A value of 0 does nothing, so y = 0 cannot be given through this property. A negative one
      // takes the drop frame away.
      if (v) node_drag_over(hctl, hwnd, v);
      return 0;
    case TP_NODEDRAGDROP:
      if (v) node_drag_drop(hctl, hwnd, v);
      return 0;
  }
  return HOSTDEFCONTROLPROC(hctl, hwnd, HM_SETPROPERTY, prop, lp);
}

// NodeSelected is an array property: the index arrives in the request and the answer is written
// back into it. Other properties go to the default procedure.
LRESULT get_property(HCTL hctl, HWND hwnd, WPARAM prop, LPARAM lp) {
  if (prop != TP_NODESELECTED) return HOSTDEFCONTROLPROC(hctl, hwnd, HM_GETPROPERTY, prop, lp);
  auto* req = reinterpret_cast<PROPARRAYREQUEST*>(lp);
  if (!req) return 0;
  TreeData* d = data(hctl);
  if (!d) return 0;
  int i = static_cast<int16_t>(LOWORD(req->index));
  // The unsigned index is compared, so 0xFFFF fails as 65535 and is then reported as -1.
  if (LOWORD(req->index) >= d->listCount) {
    fire_error(hctl, i, TREE_ERR_INDEX);
    return 0;
  }
  // If the nodes cannot be locked, the request's value is left untouched.
  if (const NodeLock n(d); n) req->value = n[LOWORD(req->index)].selected ? 1 : 0;
  return 0;
}

LRESULT method(HCTL hctl, HWND hwnd, WPARAM code, LPARAM lp) {
  const auto* args = reinterpret_cast<const METHODARGS*>(lp);
  switch (code) {
    case HMETHOD_ADDITEM: {
      const char* t = args ? HOSTDEREFSTRING(static_cast<HOSTSTRING>(args->arg)) : nullptr;
      char buf[TREE_TEXT_MAX + 1];
      cut_text(t, buf);  // copied: the host string may move while the tree works
      if (TreeData* d = data(hctl)) add_text(hctl, hwnd, d, buf);
      return 0;
    }
    case HMETHOD_REMOVEITEM:
      // The low word is read as signed, so 0xFFFF becomes -1, which remove_at ignores.
      if (args) remove_at(hctl, hwnd, static_cast<int16_t>(LOWORD(args->arg)));
      return 0;
    case HMETHOD_CLEAR:
      clear_nodes(hctl, hwnd);
      return 0;
  }
  return HOSTDEFCONTROLPROC(hctl, hwnd, HM_METHOD, code, lp);
}

// An index of -1 means none. The rows table needs it in every slot, because its readers stop at
// the first -1 and would take a zero for node 0.
void start_values(TreeData* d) {
  d->current = -1;
  d->selected = -1;
  d->pictureType = 3;
  d->borderTop = d->borderBottom = d->borderRight = d->borderLeft = 1;
  d->rowHeight = 13;
  d->selLast = d->selFirst = -1;
  d->dropRow = -1;
  d->backColor = 0x00FFFFFF;
  d->shadowColor = 0x00808080;
  d->selBackColor = 0x00800000;
  d->selTextColor = 0x00FFFFFF;
  d->treeLines = 1;
  d->picCols = d->picRows = 1;
  for (int16_t& r : d->rows) r = -1;
}

void create_scroll_bar(HCTL hctl, HWND hwnd) {
  // The focus is noted before the new window exists and given back to the same window at the end.
  HWND focus = GetFocus();
  TreeData* d = data(hctl);
  RECT r;
  vert_get_position(hwnd, d, &r);
  HWND sb = CreateWindow("SCROLLBAR", "", WS_CHILD | SBS_VERT | SBS_RIGHTALIGN, r.left, r.top, r.right - r.left,
                         r.bottom - r.top, hwnd, 0, vx::frame_state().instance, nullptr);
  // Creating a window sends messages, so the block is looked up again. The handle must be stored
  // before vert_set_range, which does nothing without a bar.
  d = data(hctl);
  d->scrollBar = sb;
  vert_set_range(d, 0);
  SetFocus(focus);
}

void destroy(HCTL hctl) {
  TreeData* d = data(hctl);
  if (!d) return;
  // With the handle cleared, the scroll helpers skip their calls instead of using a dead window.
  d->scrollBar = 0;  // destroyed with the window's children already
  delete_all_nodes(d);
  vx::free_owned(hctl, {offsetof(TreeData, addNode), kTextField},
                 {offsetof(TreeData, picture), offsetof(TreeData, picClose), offsetof(TreeData, picMinus),
                  offsetof(TreeData, picOpen), offsetof(TreeData, picPlus), offsetof(TreeData, picLeaf)});
}

void paint(HCTL hctl, HWND hwnd, HDC given) {
  TreeData* d = data(hctl);
  // WM_SIZE only leaves this flag, so a run of size messages before the next paint costs one
  // relayout.
  if (d->layoutPending) {
    relayout(hwnd, hctl);
    d = data(hctl);
    d->layoutPending = 0;
  }
  vx::paint_message(hctl, hwnd, given, [](HCTL c, HWND w, HDC dc) { paint_ctrl(w, c, dc); });
}

}  // namespace
}  // namespace tree

using namespace tree;

VXAPI LRESULT TREECTRLPROC(HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp) {
  TreeData* d = data(hctl);
  // Without a block there is no state to work on, so the message gets default handling only.
  if (!d) return HOSTDEFCONTROLPROC(hctl, hwnd, msg, wp, lp);
  switch (msg) {
    case WM_NCCREATE:
      // A case that breaks still reaches the default procedure at the end, while one that returns
      // replaces it. The start values come first because the scroll bar's position, worked out at
      // HM_CREATED, uses the border widths.
      start_values(d);
      remove_drag(d);
      builtin_pic_sizes(d);
      break;
    case HM_CREATED:
      create_scroll_bar(hctl, hwnd);
      break;
    case WM_NCDESTROY:
      destroy(hctl);
      break;
    case WM_SIZE:
      d->layoutPending = 1;
      InvalidateRect(hwnd, nullptr, FALSE);
      break;
    case WM_PAINT:
      paint(hctl, hwnd, static_cast<HDC>(wp));
      break;
    case WM_ERASEBKGND:
      return vx::erase_background();
    case WM_SETFONT:
    case WM_GETFONT:
      return vx::font_reply(hctl, hwnd, offsetof(TreeData, font), vx::FontRedraw::repaint, msg, wp, lp);
    case WM_SETFOCUS:
      d->hasFocus = 1;
      SendMessage(hwnd, WM_NCACTIVATE, 1, 0);
      // SendMessage runs this procedure again before it returns, so the block is looked up afresh.
      d = data(hctl);
      invalidate_list(hwnd, d);
      break;
    case WM_KILLFOCUS:
      d->hasFocus = 0;
      SendMessage(hwnd, WM_NCACTIVATE, 0, 0);
      d = data(hctl);
      invalidate_list(hwnd, d);
      // A button or key press takes the mouse capture; losing the focus before the release would
      // otherwise leave it held.
      ReleaseCapture();
      d = data(hctl);
      if (d->scrollUsed && d->scrollBar) {
        // The flag is set by dragging the thumb. Clearing it goes with one full repaint of the
        // bar.
        d->scrollUsed = 0;
        InvalidateRect(d->scrollBar, nullptr, TRUE);
      }
      break;
    case WM_LBUTTONDOWN:
      // Only the height of the click is passed. It is signed, since a captured mouse can report a
      // point above the window.
      on_button_down(hctl, hwnd, wp, static_cast<int16_t>(HIWORD(lp)));
      break;
    case WM_LBUTTONUP:
    case WM_KEYUP:
      // Ends the capture taken by the matching button or key press.
      ReleaseCapture();
      break;
    case WM_LBUTTONDBLCLK:
      examine_node(hctl, hwnd);
      break;
    case WM_KEYDOWN:
      SetFocus(hwnd);
      SetCapture(hwnd);
      on_key_down(hctl, hwnd, wp);
      break;
    case WM_VSCROLL:
      // This forgets the frame without drawing; scrolling repaints the rows and wipes it.
      remove_drag(d);
      on_vscroll(hctl, hwnd, wp, static_cast<int16_t>(LOWORD(lp)));
      break;
    case HM_SETPROPERTY:
      return set_property(hctl, hwnd, d, wp, lp);
    case HM_GETPROPERTY:
      return get_property(hctl, hwnd, wp, lp);
    case HM_CHECKPROPERTY:
      return vx::check_property(hctl, wp, lp,
                                {TP_PICTURE, TP_PICTURECLOSE, TP_PICTUREMINUS, TP_PICTUREOPEN, TP_PICTUREPLUS,
                                 TP_PICTURELEAF});
    case HM_GETPROPERTYTEXT:
    case HM_PROPERTYPOPUP:
      return vx::about_reply(hctl, hwnd, TP_ABOUT, msg, wp, lp);
    case HM_METHOD:
      return method(hctl, hwnd, wp, lp);
    case HM_DRAGOVER:
      drag_over(hctl, hwnd, lp);
      break;
    case HM_DRAGDROP:
      drag_drop(hctl, hwnd, lp);
      break;
  }
  return HOSTDEFCONTROLPROC(hctl, hwnd, msg, wp, lp);
}
