// DefWindowProc: what Windows 3.1 did for a window that leaves a message alone.
#include <algorithm>
#include <cstring>

#include "handles.h"
#include "user_core.h"
#include "controls/clipboard_internal.h"

namespace w16 {

namespace {

// A class background is either a real brush or a colour number plus one, the offset keeping colour
// 0 apart from "no brush". COLOR_WINDOW is 5, so the value 6 gives user_sys_brush(5). Zero stays
// zero.
HBRUSH class_brush(const Window* w) {
  HBRUSH b = w->cls ? w->cls->background : 0;
  if (b && b <= COLOR_BTNHIGHLIGHT + 1) return user_sys_brush(b - 1);  // (HBRUSH)(COLOR_x + 1)
  return b;
}

// Holds a caption box down until the button is released; answers whether it was
// released over the box.
bool track_caption_box(Window* w, int hit) {
  // Kept apart from `w` so that the capture can still be compared after the window has gone.
  HWND h = w->hwnd;
  bool inside = true, done = false;
  g_pressed_box = hit;
  user_redraw_frame(w);
  SetCapture(h);
  // Ends at the button's release or when the window dies. The handler below takes mouse moves and
  // the release for itself and returns false for the rest.
  user_modal_loop([&] { return done || !window_alive(w); },
                  [&](MSG& m) {
                    if (m.message != WM_MOUSEMOVE && m.message != WM_LBUTTONUP) return false;
                    // With the capture held, the mouse can be left of or above the client area, so
                    // the words are sign-extended: 0xFFFE means -2, not 65534.
                    POINT p{int16_t(LOWORD(m.lParam)), int16_t(HIWORD(m.lParam))};
                    ClientToScreen(h, &p);
                    bool now = window_alive(w) && user_nc_hittest(w, p) == hit;
                    // The frame is redrawn just when the pointer crosses the box's border, so the
                    // box pops up outside and goes down again on return.
                    if (now != inside) {
                      inside = now;
                      g_pressed_box = inside ? hit : 0;
                      user_redraw_frame(w);
                    }
                    if (m.message == WM_LBUTTONUP) done = true;
                    return true;
                  });
  g_pressed_box = 0;
  // Something else may have taken the capture during the loop; that owner keeps it.
  if (GetCapture() == h) ReleaseCapture();
  if (window_alive(w)) user_redraw_frame(w);
  return done && inside && window_alive(w);
}

// A child passes the command to its top-level window, which is where the system menu and menu bar
// are looked for when Alt or F10 is typed in a control.
void send_syscommand_to_top(Window* w, WPARAM cmd, LPARAM lp) {
  Window* t = (w->style & WS_CHILD) ? user_top_level(w) : w;
  user_send(t, WM_SYSCOMMAND, cmd, lp);
}

// Set while Alt is down with no other key pressed since. It lets WM_SYSKEYUP tell a tap of Alt,
// which opens the menu, from a combination such as Alt+F4, which must not.
bool g_alt_alone = false;

}  // namespace

}  // namespace w16

using namespace w16;

extern "C" LRESULT DefWindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  Window* w = window_from(hwnd);
  if (!w) return 0;
  switch (msg) {
    case WM_NCCREATE: {
      auto* cs = reinterpret_cast<CREATESTRUCT*>(lp);
      if (cs && cs->lpszName && !IS_INTRESOURCE(cs->lpszName)) w->text = cs->lpszName;
      // Window scroll bars start with the range 0 to 100.
      w->vscroll.max = w->hscroll.max = 100;
      return TRUE;
    }
    case WM_NCCALCSIZE: {
      auto* r = reinterpret_cast<RECT*>(lp);
      if (!r) return 0;
      // The rectangle is replaced in place: it comes in as the window's and goes out as the client
      // area's.
      IRect c = user_calc_client(w, IRect{r->left, r->top, r->right, r->bottom});
      *r = RECT{int16_t(c.left), int16_t(c.top), int16_t(c.right), int16_t(c.bottom)};
      return 0;
    }
    case WM_NCPAINT: {
      if (w->style & WS_MINIMIZE) return 0;
      HDC dc = GetWindowDC(hwnd);
      if (!dc) return 0;
      user_paint_nonclient(w, dc);
      ReleaseDC(hwnd, dc);
      return 0;
    }
    case WM_NCACTIVATE:
      w->active_frame = wp != 0;
      user_redraw_frame(w);
      return TRUE;
    case WM_NCHITTEST:
      return user_nc_hittest(w, POINT{int16_t(LOWORD(lp)), int16_t(HIWORD(lp))});
    case WM_NCLBUTTONDOWN: {
      POINT pt{int16_t(LOWORD(lp)), int16_t(HIWORD(lp))};
      switch (wp) {
        case HTCAPTION:
          if (!(w->style & WS_CHILD)) SetActiveWindow(hwnd);
          // Activating the window runs program code that may destroy it, hence the check. A
          // maximized window is not dragged. The hit code in the low four bits is masked off again
          // by WM_SYSCOMMAND.
          if (window_alive(w) && !(w->style & WS_MAXIMIZE)) user_send(w, WM_SYSCOMMAND, SC_MOVE | HTCAPTION, lp);
          return 0;
        case HTSYSMENU:
          if (user_menu_hooks().track_bar) user_menu_hooks().track_bar(w, HTSYSMENU, pt);
          return 0;
        case HTMENU:
          if (user_menu_hooks().track_bar) user_menu_hooks().track_bar(w, HTMENU, pt);
          return 0;
        case HTMINBUTTON:
          // The command goes out if the button was released over the box; sliding off before
          // letting go cancels it.
          if (track_caption_box(w, HTMINBUTTON)) user_send(w, WM_SYSCOMMAND, SC_MINIMIZE, lp);
          return 0;
        case HTMAXBUTTON:
          if (track_caption_box(w, HTMAXBUTTON))
            user_send(w, WM_SYSCOMMAND, (w->style & WS_MAXIMIZE) ? SC_RESTORE : SC_MAXIMIZE, lp);
          return 0;
        case HTVSCROLL:
        case HTHSCROLL:
          scrollbar_track_window(w, int(wp), pt);
          return 0;
        default:
          // The eight border codes follow one another from HTLEFT (10) to HTBOTTOMRIGHT (17) and
          // travel as 1 to 8 in the low bits of SC_SIZE. HTRIGHT, 11, is sent as 2, and the
          // SC_SIZE case below turns it back into 10 + 2 - 1 = 11.
          if (wp >= HTLEFT && wp <= HTBOTTOMRIGHT && !(w->style & WS_MAXIMIZE))
            user_send(w, WM_SYSCOMMAND, SC_SIZE | (wp - HTLEFT + 1), lp);
          return 0;
      }
    }
    case WM_NCLBUTTONDBLCLK:
      if (wp == HTCAPTION && (w->style & WS_MAXIMIZEBOX))
        user_send(w, WM_SYSCOMMAND, (w->style & (WS_MAXIMIZE | WS_MINIMIZE)) ? SC_RESTORE : SC_MAXIMIZE, lp);
      else if (wp == HTSYSMENU)
        user_send(w, WM_SYSCOMMAND, SC_CLOSE, lp);
      else if (wp == HTVSCROLL || wp == HTHSCROLL)
        return DefWindowProc(hwnd, WM_NCLBUTTONDOWN, wp, lp);
      return 0;
    case WM_SYSCOMMAND: {
      POINT pt{int16_t(LOWORD(lp)), int16_t(HIWORD(lp))};
      // The low four bits carry extra data such as the sizing edge, so they are masked off before
      // the command is compared.
      switch (wp & 0xFFF0) {
        case SC_MOVE:
          nc_track_move_size(w, HTCAPTION, pt);
          return 0;
        case SC_SIZE: {
          int edge = int(wp & 0x000F);
          if (edge >= 1 && edge <= 8) nc_track_move_size(w, HTLEFT + edge - 1, pt);
          return 0;
        }
        case SC_MINIMIZE: ShowWindow(hwnd, SW_MINIMIZE); return 0;
        case SC_MAXIMIZE: ShowWindow(hwnd, SW_SHOWMAXIMIZED); return 0;
        case SC_RESTORE: ShowWindow(hwnd, SW_RESTORE); return 0;
        case SC_CLOSE: user_send(w, WM_CLOSE, 0, 0); return 0;
        case SC_KEYMENU:
          // `lp` is the character typed with Alt, as sent by WM_SYSCHAR below, or 0 when Alt or
          // F10 was pressed by itself.
          if (user_menu_hooks().key_menu) user_menu_hooks().key_menu(w, UINT(lp));
          return 0;
        case SC_MOUSEMENU:
          if (user_menu_hooks().track_bar) user_menu_hooks().track_bar(w, HTMENU, pt);
          return 0;
      }
      return 0;
    }
    case WM_SYSKEYDOWN:
      g_alt_alone = wp == VK_MENU;
      // Bit 29 of `lp` says that Alt is held.
      if (wp == VK_F4 && (lp & (1 << 29))) send_syscommand_to_top(w, SC_CLOSE, 0);
      if (wp == VK_F10) send_syscommand_to_top(w, SC_KEYMENU, 0);
      return 0;
    case WM_SYSKEYUP:
      if (wp == VK_MENU && g_alt_alone) send_syscommand_to_top(w, SC_KEYMENU, 0);
      g_alt_alone = false;
      return 0;
    case WM_KEYDOWN:
      g_alt_alone = false;
      return 0;
    case WM_SYSCHAR:
      g_alt_alone = false;
      if ((lp & (1 << 29)) && wp != VK_TAB && wp != VK_ESCAPE) send_syscommand_to_top(w, SC_KEYMENU, wp);
      return 0;
    case WM_SETCURSOR: {
      if (w->style & WS_CHILD) {
        Window* p = w->parent;
        // The parent is asked first and may settle the cursor for its children by answering
        // nonzero. The desktop is not asked.
        if (p && p != S().desktop && user_send(p, WM_SETCURSOR, wp, lp)) return TRUE;
      }
      int hit = int16_t(LOWORD(lp));
      HCURSOR c = 0;
      switch (hit) {
        // FALSE for a class without a cursor leaves the shape alone, so a program can set its own
        // with SetCursor.
        case HTCLIENT: c = w->cls ? w->cls->cursor : 0; if (!c) return FALSE; break;
        case HTLEFT: case HTRIGHT: c = LoadCursor(0, IDC_SIZEWE); break;
        case HTTOP: case HTBOTTOM: c = LoadCursor(0, IDC_SIZENS); break;
        case HTTOPLEFT: case HTBOTTOMRIGHT: c = LoadCursor(0, IDC_SIZENWSE); break;
        case HTTOPRIGHT: case HTBOTTOMLEFT: c = LoadCursor(0, IDC_SIZENESW); break;
        case HTERROR:
          if (HIWORD(lp) == WM_LBUTTONDOWN) MessageBeep(0);  // a click on a disabled window
          c = LoadCursor(0, IDC_ARROW);
          break;
        default: c = LoadCursor(0, IDC_ARROW); break;
      }
      SetCursor(c);
      return TRUE;
    }
    case WM_MOUSEACTIVATE:
      if (w->style & WS_CHILD) {
        Window* p = w->parent;
        if (p && p != S().desktop) {
          // A nonzero answer from the parent is final, which lets it refuse activation for a click
          // in a child.
          LRESULT r = user_send(p, WM_MOUSEACTIVATE, wp, lp);
          if (r) return r;
        }
      }
      return MA_ACTIVATE;
    case WM_ACTIVATE:
      // The high word of `lp` is nonzero for a minimized window, which does not get the focus.
      if (LOWORD(wp) != WA_INACTIVE && !HIWORD(lp)) SetFocus(hwnd);
      return 0;
    case WM_ICONERASEBKGND: {
      RECT r;
      GetClientRect(hwnd, &r);
      FillRect(HDC(wp), &r, user_sys_brush((w->style & WS_CHILD) ? COLOR_APPWORKSPACE : COLOR_BACKGROUND));
      return 1;
    }
    case WM_ERASEBKGND: {
      HBRUSH b = class_brush(w);
      // Zero tells the sender that the background was not erased and is left to the program.
      if (!b) return 0;
      RECT r;
      GetClientRect(hwnd, &r);
      // Resets the brush origin, so that a patterned brush is aligned afresh when it is next
      // selected.
      UnrealizeObject(b);
      FillRect(HDC(wp), &r, b);
      return 1;
    }
    case WM_PAINT: {
      PAINTSTRUCT ps;
      // BeginPaint and EndPaint run even when there is nothing to draw, because they validate the
      // update region; without them WM_PAINT would keep coming.
      HDC dc = BeginPaint(hwnd, &ps);
      if (dc && (w->style & WS_MINIMIZE)) {
        HICON icon = w->cls ? w->cls->icon : 0;
        if (!icon) icon = LoadIcon(0, IDI_APPLICATION);
        DrawIcon(dc, 0, 0, icon);
      }
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_SETTEXT: {
      const char* t = reinterpret_cast<const char*>(lp);
      w->text = (t && !IS_INTRESOURCE(t)) ? t : "";
      if (user_has_caption(w->style)) user_redraw_frame(w);
      return TRUE;
    }
    case WM_GETTEXT: {
      char* buf = reinterpret_cast<char*>(lp);
      if (!buf || !wp) return 0;
      // One byte is held back for the terminator: "Hello" with a buffer of 4 copies "Hel", adds
      // the zero and returns 3.
      size_t n = std::min<size_t>(w->text.size(), size_t(wp) - 1);
      memcpy(buf, w->text.data(), n);
      buf[n] = 0;
      return LRESULT(n);
    }
    case WM_GETTEXTLENGTH:
      return LRESULT(w->text.size());
    case WM_CLOSE:
      DestroyWindow(hwnd);
      return 0;
    case WM_SHOWWINDOW:
      // A window is marked when it is visible at the moment its owner closes. When the owner opens
      // again only marked windows are shown, so one the program had hidden itself stays hidden.
      if (lp == SW_PARENTCLOSING && (w->style & WS_VISIBLE)) {
        w->hidden_by_owner = true;
        ShowWindow(hwnd, SW_HIDE);
      } else if (lp == SW_PARENTOPENING && w->hidden_by_owner) {
        w->hidden_by_owner = false;
        ShowWindow(hwnd, SW_SHOWNOACTIVATE);
      }
      return 0;
    case WM_QUERYOPEN:
    case WM_QUERYENDSESSION:
      return TRUE;
    case WM_CTLCOLOR: {
      HDC dc = HDC(wp);
      if (HIWORD(lp) == CTLCOLOR_SCROLLBAR) {
        SetBkColor(dc, RGB(255, 255, 255));
        SetTextColor(dc, RGB(0, 0, 0));
        HBRUSH b = user_sys_brush(COLOR_SCROLLBAR);
        UnrealizeObject(b);
        return LRESULT(b);
      }
      SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
      SetBkColor(dc, GetSysColor(COLOR_WINDOW));
      return LRESULT(user_sys_brush(COLOR_WINDOW));
    }
    case WM_CANCELMODE:
      if (S().capture == hwnd) ReleaseCapture();
      return 0;
    case WM_WINDOWPOSCHANGING: {
      // Sizable and overlapped windows keep within their tracking sizes.
      auto* p = reinterpret_cast<WINDOWPOS*>(lp);
      if (!p || (p->flags & SWP_NOSIZE) || !wants_minmax(w) || (w->style & (WS_MINIMIZE | WS_MAXIMIZE))) return 0;
      MINMAXINFO mi;
      minmax_info(w, &mi);
      // The maximum is applied before the minimum, so the minimum wins if the two conflict. With
      // limits 112 and 300, a width of 500 becomes 300 and one of 50 becomes 112.
      p->cx = int16_t(std::min<int>(p->cx, mi.ptMaxTrackSize.x));
      p->cy = int16_t(std::min<int>(p->cy, mi.ptMaxTrackSize.y));
      p->cx = int16_t(std::max<int>(p->cx, mi.ptMinTrackSize.x));
      p->cy = int16_t(std::max<int>(p->cy, mi.ptMinTrackSize.y));
      return 0;
    }
    case WM_WINDOWPOSCHANGED: {
      auto* p = reinterpret_cast<WINDOWPOS*>(lp);
      if (!p) return 0;
      // WM_MOVE and WM_SIZE are produced here, so a procedure that handles WM_WINDOWPOSCHANGED
      // without passing it on does not get them from this code.
      if (!(p->flags & SWP_NOMOVE)) user_send(w, WM_MOVE, 0, MAKELPARAM(w->crect.left, w->crect.top));
      // The WM_MOVE handler may have destroyed the window, and `w` must not be read after that.
      if (!window_alive(w)) return 0;
      if (!(p->flags & SWP_NOSIZE)) {
        WPARAM kind = (w->style & WS_MINIMIZE) ? SIZE_MINIMIZED : (w->style & WS_MAXIMIZE) ? SIZE_MAXIMIZED : SIZE_RESTORED;
        user_send(w, WM_SIZE, kind, MAKELPARAM(w->crect.right - w->crect.left, w->crect.bottom - w->crect.top));
      }
      return 0;
    }
    case WM_SETREDRAW:
      // As Windows does it: the visible bit goes without a redraw, and comes back.
      if (wp) w->style |= WS_VISIBLE;
      else w->style &= ~WS_VISIBLE;
      return 0;
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
      // For a list box, -1 means that it should carry out its own default action for the key.
      return -1;
    case WM_QUERYDRAGICON:
      return w->cls ? w->cls->icon : 0;
    case WM_SYSTIMER:
      caret_system_timer(hwnd, wp);
      return 0;
  }
  return 0;
}
