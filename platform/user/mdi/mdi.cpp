// MDI: the client window (class "MDIClient"), its children, DefFrameProc,
// DefMDIChildProc and TranslateMDISysAccel.

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "../menu/menu.h"
#include "../menu/menu_draw.h"
#include "user_internal.h"

namespace w16 {

namespace {

constexpr const char* kClientClass = "MDIClient";

// State of one client window, reached through its mdi pointer, allocated in WM_CREATE and freed in
// WM_NCDESTROY. maximized is a mode of the client rather than of one child: it stays set while
// activation passes from a maximised child to the next.
struct MdiClient {
  HWND frame = 0;
  HMENU window_menu = 0;
  UINT first_id = 0;
  HWND active = 0;
  bool maximized = false;             // the active child is maximised
  std::vector<HWND> children;         // creation order; ids are first_id + index
  std::string frame_title;            // the frame's own caption
  // While false, set_frame_caption leaves the frame's caption alone.
  bool title_known = false;
  HMENU bar_with_child_items = 0;     // frame menu holding the child's system menu and restore button
  // Counts default placements, so that each new child steps on from the last.
  int cascade = 0;
};

struct MdiChild {
  HWND client = 0;
};

// mdi points to an MdiClient on a client window and to an MdiChild on a child, so the class name
// is checked before the cast.
MdiClient* client_of(HWND h) {
  Window* w = user_window(h);
  if (!w || !w->mdi || !w->cls || w->cls->name != kClientClass) return nullptr;
  return static_cast<MdiClient*>(w->mdi);
}

// A window with mdi set that is not of the client class is a child. The stored handle is checked
// again, since the client can be gone.
HWND client_of_child(HWND child) {
  Window* w = user_window(child);
  if (!w || !w->mdi || (w->cls && w->cls->name == kClientClass)) return 0;
  HWND c = static_cast<MdiChild*>(w->mdi)->client;
  return client_of(c) ? c : HWND(0);
}

std::string window_text(HWND h) {
  char buf[256];
  GetWindowText(h, buf, sizeof buf);
  return buf;
}

void set_frame_caption(MdiClient* c) {
  if (!c->title_known) return;
  std::string t = c->frame_title;
  if (c->maximized && c->active) t += " - [" + window_text(c->active) + "]";
  // Called directly, because a sent WM_SETTEXT would pass through DefFrameProc and be stored as
  // frame_title, and the child's title would pile up with each call.
  DefWindowProc(c->frame, WM_SETTEXT, 0, LPARAM(t.c_str()));
}

// Captured once, before a child's title is first added; after that the WM_SETTEXT case of
// DefFrameProc keeps it current.
void remember_frame_title(MdiClient* c) {
  if (c->title_known) return;
  c->frame_title = window_text(c->frame);
  c->title_known = true;
}

// Takes the child entries and their separator out of a window menu.
void clear_window_menu(HMENU wm, UINT first_id) {
  if (!IsMenu(wm)) return;
  for (UINT i = 0; i < 10; ++i) DeleteMenu(wm, first_id + i, MF_BYCOMMAND);
  // With the child entries gone, their separator is the last item. The tests keep an ordinary last
  // entry from being taken for it.
  int n = GetMenuItemCount(wm);
  if (n > 0 && GetMenuItemID(wm, n - 1) == 0 && (GetMenuState(wm, UINT(n - 1), MF_BYPOSITION) & MF_SEPARATOR))
    DeleteMenu(wm, UINT(n - 1), MF_BYPOSITION);
}

// The window menu lists the children: a separator, then "&1 Title"...
void rebuild_window_menu(MdiClient* c) {
  HMENU wm = c->window_menu;
  if (!IsMenu(wm)) return;
  clear_window_menu(wm, c->first_id);
  std::vector<HWND> shown;
  for (HWND h : c->children)
    if (IsWindow(h) && IsWindowVisible(h)) shown.push_back(h);
  if (shown.empty()) return;
  AppendMenu(wm, MF_SEPARATOR, 0, nullptr);
  // At most nine entries, so each has a one-digit mnemonic. Number and id come from the position
  // in children, not from the line in the menu, because DefFrameProc turns wParam - first_id back
  // into an index.
  for (size_t i = 0; i < c->children.size() && i < 9; ++i) {
    HWND h = c->children[i];
    if (!IsWindow(h)) continue;
    char label[300];
    std::snprintf(label, sizeof label, "&%u %s", unsigned(i + 1), window_text(h).c_str());
    AppendMenu(wm, MF_STRING | (h == c->active ? MF_CHECKED : 0), c->first_id + UINT(i), label);
  }
}

// Window ids have to match first_id plus index again after the list has changed.
void renumber(MdiClient* c) {
  for (size_t i = 0; i < c->children.size(); ++i) SetWindowWord(c->children[i], GWW_ID, WORD(c->first_id + i));
}

// The maximised child's system menu and restore button in the frame's menu bar.
void add_child_items(MdiClient* c, HWND child) {
  HMENU bar = GetMenu(c->frame);
  // One set of items at a time: the field guards against a second insertion and remembers which
  // menu to clean up.
  if (!bar || c->bar_with_child_items) return;
  HMENU sys = GetSystemMenu(child, FALSE);
  if (!sys) return;
  // The system menu goes to the front, the restore button to the far end. The button's command is
  // SC_RESTORE, which DefFrameProc recognises as 0xF000 or more and passes to the active child as
  // WM_SYSCOMMAND.
  InsertMenu(bar, 0, MF_BYPOSITION | MF_POPUP | MF_BITMAP, sys, reinterpret_cast<LPCSTR>(uintptr_t(kMenuBitmapSystem)));
  AppendMenu(bar, MF_BITMAP | MF_HELP, SC_RESTORE, reinterpret_cast<LPCSTR>(uintptr_t(kMenuBitmapRestore)));
  c->bar_with_child_items = bar;
  DrawMenuBar(c->frame);
}

void remove_child_items(MdiClient* c) {
  // Works on the remembered bar, which need not be the frame's current one any more. RemoveMenu
  // detaches the popup without destroying it, as the child still uses its system menu; DeleteMenu
  // would destroy it. The MF_BITMAP tests spare ordinary items.
  HMENU bar = c->bar_with_child_items;
  c->bar_with_child_items = 0;
  if (!IsMenu(bar)) return;
  int n = GetMenuItemCount(bar);
  if (n > 0 && (GetMenuState(bar, UINT(n - 1), MF_BYPOSITION) & MF_BITMAP)) RemoveMenu(bar, UINT(n - 1), MF_BYPOSITION);
  if (GetMenuItemCount(bar) > 0 && (GetMenuState(bar, 0, MF_BYPOSITION) & MF_BITMAP)) RemoveMenu(bar, 0, MF_BYPOSITION);
  if (GetMenu(c->frame) == bar) DrawMenuBar(c->frame);
}

// The client area grown by the child's frame, so that caption and borders fall outside it and the
// child's own client area fills it. With 4-pixel borders and a 20-pixel caption, left becomes -4
// and top -24.
RECT maximized_rect(HWND client, HWND child) {
  RECT rc;
  GetClientRect(client, &rc);
  AdjustWindowRectEx(&rc, DWORD(GetWindowLong(child, GWL_STYLE)) & ~DWORD(WS_MAXIMIZE), FALSE,
                     DWORD(GetWindowLong(child, GWL_EXSTYLE)));
  return rc;
}

// Expects child to be the active one already, since the caption is composed from c->active.
void do_maximize(HWND hclient, MdiClient* c, HWND child) {
  Window* w = user_window(child);
  if (!w) return;
  // The normal position is saved only on the way in; saving again while maximised would overwrite
  // it with the large one. It is converted to client coordinates because SetWindowPos places a
  // child relative to its parent.
  if (!(w->style & WS_MAXIMIZE)) {
    RECT wr;
    GetWindowRect(child, &wr);
    POINT p{wr.left, wr.top};
    ScreenToClient(hclient, &p);
    w->restore_rect = IRect{p.x, p.y, p.x + (wr.right - wr.left), p.y + (wr.bottom - wr.top)};
  }
  // Has to come before set_frame_caption below, which does nothing while the title is unknown.
  remember_frame_title(c);
  SetWindowLong(child, GWL_STYLE, GetWindowLong(child, GWL_STYLE) | WS_MAXIMIZE);
  RECT r = maximized_rect(hclient, child);
  SetWindowPos(child, HWND_TOP, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOACTIVATE | SWP_FRAMECHANGED);
  RECT cr;
  GetClientRect(child, &cr);
  SendMessage(child, WM_SIZE, SIZE_MAXIMIZED, MAKELPARAM(cr.right, cr.bottom));
  c->maximized = true;
  add_child_items(c, child);
  set_frame_caption(c);
}

// keep_mode is true when activate is about to maximise another child in this one's place: the
// window shrinks, but the client stays in maximised mode. The menu items go either way, as they
// belong to this child.
void do_restore(HWND hclient, MdiClient* c, HWND child, bool keep_mode) {
  Window* w = user_window(child);
  if (!w || !(w->style & WS_MAXIMIZE)) return;
  (void)hclient;
  SetWindowLong(child, GWL_STYLE, GetWindowLong(child, GWL_STYLE) & ~WS_MAXIMIZE);
  IRect r = w->restore_rect;
  SetWindowPos(child, 0, r.left, r.top, r.right - r.left, r.bottom - r.top,
               SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  RECT cr;
  GetClientRect(child, &cr);
  SendMessage(child, WM_SIZE, SIZE_RESTORED, MAKELPARAM(cr.right, cr.bottom));
  remove_child_items(c);
  if (!keep_mode) c->maximized = false;
  set_frame_caption(c);
}

// Makes child the active one, or none for 0. A maximised old child is restored first and the new
// one maximised in its place. c->active changes before the messages go out, the old child is told
// before the new one, and the window menu is rebuilt last to move its check mark.
void activate(HWND hclient, MdiClient* c, HWND child) {
  if (child == c->active) {
    if (child) {
      SetWindowPos(child, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
      // The focus is left alone when it is already on the child or on a window inside it.
      HWND f = GetFocus();
      if (!f || (f != child && !IsChild(child, f))) SetFocus(child);
    }
    return;
  }
  HWND old = c->active;
  bool was_max = c->maximized && old && IsZoomed(old);
  if (was_max) do_restore(hclient, c, old, true);
  c->active = child;
  if (old && IsWindow(old)) {
    SendMessage(old, WM_NCACTIVATE, FALSE, 0);
    SendMessage(old, WM_MDIACTIVATE, FALSE, MAKELPARAM(child, old));
  }
  if (child) {
    SetWindowPos(child, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    if (was_max) do_maximize(hclient, c, child);
    SendMessage(child, WM_NCACTIVATE, TRUE, 0);
    SendMessage(child, WM_MDIACTIVATE, TRUE, MAKELPARAM(child, old));
    // Without the test for the active frame, changing children in the background would make
    // SetFocus activate the frame.
    if (IsWindow(child) && GetActiveWindow() == c->frame) SetFocus(child);
  } else {
    c->maximized = false;
    set_frame_caption(c);
  }
  rebuild_window_menu(c);
}

// Lists the visible, enabled children from the top down and returns 0 for fewer than two. Going
// back takes the bottom one, which fits WM_MDINEXT sending the child it leaves to the bottom: from
// A B C, next gives B C A, and previous then picks A.
HWND next_child(MdiClient* c, HWND from, bool prev) {
  std::vector<HWND> z;
  HWND client = GetParent(from ? from : c->active);
  if (!client) return 0;
  for (HWND h = GetWindow(client, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
    if (client_of_child(h) && IsWindowVisible(h) && IsWindowEnabled(h)) z.push_back(h);
  if (z.size() < 2) return 0;
  auto it = std::find(z.begin(), z.end(), from);
  if (it == z.end()) return z.front();
  size_t i = size_t(it - z.begin());
  return prev ? z.back() : z[(i + 1) % z.size()];
}

void arrange(HWND hclient, MdiClient* c, UINT msg, WPARAM flags) {
  // Maximised mode ends first, so that the active child is sized like the others.
  if (c->maximized && c->active) do_restore(hclient, c, c->active, false);
  std::vector<HWND> list;
  for (HWND h = GetWindow(hclient, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
    if (client_of_child(h) && IsWindowVisible(h) && !IsIconic(h) &&
        !((flags & MDITILE_SKIPDISABLED) && !IsWindowEnabled(h)))
      list.push_back(h);
  RECT rc;
  GetClientRect(hclient, &rc);
  int n = int(list.size());
  if (!n) return;
  if (msg == WM_MDICASCADE) {
    int step = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME);
    int w = rc.right * 3 / 4, h = rc.bottom * 3 / 4;
    // Starts with the bottom child and raises each in turn, which keeps the z-order and puts the
    // topmost child furthest down the diagonal.
    for (int i = 0; i < n; ++i) {
      HWND ch = list[size_t(n - 1 - i)];
      SetWindowPos(ch, HWND_TOP, i * step, i * step, w, h, SWP_NOACTIVATE);
    }
    return;
  }
  // Tile: columns of rows (vertical) or rows (horizontal).
  int cols = 1;
  while (cols * cols < n) ++cols;
  if (msg == WM_MDITILE && (flags & MDITILE_HORIZONTAL)) {
    int h = rc.bottom / n;
    for (int i = 0; i < n; ++i) SetWindowPos(list[size_t(i)], 0, 0, i * h, rc.right, h, SWP_NOZORDER | SWP_NOACTIVATE);
    return;
  }
  // cols is the side of the smallest square grid that holds n, and the last columns take the
  // remainder: 5 children give 3 columns of 1, 2 and 2 rows.
  int rows_base = n / cols, extra = n % cols;
  int x = 0, k = 0;
  for (int col = 0; col < cols; ++col) {
    int rows = rows_base + (col >= cols - extra ? 1 : 0);
    if (!rows) continue;
    int cw = rc.right / cols, rh = rc.bottom / rows;
    for (int r = 0; r < rows && k < n; ++r, ++k)
      SetWindowPos(list[size_t(k)], 0, x, r * rh, cw, rh, SWP_NOZORDER | SWP_NOACTIVATE);
    x += cw;
  }
}

HWND create_child(HWND hclient, MdiClient* c, const MDICREATESTRUCT* mcs) {
  if (!mcs) return 0;
  DWORD style = DWORD(mcs->style);
  // Without MDIS_ALLCHILDSTYLES the child gets the standard frame whatever it asked for; with it
  // the caller's styles stand.
  if (!(GetWindowLong(hclient, GWL_STYLE) & MDIS_ALLCHILDSTYLES))
    style |= WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
  // A new child also opens maximised when the active one is.
  bool want_max = (style & WS_MAXIMIZE) || (c->maximized && c->active);
  bool want_min = (style & WS_MINIMIZE) != 0;
  // Maximised, minimised and visible are held back and applied after creation, when the MdiChild
  // record exists and DefMDIChildProc can find the client.
  style = (style & ~DWORD(WS_POPUP | WS_MAXIMIZE | WS_MINIMIZE | WS_VISIBLE)) | WS_CHILD | WS_CLIPSIBLINGS;
  RECT rc;
  GetClientRect(hclient, &rc);
  int x = mcs->x, y = mcs->y, cx = mcs->cx, cy = mcs->cy;
  if (x == CW_USEDEFAULT) {
    int step = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME);
    // Default places run down the diagonal and start over within the top quarter: a height of 400
    // and a step of 24 give 4 slots, at 0, 24, 48 and 72. The max calls prevent division by zero
    // and an empty range.
    int slots = std::max(1, (rc.bottom / 4) / std::max(1, step));
    x = y = (c->cascade++ % slots) * step;
  }
  if (cx == CW_USEDEFAULT || cx == 0) cx = rc.right * 3 / 4;
  if (cy == CW_USEDEFAULT || cy == 0) cy = rc.bottom * 3 / 4;
  UINT id = c->first_id + UINT(c->children.size());
  HWND h = CreateWindow(mcs->szClass, mcs->szTitle, style, x, y, cx, cy, hclient, HMENU(id), mcs->hOwner,
                        const_cast<MDICREATESTRUCT*>(mcs));
  if (!h) return 0;
  Window* w = user_window(h);
  // client_of_child finds the client only from here on. WM_CREATE has already run, and
  // DefMDIChildProc passed it to DefWindowProc.
  auto* mc = new MdiChild;
  mc->client = hclient;
  w->mdi = mc;
  c->children.push_back(h);
  renumber(c);
  ShowWindow(h, SW_SHOWNOACTIVATE);
  if (!IsWindow(h)) return 0;
  activate(hclient, c, h);
  // activate may have maximised it already, when it took over from a maximised child.
  if (want_max && IsWindow(h) && !IsZoomed(h)) do_maximize(hclient, c, h);
  else if (want_min && IsWindow(h)) ShowWindow(h, SW_MINIMIZE);
  rebuild_window_menu(c);
  return h;
}

// Hands activation to the topmost other visible child while this one still exists, and destroys
// the window afterwards.
void destroy_child(HWND hclient, MdiClient* c, HWND child) {
  if (!client_of_child(child) || client_of_child(child) != hclient) return;
  bool was_active = child == c->active;
  bool was_max = was_active && c->maximized;
  if (was_max) remove_child_items(c);
  c->children.erase(std::remove(c->children.begin(), c->children.end(), child), c->children.end());
  if (was_active) {
    HWND next = 0;
    for (HWND h = GetWindow(hclient, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
      if (h != child && client_of_child(h) && IsWindowVisible(h)) {
        next = h;
        break;
      }
    // With active and maximized cleared, activate sees no old child, so the leaving one is told
    // here, and was_max carries the mode over to its successor.
    c->active = 0;
    if (!next) {
      c->maximized = false;
      set_frame_caption(c);
    } else {
      c->maximized = false;
      SendMessage(child, WM_NCACTIVATE, FALSE, 0);
      SendMessage(child, WM_MDIACTIVATE, FALSE, MAKELPARAM(next, child));
      activate(hclient, c, next);
      if (was_max && IsWindow(next)) do_maximize(hclient, c, next);
    }
  }
  // The child is off the list and no longer active, so the WM_DESTROY case of DefMDIChildProc has
  // nothing left to undo.
  DestroyWindow(child);
  renumber(c);
  rebuild_window_menu(c);
  if (!c->active) set_frame_caption(c);
}

LRESULT CALLBACK client_proc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  // Null before WM_CREATE has attached the record and after WM_NCDESTROY has freed it, so the
  // cases below test it before use.
  MdiClient* c = client_of(h);
  switch (msg) {
    case WM_CREATE: {
      Window* w = user_window(h);
      auto* nc = new MdiClient;
      auto* cs = reinterpret_cast<CREATESTRUCT*>(lp);
      if (cs && cs->lpCreateParams) {
        auto* ccs = static_cast<CLIENTCREATESTRUCT*>(cs->lpCreateParams);
        nc->window_menu = ccs->hWindowMenu;
        nc->first_id = ccs->idFirstChild;
      }
      nc->frame = GetParent(h);
      w->mdi = nc;
      return 0;
    }
    case WM_NCDESTROY:
      if (c) {
        user_window(h)->mdi = nullptr;
        delete c;
      }
      return DefWindowProc(h, msg, wp, lp);
    case WM_MDICREATE:
      return c ? create_child(h, c, reinterpret_cast<const MDICREATESTRUCT*>(lp)) : 0;
    case WM_MDIDESTROY:
      if (c) destroy_child(h, c, HWND(wp));
      return 0;
    case WM_MDIACTIVATE:
      if (c && client_of_child(HWND(wp)) == h) activate(h, c, HWND(wp));
      return 0;
    case WM_MDIGETACTIVE:
      // The child is in the low word, the maximised flag in the high word.
      return c ? MAKELRESULT(c->active, c->maximized && c->active ? 1 : 0) : 0;
    case WM_MDIMAXIMIZE:
      if (c && client_of_child(HWND(wp)) == h) {
        if (HWND(wp) != c->active) activate(h, c, HWND(wp));
        do_maximize(h, c, HWND(wp));
      }
      return 0;
    case WM_MDIRESTORE:
      if (c && client_of_child(HWND(wp)) == h) {
        if (IsZoomed(HWND(wp))) do_restore(h, c, HWND(wp), false);
        else if (IsIconic(HWND(wp))) ShowWindow(HWND(wp), SW_RESTORE);
      }
      return 0;
    case WM_MDINEXT:
      if (c) {
        HWND from = wp ? HWND(wp) : c->active;
        HWND next = next_child(c, from, lp != 0);
        if (next && next != from) {
          activate(h, c, next);
          if (!lp && IsWindow(from)) SetWindowPos(from, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        }
      }
      return 0;
    case WM_MDITILE:
    case WM_MDICASCADE:
      if (c) arrange(h, c, msg, wp);
      return TRUE;
    case WM_MDIICONARRANGE:
      ArrangeIconicWindows(h);
      return 0;
    case WM_MDISETMENU: {
      if (!c) return 0;
      HMENU old = GetMenu(c->frame);
      HMENU frame_menu = LOWORD(lp), window_menu = HIWORD(lp);
      if (window_menu && IsMenu(window_menu)) {
        // The outgoing window menu loses its child entries here; the new one is filled by
        // rebuild_window_menu below.
        clear_window_menu(c->window_menu, c->first_id);
        c->window_menu = window_menu;
      }
      if (frame_menu && IsMenu(frame_menu) && frame_menu != old) {
        // The child's items leave the old bar before the switch, because add_child_items does
        // nothing while they are recorded in a bar.
        bool had = c->bar_with_child_items != 0;
        if (had) remove_child_items(c);
        SetMenu(c->frame, frame_menu);
        if (had && c->active) add_child_items(c, c->active);
      }
      rebuild_window_menu(c);
      if (wp) DrawMenuBar(c->frame);
      return old;
    }
    case WM_SIZE:
      // A maximised child has to follow each change of the client's size.
      if (c && c->maximized && c->active) {
        RECT r = maximized_rect(h, c->active);
        SetWindowPos(c->active, 0, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
      }
      return DefWindowProc(h, msg, wp, lp);
    case WM_SETFOCUS:
      if (c && c->active && IsWindow(c->active)) SetFocus(c->active);
      return 0;
    default:
      return DefWindowProc(h, msg, wp, lp);
  }
}

void register_client_class() {
  WNDCLASS wc{};
  wc.style = CS_GLOBALCLASS;
  wc.lpfnWndProc = client_proc;
  wc.hCursor = LoadCursor(0, IDC_ARROW);
  // A class brush can be a system colour index plus 1, which keeps index 0 distinct from no brush.
  wc.hbrBackground = HBRUSH(COLOR_APPWORKSPACE + 1);
  wc.lpszClassName = kClientClass;
  user_register_system_class(wc);
}

UserClassInit mdi_init(register_client_class);

HWND active_of(HWND hclient) {
  MdiClient* c = client_of(hclient);
  return c ? c->active : HWND(0);
}

}  // namespace

}  // namespace w16

using namespace w16;

extern "C" {

LRESULT DefFrameProc(HWND hwnd, HWND hwndMDIClient, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  MdiClient* c = client_of(hwndMDIClient);
  if (!c) return DefWindowProc(hwnd, uMsg, wParam, lParam);
  switch (uMsg) {
    case WM_COMMAND:
      // Window menu ids map straight to positions in children. A minimised child is opened before
      // it is activated.
      if (wParam >= c->first_id && wParam < c->first_id + c->children.size()) {
        HWND child = c->children[wParam - c->first_id];
        if (IsIconic(child)) ShowWindow(child, SW_RESTORE);
        SendMessage(hwndMDIClient, WM_MDIACTIVATE, child, 0);
        return 0;
      }
      // Commands from the child's system menu and restore button in the frame's bar arrive here,
      // as system command values start at 0xF000.
      if (wParam >= 0xF000 && c->active) return SendMessage(c->active, WM_SYSCOMMAND, wParam, lParam);
      break;
    case WM_NCACTIVATE:
      if (c->active) SendMessage(c->active, WM_NCACTIVATE, wParam, lParam);
      break;
    case WM_SETFOCUS:
      if (c->active && IsWindow(c->active) && !IsIconic(c->active)) SetFocus(c->active);
      else SetFocus(hwndMDIClient);
      return 0;
    case WM_SIZE: {
      RECT rc;
      GetClientRect(hwnd, &rc);
      MoveWindow(hwndMDIClient, 0, 0, rc.right, rc.bottom, TRUE);
      return 0;
    }
    case WM_SETTEXT:
      // Keeps the bare title. While a child is maximised the combined caption is set instead, and
      // the default handling, which would show the bare text, is skipped.
      c->frame_title = lParam ? reinterpret_cast<LPCSTR>(lParam) : "";
      c->title_known = true;
      if (c->maximized && c->active) {
        set_frame_caption(c);
        return TRUE;
      }
      break;
    case WM_MENUCHAR:
      if (wParam == '-' && c->active) {  // Alt+hyphen: the active child's system menu
        SendMessage(c->active, WM_SYSCOMMAND, SC_KEYMENU, '-');
        // 1 in the high word asks for the menu to be closed.
        return MAKELRESULT(0, 1);
      }
      break;
    default:
      break;
  }
  return DefWindowProc(hwnd, uMsg, wParam, lParam);
}

LRESULT DefMDIChildProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  HWND hclient = client_of_child(hwnd);
  MdiClient* c = client_of(hclient);
  if (!c) return DefWindowProc(hwnd, uMsg, wParam, lParam);
  switch (uMsg) {
    case WM_CHILDACTIVATE:
    case WM_SETFOCUS:
      // The test ends the recursion: activation gives the child the focus, which comes back here
      // with hwnd already active.
      if (c->active != hwnd) SendMessage(hclient, WM_MDIACTIVATE, hwnd, 0);
      if (uMsg == WM_SETFOCUS) return 0;
      break;
    case WM_MOUSEACTIVATE:
    case WM_NCLBUTTONDOWN:
      if (c->active != hwnd) SendMessage(hclient, WM_MDIACTIVATE, hwnd, 0);
      break;
    case WM_CLOSE:
      // Closing goes through the client, so that destroy_child can pick the next active child.
      SendMessage(hclient, WM_MDIDESTROY, hwnd, 0);
      return 0;
    case WM_SYSCOMMAND:
      // The low four bits of a system command are used internally by the system and are masked off
      // before comparing.
      switch (wParam & 0xFFF0) {
        case SC_MAXIMIZE:
          SendMessage(hclient, WM_MDIMAXIMIZE, hwnd, 0);
          return 0;
        case SC_RESTORE:
          SendMessage(hclient, WM_MDIRESTORE, hwnd, 0);
          return 0;
        case SC_MINIMIZE:
          // Restoring first takes the child's items and title off the frame; the default handling
          // then minimises it.
          if (IsZoomed(hwnd)) SendMessage(hclient, WM_MDIRESTORE, hwnd, 0);
          break;
        case SC_CLOSE:
          SendMessage(hwnd, WM_CLOSE, 0, 0);
          return 0;
        case SC_NEXTWINDOW:
          SendMessage(hclient, WM_MDINEXT, hwnd, 0);
          return 0;
        case SC_PREVWINDOW:
          SendMessage(hclient, WM_MDINEXT, hwnd, 1);
          return 0;
        default:
          break;
      }
      break;
    case WM_SETTEXT: {
      // Runs first, because the menu and the caption read the new title back from the window.
      LRESULT r = DefWindowProc(hwnd, uMsg, wParam, lParam);
      rebuild_window_menu(c);
      if (c->maximized && c->active == hwnd) set_frame_caption(c);
      return r;
    }
    case WM_GETMINMAXINFO: {
      LRESULT r = DefWindowProc(hwnd, uMsg, wParam, lParam);
      auto* mi = reinterpret_cast<MINMAXINFO*>(lParam);
      if (mi) {
        // Reports the same rectangle that do_maximize uses.
        RECT mr = maximized_rect(hclient, hwnd);
        mi->ptMaxSize = POINT{int16_t(mr.right - mr.left), int16_t(mr.bottom - mr.top)};
        mi->ptMaxPosition = POINT{mr.left, mr.top};
      }
      return r;
    }
    case WM_DESTROY:
      // The child is still active here when it was destroyed other than through WM_MDIDESTROY, so
      // the references to it are dropped now.
      if (c->active == hwnd) {
        if (c->maximized) remove_child_items(c);
        c->active = 0;
        c->maximized = false;
        set_frame_caption(c);
      }
      c->children.erase(std::remove(c->children.begin(), c->children.end(), hwnd), c->children.end());
      break;
    case WM_NCDESTROY: {
      // The record is freed with the window's last message; client_of_child gives 0 for it
      // afterwards.
      Window* w = user_window(hwnd);
      delete static_cast<MdiChild*>(w->mdi);
      w->mdi = nullptr;
      return DefWindowProc(hwnd, uMsg, wParam, lParam);
    }
    default:
      break;
  }
  return DefWindowProc(hwnd, uMsg, wParam, lParam);
}

// Ctrl+F4 closes the active child; Ctrl+F6 and Ctrl+Tab go to the next one, or with Shift to the
// previous. The command is sent to the child as WM_SYSCOMMAND, so its own window procedure sees it
// first. TRUE means the key is used up and should not be dispatched as well.
BOOL TranslateMDISysAccel(HWND hwndClient, MSG* lpmsg) {
  if (!lpmsg || !client_of(hwndClient)) return FALSE;
  if (lpmsg->message != WM_KEYDOWN && lpmsg->message != WM_SYSKEYDOWN) return FALSE;
  HWND active = active_of(hwndClient);
  // GetKeyState is negative while a key is down, so 0 or more means Ctrl is up.
  if (!active || GetKeyState(VK_CONTROL) >= 0) return FALSE;
  UINT sc;
  switch (lpmsg->wParam) {
    case VK_F4: sc = SC_CLOSE; break;
    case VK_F6:
    case VK_TAB: sc = GetKeyState(VK_SHIFT) < 0 ? SC_PREVWINDOW : SC_NEXTWINDOW; break;
    default: return FALSE;
  }
  SendMessage(active, WM_SYSCOMMAND, sc, 0);
  return TRUE;
}

// Places visible minimised children from the bottom left, rightwards and then upwards, one spacing
// cell each. In a width of 200 with cells of 75 two fit in a row, as a third would end at 225.
// Returns the cell height, or 0 when there was nothing to arrange.
UINT ArrangeIconicWindows(HWND hwnd) {
  if (!IsWindow(hwnd)) return 0;
  RECT rc;
  GetClientRect(hwnd, &rc);
  int sx = GetSystemMetrics(SM_CXICONSPACING), sy = GetSystemMetrics(SM_CYICONSPACING);
  if (sx <= 0) sx = 75;
  if (sy <= 0) sy = 75;
  int x = 0, y = rc.bottom - sy;
  UINT height = 0;
  for (HWND h = GetWindow(hwnd, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
    if (!IsIconic(h) || !IsWindowVisible(h)) continue;
    RECT wr;
    GetWindowRect(h, &wr);
    int w = wr.right - wr.left;
    // Centres the window in its cell; the offset is negative when it is wider than the cell.
    SetWindowPos(h, 0, x + (sx - w) / 2, y + 4, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    height = UINT(sy);
    x += sx;
    if (x + sx > rc.right) {
      x = 0;
      y -= sy;
    }
  }
  return height;
}

}  // extern "C"
