// The message queue and loop, input from the display (mouse and keys turned into
// messages on retrieval), key state, focus, activation, capture and timers.
#include <win16/ext_kernel.h>
#include <win16/ext_user.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "clock.h"
#include "gdi_internal.h"
#include "handles.h"
#include "user_core.h"
#include "controls/clipboard_internal.h"

namespace w16 {

bool is_visible_tree(const Window* w);

namespace {

DisplayBackend g_headless;
DisplayBackend* g_backend = nullptr;

bool in_filter(UINT msg, UINT lo, UINT hi) {
  if (lo == 0 && hi == 0) return true;
  return msg >= lo && msg <= hi;
}

bool hwnd_matches(HWND filter, HWND h) { return !filter || filter == h; }

void set_key(BYTE* keys, UINT vk, bool down) {
  vk &= 0xFF;
  if (down) {
    if (!(keys[vk] & 0x80)) keys[vk] ^= 0x01;  // toggled on each press
    keys[vk] |= 0x80;
  } else {
    keys[vk] &= BYTE(~0x80);
  }
}

WPARAM mouse_key_state(const BYTE* keys) {
  WPARAM k = 0;
  if (keys[VK_LBUTTON] & 0x80) k |= MK_LBUTTON;
  if (keys[VK_RBUTTON] & 0x80) k |= MK_RBUTTON;
  if (keys[VK_MBUTTON] & 0x80) k |= MK_MBUTTON;
  if (keys[VK_SHIFT] & 0x80) k |= MK_SHIFT;
  if (keys[VK_CONTROL] & 0x80) k |= MK_CONTROL;
  return k;
}

UINT usual_scan(UINT vk) {
  static const struct { UINT vk, scan; } t[] = {
      {VK_ESCAPE, 1}, {VK_BACK, 14}, {VK_TAB, 15}, {VK_RETURN, 28}, {VK_CONTROL, 29}, {VK_SHIFT, 42},
      {VK_MENU, 56}, {VK_SPACE, 57}, {VK_CAPITAL, 58}, {VK_F1, 59}, {VK_F2, 60}, {VK_F3, 61},
      {VK_F4, 62}, {VK_F5, 63}, {VK_F6, 64}, {VK_F7, 65}, {VK_F8, 66}, {VK_F9, 67}, {VK_F10, 68},
      {VK_HOME, 71}, {VK_UP, 72}, {VK_PRIOR, 73}, {VK_LEFT, 75}, {VK_RIGHT, 77}, {VK_END, 79},
      {VK_DOWN, 80}, {VK_NEXT, 81}, {VK_INSERT, 82}, {VK_DELETE, 83}, {VK_F11, 87}, {VK_F12, 88}};
  for (auto& e : t)
    if (e.vk == vk) return e.scan;
  static const char row1[] = "1234567890", row2[] = "QWERTYUIOP", row3[] = "ASDFGHJKL", row4[] = "ZXCVBNM";
  if (const char* p = strchr(row1, int(vk)); p && vk) return UINT(2 + (p - row1));
  if (const char* p = strchr(row2, int(vk)); p && vk) return UINT(16 + (p - row2));
  if (const char* p = strchr(row3, int(vk)); p && vk) return UINT(30 + (p - row3));
  if (const char* p = strchr(row4, int(vk)); p && vk) return UINT(44 + (p - row4));
  return 0;
}

bool is_extended(UINT vk) {
  switch (vk) {
    case VK_INSERT: case VK_DELETE: case VK_HOME: case VK_END: case VK_PRIOR: case VK_NEXT:
    case VK_LEFT: case VK_RIGHT: case VK_UP: case VK_DOWN: case VK_DIVIDE:
      return true;
  }
  return false;
}

// The character of a key on a US layout, given the key state; 0 when none.
char key_char(UINT vk, const BYTE* keys) {
  bool shift = keys[VK_SHIFT] & 0x80;
  bool caps = keys[VK_CAPITAL] & 0x01;
  bool ctrl = keys[VK_CONTROL] & 0x80;
  if (vk >= 'A' && vk <= 'Z') {
    if (ctrl) return char(vk - 'A' + 1);
    bool upper = shift != caps;
    return char(upper ? vk : vk - 'A' + 'a');
  }
  if (ctrl) {
    if (vk == VK_RETURN) return '\n';
    if (vk == VK_BACK) return 0x7F;
    return 0;
  }
  if (vk >= '0' && vk <= '9') return shift ? ")!@#$%^&*("[vk - '0'] : char(vk);
  if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) return char('0' + vk - VK_NUMPAD0);
  switch (vk) {
    case VK_SPACE: return ' ';
    case VK_RETURN: return '\r';
    case VK_BACK: return '\b';
    case VK_TAB: return '\t';
    case VK_ESCAPE: return 0x1B;
    case VK_MULTIPLY: return '*';
    case VK_ADD: return '+';
    case VK_SUBTRACT: return '-';
    case VK_DECIMAL: return '.';
    case VK_DIVIDE: return '/';
    case 0xBA: return shift ? ':' : ';';
    case 0xBB: return shift ? '+' : '=';
    case 0xBC: return shift ? '<' : ',';
    case 0xBD: return shift ? '_' : '-';
    case 0xBE: return shift ? '>' : '.';
    case 0xBF: return shift ? '?' : '/';
    case 0xC0: return shift ? '~' : '`';
    case 0xDB: return shift ? '{' : '[';
    case 0xDC: return shift ? '|' : '\\';
    case 0xDD: return shift ? '}' : ']';
    case 0xDE: return shift ? '"' : '\'';
  }
  return 0;
}

// Characters given explicitly with w16_key_down, by virtual key, for TranslateMessage.
char g_key_override[256] = {};

MSG make_msg(HWND h, UINT m, WPARAM wp, LPARAM lp, DWORD time, POINT pt) {
  MSG msg{};
  msg.hwnd = h;
  msg.message = m;
  msg.wParam = wp;
  msg.lParam = lp;
  msg.time = time;
  msg.pt = pt;
  return msg;
}

// The window that gets mouse input at a screen point, and the hit-test code.
Window* mouse_target(POINT pt, LRESULT* hit) {
  UserState& s = S();
  if (Window* c = window_from(s.capture)) {
    *hit = HTCLIENT;
    return c;
  }
  HWND h = WindowFromPoint(pt);
  Window* w = window_from(h);
  while (w) {
    HWND wh = w->hwnd;
    LRESULT r = (w->style & WS_DISABLED) ? HTERROR : user_send(w, WM_NCHITTEST, 0, MAKELPARAM(pt.x, pt.y));
    w = window_from(wh);
    if (!w) return nullptr;
    if (r != HTTRANSPARENT) {
      *hit = r;
      return w;
    }
    // Transparent: the window below it among its siblings, or its parent.
    Window* next = nullptr;
    if (w->parent) {
      auto& v = w->parent->children;
      auto it = std::find(v.begin(), v.end(), w);
      for (++it; it != v.end(); ++it)
        if (((*it)->style & WS_VISIBLE) && user_window_screen_rect(*it).contains(pt.x, pt.y)) {
          next = *it;
          break;
        }
      if (!next && w->parent != s.desktop) next = w->parent;
    }
    w = next;
  }
  *hit = HTNOWHERE;
  return nullptr;
}

bool sysmodal_blocks(Window* w) {
  UserState& s = S();
  Window* sm = window_from(s.sysmodal);
  if (!sm || !w) return false;
  Window* t = user_top_level(w);
  for (Window* o = t; o; o = o->owner)
    if (o == sm) return false;
  return true;
}

// Converts one raw input event into a message (or none); true when `out` was set.
// Whether a press (`key`: the message it was recorded under) completes a double click with
// the press before it: same window and key, in time and near enough. A press that does not,
// or one where `allowed` is false, becomes the first of a new pair.
bool second_click(UserState& s, HWND h, DWORD key, DWORD time, POINT pt, bool allowed) {
  if (allowed && s.last_click_valid && s.last_click_hwnd == h && s.last_click_msg == key &&
      time - s.last_click_time <= s.dblclk_time &&
      std::abs(pt.x - s.last_click_pt.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
      std::abs(pt.y - s.last_click_pt.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2) {
    s.last_click_valid = false;
    return true;
  }
  s.last_click_valid = true;
  s.last_click_hwnd = h;
  s.last_click_msg = key;
  s.last_click_time = time;
  s.last_click_pt = pt;
  return false;
}

bool cook_input(const RawInput& in, MSG* out) {
  UserState& s = S();
  POINT pt{int16_t(in.x), int16_t(in.y)};
  if (in.kind == RawInput::Key) {
    UINT vk = in.vk & 0xFF;
    bool was_down = s.keys[vk] & 0x80;
    set_key(s.keys, vk, in.down);
    bool alt = s.keys[VK_MENU] & 0x80;
    bool ctrl = s.keys[VK_CONTROL] & 0x80;
    UINT scan = in.scan ? in.scan : usual_scan(vk);
    DWORD lp = 1 | (DWORD(scan & 0xFF) << 16);
    if (is_extended(vk)) lp |= 1u << 24;
    if (alt && !ctrl) lp |= 1u << 29;
    if (!in.down || was_down) lp |= 1u << 30;
    if (!in.down) lp |= 1u << 31;
    if (in.down && in.ch) g_key_override[vk] = in.ch;
    if (in.down && !in.ch) g_key_override[vk] = 0;
    HWND target = s.focus;
    bool sys = (alt && !ctrl) || vk == VK_F10 || (vk == VK_MENU);
    if (!target) {
      target = s.active;
      sys = true;
    }
    if (!target) return false;
    if (Window* t = window_from(target); t && sysmodal_blocks(t)) return false;
    UINT m = in.down ? (sys ? WM_SYSKEYDOWN : WM_KEYDOWN) : (sys ? WM_SYSKEYUP : WM_KEYUP);
    *out = make_msg(target, m, WPARAM(vk), LPARAM(lp), in.time, s.cursor);
    return true;
  }
  s.cursor = pt;
  if (in.kind == RawInput::Button) {
    static const UINT vks[3] = {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON};
    set_key(s.keys, vks[in.button % 3], in.down);
  }
  LRESULT hit = HTNOWHERE;
  Window* w = mouse_target(pt, &hit);
  if (!w) return false;
  HWND h = w->hwnd;
  if (sysmodal_blocks(w)) return false;
  bool captured = s.capture == h;
  static const UINT downs[3] = {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN};
  static const UINT ups[3] = {WM_LBUTTONUP, WM_RBUTTONUP, WM_MBUTTONUP};
  UINT msg = WM_MOUSEMOVE;
  if (in.kind == RawInput::Button) msg = in.down ? downs[in.button % 3] : ups[in.button % 3];
  if (!captured) {
    if (in.kind == RawInput::Button && in.down) {
      Window* top = user_top_level(w);
      if (top && top->hwnd != s.active && !(top->style & WS_DISABLED)) {
        LRESULT ma = user_send(w, WM_MOUSEACTIVATE, top->hwnd, MAKELPARAM(hit, msg));
        w = window_from(h);
        if (!w) return false;
        if (ma == MA_ACTIVATE || ma == MA_ACTIVATEANDEAT || ma == 0) {
          top = window_from(top->hwnd) ? top : nullptr;
          if (top) activate_window(top, true);
          w = window_from(h);
          if (!w) return false;
        }
        if (ma == MA_ACTIVATEANDEAT) return false;
      }
    }
    user_send(w, WM_SETCURSOR, h, MAKELPARAM(hit, msg));
    w = window_from(h);
    if (!w) return false;
    if (hit == HTERROR || (w->style & WS_DISABLED)) return false;
  }
  WPARAM keys = mouse_key_state(s.keys);
  if (captured || hit == HTCLIENT) {
    POINT c = pt;
    ScreenToClient(h, &c);
    bool dbl_ok = (w->cls->style & CS_DBLCLKS) != 0;
    if (in.kind == RawInput::Button && in.down && second_click(s, h, msg, in.time, pt, dbl_ok))
      msg += 2;  // WM_xBUTTONDBLCLK
    *out = make_msg(h, msg, keys, MAKELPARAM(c.x, c.y), in.time, pt);
    return true;
  }
  // Non-client: WM_NCxxx with the hit code and the screen point; double clicks always.
  UINT nc = msg - WM_MOUSEMOVE + WM_NCMOUSEMOVE;
  if (in.kind == RawInput::Button && in.down && second_click(s, h, msg | 0x10000, in.time, pt, true)) nc += 2;
  *out = make_msg(h, nc, WPARAM(hit), MAKELPARAM(pt.x, pt.y), in.time, pt);
  return true;
}

// Timers due now, earliest first.
Timer* due_timer(HWND filter) {
  UserState& s = S();
  int64_t now = clock_now_ms();
  Timer* best = nullptr;
  for (Timer& t : s.timers) {
    if (t.dead || t.due > now) continue;
    if (filter && t.hwnd != filter) continue;
    if (!best || t.due < best->due) best = &t;
  }
  return best;
}

void purge_timers() {
  auto& v = S().timers;
  v.erase(std::remove_if(v.begin(), v.end(), [](const Timer& t) { return t.dead; }), v.end());
}

UINT add_timer(HWND hwnd, UINT id, UINT ms, TIMERPROC proc, bool system) {
  UserState& s = S();
  int64_t interval = std::max<int64_t>(1, ms);
  for (Timer& t : s.timers)
    if (!t.dead && t.hwnd == hwnd && t.id == id && t.system == system && hwnd) {
      t.ms = ms;
      t.proc = proc;
      t.due = clock_now_ms() + interval;
      return id ? id : 1;
    }
  if (!hwnd && !system) {
    // Window-less timers get an id of their own.
    static UINT next = 1;
    id = next++;
    if (!next) next = 1;
  }
  Timer t;
  t.hwnd = hwnd;
  t.id = id;
  t.ms = ms;
  t.proc = proc;
  t.system = system;
  t.due = clock_now_ms() + interval;
  s.timers.push_back(t);
  return hwnd ? (id ? id : 1) : id;
}

}  // namespace

void user_set_backend(DisplayBackend* b) { g_backend = b; }
DisplayBackend* user_backend() { return g_backend ? g_backend : &g_headless; }

LRESULT user_send(Window* w, UINT msg, WPARAM wp, LPARAM lp) {
  if (!w || !w->hwnd || !w->proc) return 0;
  return CallWindowProc(w->proc, w->hwnd, msg, wp, lp);
}

int64_t next_timer_due() {
  int64_t best = INT64_MAX;
  for (const Timer& t : S().timers)
    if (!t.dead) best = std::min(best, t.due);
  return best;
}

void timers_window_gone(HWND h) {
  for (Timer& t : S().timers)
    if (t.hwnd == h) t.dead = true;
}

bool user_set_system_timer(HWND hwnd, UINT id, UINT ms) {
  if (!window_from(hwnd)) return false;
  add_timer(hwnd, id, ms, nullptr, true);
  return true;
}

bool user_kill_system_timer(HWND hwnd, UINT id) {
  for (Timer& t : S().timers)
    if (!t.dead && t.system && t.hwnd == hwnd && t.id == id) {
      t.dead = true;
      return true;
    }
  return false;
}

// Takes the next message in Windows' order: posted messages, then WM_QUIT, then input,
// then WM_PAINT, then WM_TIMER. Never waits.
bool take_message(MSG* m, HWND filter, UINT lo, UINT hi, bool remove, bool) {
  UserState& s = S();
  user_ensure_started();
  free_graveyard();
  for (auto it = s.posted.begin(); it != s.posted.end(); ++it) {
    if (!hwnd_matches(filter, it->hwnd) || !in_filter(it->message, lo, hi)) continue;
    *m = *it;
    if (remove) s.posted.erase(it);
    return true;
  }
  if (s.quit_posted && in_filter(WM_QUIT, lo, hi)) {
    *m = make_msg(0, WM_QUIT, WPARAM(s.quit_code), 0, now_ms32(), s.cursor);
    if (remove) s.quit_posted = false;
    return true;
  }
  // Input is cooked when it is taken; a message the filter refuses waits at the front.
  MSG& pending = s.pending_input;
  bool& has_pending = s.has_pending_input;
  while (has_pending || !s.input.empty()) {
    if (!has_pending) {
      RawInput in = s.input.front();
      s.input.pop_front();
      if (!cook_input(in, &pending)) continue;
      has_pending = true;
    }
    if (!hwnd_matches(filter, pending.hwnd) || !in_filter(pending.message, lo, hi)) break;
    *m = pending;
    if (remove) {
      has_pending = false;
      if (m->message == WM_LBUTTONDOWN || m->message == WM_RBUTTONDOWN || m->message == WM_MBUTTONDOWN)
        if (Window* w = window_from(m->hwnd)) parent_notify(w, m->message, &m->pt);
    }
    s.msg_time = m->time;
    return true;
  }
  if (!lo && !hi ? true : in_filter(WM_PAINT, lo, hi)) {
    HWND h = 0;
    if (paint_pending(filter, &h)) {
      *m = make_msg(h, WM_PAINT, 0, 0, now_ms32(), s.cursor);
      return true;
    }
  }
  if (!lo && !hi ? true : (in_filter(WM_TIMER, lo, hi) || in_filter(WM_SYSTIMER, lo, hi))) {
    if (Timer* t = due_timer(filter)) {
      UINT msg = t->system ? WM_SYSTIMER : WM_TIMER;
      if (in_filter(msg, lo, hi)) {
        *m = make_msg(t->hwnd, msg, WPARAM(t->id), LPARAM(t->proc), now_ms32(), s.cursor);
        if (remove) t->due = clock_now_ms() + std::max<int64_t>(1, t->ms);  // ticks coalesce
        purge_timers();
        return true;
      }
    }
  }
  return false;
}

// Idles until something can be taken: presents the screen, then lets the backend
// wait (live) or jumps the clock to the next timer (headless). False when nothing
// will ever come.
// `filtered`: the caller takes only some messages, so those waiting do not count.
static bool idle_wait(bool filtered = false) {
  UserState& s = S();
  user_backend()->present();
  if (!filtered && (!s.posted.empty() || !s.input.empty() || s.has_pending_input || s.quit_posted)) return true;
  int64_t due = next_timer_due();
  if (clock_is_virtual()) {
    if (user_backend()->wait_events(0) && !filtered && (!s.input.empty() || !s.posted.empty())) return true;
    // The platform's own timers (caret blink, scroll repeat) do not keep a program
    // alive on their own: without a timer of the program nothing new can happen.
    bool program_timer = false;
    for (const Timer& t : s.timers)
      if (!t.dead && !t.system) program_timer = true;
    if (due == INT64_MAX || !program_timer) return false;
    // A program that runs on its timers alone, with no input for a while, would run
    // forever in virtual time: after VX_IDLE_MS (default 10 s) without input it ends.
    static const int64_t limit = [] {
      const char* e = getenv("VX_IDLE_MS");
      long v = e ? atol(e) : 0;
      return int64_t(v > 0 ? v : 10000);
    }();
    if (due - s.last_input_ms > limit) return false;
    int64_t now = clock_now_ms();
    if (due > now) clock_advance_ms(due - now);
    return true;
  }
  int64_t now = clock_now_ms();
  int timeout = due == INT64_MAX ? -1 : int(std::max<int64_t>(0, due - now));
  if (!user_backend()->wait_events(timeout)) return due != INT64_MAX;
  return true;
}

bool user_pump_one(bool wait, bool* quit) {
  if (quit) *quit = false;
  MSG m;
  for (;;) {
    if (take_message(&m, 0, 0, 0, true, false)) break;
    if (!wait || !idle_wait()) return false;
  }
  if (m.message == WM_QUIT) {
    if (quit) *quit = true;
    S().quit_posted = true;
    S().quit_code = int(m.wParam);
    return false;
  }
  TranslateMessage(&m);
  DispatchMessage(&m);
  return true;
}

bool user_modal_loop(const std::function<bool()>& done, const std::function<bool(MSG&)>& filter) {
  UserState& s = S();
  while (!done()) {
    MSG m;
    bool got = take_message(&m, 0, 0, 0, true, false);
    if (!got) {
      if (!idle_wait()) return false;
      continue;
    }
    if (m.message == WM_QUIT) {
      s.quit_posted = true;
      s.quit_code = int(m.wParam);
      return false;
    }
    if (filter && filter(m)) continue;
    TranslateMessage(&m);
    DispatchMessage(&m);
  }
  return true;
}

// ---- activation and focus

void set_focus_internal(Window* w) {
  UserState& s = S();
  HWND old = s.focus;
  HWND nh = w ? w->hwnd : 0;
  if (old == nh) return;
  s.focus = nh;
  if (Window* o = window_from(old)) user_send(o, WM_KILLFOCUS, nh, 0);
  if (s.focus != nh) return;  // changed again meanwhile
  if (Window* n = window_from(nh)) user_send(n, WM_SETFOCUS, old, 0);
}

void activate_window(Window* w, bool mouse) {
  UserState& s = S();
  HWND nh = w ? w->hwnd : 0;
  if (s.active == nh) return;
  HWND old = s.active;
  s.active = nh;
  Window* o = window_from(old);
  if (o) {
    user_send(o, WM_NCACTIVATE, FALSE, 0);
    if ((o = window_from(old)))
      user_send(o, WM_ACTIVATE, WA_INACTIVE, MAKELPARAM(nh, (o->style & WS_MINIMIZE) ? 1 : 0));
  }
  if (!old || !nh) {
    // One program: the application is activated with its first window and
    // deactivated when none is active.
    if (Window* t = window_from(nh ? nh : old)) user_send(t, WM_ACTIVATEAPP, nh ? TRUE : FALSE, 0);
  }
  if (!nh) {
    if (s.focus) set_focus_internal(nullptr);
    return;
  }
  w = window_from(nh);
  if (!w || s.active != nh) return;
  // Bring it (and so its owned windows' order) to the top.
  if (w->parent && !w->parent->children.empty() && w->parent->children.front() != w)
    SetWindowPos(nh, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  if (!(w = window_from(nh))) return;
  {
    // Its owned windows stay above it, in their order.
    std::vector<HWND> owned;
    for (Window* c : s.desktop->children)
      if (c->owner == w && (c->style & WS_VISIBLE)) owned.push_back(c->hwnd);
    for (auto it = owned.rbegin(); it != owned.rend(); ++it)
      SetWindowPos(*it, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    if (!(w = window_from(nh))) return;
  }
  user_send(w, WM_NCACTIVATE, TRUE, 0);
  if (!(w = window_from(nh))) return;
  user_send(w, WM_ACTIVATE, mouse ? WA_CLICKACTIVE : WA_ACTIVE,
            MAKELPARAM(old, (w->style & WS_MINIMIZE) ? 1 : 0));
}

}  // namespace w16

using namespace w16;

extern "C" {

LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  Window* w = window_from(hwnd);
  if (!w) return 0;
  return user_send(w, msg, wp, lp);
}

BOOL PostMessage(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  user_ensure_started();
  UserState& s = S();
  if (hwnd == 0xFFFF) {
    // HWND_BROADCAST: every top-level window.
    for (Window* c : s.desktop->children) s.posted.push_back(make_msg(c->hwnd, msg, wp, lp, now_ms32(), s.cursor));
    return TRUE;
  }
  if (hwnd && !window_from(hwnd)) return FALSE;
  s.posted.push_back(make_msg(hwnd, msg, wp, lp, now_ms32(), s.cursor));
  return TRUE;
}

void PostQuitMessage(int code) {
  UserState& s = S();
  s.quit_posted = true;
  s.quit_code = code;
}

BOOL GetMessage(MSG* m, HWND hwnd, UINT lo, UINT hi) {
  if (!m) return FALSE;
  for (;;) {
    if (take_message(m, hwnd, lo, hi, true, false)) break;
    if (!idle_wait(hwnd || lo || hi)) {
      // Nothing posted, nothing to paint, no timer: the program cannot progress.
      *m = make_msg(0, WM_QUIT, 0, 0, now_ms32(), S().cursor);
      break;
    }
  }
  S().msg_time = m->time;
  S().msg_pos = DWORD(MAKELONG(m->pt.x, m->pt.y));
  if (m->message == WM_QUIT) {
    user_backend()->loop_ended();
    return FALSE;
  }
  return TRUE;
}

BOOL PeekMessage(MSG* m, HWND hwnd, UINT lo, UINT hi, UINT flags) {
  if (!m) return FALSE;
  if (!take_message(m, hwnd, lo, hi, (flags & PM_REMOVE) != 0, false)) {
    user_backend()->present();
    if (!clock_is_virtual()) user_backend()->wait_events(0);  // let host input in
    if (!take_message(m, hwnd, lo, hi, (flags & PM_REMOVE) != 0, false)) return FALSE;
  }
  S().msg_time = m->time;
  S().msg_pos = DWORD(MAKELONG(m->pt.x, m->pt.y));
  return TRUE;
}

BOOL TranslateMessage(const MSG* m) {
  if (!m) return FALSE;
  if (m->message != WM_KEYDOWN && m->message != WM_SYSKEYDOWN) return FALSE;
  UINT vk = m->wParam & 0xFF;
  char ch = g_key_override[vk] ? g_key_override[vk] : key_char(vk, S().keys);
  if (!ch) return FALSE;
  UINT msg = m->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
  if (m->message == WM_SYSKEYDOWN && !(m->lParam & (1 << 29))) return FALSE;  // F10 alone
  S().posted.push_back(make_msg(m->hwnd, msg, WPARAM(BYTE(ch)), m->lParam, m->time, m->pt));
  return TRUE;
}

LRESULT DispatchMessage(const MSG* m) {
  if (!m) return 0;
  if ((m->message == WM_TIMER || m->message == WM_SYSTIMER) && m->lParam) {
    TIMERPROC p = reinterpret_cast<TIMERPROC>(m->lParam);
    p(m->hwnd, m->message, m->wParam, now_ms32());
    return 0;
  }
  Window* w = window_from(m->hwnd);
  if (!w) return 0;
  if (m->message == WM_PAINT) {
    send_paint(w);
    return 0;
  }
  return user_send(w, m->message, m->wParam, m->lParam);
}

BOOL InSendMessage(void) { return FALSE; }

UINT RegisterWindowMessage(LPCSTR name) {
  if (!name || !*name) return 0;
  UserState& s = S();
  std::string key(name);
  for (char& c : key) c = char(toupper(static_cast<unsigned char>(c)));
  auto it = s.registered.find(key);
  if (it != s.registered.end()) return it->second;
  if (s.next_registered == 0) return 0;
  UINT n = s.next_registered++;
  s.registered[key] = n;
  return n;
}

void WaitMessage(void) {
  UserState& s = S();
  if (!s.posted.empty() || !s.input.empty()) return;
  HWND h;
  if (paint_pending(0, &h)) return;
  idle_wait();
}

DWORD GetMessageTime(void) { return S().msg_time; }
DWORD GetMessagePos(void) { return S().msg_pos; }

// ---- keyboard and mouse state

int GetKeyState(int vk) {
  BYTE b = S().keys[vk & 0xFF];
  int r = (b & 0x80) ? int(int16_t(0xFF80)) : 0;
  return r | (b & 1);
}

int GetAsyncKeyState(int vk) {
  BYTE b = S().async_keys[vk & 0xFF];
  return (b & 0x80) ? int(int16_t(0x8000)) : 0;
}

void GetKeyboardState(BYTE* out) {
  if (out) memcpy(out, S().keys, 256);
}

void SetKeyboardState(BYTE* in) {
  if (in) memcpy(S().keys, in, 256);
}

void GetCursorPos(POINT* p) {
  if (p) *p = S().async_cursor;
}

void SetCursorPos(int x, int y) {
  Surface& scr = gdi_screen();
  x = std::clamp(x, 0, std::max(0, scr.width - 1));
  y = std::clamp(y, 0, std::max(0, scr.height - 1));
  RawInput in;
  in.kind = RawInput::Move;
  in.x = x;
  in.y = y;
  in.time = now_ms32();
  S().async_cursor = POINT{int16_t(x), int16_t(y)};
  S().input.push_back(in);
}


UINT GetDoubleClickTime(void) { return S().dblclk_time; }
void SetDoubleClickTime(UINT ms) { S().dblclk_time = ms ? ms : 500; }

// ---- focus, activation, capture

HWND SetFocus(HWND hwnd) {
  UserState& s = S();
  HWND old = s.focus;
  if (!hwnd) {
    set_focus_internal(nullptr);
    return old;
  }
  Window* w = window_from(hwnd);
  if (!w) return 0;
  if (s.focus == hwnd) return old;
  for (Window* a = w; a && a != s.desktop; a = a->parent)
    if (a->style & WS_DISABLED) return 0;
  Window* top = user_top_level(w);
  if (top && s.active != top->hwnd) {
    activate_window(top, false);
    if (!(w = window_from(hwnd))) return 0;
  }
  set_focus_internal(w);
  return old;
}

HWND GetFocus(void) { return S().focus; }

HWND SetActiveWindow(HWND hwnd) {
  UserState& s = S();
  HWND old = s.active;
  Window* w = window_from(hwnd);
  if (!w || w == s.desktop) return 0;
  w = user_top_level(w);
  activate_window(w, false);
  return old;
}

HWND GetActiveWindow(void) { return S().active; }

HWND SetCapture(HWND hwnd) {
  UserState& s = S();
  HWND old = s.capture;
  if (hwnd && !window_from(hwnd)) return old;
  s.capture = hwnd;
  return old;
}

void ReleaseCapture(void) { S().capture = 0; }

HWND GetCapture(void) { return S().capture; }

HWND SetSysModalWindow(HWND hwnd) {
  UserState& s = S();
  HWND old = s.sysmodal;
  s.sysmodal = window_from(hwnd) ? hwnd : 0;
  return old;
}

HWND GetSysModalWindow(void) { return S().sysmodal; }

// ---- timers

UINT SetTimer(HWND hwnd, UINT id, UINT ms, TIMERPROC proc) {
  user_ensure_started();
  if (hwnd && !window_from(hwnd)) return 0;
  if (w16_should_fail("SetTimer")) return 0;
  return add_timer(hwnd, id, ms, proc, false);
}

BOOL KillTimer(HWND hwnd, UINT id) {
  BOOL found = FALSE;
  for (Timer& t : S().timers)
    if (!t.dead && !t.system && t.hwnd == hwnd && t.id == id) {
      t.dead = true;
      found = TRUE;
    }
  // Messages of the timer already queued do not exist here: ticks are made on retrieval.
  purge_timers();
  return found;
}

// ---- test and platform extensions

static void queue_input(const RawInput& in) {
  UserState& s = S();
  user_ensure_started();
  s.input.push_back(in);
  s.last_input_ms = clock_now_ms();
  if (in.kind != RawInput::Key) s.async_cursor = POINT{int16_t(in.x), int16_t(in.y)};
}

void w16_mouse_move(int x, int y) {
  RawInput in;
  in.kind = RawInput::Move;
  in.x = x;
  in.y = y;
  in.time = now_ms32();
  queue_input(in);
}

void w16_mouse_button(int button, BOOL down, int x, int y) {
  RawInput in;
  in.kind = RawInput::Button;
  in.x = x;
  in.y = y;
  in.button = std::clamp(button, 0, 2);
  in.down = down != 0;
  in.time = now_ms32();
  static const UINT vks[3] = {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON};
  set_key(S().async_keys, vks[in.button], in.down);
  queue_input(in);
}

void w16_mouse_down(int x, int y) {
  w16_mouse_move(x, y);
  w16_mouse_button(W16_BUTTON_LEFT, TRUE, x, y);
}

void w16_mouse_up(int x, int y) {
  w16_mouse_move(x, y);
  w16_mouse_button(W16_BUTTON_LEFT, FALSE, x, y);
}

void w16_mouse_click(int x, int y) {
  w16_mouse_down(x, y);
  w16_mouse_button(W16_BUTTON_LEFT, FALSE, x, y);
}

void w16_key_down(UINT vk, UINT scan, char ch) {
  RawInput in;
  in.kind = RawInput::Key;
  in.vk = vk & 0xFF;
  in.scan = scan;
  in.ch = ch;
  in.down = true;
  in.time = now_ms32();
  set_key(S().async_keys, in.vk, true);
  queue_input(in);
}

void w16_key_up(UINT vk, UINT scan) {
  RawInput in;
  in.kind = RawInput::Key;
  in.vk = vk & 0xFF;
  in.scan = scan;
  in.down = false;
  in.time = now_ms32();
  set_key(S().async_keys, in.vk, false);
  queue_input(in);
}

void w16_key_press(UINT vk) {
  w16_key_down(vk, 0, 0);
  w16_key_up(vk, 0);
}

void w16_key_char(char ch) {
  unsigned char c = static_cast<unsigned char>(ch);
  UINT vk = 0;
  bool shift = false;
  if (isalpha(c)) {
    vk = UINT(toupper(c));
    shift = isupper(c);
  } else if (isdigit(c)) {
    vk = c;
  } else {
    static const char plain[] = " \r\t\b;=,-./`[\\]'", shifted[] = ":+<_>?~{|}\"";
    static const UINT plain_vk[] = {VK_SPACE, VK_RETURN, VK_TAB, VK_BACK, 0xBA, 0xBB, 0xBC, 0xBD,
                                    0xBE, 0xBF, 0xC0, 0xDB, 0xDC, 0xDD, 0xDE};
    static const UINT shifted_vk[] = {0xBA, 0xBB, 0xBC, 0xBD, 0xBE, 0xBF, 0xC0, 0xDB, 0xDC, 0xDD, 0xDE};
    static const char digits_shifted[] = ")!@#$%^&*(";
    if (const char* p = strchr(plain, c); p && c) vk = plain_vk[p - plain];
    else if (const char* q = strchr(shifted, c); q && c) {
      vk = shifted_vk[q - shifted];
      shift = true;
    } else if (const char* d = strchr(digits_shifted, c); d && c) {
      vk = UINT('0' + (d - digits_shifted));
      shift = true;
    } else if (c == '\n') {
      vk = VK_RETURN;
    }
  }
  if (!vk) return;
  bool shift_held = S().async_keys[VK_SHIFT] & 0x80;
  if (shift && !shift_held) w16_key_down(VK_SHIFT, 0, 0);
  w16_key_down(vk, 0, ch);
  w16_key_up(vk, 0);
  if (shift && !shift_held) w16_key_up(VK_SHIFT, 0);
}

void w16_type_text(const char* text) {
  if (!text) return;
  for (const char* p = text; *p; ++p) w16_key_char(*p);
}

int w16_run_until_idle(void) {
  int n = 0;
  MSG m;
  while (take_message(&m, 0, 0, 0, true, false)) {
    if (m.message == WM_QUIT) {
      S().quit_posted = true;
      S().quit_code = int(m.wParam);
      break;
    }
    TranslateMessage(&m);
    DispatchMessage(&m);
    ++n;
    if (n > 1000000) break;
  }
  user_backend()->present();
  return n;
}

void w16_advance_time(DWORD ms) {
  int64_t target = clock_now_ms() + int64_t(ms);
  w16_run_until_idle();
  for (;;) {
    int64_t due = next_timer_due();
    if (due > target) break;
    int64_t now = clock_now_ms();
    if (due > now) clock_advance_ms(due - now);
    w16_run_until_idle();
    if (S().quit_posted) return;
  }
  int64_t now = clock_now_ms();
  if (target > now) clock_advance_ms(target - now);
  w16_run_until_idle();
}

HCURSOR w16_current_cursor(void) { return S().cursor_shape; }

void w16_user_reset(void) {
  UserState& s = S();
  user_ensure_started();
  caret_reset();
  clipboard_reset();
  destroy_all_windows();
  free_graveyard();
  for (WindowClass* c : s.classes) delete c;
  s.classes.clear();
  s.posted.clear();
  s.input.clear();
  s.has_pending_input = false;
  s.last_input_ms = clock_now_ms();
  s.quit_posted = false;
  s.quit_code = 0;
  s.timers.clear();
  s.focus = s.active = s.capture = s.sysmodal = 0;
  memset(s.keys, 0, sizeof s.keys);
  memset(s.async_keys, 0, sizeof s.async_keys);
  memset(g_key_override, 0, sizeof g_key_override);
  s.last_click_valid = false;
  s.dblclk_time = 500;
  Surface& scr = gdi_screen();
  s.desktop->wrect = s.desktop->crect = IRect{0, 0, scr.width, scr.height};
  s.cursor = s.async_cursor = POINT{int16_t(scr.width / 2), int16_t(scr.height / 2)};
  s.cursor_shape = 0;
  s.cursor_show = 0;
  s.desktop->update.clear();
  s.desktop->update.add(IRect{0, 0, scr.width, scr.height});
  s.desktop->erase = true;
}

}  // extern "C"
