// Scroll bars: the painter, mouse tracking (arrows and page areas repeating on a
// timer, the thumb dragged under capture), the SCROLLBAR class and the calls that
// set and read positions and ranges of window and control scroll bars.
#include <algorithm>
#include <strings.h>

#include "handles.h"
#include "user_core.h"

namespace w16 {

namespace {

// Painting and hit testing both derive the bar's parts from layout, so what is drawn and what is
// clicked agree. A press enters track, which holds the capture in a modal loop and sends scroll
// codes; the stored position moves only when a setter such as SetScrollPos is called. Setters
// change the state first and then redraw the control or the window frame.
constexpr UINT kRepeatTimer = 0xFFF0;
constexpr UINT kFirstDelay = 400;
constexpr UINT kRepeatDelay = 100;

// The parts use the same coordinates as the rectangle given to layout. Without a thumb, page_up
// covers the whole track and page_down is not set.
struct Geometry {
  IRect up, down, thumb, page_up, page_down;
  bool has_thumb = false;
};

// Parts along the bar in "length" coordinates; works for both orientations by
// swapping axes.
Geometry layout(const IRect& r, bool vertical, const ScrollBarState& s, bool enabled) {
  Geometry g;
  // Worked example for a vertical bar 16 wide and 100 long: the arrows take 0 to 16 and 84 to 100,
  // and the track runs from 15 to 85, leaving 54 pixels of travel. Position 50 in the range 0 to
  // 100 gives p = 27, so the thumb covers 42 to 58.
  int len = vertical ? r.bottom - r.top : r.right - r.left;
  int thick = vertical ? r.right - r.left : r.bottom - r.top;
  // Half the length is the limit, so on a short bar the arrows shrink instead of overlapping:
  // length 20 and thickness 16 give two arrows of 10.
  int a = std::min(thick, len / 2);
  auto span = [&](int from, int to) {
    return vertical ? IRect{r.left, r.top + from, r.right, r.top + to} : IRect{r.left + from, r.top, r.left + to, r.bottom};
  };
  g.up = span(0, a);
  g.down = span(len - a, len);
  int t0 = a - 1, t1 = len - a + 1;  // track, sharing the arrows' outline
  bool range = s.max > s.min;
  bool thumb_fits = t1 - t0 >= thick + 2;
  // The range test also keeps the division below from dividing by zero. With both arrows disabled
  // the bar has no thumb, just as if it were disabled.
  if (range && enabled && thumb_fits && (s.disabled & 3) != 3) {
    int room = (t1 - t0) - thick;
    // The product is formed in 64 bits because a wide range times the travel could overflow an
    // int. Clamping keeps the thumb on the track even if the position lies outside the range.
    int p = int(int64_t(std::clamp(s.pos, s.min, s.max) - s.min) * room / (s.max - s.min));
    g.thumb = span(t0 + p, t0 + p + thick);
    g.has_thumb = true;
    g.page_up = span(t0 + 1, t0 + p);
    g.page_down = span(t0 + p + thick, t1 - 1);
  } else {
    g.page_up = span(t0 + 1, t1 - 1);
  }
  return g;
}

void fill_sys(HDC dc, const IRect& r, int color) {
  if (r.empty()) return;
  RECT rc{int16_t(r.left), int16_t(r.top), int16_t(r.right), int16_t(r.bottom)};
  FillRect(dc, &rc, user_sys_brush(color));
}

void frame_sys(HDC dc, const IRect& r, int color) {
  if (r.empty()) return;
  RECT rc{int16_t(r.left), int16_t(r.top), int16_t(r.right), int16_t(r.bottom)};
  FrameRect(dc, &rc, user_sys_brush(color));
}

// A raised box with a black outline (arrows and thumb).
void box(HDC dc, const IRect& r, bool pressed) {
  frame_sys(dc, r, COLOR_WINDOWFRAME);
  IRect in{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
  fill_sys(dc, in, COLOR_BTNFACE);
  if (in.empty()) return;
  // A pressed box has shadow along its top and left only, so it looks sunken.
  if (pressed) {
    fill_sys(dc, IRect{in.left, in.top, in.right, in.top + 1}, COLOR_BTNSHADOW);
    fill_sys(dc, IRect{in.left, in.top, in.left + 1, in.bottom}, COLOR_BTNSHADOW);
    return;
  }
  fill_sys(dc, IRect{in.left, in.top, in.right - 1, in.top + 1}, COLOR_BTNHIGHLIGHT);
  fill_sys(dc, IRect{in.left, in.top, in.left + 1, in.bottom - 1}, COLOR_BTNHIGHLIGHT);
  fill_sys(dc, IRect{in.left, in.bottom - 1, in.right, in.bottom}, COLOR_BTNSHADOW);
  fill_sys(dc, IRect{in.right - 1, in.top, in.right, in.bottom}, COLOR_BTNSHADOW);
  // The second shadow line is added only when the interior exceeds 8 pixels both ways; a smaller
  // box keeps more of its face.
  if (in.right - in.left > 8 && in.bottom - in.top > 8) {
    fill_sys(dc, IRect{in.left + 1, in.bottom - 2, in.right, in.bottom - 1}, COLOR_BTNSHADOW);
    fill_sys(dc, IRect{in.right - 2, in.top + 1, in.right - 1, in.bottom}, COLOR_BTNSHADOW);
  }
}

// dir: 0 up, 1 down, 2 left, 3 right
void arrow(HDC dc, const IRect& r, int dir, bool pressed, bool enabled) {
  box(dc, r, pressed);
  // Right and bottom are exclusive, hence the -1 when finding the centre. A pressed arrow moves
  // one pixel right and down along with its sunken box.
  int cx = (r.left + r.right - 1) / 2 + (pressed ? 1 : 0);
  int cy = (r.top + r.bottom - 1) / 2 + (pressed ? 1 : 0);
  // The triangle is built from strips of width 1, 3, 5 and so on, starting at the tip. A 16-pixel
  // box gives half = 3, hence four strips, the widest 7 pixels.
  int half = std::max(1, std::min(r.right - r.left, r.bottom - r.top) / 5);
  int color = enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT;
  for (int i = 0; i <= half; ++i) {
    int n = 2 * i + 1;
    switch (dir) {
      case 0: fill_sys(dc, IRect{cx - i, cy - half / 2 + i - 1, cx - i + n, cy - half / 2 + i}, color); break;
      case 1: fill_sys(dc, IRect{cx - i, cy + half / 2 - i + 1, cx - i + n, cy + half / 2 - i + 2}, color); break;
      case 2: fill_sys(dc, IRect{cx - half / 2 + i - 1, cy - i, cx - half / 2 + i, cy - i + n}, color); break;
      case 3: fill_sys(dc, IRect{cx + half / 2 - i + 1, cy - i, cx + half / 2 - i + 2, cy - i + n}, color); break;
    }
  }
}

}  // namespace

// The rectangle is in the coordinates of dc, and pressed takes an SB_PART value. A zero track
// brush selects the system scroll bar colour.
void user_paint_scrollbar(HDC dc, const IRect& r, bool vertical, const ScrollBarState& s, int pressed,
                          bool enabled, HBRUSH track) {
  if (r.empty()) return;
  Geometry g = layout(r, vertical, s, enabled);
  frame_sys(dc, r, COLOR_WINDOWFRAME);
  IRect inner{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
  RECT rc{int16_t(inner.left), int16_t(inner.top), int16_t(inner.right), int16_t(inner.bottom)};
  FillRect(dc, &rc, track ? track : user_sys_brush(COLOR_SCROLLBAR));
  bool up_on = enabled && !(s.disabled & ESB_DISABLE_LTUP);
  bool down_on = enabled && !(s.disabled & ESB_DISABLE_RTDN);
  arrow(dc, g.up, vertical ? 0 : 2, pressed == SB_PART_LINEUP, up_on);
  arrow(dc, g.down, vertical ? 1 : 3, pressed == SB_PART_LINEDOWN, down_on);
  if (g.has_thumb) box(dc, g.thumb, false);
  // The pressed page area is inverted after the track has been filled, so it stands out over any
  // brush the parent supplied. It is narrowed by a pixel on each long side to spare the outline.
  const IRect* page = pressed == SB_PART_PAGEUP ? &g.page_up : pressed == SB_PART_PAGEDOWN ? &g.page_down : nullptr;
  if (page && !page->empty()) {
    IRect p = *page;
    if (vertical) {
      p.left += 1;
      p.right -= 1;
    } else {
      p.top += 1;
      p.bottom -= 1;
    }
    PatBlt(dc, p.left, p.top, p.right - p.left, p.bottom - p.top, 0x00550009 /* DSTINVERT */);
  }
}

namespace {

// The order of tests matters: the track overlaps the arrows by one pixel, so a thumb at either end
// shares a pixel row with an arrow, and the arrow wins. A track without a thumb is not clickable.
int part_at(const Geometry& g, int x, int y) {
  if (g.up.contains(x, y)) return SB_PART_LINEUP;
  if (g.down.contains(x, y)) return SB_PART_LINEDOWN;
  if (g.has_thumb && g.thumb.contains(x, y)) return SB_PART_THUMB;
  if (g.page_up.contains(x, y)) return g.has_thumb ? SB_PART_PAGEUP : SB_PART_NONE;
  if (g.page_down.contains(x, y)) return SB_PART_PAGEDOWN;
  return SB_PART_NONE;
}

// A bar being tracked: where it is and whom it tells.
struct Tracker {
  // Handles are kept instead of Window pointers, and each method looks them up again, because a
  // notified window may destroy the bar during tracking.
  HWND bar_window;   // the window whose DC draws it (the scroll-bar control, or the framed window)
  HWND notify;       // gets WM_VSCROLL / WM_HSCROLL
  HWND ctl;          // the control in lParam (0 for window scroll bars)
  bool vertical;
  bool client;       // drawn in the client area (control) or the window area
  int bar;           // SB_VERT, SB_HORZ or SB_CTL

  // Gives the bar's rectangle in screen coordinates. It fails when the window is gone or, for a
  // window scroll bar, when the frame layout leaves it no room.
  bool rect(IRect* out) {
    Window* w = window_from(bar_window);
    if (!w) return false;
    if (client) {
      *out = user_client_screen_rect(w);
      return true;
    }
    IRect ws = user_window_screen_rect(w);
    IRect c, cap, m, vs, hs, sb;
    nc_layout(w, ws, &c, &cap, &m, &vs, &hs, &sb);
    *out = vertical ? vs : hs;
    return !out->empty();
  }
  ScrollBarState* state() {
    Window* w = window_from(bar_window);
    return w ? scrollbar_state(w, bar) : nullptr;
  }
  void notify_code(int code, int pos) {
    Window* n = window_from(notify);
    if (!n) return;
    user_send(n, vertical ? WM_VSCROLL : WM_HSCROLL, WPARAM(code), MAKELPARAM(pos, ctl));
  }
  // The state is passed in, not fetched, so that a drag can show a position that has not been
  // stored.
  void paint(int pressed, const ScrollBarState& st) {
    Window* w = window_from(bar_window);
    IRect r;
    if (!w || !rect(&r)) return;
    HDC dc = client ? GetDC(bar_window) : GetWindowDC(bar_window);
    if (!dc) return;
    // Subtracting the client or window origin turns the screen rectangle into coordinates of the
    // DC obtained above.
    IRect origin = client ? user_client_screen_rect(w) : user_window_screen_rect(w);
    HBRUSH track = 0;
    if (client) {
      Window* p = w->parent;
      if (p && p != S().desktop)
        track = HBRUSH(user_send(p, WM_CTLCOLOR, dc, MAKELPARAM(bar_window, CTLCOLOR_SCROLLBAR)));
    }
    user_paint_scrollbar(dc, r.offset(-origin.left, -origin.top), vertical, st, pressed,
                         !(w->style & WS_DISABLED), track);
    ReleaseDC(bar_window, dc);
  }
};

// Runs a whole mouse gesture and returns only when it is over. The start point must be in screen
// coordinates, as Tracker::rect is. Presses on a disabled bar, a disabled arrow or an empty track
// return before the capture is taken, and send nothing.
void track(Tracker t, POINT start) {
  IRect r;
  ScrollBarState* sp = t.state();
  Window* bw = window_from(t.bar_window);
  if (!sp || !bw || !t.rect(&r) || (bw->style & WS_DISABLED)) return;
  Geometry g = layout(r, t.vertical, *sp, true);
  int part = part_at(g, start.x, start.y);
  if (part == SB_PART_NONE) return;
  if (part == SB_PART_LINEUP && (sp->disabled & ESB_DISABLE_LTUP)) return;
  if (part == SB_PART_LINEDOWN && (sp->disabled & ESB_DISABLE_RTDN)) return;
  HWND capture_window = t.bar_window;
  SetCapture(capture_window);
  POINT mouse = start;
  bool done = false;
  bool inside = true;
  // The distance from the thumb's leading edge to the mouse is kept through the drag, so the thumb
  // does not jump to the pointer: pressing at 47 on a thumb starting at 42 gives 5.
  int thumb_offset = t.vertical ? start.y - g.thumb.top : start.x - g.thumb.left;
  int tracked = sp->pos;
  auto code_of = [&](int p) {
    switch (p) {
      case SB_PART_LINEUP: return SB_LINEUP;
      case SB_PART_LINEDOWN: return SB_LINEDOWN;
      case SB_PART_PAGEUP: return SB_PAGEUP;
      case SB_PART_PAGEDOWN: return SB_PAGEDOWN;
    }
    return SB_ENDSCROLL;
  };
  // The layout is recomputed from the live state, since the notified window may have moved the
  // thumb. Paging therefore pauses once the thumb arrives under the mouse.
  auto still_applies = [&]() {
    ScrollBarState* s = t.state();
    IRect rr;
    if (!s || !t.rect(&rr)) return false;
    Geometry now = layout(rr, t.vertical, *s, true);
    return part_at(now, mouse.x, mouse.y) == part;
  };
  // During a drag the thumb is drawn from a copy holding the tracked position, leaving the stored
  // one alone.
  auto repaint = [&](int pressed) {
    ScrollBarState* s = t.state();
    if (!s) return;
    ScrollBarState shown = *s;
    if (part == SB_PART_THUMB) shown.pos = tracked;
    t.paint(pressed, shown);
  };
  if (part == SB_PART_THUMB) {
    repaint(SB_PART_NONE);
  } else {
    // Arrows and page areas act at once on the press, then repeat after the first delay. A thumb
    // press sends nothing until the value changes.
    repaint(part);
    t.notify_code(code_of(part), t.state() ? t.state()->pos : 0);
    user_set_system_timer(capture_window, kRepeatTimer, kFirstDelay);
  }
  user_modal_loop(
      [&] { return done || !IsWindow(t.bar_window) || GetCapture() != capture_window; },
      [&](MSG& m) {
        if (m.message == WM_SYSTIMER && m.hwnd == capture_window && m.wParam == kRepeatTimer) {
          // Setting the same timer again replaces the longer first delay with the repeat rate. It
          // keeps running while the mouse is off the part, so scrolling resumes when the mouse
          // returns.
          user_set_system_timer(capture_window, kRepeatTimer, kRepeatDelay);
          if (part != SB_PART_THUMB && still_applies()) {
            t.notify_code(code_of(part), t.state() ? t.state()->pos : 0);
            repaint(part);
          }
          return true;
        }
        if (m.message != WM_MOUSEMOVE && m.message != WM_LBUTTONUP) {
          return m.message >= WM_MOUSEFIRST && m.message <= WM_MOUSELAST;
        }
        // The coordinates are read as signed because captured mouse positions can lie left of or
        // above the window.
        POINT p{int16_t(LOWORD(m.lParam)), int16_t(HIWORD(m.lParam))};
        ClientToScreen(capture_window, &p);
        mouse = p;
        ScrollBarState* s = t.state();
        IRect rr;
        if (!s || !t.rect(&rr)) {
          done = true;
          return true;
        }
        if (part == SB_PART_THUMB) {
          Geometry now = layout(rr, t.vertical, *s, true);
          int len = t.vertical ? rr.bottom - rr.top : rr.right - rr.left;
          int thick = t.vertical ? rr.right - rr.left : rr.bottom - rr.top;
          int a = std::min(thick, len / 2);
          // This is the same travel that layout computes: 100 - 32 + 2 - 16 = 54 for the 16 by 100
          // bar. The two formulas must change together or the thumb will drift from the mouse.
          int room = (len - 2 * a + 2) - thick;
          int at = (t.vertical ? p.y - rr.top : p.x - rr.left) - thumb_offset - (a - 1);
          int np = s->pos;
          // Inverse of the thumb placement, rounded to the nearest step: with 54 pixels of travel
          // and a range of 0 to 100, pixel 28 gives (2800 + 27) / 54 = 52. Clamping holds the ends
          // when the mouse overshoots.
          if (room > 0) np = s->min + int((int64_t(std::clamp(at, 0, room)) * (s->max - s->min) + room / 2) / room);
          (void)now;
          // Movement within one step sends nothing. The new value is stored before repainting
          // because repaint reads it.
          if (np != tracked) {
            tracked = np;
            repaint(SB_PART_NONE);
            t.notify_code(SB_THUMBTRACK, tracked);
          }
        } else {
          bool now_in = still_applies();
          if (now_in != inside) {
            inside = now_in;
            repaint(inside ? part : SB_PART_NONE);
          }
        }
        // Tested after the move handling, so the point of release still counts towards the final
        // position.
        if (m.message == WM_LBUTTONUP) done = true;
        return true;
      });
  user_kill_system_timer(capture_window, kRepeatTimer);
  // Capture that has passed to another window is left alone.
  if (GetCapture() == capture_window) ReleaseCapture();
  // The final position goes out before the last paint, giving the notified window a chance to
  // store it. If it does not, the thumb returns to the stored position. SB_ENDSCROLL closes the
  // gesture, even when the capture was lost.
  if (part == SB_PART_THUMB) t.notify_code(SB_THUMBPOSITION, tracked);
  if (ScrollBarState* s = t.state()) t.paint(SB_PART_NONE, *s);
  t.notify_code(SB_ENDSCROLL, 0);
}

LRESULT CALLBACK scrollbar_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  Window* w = window_from(hwnd);
  if (!w) return 0;
  bool vertical = (w->style & SBS_VERT) != 0;
  switch (msg) {
    case WM_CREATE: {
      auto* cs = reinterpret_cast<CREATESTRUCT*>(lp);
      // A control keeps its state in vscroll whichever way it runs; scrollbar_state relies on this
      // for SB_CTL.
      w->vscroll = ScrollBarState{};
      w->vscroll.visible = true;
      if (!cs || (w->style & SBS_SIZEBOX)) return 0;
      int x = cs->x, y = cs->y, cx = cs->cx, cy = cs->cy;
      if (vertical) {
        int bw = GetSystemMetrics(SM_CXVSCROLL);
        // The far edge stays in place while the bar takes its standard width: x must be moved
        // before cx is overwritten. With cx 100 and a width of 16, x moves by 84.
        if (w->style & SBS_RIGHTALIGN) x = x + cx - bw, cx = bw;
        else if (w->style & SBS_LEFTALIGN) cx = bw;
      } else {
        int bh = GetSystemMetrics(SM_CYHSCROLL);
        if (w->style & SBS_BOTTOMALIGN) y = y + cy - bh, cy = bh;
        else if (w->style & SBS_TOPALIGN) cy = bh;
      }
      if (x != cs->x || y != cs->y || cx != cs->cx || cy != cs->cy)
        MoveWindow(hwnd, x, y, cx, cy, FALSE);
      return 0;
    }
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, &ps);
      if (dc) {
        RECT rc;
        GetClientRect(hwnd, &rc);
        IRect r{rc.left, rc.top, rc.right, rc.bottom};
        if (w->style & SBS_SIZEBOX) {
          FillRect(dc, &rc, user_sys_brush(COLOR_BTNFACE));
        } else {
          HBRUSH track = 0;
          if (w->parent && w->parent != S().desktop)
            track = HBRUSH(user_send(w->parent, WM_CTLCOLOR, dc, MAKELPARAM(hwnd, CTLCOLOR_SCROLLBAR)));
          // The window is looked up again because the parent's WM_CTLCOLOR handler may have
          // destroyed it.
          if ((w = window_from(hwnd)))
            user_paint_scrollbar(dc, r, vertical, w->vscroll, SB_PART_NONE, !(w->style & WS_DISABLED), track);
        }
      }
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_ERASEBKGND:
      // WM_PAINT covers the whole client area, so erasing first would only add flicker.
      return 1;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      POINT p{int16_t(LOWORD(lp)), int16_t(HIWORD(lp))};
      ClientToScreen(hwnd, &p);
      if (w->style & SBS_SIZEBOX) {
        if (Window* parent = w->parent; parent && parent != S().desktop) {
          Window* top = user_top_level(w);
          // A size box starts resizing the top-level window from its bottom right corner. The low
          // bits of the command carry the direction: 17 - 10 + 1 = 8.
          user_send(top, WM_SYSCOMMAND, SC_SIZE | (HTBOTTOMRIGHT - HTLEFT + 1), MAKELPARAM(p.x, p.y));
        }
        return 0;
      }
      Tracker t{hwnd, HWND(w->parent ? w->parent->hwnd : 0), hwnd, vertical, true, SB_CTL};
      track(t, p);
      return 0;
    }
    case WM_KEYDOWN: {
      // Arrow keys count only along the bar's own axis, while the page, Home and End keys work for
      // both. Other keys leave the code at -1 and send nothing.
      int code = -1;
      switch (wp) {
        case VK_UP: if (vertical) code = SB_LINEUP; break;
        case VK_LEFT: if (!vertical) code = SB_LINELEFT; break;
        case VK_DOWN: if (vertical) code = SB_LINEDOWN; break;
        case VK_RIGHT: if (!vertical) code = SB_LINERIGHT; break;
        case VK_PRIOR: code = SB_PAGEUP; break;
        case VK_NEXT: code = SB_PAGEDOWN; break;
        case VK_HOME: code = SB_TOP; break;
        case VK_END: code = SB_BOTTOM; break;
      }
      if (code < 0 || !w->parent) return 0;
      HWND parent = w->parent->hwnd;
      // The position sent is the one before the scroll; moving the thumb is up to the parent. The
      // parent's handle was saved beforehand, so the second message does not depend on the control
      // still existing.
      SendMessage(parent, vertical ? WM_VSCROLL : WM_HSCROLL, WPARAM(code), MAKELPARAM(w->vscroll.pos, hwnd));
      SendMessage(parent, vertical ? WM_VSCROLL : WM_HSCROLL, SB_ENDSCROLL, MAKELPARAM(0, hwnd));
      return 0;
    }
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS;
    case WM_ENABLE:
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
  }
  return DefWindowProc(hwnd, msg, wp, lp);
}

bool is_scrollbar_control(const Window* w) {
  // The class name is compared as well as the procedure, so a class of that name with another
  // procedure still counts as a scroll bar control.
  return w->cls && (w->cls->proc == scrollbar_proc || strcasecmp(w->cls->name.c_str(), "scrollbar") == 0);
}

void redraw_bar(Window* w, int bar) {
  if (!(w->style & WS_VISIBLE) || !IsWindowVisible(w->hwnd)) return;
  if (bar == SB_CTL) {
    InvalidateRect(w->hwnd, nullptr, FALSE);
    UpdateWindow(w->hwnd);
    return;
  }
  // Window scroll bars belong to the frame and are redrawn with it, whichever bar changed.
  user_redraw_frame(w);
}

void set_bar_style(Window* w, int bar, bool show) {
  // Any value other than SB_VERT or SB_HORZ selects both style bits.
  DWORD bits = (bar == SB_VERT) ? WS_VSCROLL : (bar == SB_HORZ) ? WS_HSCROLL : (WS_VSCROLL | WS_HSCROLL);
  DWORD ns = show ? (w->style | bits) : (w->style & ~bits);
  if (ns == w->style) return;
  w->style = ns;
  if (bar == SB_VERT || bar == SB_BOTH) w->vscroll.visible = show;
  if (bar == SB_HORZ || bar == SB_BOTH) w->hscroll.visible = show;
  // The style and visibility are updated first, so the frame recalculation requested here already
  // sees them. Size, place and stacking order stay as they are.
  SetWindowPos(w->hwnd, 0, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

ScrollBarState* scrollbar_state(Window* w, int bar) {
  if (!w) return nullptr;
  if (bar == SB_VERT) return &w->vscroll;
  if (bar == SB_HORZ) return &w->hscroll;
  if (bar == SB_CTL) return is_scrollbar_control(w) ? &w->vscroll : nullptr;
  return nullptr;
}

// Any hit code other than HTVSCROLL means the horizontal bar. The window notifies itself, with no
// control handle in lParam, and pt must be in screen coordinates.
void scrollbar_track_window(Window* w, int hit, POINT pt) {
  bool vertical = hit == HTVSCROLL;
  Tracker t{w->hwnd, w->hwnd, 0, vertical, false, vertical ? SB_VERT : SB_HORZ};
  track(t, pt);
}

void register_scrollbar_class() {
  WNDCLASS wc{};
  // The redraw styles are needed because the size determines where all parts lie. CS_DBLCLKS turns
  // a quick second click into WM_LBUTTONDBLCLK, which the procedure treats as another press.
  wc.style = CS_DBLCLKS | CS_VREDRAW | CS_HREDRAW | CS_PARENTDC;
  wc.lpfnWndProc = scrollbar_proc;
  wc.hCursor = 0;
  wc.lpszClassName = "ScrollBar";
  user_register_system_class(wc);
}

}  // namespace w16

using namespace w16;

extern "C" {

int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw) {
  Window* w = window_from(hwnd);
  ScrollBarState* s = scrollbar_state(w, bar);
  if (!s) return 0;
  int old = s->pos;
  // The limits are sorted first because std::clamp requires the lower one to come first.
  s->pos = std::clamp(pos, std::min(s->min, s->max), std::max(s->min, s->max));
  if (redraw && s->pos != old) redraw_bar(w, bar);
  return old;
}

int GetScrollPos(HWND hwnd, int bar) {
  ScrollBarState* s = scrollbar_state(window_from(hwnd), bar);
  return s ? s->pos : 0;
}

void SetScrollRange(HWND hwnd, int bar, int lo, int hi, BOOL redraw) {
  Window* w = window_from(hwnd);
  ScrollBarState* s = scrollbar_state(w, bar);
  // An inverted range or a span above 32767 is refused and leaves the state untouched: 0 to 32767
  // passes, -1 to 32767 does not.
  if (!s || lo > hi || hi - lo > 32767) return;
  s->min = lo;
  s->max = hi;
  s->pos = std::clamp(s->pos, lo, hi);
  if (bar != SB_CTL) {
    // Window scroll bars disappear with an empty range and come back with a real one.
    bool want = hi > lo;
    DWORD bit = bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL;
    if (bool(w->style & bit) != want) {
      // Changing the style already recalculates the frame, even when redraw is FALSE, so no second
      // redraw follows.
      set_bar_style(w, bar, want);
      return;
    }
  }
  if (redraw) redraw_bar(w, bar);
}

void GetScrollRange(HWND hwnd, int bar, int* lo, int* hi) {
  ScrollBarState* s = scrollbar_state(window_from(hwnd), bar);
  // A missing bar reports 0 to 0, and either output pointer may be null.
  if (lo) *lo = s ? s->min : 0;
  if (hi) *hi = s ? s->max : 0;
}

void ShowScrollBar(HWND hwnd, int bar, BOOL show) {
  Window* w = window_from(hwnd);
  if (!w) return;
  if (bar == SB_CTL) {
    ShowWindow(hwnd, show ? SW_SHOW : SW_HIDE);
    return;
  }
  if (bar == SB_VERT || bar == SB_HORZ || bar == SB_BOTH) set_bar_style(w, bar, show != 0);
}

BOOL EnableScrollBar(HWND hwnd, int bar, UINT flags) {
  Window* w = window_from(hwnd);
  if (!w) return FALSE;
  bool changed = false;
  // Only the two arrow bits are kept: 0 enables both arrows, and 3 disables both and makes layout
  // drop the thumb. The call returns TRUE only if a bar's bits really changed.
  auto apply = [&](int b) {
    ScrollBarState* s = scrollbar_state(w, b);
    if (!s) return;
    if (s->disabled != (flags & 3)) changed = true;
    s->disabled = flags & 3;
  };
  if (bar == SB_BOTH) {
    apply(SB_VERT);
    apply(SB_HORZ);
  } else {
    apply(bar);
  }
  // One redraw is enough for SB_BOTH, since redrawing the frame covers both bars.
  if (changed) redraw_bar(w, bar == SB_BOTH ? SB_VERT : bar);
  return changed;
}

}  // extern "C"
