// The menu loop: tracking the menu bar, popups and the system menu with the
// mouse and the keyboard, with WM_INITMENU, WM_INITMENUPOPUP, WM_MENUSELECT and
// the WM_COMMAND / WM_SYSCOMMAND of a choice.

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "menu.h"
#include "menu_draw.h"
#include "user_internal.h"

namespace w16 {

namespace {

// Tracks menus in a nested modal loop. An entry point builds a Loop, whose lv vector is a stack of
// open menus with the root first, and run feeds messages to on_mouse, on_key and on_char, which
// reshape that stack through select, open and close_from. A choice is only recorded by finish; run
// closes the popups first and then posts the command to the owner. Messages sent to the owner can
// change a menu or destroy the window, so the handlers look items up again and test IsWindow after
// many sends. The entry points start nothing while g_loop is set.
constexpr const char* kPopupClass = "#32768";

// Links each popup window to the menu it paints. show_popup adds the entry and WM_NCDESTROY
// removes it, so destroying the window is all the cleanup a level needs.
std::unordered_map<HWND, HMENU>& popup_windows() {
  static std::unordered_map<HWND, HMENU> m;
  return m;
}

// Holds the system menu built for a window by GetSystemMenu. The table owns these menus: they are
// destroyed with their entry, on a revert or in menu_window_gone.
std::unordered_map<HWND, HMENU>& system_menus() {
  static std::unordered_map<HWND, HMENU> m;
  return m;
}

LRESULT CALLBACK popup_proc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(h, &ps);
      RECT rc;
      GetClientRect(h, &rc);
      auto it = popup_windows().find(h);
      // A paint that arrives when the window has no entry in the table passes menu 0 instead of
      // failing the lookup.
      menu_popup_paint(it == popup_windows().end() ? HMENU(0) : it->second, dc, rc);
      EndPaint(h, &ps);
      return 0;
    }
    case WM_ERASEBKGND:
      // Reports the background as erased, which leaves all drawing to WM_PAINT and avoids a flash
      // between the two.
      return 1;
    case WM_MOUSEACTIVATE:
      // A click on a popup must not take activation away from the owner.
      return MA_NOACTIVATE;
    case WM_NCDESTROY:
      popup_windows().erase(h);
      break;
    default:
      break;
  }
  return DefWindowProc(h, msg, wp, lp);
}

// One open menu on the stack. A sel of -1 means that nothing is highlighted; otherwise it indexes
// the menu's items. The bar has no window of its own because it is drawn as part of the owner's
// frame.
struct Level {
  HMENU menu = 0;
  int sel = -1;
  HWND wnd = 0;   // the popup window; 0 for the menu bar
  bool bar = false;
};

// State of one tracking session. lv[0] is the root, either the bar or a popup, and each later
// level is the popup of the item selected in the level before it. The result fields mean something
// only once done is set.
struct Loop {
  HWND owner = 0;
  bool system = false;   // the root popup is the owner's system menu
  std::vector<Level> lv;
  bool close_on_up = false;  // a press on the bar item whose popup is already open
  bool done = false;
  bool chosen = false;
  UINT cmd = 0;
  // Selects WM_SYSCOMMAND instead of WM_COMMAND when run posts the choice.
  bool sys_cmd = false;
};

// Set for the duration of run and put back to its former value at the end.
Loop* g_loop = nullptr;

// Returns a pointer into the menu's own item vector, or null for a dead menu or an index out of
// range, including the -1 of an empty selection. Don't keep the pointer across a SendMessage,
// since the owner may edit the menu and move its items.
MenuItem* item(const Level& l, int i) {
  Menu* m = menu_get(l.menu);
  if (!m || i < 0 || size_t(i) >= m->items.size()) return nullptr;
  return &m->items[size_t(i)];
}

// True for a system menu at the root and for one opened from a bar, where the menu's own system
// mark tells it apart.
bool is_sys_level(const Loop& L, size_t i) {
  Menu* m = menu_get(L.lv[i].menu);
  return (L.system && i == 0) || (m && m->system);
}

// The bar is repainted with the whole window frame. A popup is repainted at once, so the highlight
// follows the pointer without waiting for WM_PAINT to reach the front of the queue.
void redraw(const Level& l, HWND owner) {
  if (l.bar) {
    if (Window* w = user_window(owner)) user_redraw_frame(w);
  } else if (l.wnd) {
    InvalidateRect(l.wnd, nullptr, FALSE);
    UpdateWindow(l.wnd);
  }
}

void select(Loop& L, size_t li, int idx, bool by_mouse) {
  Level& l = L.lv[li];
  // Mouse moves inside one item end here, so the owner gets a single WM_MENUSELECT per change of
  // item.
  if (l.sel == idx) return;
  // The highlight is a flag in the menu itself, not in the Level, so the old item has to be
  // cleared before sel is overwritten.
  if (MenuItem* old = item(l, l.sel)) old->flags &= ~UINT(MF_HILITE);
  l.sel = idx;
  MenuItem* it = item(l, idx);
  if (it) it->flags |= MF_HILITE;
  redraw(l, L.owner);
  // An index without an item just removes the highlight; the owner is not told.
  if (!it) return;
  // The standard headers give MF_END and MF_HILITE the same value, 0x0080, so the mask must come
  // before the highlight bit is added. A plain popup item (0x0010) picked by mouse (0x8000) is
  // reported as 0x8090.
  UINT flags = (it->flags & ~UINT(MF_END)) | MF_HILITE;
  if (by_mouse) flags |= MF_MOUSESELECT;
  if (is_sys_level(L, li)) flags |= MF_SYSMENU;
  // wParam: the command, or the popup's handle for an item that opens one.
  SendMessage(L.owner, WM_MENUSELECT, WPARAM(it->id), MAKELPARAM(flags, l.menu));
}

// Pops levels from the deepest up until li remain, so a submenu goes before its parent. 0 closes
// everything and 1 leaves only the root.
void close_from(Loop& L, size_t li) {
  while (L.lv.size() > li) {
    Level& l = L.lv.back();
    // The flag would outlive the popup and show a stale highlight the next time this menu opens.
    if (MenuItem* it = item(l, l.sel)) it->flags &= ~UINT(MF_HILITE);
    if (l.wnd) DestroyWindow(l.wnd);
    else redraw(l, L.owner);
    L.lv.pop_back();
  }
}

// Skips separators but accepts grayed items, which can be highlighted though not chosen. Gives -1
// for an empty or dead menu or one made of separators, and select takes that as no selection.
int first_selectable(HMENU h) {
  Menu* m = menu_get(h);
  if (!m) return -1;
  for (size_t i = 0; i < m->items.size(); ++i)
    if (!(m->items[i].flags & MF_SEPARATOR)) return int(i);
  return -1;
}

// Adds up three nested origins: window on screen, bar in window, item in bar. With a window at
// 100, a bar at 4 and an item at 20, the left edge is 124.
IRect screen_of_bar_item(const Loop& L, const MenuItem& it) {
  Window* w = user_window(L.owner);
  if (!w) return IRect{};
  IRect bar = user_menu_bar_rect(w);
  IRect win = user_window_screen_rect(w);
  return IRect{win.left + bar.left + it.rect.left, win.top + bar.top + it.rect.top, win.left + bar.left + it.rect.right,
               win.top + bar.top + it.rect.bottom};
}

HWND show_popup(Loop& L, HMENU sub, int x, int y, UINT align) {
  // The layout has to run first, because both the alignment and the clamping need the popup's
  // size.
  SIZE sz = menu_popup_layout(sub);
  if (align & TPM_CENTERALIGN) x -= sz.cx / 2;
  else if (align & TPM_RIGHTALIGN) x -= sz.cx;
  int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
  // Keeps the popup on the screen: at x 600, 100 wide on a 640 screen, it moves to 540. The outer
  // max wins for a popup larger than the screen, which then starts at 0 with its far side cut off.
  x = std::max(0, std::min(x, sw - sz.cx));
  y = std::max(0, std::min(y, sh - sz.cy));
  HWND h = CreateWindowEx(WS_EX_TOPMOST, kPopupClass, "", WS_POPUP, x, y, sz.cx, sz.cy, L.owner, 0, 0, nullptr);
  if (!h) return 0;
  // Must be in place before the window is shown and updated, or the first paint would find no
  // menu.
  popup_windows()[h] = sub;
  // Shown without activation, so the owner keeps its active title bar and the keyboard focus.
  SetWindowPos(h, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  UpdateWindow(h);
  return h;
}

void update_system_menu(HWND hwnd, HMENU sys);
void system_popup_origin(HWND hwnd, int* x, int* y);

// Opens the popup of the selected item of level li.
void open(Loop& L, size_t li, bool select_first) {
  if (li >= L.lv.size()) return;
  Level& l = L.lv[li];
  MenuItem* it = item(l, l.sel);
  // Disabled items keep their popup shut; callers may therefore call this for whatever item is
  // selected.
  if (!it || !(it->flags & MF_POPUP) || (it->flags & (MF_GRAYED | MF_DISABLED))) return;
  // The popup is already open, so it stays as it is. Without this test each mouse move over the
  // parent item would destroy and rebuild it.
  if (L.lv.size() > li + 1 && L.lv[li + 1].menu == HMENU(it->id)) return;
  close_from(L, li + 1);
  HMENU sub = HMENU(it->id);
  Menu* sm = menu_get(sub);
  if (sm && sm->system) {
    // A window's system menu (a maximised MDI child's, in its frame's bar) shows
    // the commands that window's state allows.
    for (auto& [h, m] : system_menus())
      if (m == sub && IsWindow(h)) update_system_menu(h, sub);
  }
  SendMessage(L.owner, WM_INITMENUPOPUP, sub, MAKELPARAM(l.sel, sm && sm->system ? 1 : 0));
  if (L.done || !IsWindow(L.owner)) return;
  // The owner may have added or deleted items while handling the message, so the earlier pointer
  // can dangle and the item is fetched again.
  it = item(L.lv[li], L.lv[li].sel);
  if (!it) return;
  int x, y;
  if (L.lv[li].bar) {
    IRect r = screen_of_bar_item(L, *it);
    x = r.left;
    y = r.bottom;
  } else {
    RECT wr;
    GetWindowRect(L.lv[li].wnd, &wr);
    // Submenus overlap their parent by one pixel: a parent ending at 200 puts the child at 199,
    // leaving no gap for the pointer to cross.
    x = wr.right - 1;
    y = wr.top + it->rect.top - 1;
  }
  HWND h = show_popup(L, sub, x, y, 0);
  if (!h) return;
  // Adding a level can reallocate lv, so references to a Level taken earlier are dead after this
  // line.
  L.lv.push_back(Level{.menu = sub, .wnd = h});
  if (select_first) select(L, L.lv.size() - 1, first_selectable(sub), false);
}

// Only records the outcome. The loop ends when run's done test next sees the flag, and a false
// choose means that no command is posted.
void finish(Loop& L, bool choose, UINT cmd, bool sys) {
  L.done = true;
  L.chosen = choose;
  L.cmd = cmd;
  L.sys_cmd = sys;
}

void choose(Loop& L, size_t li) {
  MenuItem* it = item(L.lv[li], L.lv[li].sel);
  // Popup items and separators are not choices, so tracking simply goes on.
  if (!it || (it->flags & (MF_POPUP | MF_SEPARATOR))) return;
  // Choosing a grayed item closes the menus without a command.
  if (it->flags & (MF_GRAYED | MF_DISABLED)) {
    finish(L, false, 0, false);
    return;
  }
  // Only the owner's own system menu makes WM_SYSCOMMAND; a maximised MDI child's
  // system menu in the frame's bar reports WM_COMMAND, which DefFrameProc forwards.
  bool own_sys = (L.system && li == 0);
  auto sm = system_menus().find(L.owner);
  // Covers the owner's system menu when it is not the root popup, by comparing handles.
  if (sm != system_menus().end() && sm->second == L.lv[li].menu) own_sys = true;
  finish(L, true, it->id, own_sys);
}

// The level and item under a screen point; false when the point is on no menu.
bool hit(Loop& L, POINT pt, size_t* li, int* idx) {
  // Searches from the deepest level, since a submenu lies on top of its parent where they overlap.
  for (size_t i = L.lv.size(); i-- > 0;) {
    Level& l = L.lv[i];
    if (l.bar) {
      Window* w = user_window(L.owner);
      if (!w) continue;
      IRect win = user_window_screen_rect(w);
      // Bar coordinates are relative to the window's outer corner, not to the client area.
      POINT wp{int16_t(pt.x - win.left), int16_t(pt.y - win.top)};
      IRect bar = user_menu_bar_rect(w);
      if (wp.x >= bar.left && wp.x < bar.right && wp.y >= bar.top && wp.y < bar.bottom) {
        *li = i;
        *idx = menu_bar_hit(L.owner, wp);
        return true;
      }
      continue;
    }
    RECT wr;
    GetWindowRect(l.wnd, &wr);
    if (!PtInRect(&wr, pt)) continue;
    // Item rectangles are relative to the popup. A point on the popup but on no item still counts
    // as a hit, with index -1, so a press there does not cancel the menu as one outside would.
    POINT cp{int16_t(pt.x - wr.left), int16_t(pt.y - wr.top)};
    *li = i;
    *idx = -1;
    if (Menu* m = menu_get(l.menu))
      for (size_t k = 0; k < m->items.size(); ++k)
        if (PtInRect(&m->items[k].rect, cp)) *idx = int(k);
    return true;
  }
  return false;
}

// Turns a screen position into changes of the stack. A negative index means on a menu but between
// items, and is ignored by moves, presses and ordinary releases.
void on_mouse(Loop& L, UINT msg, POINT pt) {
  size_t li;
  int idx;
  bool on = hit(L, pt, &li, &idx);
  switch (msg) {
    case WM_MOUSEMOVE:
      // Leaving the menus keeps the last highlight and any open popups.
      if (!on || idx < 0) return;
      if (L.lv[li].bar) {
        // Read before close_from, which would shrink the stack and lose the answer.
        bool dropped = L.lv.size() > 1;
        if (L.lv[li].sel != idx) {
          close_from(L, li + 1);
          select(L, li, idx, true);
          // Sliding along the bar drops the next popup if one was already down or the button is
          // held; GetKeyState is negative while the key is down.
          if (dropped || GetKeyState(VK_LBUTTON) < 0) open(L, li, false);
        }
        return;
      }
      // Another item of the parent closes the old submenu. Returning to the item that opened it
      // leaves the submenu alone.
      if (L.lv.size() > li + 1 && L.lv[li].sel != idx) close_from(L, li + 1);
      select(L, li, idx, true);
      open(L, li, false);
      return;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
      // A press outside all menus cancels tracking.
      if (!on) {
        finish(L, false, 0, false);
        return;
      }
      if (idx < 0) return;
      if (L.lv[li].bar) {
        // The second press on a dropped bar item should close it, but only at the release, so that
        // the user can still drag into the popup first.
        L.close_on_up = L.lv[li].sel == idx && L.lv.size() > li + 1;
        if (L.close_on_up) return;
        close_from(L, li + 1);
        select(L, li, idx, true);
        open(L, li, false);
        return;
      }
      close_from(L, li + 1);
      select(L, li, idx, true);
      open(L, li, false);
      return;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
      if (L.close_on_up) {
        L.close_on_up = false;
        // Released on the bar's selected item, the press closes the menus; released elsewhere,
        // they stay open.
        if (on && L.lv[li].bar && L.lv[li].sel == idx) finish(L, false, 0, false);
        return;
      }
      if (!on || idx < 0) return;
      if (L.lv[li].bar) {
        MenuItem* it = item(L.lv[li], idx);
        // Releasing on a bar item with a popup leaves it dropped, which permits click-then-click
        // use. A bar item without one acts as a command.
        if (it && !(it->flags & MF_POPUP)) {
          select(L, li, idx, true);
          choose(L, li);
        }
        return;
      }
      // choose reads the level's sel, so the item under the pointer must be selected first.
      select(L, li, idx, true);
      choose(L, li);
      return;
    default:
      return;
  }
}

// The owner's menu bar, when it has one with items (a child window has none).
HMENU bar_of(const Loop& L) {
  // Tested before GetMenu, which for a child window yields the control's id and not a menu.
  if (GetWindowLong(L.owner, GWL_STYLE) & WS_CHILD) return 0;
  HMENU bar = GetMenu(L.owner);
  Menu* m = menu_get(bar);
  return m && !m->items.empty() ? bar : 0;
}

// The system menu sits before the first and after the last item of the bar: the
// arrow keys move between the bar and the owner's system menu popup.
bool can_reach_system(const Loop& L) {
  return L.lv[0].bar && (GetWindowLong(L.owner, GWL_STYLE) & WS_SYSMENU) && GetSystemMenu(L.owner, FALSE);
}

void to_system(Loop& L) {
  HMENU sys = GetSystemMenu(L.owner, FALSE);
  // The stack is empty from here until the new level is pushed. Handlers read lv[0], so a failed
  // popup must end the loop.
  close_from(L, 0);
  L.system = true;
  update_system_menu(L.owner, sys);
  // The bar's system box has no MenuItem, so its selection is reported by hand as that of a popup
  // item.
  SendMessage(L.owner, WM_MENUSELECT, WPARAM(sys), MAKELPARAM(MF_POPUP | MF_HILITE | MF_SYSMENU, sys));
  SendMessage(L.owner, WM_INITMENUPOPUP, sys, MAKELPARAM(0, 1));
  if (L.done || !IsWindow(L.owner)) return;
  int x, y;
  system_popup_origin(L.owner, &x, &y);
  HWND p = show_popup(L, sys, x, y, 0);
  if (!p) {
    finish(L, false, 0, false);
    return;
  }
  L.lv.push_back(Level{.menu = sys, .wnd = p});
  select(L, 0, first_selectable(sys), false);
}

// From the system menu back to the bar's first or last item, dropped.
void to_bar(Loop& L, bool last) {
  HMENU bar = bar_of(L);
  Menu* m = menu_get(bar);
  if (!m) return;
  close_from(L, 0);
  L.system = false;
  L.lv.push_back(Level{.menu = bar, .bar = true});
  int n = int(m->items.size());
  int i = last ? n - 1 : 0;
  while (i >= 0 && i < n && (m->items[size_t(i)].flags & MF_SEPARATOR)) i += last ? -1 : 1;
  // A bar made only of separators stays open with nothing selected.
  if (i < 0 || i >= n) return;
  select(L, 0, i, false);
  open(L, 0, true);
}

void move_bar(Loop& L, int dir) {
  Menu* m = menu_get(L.lv[0].menu);
  if (!m || m->items.empty()) return;
  bool dropped = L.lv.size() > 1;
  int n = int(m->items.size());
  int i = L.lv[0].sel;
  for (int k = 0; k < n; ++k) {
    int next = i + dir;
    // Stepping off an end goes to the system menu if the window has one. Otherwise it wraps: with
    // 3 items, right from 2 gives (3 + 3) % 3 = 0.
    if ((next < 0 || next >= n) && can_reach_system(L)) {
      to_system(L);
      return;
    }
    i = (next + n) % n;
    if (!(m->items[size_t(i)].flags & MF_SEPARATOR)) break;
  }
  close_from(L, 1);
  select(L, 0, i, false);
  // The bar keeps its state: a dropped popup is followed by the next one, a bare highlight by a
  // bare highlight.
  if (dropped) open(L, 0, true);
}

void move_in(Loop& L, size_t li, int dir) {
  Menu* m = menu_get(L.lv[li].menu);
  if (!m || m->items.empty()) return;
  int n = int(m->items.size());
  int i = L.lv[li].sel;
  // Starts just outside the list when nothing is selected. With 4 items, Down gives (-1 + 1 + 4) %
  // 4 = 0 and Up gives (4 - 1 + 4) % 4 = 3.
  if (i < 0) i = dir > 0 ? -1 : n;
  // At most n steps, so a menu of separators alone cannot spin forever.
  for (int k = 0; k < n; ++k) {
    i = (i + dir + n) % n;
    if (!(m->items[size_t(i)].flags & MF_SEPARATOR)) break;
  }
  close_from(L, li + 1);
  select(L, li, i, false);
}

void on_key(Loop& L, UINT vk) {
  // Keys act on the deepest open level, which requires a stack that is not empty.
  size_t deep = L.lv.size() - 1;
  bool on_bar = L.lv[deep].bar;
  bool has_bar = L.lv[0].bar;
  switch (vk) {
    case VK_ESCAPE:
      // Escape backs out one level at a time and ends tracking only at the root.
      if (deep == 0) finish(L, false, 0, false);
      else if (deep == 1 && has_bar) close_from(L, 1);
      else close_from(L, deep);
      return;
    case VK_MENU:
    case VK_F10:
      finish(L, false, 0, false);
      return;
    case VK_LEFT:
      // Left closes a submenu, but a popup hanging directly from the bar is level 1 and moves
      // along the bar instead, hence the limit of 2 with a bar and 1 without.
      if (!on_bar && deep >= (has_bar ? 2u : 1u)) close_from(L, deep);
      else if (has_bar) move_bar(L, -1);
      else if (L.system && bar_of(L)) to_bar(L, true);
      return;
    case VK_RIGHT: {
      MenuItem* it = item(L.lv[deep], L.lv[deep].sel);
      // Right enters a submenu where there is one, and otherwise moves on along the bar.
      if (!on_bar && it && (it->flags & MF_POPUP)) open(L, deep, true);
      else if (has_bar) move_bar(L, +1);
      else if (L.system && bar_of(L)) to_bar(L, false);
      return;
    }
    case VK_UP:
    case VK_DOWN:
      if (on_bar) open(L, deep, true);
      else move_in(L, deep, vk == VK_DOWN ? 1 : -1);
      return;
    case VK_RETURN: {
      MenuItem* it = item(L.lv[deep], L.lv[deep].sel);
      if (!it) {
        // Enter with nothing highlighted cancels a lone root popup; in other cases it is ignored.
        if (deep == 0 && !on_bar) finish(L, false, 0, false);
        return;
      }
      if (it->flags & MF_POPUP) open(L, deep, true);
      else choose(L, deep);
      return;
    }
    default:
      return;
  }
}

void on_char(Loop& L, char ch) {
  size_t deep = L.lv.size() - 1;
  Menu* m = menu_get(L.lv[deep].menu);
  if (!m) return;
  // The cast keeps characters above 127 from reaching toupper as negative values, which is
  // undefined.
  char up = char(std::toupper(static_cast<unsigned char>(ch)));
  for (size_t i = 0; i < m->items.size(); ++i) {
    if (menu_access_key(m->items[i].text) != up) continue;
    bool popup = (m->items[i].flags & MF_POPUP) != 0;  // `m` may change under WM_MENUSELECT
    close_from(L, deep + 1);
    select(L, deep, int(i), false);
    if (L.done || !IsWindow(L.owner)) return;
    if (popup) open(L, deep, true);
    else choose(L, deep);
    return;
  }
  // No item has that access key: the owner may name one, close the menu, or let
  // the key go with a beep. Control characters (Escape, Enter) are keys, not names.
  if (static_cast<unsigned char>(ch) < ' ') return;
  UINT flags = (L.lv[deep].bar ? 0u : UINT(MF_POPUP)) | (is_sys_level(L, deep) ? UINT(MF_SYSMENU) : 0u);
  HMENU menu = L.lv[deep].menu;
  LRESULT r = SendMessage(L.owner, WM_MENUCHAR, WPARAM(static_cast<unsigned char>(ch)), MAKELPARAM(flags, menu));
  // The owner's answer counts only if the same menu is still the deepest one after its handler
  // ran.
  if (L.done || !IsWindow(L.owner) || L.lv.size() != deep + 1 || L.lv[deep].menu != menu) return;
  switch (HIWORD(r)) {
    case 1:
      finish(L, false, 0, false);
      return;
    case 2: {
      int idx = int(LOWORD(r));
      m = menu_get(menu);
      if (!m || size_t(idx) >= m->items.size() || (m->items[size_t(idx)].flags & MF_SEPARATOR)) return;
      // Copied before select, whose WM_MENUSELECT may let the owner change the items.
      bool popup = (m->items[size_t(idx)].flags & MF_POPUP) != 0;
      select(L, deep, idx, false);
      if (L.done || !IsWindow(L.owner)) return;
      if (popup) open(L, deep, true);
      else choose(L, deep);
      return;
    }
    default:
      MessageBeep(0);
      return;
  }
}

POINT screen_point(const MSG& m) {
  // The halves are signed, since captured mouse positions can lie left of or above the client
  // area: 0xFFFB is -5. Only client mouse messages need converting to screen coordinates.
  POINT p{int16_t(LOWORD(m.lParam)), int16_t(HIWORD(m.lParam))};
  if (m.message >= WM_MOUSEFIRST && m.message <= WM_MOUSELAST) ClientToScreen(m.hwnd, &p);
  return p;
}

// Runs the loop until a choice, a cancel or the owner's end; then tells the owner.
void run(Loop& L) {
  Loop* outer = g_loop;
  g_loop = &L;
  HWND prev_capture = GetCapture();
  // Capture brings mouse messages from outside the owner's windows here, which is how a press
  // elsewhere is noticed.
  SetCapture(L.owner);
  // The filter returns true for messages it has used up. The rest, such as paints and timers, are
  // dispatched normally, so the program stays alive under an open menu.
  user_modal_loop([&L] { return L.done || !IsWindow(L.owner); },
                  [&L](MSG& m) {
                    UINT msg = m.message;
                    if (L.done || !IsWindow(L.owner)) return false;
                    if (msg >= WM_MOUSEFIRST && msg <= WM_MOUSELAST) {
                      on_mouse(L, msg, screen_point(m));
                      return true;
                    }
                    if (msg >= WM_NCMOUSEMOVE && msg <= WM_NCMBUTTONDBLCLK) {
                      // Both message ranges run in the same order, so a shift maps one to the
                      // other: WM_NCLBUTTONDOWN 0xA1 becomes 0x201, WM_LBUTTONDOWN. Positions of
                      // these messages are already in screen coordinates.
                      UINT cm = msg - WM_NCMOUSEMOVE + WM_MOUSEMOVE;
                      POINT p{int16_t(LOWORD(m.lParam)), int16_t(HIWORD(m.lParam))};
                      on_mouse(L, cm, p);
                      return true;
                    }
                    if (msg == WM_KEYDOWN || msg == WM_SYSKEYDOWN) {
                      // Queues the WM_CHAR that on_char needs for access keys, while on_key deals
                      // with the key itself.
                      TranslateMessage(&m);
                      on_key(L, m.wParam);
                      return true;
                    }
                    if (msg == WM_CHAR || msg == WM_SYSCHAR) {
                      on_char(L, char(m.wParam));
                      return true;
                    }
                    if (msg == WM_KEYUP || msg == WM_SYSKEYUP) return true;
                    return false;
                  });
  close_from(L, 0);
  // Skipped if a handler has since moved the capture to another window.
  if (GetCapture() == L.owner) {
    ReleaseCapture();
    if (prev_capture && IsWindow(prev_capture)) SetCapture(prev_capture);
  }
  g_loop = outer;
  if (IsWindow(L.owner)) {
    // Flags of 0xFFFF with menu 0 tell the owner that the menu has closed.
    SendMessage(L.owner, WM_MENUSELECT, 0, MAKELPARAM(0xFFFF, 0));
    // Posted rather than sent, so the handler runs after this loop has unwound and can open menus
    // or dialogs of its own.
    if (L.chosen) PostMessage(L.owner, L.sys_cmd ? WM_SYSCOMMAND : WM_COMMAND, L.cmd, 0);
  }
}

// Grays the commands that the window's state rules out. A maximised window with both boxes has
// Restore and Minimize enabled, and Move, Size and Maximize gray.
void update_system_menu(HWND hwnd, HMENU sys) {
  LONG style = LONG(GetWindowLong(hwnd, GWL_STYLE));
  bool iconic = IsIconic(hwnd), zoomed = IsZoomed(hwnd);
  auto en = [sys](UINT id, bool on) { EnableMenuItem(sys, id, MF_BYCOMMAND | (on ? MF_ENABLED : MF_GRAYED)); };
  en(SC_RESTORE, iconic || zoomed);
  en(SC_MOVE, !zoomed);
  en(SC_SIZE, !iconic && !zoomed && (style & WS_THICKFRAME));
  en(SC_MINIMIZE, !iconic && (style & WS_MINIMIZEBOX));
  en(SC_MAXIMIZE, !zoomed && (style & WS_MAXIMIZEBOX));
}

Loop make_loop(HWND hwnd) {
  Loop L;
  L.owner = hwnd;
  return L;
}

// Puts the owner's menu bar at the root of a loop and sends WM_INITMENU; false when
// the owner did not survive it.
bool enter_bar(Loop& L, HMENU bar) {
  L.lv.push_back(Level{.menu = bar, .bar = true});
  SendMessage(L.owner, WM_INITMENU, bar, 0);
  return IsWindow(L.owner) != FALSE;
}

// Where a window's system menu popup opens: below the system menu box.
void system_popup_origin(HWND hwnd, int* x, int* y) {
  *x = *y = 0;
  Window* w = user_window(hwnd);
  if (!w) return;
  IRect wr = user_window_screen_rect(w);
  IRect cr = user_client_screen_rect(w);
  int frame = user_frame_width(w->style, w->ex_style);
  *x = wr.left + frame;
  *y = (w->style & WS_CHILD) ? cr.top : wr.top + frame + GetSystemMetrics(SM_CYCAPTION) - 1;
  if (!(w->style & WS_CHILD) && GetMenu(hwnd)) *y = std::min<int>(*y, cr.top);
}

void track_system(HWND hwnd, bool mouse) {
  HMENU sys = GetSystemMenu(hwnd, FALSE);
  if (!sys) return;
  // Done before WM_INITMENU, so changes made by the owner's handler are kept.
  update_system_menu(hwnd, sys);
  Loop L = make_loop(hwnd);
  L.system = true;
  SendMessage(hwnd, WM_INITMENU, sys, 0);
  // The system menu box is selected as a popup item, as a bar item is.
  UINT box = MF_POPUP | MF_HILITE | MF_SYSMENU | (mouse ? MF_MOUSESELECT : 0);
  SendMessage(hwnd, WM_MENUSELECT, WPARAM(sys), MAKELPARAM(box, sys));
  if (!IsWindow(hwnd)) return;
  SendMessage(hwnd, WM_INITMENUPOPUP, sys, MAKELPARAM(0, 1));
  if (!IsWindow(hwnd)) return;
  int x, y;
  system_popup_origin(hwnd, &x, &y);
  HWND p = show_popup(L, sys, x, y, 0);
  if (!p) return;
  L.lv.push_back(Level{.menu = sys, .wnd = p});
  // The keyboard needs a starting item; the mouse selects one by moving over it.
  if (!mouse) select(L, 0, first_selectable(sys), false);
  run(L);
}

}  // namespace

// Must run before the first show_popup, which creates its windows from this class.
void menu_register_popup_class() {
  WNDCLASS wc{};
  wc.style = CS_GLOBALCLASS | CS_SAVEBITS;
  wc.lpfnWndProc = popup_proc;
  wc.hCursor = LoadCursor(0, IDC_ARROW);
  wc.lpszClassName = kPopupClass;
  user_register_system_class(wc);
}

void menu_window_gone(HWND hwnd) {
  auto it = system_menus().find(hwnd);
  if (it != system_menus().end()) {
    DestroyMenu(it->second);
    // Erased too, so that a later window given the same handle value does not meet the old entry.
    system_menus().erase(it);
  }
}

void menu_track_nc(HWND hwnd, int hit_code, POINT screen_pt) {
  if (g_loop) return;
  if (hit_code == HTSYSMENU) {
    track_system(hwnd, true);
    return;
  }
  HMENU bar = GetMenu(hwnd);
  if (!bar) return;
  Loop L = make_loop(hwnd);
  if (!enter_bar(L, bar)) return;
  size_t li;
  int idx;
  // A press on an empty stretch of the bar still starts the loop, with nothing selected.
  if (hit(L, screen_pt, &li, &idx) && idx >= 0) {
    select(L, 0, idx, true);
    open(L, 0, false);
  }
  run(L);
}

// A key of 0 activates the bar without dropping a popup. Space opens the system menu, as '-' does
// for a child window, and other characters are looked up as access keys.
void menu_loop_bar_key(HWND hwnd, char key) {
  if (g_loop || !IsWindow(hwnd)) return;
  bool child = (GetWindowLong(hwnd, GWL_STYLE) & WS_CHILD) != 0;
  if (key == ' ' || (key == '-' && child)) {
    track_system(hwnd, false);
    return;
  }
  HMENU bar = child ? HMENU(0) : GetMenu(hwnd);
  Menu* m = menu_get(bar);
  if (!m) {
    if (!key && (GetWindowLong(hwnd, GWL_STYLE) & WS_SYSMENU)) track_system(hwnd, false);
    return;
  }
  int idx = 0;
  if (key) {
    char up = char(std::toupper(static_cast<unsigned char>(key)));
    idx = -1;
    for (size_t i = 0; i < m->items.size(); ++i)
      if (menu_access_key(m->items[i].text) == up) idx = int(i);
    if (idx < 0) {
      LRESULT r = SendMessage(hwnd, WM_MENUCHAR, WPARAM(static_cast<unsigned char>(key)), MAKELPARAM(0, bar));
      // Looked up again because the owner may have altered or destroyed the menu while answering.
      m = menu_get(bar);
      if (!IsWindow(hwnd) || g_loop || !m) return;
      if (HIWORD(r) == 2 && LOWORD(r) < m->items.size() && !(m->items[LOWORD(r)].flags & MF_SEPARATOR)) {
        idx = int(LOWORD(r));
      } else {
        if (HIWORD(r) == 0) MessageBeep(0);
        return;
      }
    }
  }
  Loop L = make_loop(hwnd);
  if (!enter_bar(L, bar)) return;
  select(L, 0, idx, false);
  if (key) {
    MenuItem* it = item(L.lv[0], idx);
    if (it && (it->flags & MF_POPUP)) {
      open(L, 0, true);
    } else {
      // This sets done before the loop begins, so run pumps nothing and goes straight to closing
      // the bar and posting the command.
      choose(L, 0);
    }
  }
  run(L);
}

// TRUE means that the popup was shown and tracked, not that something was chosen; the command
// arrives later as a posted message.
BOOL menu_loop_popup(HMENU hmenu, UINT flags, int x, int y, HWND owner) {
  if (g_loop || !menu_get(hmenu) || !IsWindow(owner)) return FALSE;
  Loop L = make_loop(owner);
  SendMessage(owner, WM_INITMENU, hmenu, 0);
  SendMessage(owner, WM_INITMENUPOPUP, hmenu, MAKELPARAM(0, 0));
  if (!IsWindow(owner)) return FALSE;
  HWND p = show_popup(L, hmenu, x, y, flags);
  if (!p) return FALSE;
  L.lv.push_back(Level{.menu = hmenu, .wnd = p});
  run(L);
  return TRUE;
}

}  // namespace w16

using namespace w16;

extern "C" {

BOOL TrackPopupMenu(HMENU hmenu, UINT fuFlags, int x, int y, int nReserved, HWND hwnd, const RECT* lprc) {
  (void)nReserved;
  (void)lprc;
  return menu_loop_popup(hmenu, fuFlags, x, y, hwnd);
}

HMENU GetSystemMenu(HWND hwnd, BOOL fRevert) {
  if (!IsWindow(hwnd)) return 0;
  auto& tbl = system_menus();
  auto it = tbl.find(hwnd);
  // A revert just discards the menu and returns 0. The next plain call builds a new one with the
  // default items.
  if (fRevert) {
    if (it != tbl.end()) {
      DestroyMenu(it->second);
      tbl.erase(it);
    }
    return 0;
  }
  // IsMenu catches a menu that was destroyed behind the table's back; a new one then replaces the
  // entry.
  if (it != tbl.end() && IsMenu(it->second)) return it->second;
  LONG style = LONG(GetWindowLong(hwnd, GWL_STYLE));
  if (!(style & WS_SYSMENU)) return 0;
  HMENU h = menu_make_system((style & WS_CHILD) != 0);
  if (!h) return 0;
  if (GetWindowLong(hwnd, GWL_EXSTYLE) & WS_EX_DLGMODALFRAME) {
    // Dialog frames move and close only.
    DeleteMenu(h, SC_RESTORE, MF_BYCOMMAND);
    DeleteMenu(h, SC_SIZE, MF_BYCOMMAND);
    DeleteMenu(h, SC_MINIMIZE, MF_BYCOMMAND);
    DeleteMenu(h, SC_MAXIMIZE, MF_BYCOMMAND);
    // Deleted by position, so it has to follow the deletions by command, which shift the items.
    DeleteMenu(h, 1, MF_BYPOSITION);
  }
  tbl[hwnd] = h;
  return h;
}

}  // extern "C"
