// The LISTBOX class (and COMBOLBOX, the list of a combo box): single, multiple and
// extended selection, sorting, owner drawing, tab stops and a vertical scroll bar.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "controls.h"

namespace w16::ctl {
namespace {

// Keeps the rows, selection, caret and scroll position of each list window in a ListBox and
// changes them only in response to window messages. listbox_proc looks up that state and hands
// input to the user action functions, which go through set_single, set_item_sel, set_caret and
// set_top; these redraw just what changed and do nothing when the value is already right. Changes
// to rows or sizes go through update_scroll, which keeps top within the range that fills the
// window. Input handlers clear the changed flag before they select and send LBN_SELCHANGE only if
// it got set, so selections made by LB_ messages stay silent. A list owned by a combo box sends
// its notifications to the combo box and its owner-draw messages to the combo box's parent.
struct Item {
  std::string text;
  // In an owner-drawn list without LBS_HASSTRINGS this value is the item itself: it is what
  // LB_ADDSTRING was given, what find compares and what LB_GETTEXT copies out. In a list with
  // strings it starts at 0 and is changed by LB_SETITEMDATA.
  LPARAM data = 0;
  // Used in the multiple and extended modes only; a single-selection list records its choice in
  // ListBox::cursel and leaves this false.
  bool sel = false;
  int height = 0;  // owner-drawn variable lists
};

// State of one list window. The indices cursel, anchor, caret and top refer to positions in items,
// so code that inserts or erases an item must shift them as insert_item and delete_item do.
struct ListBox {
  std::vector<Item> items;
  HFONT font = 0;
  // Height of each row in a fixed-height list. In a variable-height list it is only the suggestion
  // given to the parent in measure and the fallback of height_of.
  int item_height = 16;
  int top = 0;
  // Stays 0 for an empty list, so it has to be checked with valid() before it is used as an index.
  int caret = 0;
  int cursel = -1;  // single selection
  int anchor = -1;  // extended selection
  bool focus = false;
  bool tracking = false;        // mouse button held, capture taken
  bool changed = false;         // selection changed while tracking
  bool drag_value = true;       // extended drag: select (or deselect) the range
  bool redraw = true;
  // Set while fix_integral_height resizes the window, because that resize sends WM_SIZE, which
  // would start the adjustment again.
  bool sizing = false;
  // Set while update_scroll works: showing or hiding the bar resizes the client area, and the
  // resulting WM_SIZE calls update_scroll again.
  bool scroll_busy = false;
  std::vector<int> tabs;        // pixels
  int hextent = 0;
  int column_width = 0;
  bool has_vscroll = false;     // created with WS_VSCROLL (the bit itself follows visibility)
  HWND combo = 0;               // COMBOLBOX: its combo box
  bool dropped = false;         // dropped list of a combo box
  bool drop_button = false;     // the button is held in the dropped list
};

StateMap<ListBox> g_lists;

// Only the low 16 bits count and they are signed, so 0xFFFF arrives as -1, the value that means
// "append" or "no selection" to several messages.
int to_index(WPARAM wp) { return static_cast<int16_t>(wp); }

bool owner_draw(DWORD style) { return (style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0; }
// An owner-drawn list holds strings only if it asks for them with LBS_HASSTRINGS; a list drawn
// here has them in any case.
bool has_strings(DWORD style) { return !owner_draw(style) || (style & LBS_HASSTRINGS); }
bool variable(DWORD style) { return (style & LBS_OWNERDRAWVARIABLE) != 0; }
enum Mode { Single, Multiple, Extended };
// LBS_EXTENDEDSEL is tested first, so a list with both selection bits is an extended one.
Mode mode_of(DWORD style) {
  if (style & LBS_EXTENDEDSEL) return Extended;
  if (style & LBS_MULTIPLESEL) return Multiple;
  return Single;
}

int count(const ListBox* l) { return static_cast<int>(l->items.size()); }
bool valid(const ListBox* l, int i) { return i >= 0 && i < count(l); }

// An index outside the list gets the common item_height, which lets LB_GETITEMRECT answer for
// index 0 of an empty list.
int height_of(const ListBox* l, DWORD style, int i) {
  if (variable(style) && valid(l, i)) return l->items[static_cast<size_t>(i)].height;
  return l->item_height;
}

int client_height(HWND hwnd) {
  RECT rc;
  GetClientRect(hwnd, &rc);
  return rc.bottom;
}

// The y of item i relative to the top of the client area.
int item_y(const ListBox* l, DWORD style, int i) {
  // Items above the top get a negative y. With top 3 and rows of 16, item 5 is at 32 and item 1 at
  // -32; the loops below give the same signs by adding or subtracting the individual heights.
  if (!variable(style)) return (i - l->top) * l->item_height;
  int y = 0;
  if (i >= l->top) {
    for (int k = l->top; k < i; ++k) y += height_of(l, style, k);
  } else {
    for (int k = i; k < l->top; ++k) y -= height_of(l, style, k);
  }
  return y;
}

RECT item_rect(HWND hwnd, const ListBox* l, DWORD style, int i) {
  RECT rc;
  GetClientRect(hwnd, &rc);
  int y = item_y(l, style, i);
  return RECT{0, static_cast<int16_t>(y), rc.right, static_cast<int16_t>(y + height_of(l, style, i))};
}

// Items that fit wholly from `from` down (at least one).
int page_from(HWND hwnd, const ListBox* l, DWORD style, int from) {
  int h = client_height(hwnd);
  if (!variable(style)) return std::max(1, h / std::max(1, l->item_height));
  int n = 0, y = 0;
  for (int k = from; k < count(l); ++k) {
    y += height_of(l, style, k);
    if (y > h) break;
    ++n;
  }
  return std::max(1, n);
}

// The largest top index that still fills the client area.
int max_top(HWND hwnd, const ListBox* l, DWORD style) {
  int n = count(l);
  if (n == 0) return 0;
  if (!variable(style)) return std::max(0, n - page_from(hwnd, l, style, 0));
  // Walks back from the last item while the rows still fit. With heights 20, 30, 40, 50 and 100
  // pixels, 50 and 40 fit but 30 more would not, so the result is 2.
  int h = client_height(hwnd), y = 0, k = n;
  while (k > 0 && y + height_of(l, style, k - 1) <= h) {
    y += height_of(l, style, k - 1);
    --k;
  }
  // If the last item alone is taller than the window the loop never runs and k is still n; the
  // limit keeps the result a valid index.
  return std::min(k, n - 1);
}

// Notifications go to the combo box itself, unlike the draw, measure, compare and delete messages,
// which go straight to the combo box's parent.
HWND notify_target(HWND hwnd, const ListBox* l) { return l->combo ? l->combo : GetParent(hwnd); }

// Silent while the list is dropped, since the choice is then reported through combo_list_done.
// Otherwise a combo box's list notifies whatever its style, a plain one needs LBS_NOTIFY, and
// LBN_ERRSPACE goes out without it.
void send_notify(HWND hwnd, ListBox* l, int code) {
  if (l->dropped) return;
  if (l->combo || (style_of(hwnd) & LBS_NOTIFY) || code == LBN_ERRSPACE)
    notify(hwnd, code, notify_target(hwnd, l));
}

// Call this after anything that changes the number of items, their height or the client height. It
// also pulls top back when the list has become too short for it, but only in lists created with
// WS_VSCROLL.
void update_scroll(HWND hwnd, ListBox* l) {
  DWORD style = style_of(hwnd);
  if (!l->has_vscroll || l->scroll_busy) return;
  l->scroll_busy = true;
  // An empty range hides a window scroll bar, a real one shows it again.
  auto apply = [&](int mt) {
    if (l->top > mt) l->top = mt;
    SetScrollRange(hwnd, SB_VERT, 0, std::max(mt, 0), FALSE);
    // With LBS_DISABLENOSCROLL the bar stays on show, disabled, even when all items fit, so the
    // empty range must not be left to hide it.
    if (mt <= 0 && (style & LBS_DISABLENOSCROLL)) ShowScrollBar(hwnd, SB_VERT, TRUE);
    SetScrollPos(hwnd, SB_VERT, l->top, TRUE);
    EnableScrollBar(hwnd, SB_VERT, mt > 0 ? ESB_ENABLE_BOTH : ESB_DISABLE_BOTH);
  };
  int mt = max_top(hwnd, l, style);
  apply(mt);
  // Showing or hiding the bar changes the client height and so the range.
  int mt2 = max_top(hwnd, l, style);
  if (mt2 != mt) apply(mt2);
  l->scroll_busy = false;
}

void invalidate(HWND hwnd, ListBox* l) {
  if (l->redraw) InvalidateRect(hwnd, nullptr, FALSE);
}

// ---- painting

void prepare_colors(HWND hwnd, ListBox* l, HDC hdc, HBRUSH* bg) {
  // The colours are asked of the window that owns the control: for a combo box's list that is the
  // combo box's parent, not the combo box.
  HWND parent = l->combo ? GetParent(l->combo) : GetParent(hwnd);
  *bg = ctl_color(hwnd, hdc, CTLCOLOR_LISTBOX, parent);
}

// The parent sees a combo box's list as the combo box: the control type, id and window handle are
// those of the combo box, while the DC and the rectangle belong to the list. The index must be
// valid, because the item is read without a check.
void draw_owner(HWND hwnd, ListBox* l, HDC hdc, int i, UINT action) {
  DWORD style = style_of(hwnd);
  DRAWITEMSTRUCT dis{};
  dis.CtlType = l->combo ? ODT_COMBOBOX : ODT_LISTBOX;
  dis.CtlID = ctl_id(l->combo ? l->combo : hwnd);
  dis.itemID = static_cast<UINT>(i);
  dis.itemAction = action;
  bool sel = mode_of(style) == Single ? i == l->cursel : l->items[static_cast<size_t>(i)].sel;
  dis.itemState = static_cast<UINT>((sel ? ODS_SELECTED : 0) |
                                    ((l->focus && i == l->caret) ? ODS_FOCUS : 0) |
                                    (IsWindowEnabled(hwnd) ? 0 : ODS_DISABLED));
  dis.hwndItem = l->combo ? l->combo : hwnd;
  dis.hDC = hdc;
  dis.rcItem = item_rect(hwnd, l, style, i);
  dis.itemData = static_cast<DWORD_PTR>(l->items[static_cast<size_t>(i)].data);
  HWND to = l->combo ? GetParent(l->combo) : GetParent(hwnd);
  if (to) SendMessage(to, WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&dis));
}

// Sets the text colour for each row, since a selected row drawn before leaves the highlight colour
// in the DC. The focus rectangle comes last so that the background fill does not cover it.
void draw_plain(HWND hwnd, ListBox* l, HDC hdc, int i, HBRUSH bg, COLORREF text_color) {
  DWORD style = style_of(hwnd);
  RECT r = item_rect(hwnd, l, style, i);
  const Item& it = l->items[static_cast<size_t>(i)];
  bool sel = mode_of(style) == Single ? i == l->cursel : it.sel;
  if (sel) {
    fill(hdc, r, GetSysColor(COLOR_HIGHLIGHT));
    SetTextColor(hdc, GetSysColor(COLOR_HIGHLIGHTTEXT));
  } else {
    FillRect(hdc, &r, bg);
    SetTextColor(hdc, IsWindowEnabled(hwnd) ? text_color : GetSysColor(COLOR_GRAYTEXT));
  }
  SetBkMode(hdc, TRANSPARENT);
  int x = 2;
  int n = static_cast<int>(it.text.size());
  if (style & LBS_USETABSTOPS) {
    TabbedTextOut(hdc, x, r.top, it.text.c_str(), n, static_cast<int>(l->tabs.size()),
                  l->tabs.empty() ? nullptr : l->tabs.data(), x);
  } else {
    TextOut(hdc, x, r.top, it.text.c_str(), n);
  }
  if (l->focus && i == l->caret) DrawFocusRect(hdc, &r);
}

void paint(HWND hwnd, ListBox* l, HDC hdc) {
  DWORD style = style_of(hwnd);
  // An owner-drawn list without items draws nothing at all.
  if (owner_draw(style) && l->items.empty()) return;
  HGDIOBJ old_font = SelectObject(hdc, font_or_system(l->font));
  HBRUSH bg;
  prepare_colors(hwnd, l, hdc, &bg);
  // Read before the first row is drawn, because draw_plain changes the DC's text colour; later
  // rows would otherwise inherit the highlight colour.
  COLORREF text_color = GetTextColor(hdc);
  RECT rc;
  GetClientRect(hwnd, &rc);
  int y = 0;
  for (int i = l->top; i < count(l) && y < rc.bottom; ++i) {
    if (owner_draw(style)) {
      draw_owner(hwnd, l, hdc, i, ODA_DRAWENTIRE);
      // The focused row is sent twice, first as a whole and then with ODA_FOCUS, so an owner that
      // draws its focus mark only for that action still shows it after a full paint.
      if (l->focus && i == l->caret) draw_owner(hwnd, l, hdc, i, ODA_FOCUS);
    } else {
      draw_plain(hwnd, l, hdc, i, bg, text_color);
    }
    y += height_of(l, style, i);
  }
  // WM_ERASEBKGND is answered without erasing, so the area below the last row has to be filled
  // here or old rows would remain there after a deletion.
  RECT rest{0, static_cast<int16_t>(y), rc.right, rc.bottom};
  if (rest.bottom > rest.top) FillRect(hdc, &rest, bg);
  SelectObject(hdc, old_font);
}

// Redraws one item now (a selection or focus change).
void redraw_item(HWND hwnd, ListBox* l, int i, UINT action) {
  if (!valid(l, i) || !l->redraw || !IsWindowVisible(hwnd)) return;
  DWORD style = style_of(hwnd);
  RECT r = item_rect(hwnd, l, style, i);
  if (r.bottom <= 0 || r.top >= client_height(hwnd)) return;
  HDC hdc = GetDC(hwnd);
  if (!hdc) return;
  HGDIOBJ old_font = SelectObject(hdc, font_or_system(l->font));
  if (owner_draw(style)) {
    HWND to = l->combo ? GetParent(l->combo) : GetParent(hwnd);
    // Only the effect of the request on the DC matters here; the returned brush is not needed
    // because the owner paints the row itself.
    if (to) ctl_color(hwnd, hdc, CTLCOLOR_LISTBOX, to);
    draw_owner(hwnd, l, hdc, i, action);
  } else {
    HBRUSH bg;
    prepare_colors(hwnd, l, hdc, &bg);
    draw_plain(hwnd, l, hdc, i, bg, GetTextColor(hdc));
  }
  SelectObject(hdc, old_font);
  ReleaseDC(hwnd, hdc);
}

// ---- selection

bool is_selected(HWND hwnd, const ListBox* l, int i) {
  if (!valid(l, i)) return false;
  if (mode_of(style_of(hwnd)) == Single) return i == l->cursel;
  return l->items[static_cast<size_t>(i)].sel;
}

// Changes one flag in the multiple and extended modes. An item already in the wanted state is
// neither redrawn nor counted as a change, so passing over the same range repeatedly during a drag
// costs no drawing.
void set_item_sel(HWND hwnd, ListBox* l, int i, bool on) {
  if (!valid(l, i)) return;
  Item& it = l->items[static_cast<size_t>(i)];
  if (it.sel == on) return;
  it.sel = on;
  l->changed = true;
  redraw_item(hwnd, l, i, ODA_SELECT);
}

// An index of -1 clears the selection. The new value is stored before drawing because the draw
// functions read cursel: the old row then comes out plain and the new one highlighted.
void set_single(HWND hwnd, ListBox* l, int i) {
  if (i == l->cursel) return;
  int old = l->cursel;
  l->cursel = i;
  l->changed = true;
  redraw_item(hwnd, l, old, ODA_SELECT);
  redraw_item(hwnd, l, i, ODA_SELECT);
}

// Moves the focus mark without touching the selection. An invalid index leaves the caret where it
// was, and without the focus only the index changes.
void set_caret(HWND hwnd, ListBox* l, int i) {
  if (!valid(l, i) || i == l->caret) {
    if (valid(l, i)) l->caret = i;
    return;
  }
  int old = l->caret;
  bool owner = owner_draw(style_of(hwnd));
  // For an owner-drawn list the old row is sent while it is still the caret, so its state carries
  // ODS_FOCUS. A plain list redraws the old row after the move instead, since draw_plain then
  // repaints it without the rectangle.
  if (l->focus && owner) redraw_item(hwnd, l, old, ODA_FOCUS);
  l->caret = i;
  if (l->focus) {
    if (owner) {
      redraw_item(hwnd, l, i, ODA_FOCUS);
    } else {
      redraw_item(hwnd, l, old, ODA_FOCUS);
      redraw_item(hwnd, l, i, ODA_FOCUS);
    }
  }
}

void set_top(HWND hwnd, ListBox* l, int top) {
  DWORD style = style_of(hwnd);
  // Callers may pass any number, including top - 1 at the start of the list or the item count.
  // With 10 items of which 4 fit, the largest top is 6, so a request for 8 gives 6.
  top = std::clamp(top, 0, max_top(hwnd, l, style));
  if (top == l->top) return;
  l->top = top;
  if (l->has_vscroll) SetScrollPos(hwnd, SB_VERT, top, TRUE);
  invalidate(hwnd, l);
}

// Scrolls as little as possible: an item above the window becomes the top row, one below it
// becomes the last row that fits, and one already in view changes nothing.
void ensure_visible(HWND hwnd, ListBox* l, int i) {
  if (!valid(l, i)) return;
  DWORD style = style_of(hwnd);
  if (i < l->top) {
    set_top(hwnd, l, i);
    return;
  }
  if (!variable(style)) {
    int page = page_from(hwnd, l, style, l->top);
    // With top 0, 4 rows that fit and i = 5, the new top is 5 - 4 + 1 = 2, which shows items 2 to
    // 5.
    if (i >= l->top + page) set_top(hwnd, l, i - page + 1);
    return;
  }
  int h = client_height(hwnd);
  int t = l->top;
  // Raises the top until the rows from t to i fit together. If item i alone is taller than the
  // window the loop ends at t = i and its upper part is shown.
  while (t < i) {
    int y = 0;
    for (int k = t; k <= i; ++k) y += height_of(l, style, k);
    if (y <= h) break;
    ++t;
  }
  set_top(hwnd, l, t);
}

// The ends may come in either order and both are included. Without clear_others the items outside
// the range keep their state.
void select_range(HWND hwnd, ListBox* l, int a, int b, bool on, bool clear_others) {
  int lo = std::min(a, b), hi = std::max(a, b);
  for (int k = 0; k < count(l); ++k) {
    if (k >= lo && k <= hi) {
      set_item_sel(hwnd, l, k, on);
    } else if (clear_others) {
      set_item_sel(hwnd, l, k, false);
    }
  }
}

// ---- items

int compare_text(const std::string& a, const std::string& b) {
  size_t n = std::min(a.size(), b.size());
  for (size_t k = 0; k < n; ++k) {
    int ca = static_cast<unsigned char>(a[k]), cb = static_cast<unsigned char>(b[k]);
    if (ca >= 'a' && ca <= 'z') ca -= 32;
    if (cb >= 'a' && cb <= 'z') cb -= 32;
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

// Ignores case like compare_text. An empty prefix matches any text, as both sides are then empty.
bool prefix_match(const std::string& text, const char* prefix) {
  size_t n = std::strlen(prefix);
  if (n > text.size()) return false;
  return compare_text(text.substr(0, n), prefix) == 0;
}

// Asks the parent for a row height, offering item_height as the default that stands if the parent
// does not fill it in. The result is at least 1, so rows never have zero height in later sums and
// divisions.
int measure(HWND hwnd, ListBox* l, int i, LPARAM data) {
  MEASUREITEMSTRUCT mis{};
  mis.CtlType = l->combo ? ODT_COMBOBOX : ODT_LISTBOX;
  mis.CtlID = ctl_id(l->combo ? l->combo : hwnd);
  mis.itemID = static_cast<UINT>(i);
  mis.itemHeight = static_cast<UINT>(l->item_height);
  mis.itemData = static_cast<DWORD_PTR>(data);
  HWND to = l->combo ? GetParent(l->combo) : GetParent(hwnd);
  if (to) SendMessage(to, WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&mis));
  return std::max<int>(1, mis.itemHeight);
}

// Returns the place before the first item that sorts after the new one, so equal items keep the
// order in which they were added: "b" put into a, b, c gets index 2. The search relies on the
// existing items being in order already.
int sorted_position(HWND hwnd, ListBox* l, const std::string& text, LPARAM data) {
  DWORD style = style_of(hwnd);
  int n = count(l);
  if (has_strings(style)) {
    int pos = n;
    for (int k = 0; k < n; ++k) {
      if (compare_text(text, l->items[static_cast<size_t>(k)].text) < 0) {
        pos = k;
        break;
      }
    }
    return pos;
  }
  HWND to = l->combo ? GetParent(l->combo) : GetParent(hwnd);
  for (int k = 0; k < n; ++k) {
    COMPAREITEMSTRUCT cis{};
    cis.CtlType = l->combo ? ODT_COMBOBOX : ODT_LISTBOX;
    cis.CtlID = ctl_id(l->combo ? l->combo : hwnd);
    cis.hwndItem = l->combo ? l->combo : hwnd;
    cis.itemID1 = 0xFFFF;
    cis.itemData1 = static_cast<DWORD_PTR>(data);
    cis.itemID2 = static_cast<UINT>(k);
    cis.itemData2 = static_cast<DWORD_PTR>(l->items[static_cast<size_t>(k)].data);
    // Without strings the parent does the comparing. Only the low 16 bits of its answer count, as
    // a signed number, and without a parent the result is 0, which puts the item at the end.
    LRESULT r = to ? SendMessage(to, WM_COMPAREITEM, 0, reinterpret_cast<LPARAM>(&cis)) : 0;
    if (static_cast<int16_t>(r) < 0) return k;
  }
  return n;
}

// Adds one item and returns its index. An index of -1 appends and one equal to the count is
// accepted too; others outside the list fail. LBS_SORT overrides the index only when the caller
// passes sort, which LB_INSERTSTRING does not.
LRESULT insert_item(HWND hwnd, ListBox* l, int at, LPARAM lp, bool sort) {
  DWORD style = style_of(hwnd);
  Item it;
  if (has_strings(style)) {
    const char* s = reinterpret_cast<const char*>(lp);
    it.text = s ? s : "";
  } else {
    it.data = lp;
  }
  int n = count(l);
  // Indices travel as signed 16-bit numbers, so the list stops at 32767 items, the last having
  // index 32766; beyond that an index would read as negative.
  if (n >= 0x7FFF) {
    send_notify(hwnd, l, LBN_ERRSPACE);
    return LB_ERRSPACE;
  }
  if (sort && (style & LBS_SORT)) {
    at = sorted_position(hwnd, l, it.text, it.data);
  } else if (at == -1) {
    at = n;
  } else if (at < 0 || at > n) {
    return LB_ERR;
  }
  // Measured before the item is inserted, so the parent gets the index the item is about to have,
  // and the stored height is ready when update_scroll adds up the rows.
  if (variable(style)) it.height = measure(hwnd, l, at, it.data);
  l->items.insert(l->items.begin() + at, std::move(it));
  // Keeps the indices on the same items: inserting at 2 moves a selection of 2 to 3. A value of -1
  // is never touched because at is at least 0, and the caret of an empty list stays 0 so that it
  // lands on the first item.
  if (l->cursel >= at) ++l->cursel;
  if (l->anchor >= at) ++l->anchor;
  if (n > 0 && l->caret >= at) ++l->caret;
  update_scroll(hwnd, l);
  invalidate(hwnd, l);
  return at;
}

// Tells the parent of an owner-drawn list that an item is going away. It must run while the item
// is still in the vector, because the message carries the item's data.
void send_delete(HWND hwnd, ListBox* l, int i) {
  DWORD style = style_of(hwnd);
  if (!owner_draw(style)) return;
  DELETEITEMSTRUCT dis{};
  dis.CtlType = l->combo ? ODT_COMBOBOX : ODT_LISTBOX;
  dis.CtlID = ctl_id(l->combo ? l->combo : hwnd);
  dis.itemID = static_cast<UINT>(i);
  dis.hwndItem = l->combo ? l->combo : hwnd;
  dis.itemData = static_cast<DWORD_PTR>(l->items[static_cast<size_t>(i)].data);
  HWND to = l->combo ? GetParent(l->combo) : GetParent(hwnd);
  if (to) SendMessage(to, WM_DELETEITEM, 0, reinterpret_cast<LPARAM>(&dis));
}

// Returns the number of items left. A deleted selection or anchor becomes -1, and later ones move
// down by one.
LRESULT delete_item(HWND hwnd, ListBox* l, int i) {
  if (!valid(l, i)) return LB_ERR;
  send_delete(hwnd, l, i);
  l->items.erase(l->items.begin() + i);
  if (l->cursel == i) {
    l->cursel = -1;
  } else if (l->cursel > i) {
    --l->cursel;
  }
  if (l->anchor == i) {
    l->anchor = -1;
  } else if (l->anchor > i) {
    --l->anchor;
  }
  // A caret behind the deleted item follows its item. A caret on the deleted item stays and so
  // passes to the next one, unless that was the last: with 3 items and caret 2, deleting item 2
  // gives caret 1.
  if (l->caret > i || l->caret >= count(l)) l->caret = std::max(0, l->caret - 1);
  update_scroll(hwnd, l);
  // update_scroll returns early for a list without a scroll bar, so top has to be brought back
  // into the list here.
  if (l->top >= count(l)) l->top = std::max(0, count(l) - 1);
  invalidate(hwnd, l);
  return count(l);
}

void reset(HWND hwnd, ListBox* l) {
  for (int i = 0; i < count(l); ++i) send_delete(hwnd, l, i);
  l->items.clear();
  l->cursel = -1;
  l->anchor = -1;
  l->caret = 0;
  l->top = 0;
  update_scroll(hwnd, l);
  invalidate(hwnd, l);
}

// Searches the whole list once, starting after start and wrapping round, so the start item is
// looked at last. With 4 items and start 1 the order is 2, 3, 0, 1; a start outside the list
// begins at 0.
int find(HWND hwnd, const ListBox* l, int start, LPARAM lp, bool exact) {
  int n = count(l);
  if (n == 0) return LB_ERR;
  bool strings = has_strings(style_of(hwnd));
  const char* s = reinterpret_cast<const char*>(lp);
  if (strings && !s) return LB_ERR;
  int from = (start < 0 || start >= n) ? 0 : start + 1;
  for (int k = 0; k < n; ++k) {
    int i = (from + k) % n;
    const Item& it = l->items[static_cast<size_t>(i)];
    // Without strings lp is the data value itself and must match exactly, whichever kind of search
    // was asked for.
    if (!strings) {
      if (it.data == lp) return i;
    } else if (exact ? compare_text(it.text, s) == 0 : prefix_match(it.text, s)) {
      return i;
    }
  }
  return LB_ERR;
}

// Without clamp, points above the window or below the last item give -1, as a click needs. With
// clamp they give the item just above the top or the last item, as a drag needs. With top 3 and
// rows of 16, y = 40 gives item 5.
int item_from_point(HWND hwnd, const ListBox* l, int y, bool clamp) {
  DWORD style = style_of(hwnd);
  int n = count(l);
  if (n == 0) return -1;
  if (y < 0) return clamp ? std::max(0, l->top - 1) : -1;
  int yy = 0;
  for (int i = l->top; i < n; ++i) {
    int h = height_of(l, style, i);
    if (y < yy + h) return i;
    yy += h;
  }
  return clamp ? n - 1 : -1;
}

// ---- user actions

// Moves the caret by the keyboard or the mouse and selects as the mode says.
void user_select(HWND hwnd, ListBox* l, int i, bool shift, bool ctrl, bool from_mouse) {
  if (!valid(l, i)) return;
  DWORD style = style_of(hwnd);
  switch (mode_of(style)) {
    case Single:
      set_single(hwnd, l, i);
      break;
    case Multiple:
      // In a multiple-selection list only a click toggles an item; from the keyboard just the
      // caret moves, and the space bar toggles in on_key.
      if (from_mouse) set_item_sel(hwnd, l, i, !l->items[static_cast<size_t>(i)].sel);
      break;
    case Extended:
      if (shift) {
        // With no anchor yet the range starts at the caret. This works because the caret is moved
        // only at the end of the function.
        if (l->anchor < 0) l->anchor = l->caret;
        // Shift selects from the anchor to i and drops the rest, unless Ctrl is held to keep it.
        // The anchor itself does not move, so further Shift actions grow or shrink the same range.
        select_range(hwnd, l, l->anchor, i, true, !ctrl);
      } else if (ctrl) {
        if (from_mouse) {
          l->anchor = i;
          set_item_sel(hwnd, l, i, !l->items[static_cast<size_t>(i)].sel);
          // Remembers whether the click selected or deselected the item, so that a drag from here
          // gives the whole range the same state.
          l->drag_value = l->items[static_cast<size_t>(i)].sel;
        }
      } else {
        l->anchor = i;
        select_range(hwnd, l, i, i, true, true);
        l->drag_value = true;
      }
      break;
  }
  set_caret(hwnd, l, i);
  ensure_visible(hwnd, l, i);
}

void on_button_down(HWND hwnd, ListBox* l, WPARAM wp, LPARAM lp, bool dbl) {
  int y = static_cast<int16_t>(HIWORD(lp));
  if (l->combo) {
    // The list of a simple combo box leaves the focus to the combo box (its edit).
    HWND f = GetFocus();
    if (f != l->combo && GetParent(f) != l->combo) SetFocus(l->combo);
  } else if (GetFocus() != hwnd) {
    SetFocus(hwnd);
  }
  // A click below the last item gives -1: it still takes the focus and the capture but selects
  // nothing.
  int i = item_from_point(hwnd, l, y, false);
  l->tracking = true;
  l->changed = false;
  SetCapture(hwnd);
  if (i >= 0) user_select(hwnd, l, i, (wp & MK_SHIFT) != 0, (wp & MK_CONTROL) != 0, true);
  if (dbl && i >= 0) {
    // A double click reports the selection before LBN_DBLCLK, so the parent already knows the
    // item. Clearing the flag keeps the button release from reporting the same change again.
    if (l->changed) send_notify(hwnd, l, LBN_SELCHANGE);
    l->changed = false;
    send_notify(hwnd, l, LBN_DBLCLK);
  }
}

void on_mouse_move(HWND hwnd, ListBox* l, LPARAM lp) {
  if (!l->tracking || count(l) == 0) return;
  int y = static_cast<int16_t>(HIWORD(lp));
  DWORD style = style_of(hwnd);
  int i = item_from_point(hwnd, l, y, true);
  // Each mouse move beyond an edge scrolls by one row. The index i was found before scrolling but
  // counts from the start of the list, so it still names the same item.
  if (y < 0 && l->top > 0) set_top(hwnd, l, l->top - 1);
  if (y >= client_height(hwnd)) set_top(hwnd, l, l->top + 1);
  switch (mode_of(style)) {
    case Single:
      set_single(hwnd, l, i);
      break;
    case Multiple:
      break;
    case Extended:
      if (l->anchor < 0) l->anchor = i;
      for (int k = 0; k < count(l); ++k) {
        // The range is worked out again on every move, so items the mouse has gone back over lose
        // their selection, unless Ctrl is held.
        int lo = std::min(l->anchor, i), hi = std::max(l->anchor, i);
        if (k >= lo && k <= hi) set_item_sel(hwnd, l, k, l->drag_value);
        else if (!(GetKeyState(VK_CONTROL) < 0)) set_item_sel(hwnd, l, k, false);
      }
      break;
  }
  if (mode_of(style) != Multiple) set_caret(hwnd, l, i);
  ensure_visible(hwnd, l, i);
}

// Ends a drag and reports at most one LBN_SELCHANGE however many items were crossed. Losing the
// focus and WM_CANCELMODE end a drag through here too, so a change made so far is still reported.
void on_button_up(HWND hwnd, ListBox* l) {
  if (!l->tracking) return;
  l->tracking = false;
  if (GetCapture() == hwnd) ReleaseCapture();
  if (l->changed) send_notify(hwnd, l, LBN_SELCHANGE);
  l->changed = false;
}

bool on_key(HWND hwnd, ListBox* l, WPARAM vk) {
  DWORD style = style_of(hwnd);
  int n = count(l);
  if ((style & LBS_WANTKEYBOARDINPUT) && !l->combo) {
    HWND parent = GetParent(hwnd);
    if (parent) {
      // The parent may decide what a key does: -2 means it has dealt with the key, a valid index
      // selects that item, and other answers fall through to the normal handling below.
      LRESULT r = SendMessage(parent, WM_VKEYTOITEM, vk, MAKELPARAM(hwnd, l->caret));
      int16_t a = static_cast<int16_t>(r);
      if (a == -2) return true;
      if (a >= 0 && a < n) {
        l->changed = false;
        user_select(hwnd, l, a, false, false, false);
        if (l->changed) send_notify(hwnd, l, LBN_SELCHANGE);
        return true;
      }
    }
  }
  if (n == 0) return false;
  bool shift = GetKeyState(VK_SHIFT) < 0, ctrl = GetKeyState(VK_CONTROL) < 0;
  int page = page_from(hwnd, l, style, l->top);
  int cur = l->caret;
  // In a single-selection list the arrows start from the selected item, which can differ from the
  // caret.
  if (mode_of(style) == Single && l->cursel >= 0) cur = l->cursel;
  int target;
  switch (vk) {
    case VK_UP: target = cur - 1; break;
    case VK_DOWN: target = (mode_of(style) == Single && l->cursel < 0) ? 0 : cur + 1; break;
    // Paging moves one row less than fits, so a row of the old page stays in view: with 6 rows the
    // step is 5. It is at least 1, or a very low window would not page at all.
    case VK_PRIOR: target = cur - std::max(1, page - 1); break;
    case VK_NEXT: target = cur + std::max(1, page - 1); break;
    case VK_HOME: target = 0; break;
    case VK_END: target = n - 1; break;
    case VK_SPACE:
      if (mode_of(style) == Single) return true;
      l->changed = false;
      // Space toggles the caret item in a multiple list, or in an extended one with Ctrl, and
      // leaves the others alone. In an extended list without Ctrl it selects like a plain or Shift
      // click.
      if (mode_of(style) == Multiple || ctrl) {
        set_item_sel(hwnd, l, l->caret, !l->items[static_cast<size_t>(l->caret)].sel);
        l->anchor = l->caret;
      } else {
        user_select(hwnd, l, l->caret, shift, false, false);
      }
      if (l->changed) send_notify(hwnd, l, LBN_SELCHANGE);
      return true;
    default:
      return false;
  }
  target = std::clamp(target, 0, n - 1);
  l->changed = false;
  // These cases move the caret and leave the selection alone, so the user can walk to an item and
  // toggle it with the space bar.
  if (mode_of(style) == Multiple || (mode_of(style) == Extended && ctrl && !shift)) {
    set_caret(hwnd, l, target);
    ensure_visible(hwnd, l, target);
  } else {
    user_select(hwnd, l, target, shift, false, false);
  }
  if (l->changed) send_notify(hwnd, l, LBN_SELCHANGE);
  return true;
}

// Looks for the next item that starts with the typed character, beginning after the current one,
// so repeated presses go round the matches. With Apple, Avocado, Bean and Apple selected, "a"
// picks Avocado and a second "a" Apple again.
void on_char(HWND hwnd, ListBox* l, WPARAM ch) {
  DWORD style = style_of(hwnd);
  if (!has_strings(style) || count(l) == 0 || ch < ' ') return;
  char prefix[2] = {static_cast<char>(ch), 0};
  int start = mode_of(style) == Single && l->cursel >= 0 ? l->cursel : l->caret;
  int i = find(hwnd, l, start, reinterpret_cast<LPARAM>(prefix), false);
  if (i < 0) return;
  l->changed = false;
  user_select(hwnd, l, i, false, false, false);
  if (mode_of(style) == Multiple) {
    set_caret(hwnd, l, i);
    ensure_visible(hwnd, l, i);
  }
  if (l->changed) send_notify(hwnd, l, LBN_SELCHANGE);
}

// Shrinks the window so that no row is cut off at the bottom. A client height of 100 with rows of
// 16 leaves 4 over, so the window becomes 4 lower and 6 rows fit exactly. Variable heights and
// windows of one row or less are left alone.
void fix_integral_height(HWND hwnd, ListBox* l) {
  DWORD style = style_of(hwnd);
  if ((style & LBS_NOINTEGRALHEIGHT) || variable(style) || l->sizing || l->item_height <= 0) return;
  int h = client_height(hwnd);
  int rem = h % l->item_height;
  if (rem == 0 || h <= l->item_height) return;
  RECT wr;
  GetWindowRect(hwnd, &wr);
  l->sizing = true;
  SetWindowPos(hwnd, 0, 0, 0, wr.right - wr.left, wr.bottom - wr.top - rem,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  l->sizing = false;
}

// The scroll code comes in wp and the thumb position in the low word of lp. Targets may go past
// either end because set_top limits them; SB_BOTTOM relies on this when it passes the item count.
void on_vscroll(HWND hwnd, ListBox* l, WPARAM code, LPARAM lp) {
  if (count(l) == 0) return;
  DWORD style = style_of(hwnd);
  int page = page_from(hwnd, l, style, l->top);
  switch (code) {
    case SB_LINEUP: set_top(hwnd, l, l->top - 1); break;
    case SB_LINEDOWN: set_top(hwnd, l, l->top + 1); break;
    case SB_PAGEUP: set_top(hwnd, l, l->top - std::max(1, page - 1)); break;
    case SB_PAGEDOWN: set_top(hwnd, l, l->top + std::max(1, page - 1)); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: set_top(hwnd, l, static_cast<int16_t>(LOWORD(lp))); break;
    case SB_TOP: set_top(hwnd, l, 0); break;
    case SB_BOTTOM: set_top(hwnd, l, count(l)); break;
    default: break;
  }
}

// Mouse traffic of a combo box's dropped list, which holds the capture.
bool dropped_mouse(HWND hwnd, ListBox* l, UINT msg, LPARAM lp) {
  POINT pt{static_cast<int16_t>(LOWORD(lp)), static_cast<int16_t>(HIWORD(lp))};
  RECT rc;
  GetClientRect(hwnd, &rc);
  bool in = PtInRect(&rc, pt) != 0;
  switch (msg) {
    case WM_MOUSEMOVE:
      if (in) {
        int i = item_from_point(hwnd, l, pt.y, false);
        if (i >= 0) {
          set_single(hwnd, l, i);
          set_caret(hwnd, l, i);
        }
      }
      return true;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      if (in) {
        l->drop_button = true;
        int i = item_from_point(hwnd, l, pt.y, false);
        if (i >= 0) set_single(hwnd, l, i);
        return true;
      }
      RECT wr;
      GetWindowRect(hwnd, &wr);
      POINT spt = pt;
      ClientToScreen(hwnd, &spt);
      // The point is in the window but not in its client area. WS_VSCROLL is tested on the live
      // style because the bar is removed when all items fit.
      if ((style_of(hwnd) & WS_VSCROLL) && PtInRect(&wr, spt)) {
        // The list's own scroll bar: let it track, then take the capture back.
        ReleaseCapture();
        SendMessage(hwnd, WM_NCLBUTTONDOWN, HTVSCROLL, MAKELPARAM(spt.x, spt.y));
        // The list may have been closed while its scroll bar tracked, so the capture is taken back
        // only if it is still dropped.
        if (l->dropped) SetCapture(hwnd);
        return true;
      }
      combo_list_done(l->combo, false);
      return true;
    }
    case WM_LBUTTONUP:
      // A release picks an item only if the press began in the list or was passed on by
      // list_drop_mode. Any other release leaves the list open, and so does one outside the list
      // after a press inside.
      if (l->drop_button && in) {
        int i = item_from_point(hwnd, l, pt.y, false);
        if (i >= 0) {
          set_single(hwnd, l, i);
          combo_list_done(l->combo, true);
          return true;
        }
      }
      l->drop_button = false;
      return true;
    default:
      return false;
  }
}

}  // namespace

// Switches between ordinary and dropped mouse handling. With button_down the list takes over a
// press that began elsewhere, so the user can drag into the list and release on an item. When
// switching off, the capture is released only if this list holds it.
void list_drop_mode(HWND list, bool on, bool button_down) {
  ListBox* l = g_lists.get(list);
  if (!l) return;
  l->dropped = on;
  l->drop_button = on && button_down;
  l->tracking = false;
  if (on) {
    SetCapture(list);
  } else if (GetCapture() == list) {
    ReleaseCapture();
  }
}

LRESULT CALLBACK listbox_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  // The state is set up at the first creation message so that it exists before WM_CREATE and the
  // resizes need it. A list of class COMBOLBOX gets its combo box's handle through the creation
  // parameter.
  if (msg == WM_NCCREATE) {
    ListBox* l = g_lists.create(hwnd);
    auto* cs = reinterpret_cast<CREATESTRUCT*>(lp);
    char cls[16] = {};
    GetClassName(hwnd, cls, sizeof cls);
    if (cs && compare_text(cls, "COMBOLBOX") == 0)
      l->combo = static_cast<HWND>(reinterpret_cast<uintptr_t>(cs->lpCreateParams));
    if (cs && (static_cast<DWORD>(cs->style) & LBS_NOREDRAW)) l->redraw = false;
    if (cs && (static_cast<DWORD>(cs->style) & WS_VSCROLL)) l->has_vscroll = true;
    return DefWindowProc(hwnd, msg, wp, lp);
  }
  ListBox* l = g_lists.ensure(hwnd);
  DWORD style = style_of(hwnd);
  switch (msg) {
    case WM_CREATE: {
      // The order matters: the font height comes first because measure offers it to the parent as
      // the default, the final row height is needed to trim the window, and the trimmed window
      // decides the scroll range.
      l->item_height = font_metrics(hwnd, l->font).height;
      if (style & LBS_OWNERDRAWFIXED) l->item_height = measure(hwnd, l, 0, 0);
      if (style & LBS_USETABSTOPS) SendMessage(hwnd, LB_SETTABSTOPS, 0, 0);
      fix_integral_height(hwnd, l);
      update_scroll(hwnd, l);
      return 0;
    }
    case WM_DESTROY:
      // The owner hears about each remaining item while the window still exists. Clearing the list
      // afterwards keeps later messages from finding items already reported as deleted.
      for (int i = 0; i < count(l); ++i) send_delete(hwnd, l, i);
      l->items.clear();
      return DefWindowProc(hwnd, msg, wp, lp);
    case WM_NCDESTROY: {
      // The default handling runs first, since it may still send messages that need the state
      // dropped on the next line.
      LRESULT r = DefWindowProc(hwnd, msg, wp, lp);
      g_lists.drop(hwnd);
      return r;
    }
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT: {
      PaintDC dc(hwnd, wp);
      if (dc.get() && l->redraw) paint(hwnd, l, dc);
      return 0;
    }
    case WM_SETREDRAW:
      l->redraw = wp != 0;
      if (l->redraw) {
        update_scroll(hwnd, l);
        // Changes made while redrawing was off were not invalidated, so the whole window is
        // repainted now.
        InvalidateRect(hwnd, nullptr, TRUE);
      }
      return 0;
    case WM_SETFONT:
      l->font = static_cast<HFONT>(wp);
      // A fixed owner-drawn list keeps the height its parent gave in WM_MEASUREITEM; a new font
      // does not change it.
      if (!(style & LBS_OWNERDRAWFIXED)) l->item_height = font_metrics(hwnd, l->font).height;
      fix_integral_height(hwnd, l);
      update_scroll(hwnd, l);
      if (LOWORD(lp)) invalidate(hwnd, l);
      return 0;
    case WM_GETFONT:
      return l->font;
    case WM_SIZE:
      if (!l->sizing) fix_integral_height(hwnd, l);
      update_scroll(hwnd, l);
      if (!(owner_draw(style) && l->items.empty())) invalidate(hwnd, l);
      return 0;
    case WM_ENABLE:
      invalidate(hwnd, l);
      return 0;
    case WM_SETFOCUS:
      l->focus = true;
      if (l->combo) combo_child_focus(l->combo, hwnd, true, static_cast<HWND>(wp));
      if (valid(l, l->caret)) redraw_item(hwnd, l, l->caret, ODA_FOCUS);
      send_notify(hwnd, l, LBN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      l->focus = false;
      // The focus flag is already cleared here, so this redraw removes the focus rectangle from a
      // plain row.
      if (valid(l, l->caret)) redraw_item(hwnd, l, l->caret, ODA_FOCUS);
      // Ending the drag first makes a pending LBN_SELCHANGE arrive before LBN_KILLFOCUS.
      if (l->tracking) on_button_up(hwnd, l);
      send_notify(hwnd, l, LBN_KILLFOCUS);
      if (l->combo) combo_child_focus(l->combo, hwnd, false, static_cast<HWND>(wp));
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      if (l->dropped && dropped_mouse(hwnd, l, msg, lp)) return 0;
      on_button_down(hwnd, l, wp, lp, msg == WM_LBUTTONDBLCLK);
      return 0;
    case WM_MOUSEMOVE:
      if (l->dropped && dropped_mouse(hwnd, l, msg, lp)) return 0;
      on_mouse_move(hwnd, l, lp);
      return 0;
    case WM_LBUTTONUP:
      if (l->dropped && dropped_mouse(hwnd, l, msg, lp)) return 0;
      on_button_up(hwnd, l);
      return 0;
    case WM_KEYDOWN:
      // The combo box sees each key first and can consume it; only the rest reaches the list's own
      // key handling.
      if (l->combo && combo_child_key(l->combo, msg, wp, lp)) return 0;
      if (on_key(hwnd, l, wp)) return 0;
      break;
    case WM_CHAR:
      if (l->combo && combo_child_key(l->combo, msg, wp, lp)) return 0;
      on_char(hwnd, l, wp);
      return 0;
    case WM_SYSKEYDOWN:
      if (l->combo && combo_child_key(l->combo, msg, wp, lp)) return 0;
      break;
    case WM_VSCROLL:
      on_vscroll(hwnd, l, wp, lp);
      return 0;
    case WM_CANCELMODE:
      if (l->dropped) {
        combo_list_done(l->combo, false);
      } else if (l->tracking) {
        on_button_up(hwnd, l);
      }
      return 0;

    case LB_ADDSTRING:
      return insert_item(hwnd, l, -1, lp, true);
    case LB_INSERTSTRING:
      return insert_item(hwnd, l, to_index(wp), lp, false);
    case LB_DELETESTRING:
      return delete_item(hwnd, l, to_index(wp));
    case LB_RESETCONTENT:
      reset(hwnd, l);
      return 0;
    case LB_GETCOUNT:
      return count(l);
    case LB_GETTEXT: {
      int i = to_index(wp);
      if (!valid(l, i) || !lp) return LB_ERR;
      const Item& it = l->items[static_cast<size_t>(i)];
      // Without strings the caller gets the four data bytes in place of text, and LB_GETTEXTLEN
      // reports 4 to match.
      if (!has_strings(style)) {
        DWORD d = static_cast<DWORD>(it.data);
        std::memcpy(reinterpret_cast<void*>(lp), &d, sizeof d);
        return sizeof d;
      }
      // Copies the text with its closing zero, so the buffer must hold one byte more than
      // LB_GETTEXTLEN returns.
      std::memcpy(reinterpret_cast<char*>(lp), it.text.c_str(), it.text.size() + 1);
      return static_cast<LRESULT>(it.text.size());
    }
    case LB_GETTEXTLEN: {
      int i = to_index(wp);
      if (!valid(l, i)) return LB_ERR;
      if (!has_strings(style)) return sizeof(DWORD);
      return static_cast<LRESULT>(l->items[static_cast<size_t>(i)].text.size());
    }
    case LB_GETITEMDATA: {
      int i = to_index(wp);
      if (!valid(l, i)) return LB_ERR;
      return l->items[static_cast<size_t>(i)].data;
    }
    case LB_SETITEMDATA: {
      int i = to_index(wp);
      if (!valid(l, i)) return LB_ERR;
      l->items[static_cast<size_t>(i)].data = lp;
      return LB_OKAY;
    }
    case LB_SETCURSEL: {
      if (mode_of(style) != Single) return LB_ERR;
      int i = to_index(wp);
      // Clearing the selection returns LB_ERR although it works, so a caller cannot tell it from a
      // failure by the result. The caret stays where it is.
      if (i == -1) {
        set_single(hwnd, l, -1);
        return LB_ERR;
      }
      if (!valid(l, i)) return LB_ERR;
      set_single(hwnd, l, i);
      set_caret(hwnd, l, i);
      ensure_visible(hwnd, l, i);
      return i;
    }
    case LB_GETCURSEL:
      if (mode_of(style) == Single) return l->cursel >= 0 ? l->cursel : LB_ERR;
      // In the other modes there is no single selected item, so the caret index is returned,
      // whether or not that item is selected.
      return count(l) ? l->caret : LB_ERR;
    case LB_SETSEL: {
      if (mode_of(style) == Single) return LB_ERR;
      // Here the index is in lp and wp says on or off, the reverse of most messages. An index of
      // -1 applies the state to the whole list.
      int i = static_cast<int16_t>(LOWORD(lp));
      if (i == -1) {
        for (int k = 0; k < count(l); ++k) set_item_sel(hwnd, l, k, wp != 0);
        return LB_OKAY;
      }
      if (!valid(l, i)) return LB_ERR;
      set_item_sel(hwnd, l, i, wp != 0);
      return LB_OKAY;
    }
    case LB_GETSEL: {
      int i = to_index(wp);
      if (!valid(l, i)) return LB_ERR;
      return is_selected(hwnd, l, i) ? 1 : 0;
    }
    case LB_GETSELCOUNT: {
      if (mode_of(style) == Single) return LB_ERR;
      int n = 0;
      for (const Item& it : l->items) n += it.sel ? 1 : 0;
      return n;
    }
    case LB_GETSELITEMS: {
      if (mode_of(style) == Single) return LB_ERR;
      int* out = reinterpret_cast<int*>(lp);
      if (!out) return LB_ERR;
      int n = 0;
      // Writes the selected indices in ascending order and stops after wp of them, the room the
      // caller says it has.
      for (int k = 0; k < count(l) && n < static_cast<int>(wp); ++k)
        if (l->items[static_cast<size_t>(k)].sel) out[n++] = k;
      return n;
    }
    case LB_SELITEMRANGE: {
      if (mode_of(style) == Single) return LB_ERR;
      int a = static_cast<int16_t>(LOWORD(lp)), b = static_cast<int16_t>(HIWORD(lp));
      if (count(l) == 0) return LB_OKAY;
      // Ends outside the list are pulled in rather than refused: 5 to 100 in a list of 10 covers
      // items 5 to 9. The empty list has to be handled before this, as there would be no valid
      // range to clamp to.
      a = std::clamp(a, 0, count(l) - 1);
      b = std::clamp(b, 0, count(l) - 1);
      select_range(hwnd, l, a, b, wp != 0, false);
      return LB_OKAY;
    }
    case LB_FINDSTRING:
      return find(hwnd, l, to_index(wp), lp, false);
    case LB_FINDSTRINGEXACT:
      return find(hwnd, l, to_index(wp), lp, true);
    case LB_SELECTSTRING: {
      if (mode_of(style) != Single) return LB_ERR;
      int i = find(hwnd, l, to_index(wp), lp, false);
      if (i < 0) return LB_ERR;
      set_single(hwnd, l, i);
      set_caret(hwnd, l, i);
      ensure_visible(hwnd, l, i);
      return i;
    }
    case LB_GETTOPINDEX:
      return l->top;
    case LB_SETTOPINDEX: {
      int i = to_index(wp);
      if (!valid(l, i)) return LB_ERR;
      set_top(hwnd, l, i);
      return LB_OKAY;
    }
    case LB_GETITEMRECT: {
      int i = to_index(wp);
      RECT* r = reinterpret_cast<RECT*>(lp);
      // Index 0 is accepted for an empty list and gives the place where a first row would be.
      if (!r || !(valid(l, i) || (i == 0 && count(l) == 0))) return LB_ERR;
      *r = item_rect(hwnd, l, style, i);
      return LB_OKAY;
    }
    case LB_SETCARETINDEX: {
      int i = to_index(wp);
      if (!valid(l, i)) return LB_ERR;
      set_caret(hwnd, l, i);
      ensure_visible(hwnd, l, i);
      return LB_OKAY;
    }
    case LB_GETCARETINDEX:
      return l->caret;
    case LB_SETITEMHEIGHT: {
      int h = static_cast<int16_t>(LOWORD(lp));
      if (h <= 0 || h > 255) return LB_ERR;
      if (variable(style)) {
        int i = to_index(wp);
        if (!valid(l, i)) return LB_ERR;
        l->items[static_cast<size_t>(i)].height = h;
      } else {
        l->item_height = h;
      }
      update_scroll(hwnd, l);
      invalidate(hwnd, l);
      return LB_OKAY;
    }
    case LB_GETITEMHEIGHT: {
      if (variable(style)) {
        int i = to_index(wp);
        if (!valid(l, i)) return LB_ERR;
        return l->items[static_cast<size_t>(i)].height;
      }
      return l->item_height;
    }
    case LB_SETTABSTOPS: {
      l->tabs.clear();
      const int* tabs = reinterpret_cast<const int*>(lp);
      // Tab stops come in dialog units, each a quarter of the average character width. With a base
      // of 8 pixels a stop of 20 is at 40 pixels, and the default of 32 units puts a stop at every
      // 64.
      int base = LOWORD(GetDialogBaseUnits());
      if (base <= 0) base = font_metrics(hwnd, l->font).ave_width;
      if (wp == 0 || !tabs) {
        l->tabs.push_back(32 * base / 4);
      } else {
        for (int k = 0; k < static_cast<int>(wp); ++k) l->tabs.push_back(tabs[k] * base / 4);
      }
      return TRUE;
    }
    case LB_SETHORIZONTALEXTENT:
      l->hextent = wp;
      return 0;
    case LB_GETHORIZONTALEXTENT:
      return l->hextent;
    case LB_SETCOLUMNWIDTH:
      l->column_width = wp;
      return 0;
    case LB_DIR:
      return LB_ERR;
    default:
      break;
  }
  return DefWindowProc(hwnd, msg, wp, lp);
}

}  // namespace w16::ctl
