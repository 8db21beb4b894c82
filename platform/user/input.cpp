// Input cooking and focus: raw mouse and key input becomes messages when it is
// retrieved (hit testing, capture, activation, double clicks, key state), the US
// layout that gives keys their characters, focus, activation and capture, and the
// injection of input.
#include <win16/ext_kernel.h>
#include <win16/ext_user.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "clock.h"
#include "gdi_internal.h"
#include "handles.h"
#include "user_core.h"

namespace w16 {

namespace {

// Bit 0x80 of a key's byte says it is down, bit 0x01 is the toggle. A repeat finds 0x80 already
// set and leaves the toggle alone: 0x00 becomes 0x81 on the press, stays 0x81 on repeats and drops
// to 0x01 on release.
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

// The US layout: each key that types a character, the scan code it usually sends
// (0: none given) and what it types with Shift up and down.
struct UsKey {
  BYTE vk, scan;
  char plain, shifted;
};
constexpr UsKey kUsLayout[] = {
    {VK_SPACE, 57, ' ', ' '}, {VK_RETURN, 28, '\r', '\r'}, {VK_TAB, 15, '\t', '\t'}, {VK_BACK, 14, '\b', '\b'},
    {'1', 2, '1', '!'}, {'2', 3, '2', '@'}, {'3', 4, '3', '#'}, {'4', 5, '4', '$'}, {'5', 6, '5', '%'},
    {'6', 7, '6', '^'}, {'7', 8, '7', '&'}, {'8', 9, '8', '*'}, {'9', 10, '9', '('}, {'0', 11, '0', ')'},
    {'Q', 16, 'q', 'Q'}, {'W', 17, 'w', 'W'}, {'E', 18, 'e', 'E'}, {'R', 19, 'r', 'R'}, {'T', 20, 't', 'T'},
    {'Y', 21, 'y', 'Y'}, {'U', 22, 'u', 'U'}, {'I', 23, 'i', 'I'}, {'O', 24, 'o', 'O'}, {'P', 25, 'p', 'P'},
    {'A', 30, 'a', 'A'}, {'S', 31, 's', 'S'}, {'D', 32, 'd', 'D'}, {'F', 33, 'f', 'F'}, {'G', 34, 'g', 'G'},
    {'H', 35, 'h', 'H'}, {'J', 36, 'j', 'J'}, {'K', 37, 'k', 'K'}, {'L', 38, 'l', 'L'},
    {'Z', 44, 'z', 'Z'}, {'X', 45, 'x', 'X'}, {'C', 46, 'c', 'C'}, {'V', 47, 'v', 'V'}, {'B', 48, 'b', 'B'},
    {'N', 49, 'n', 'N'}, {'M', 50, 'm', 'M'},
    {0xBA, 0, ';', ':'}, {0xBB, 0, '=', '+'}, {0xBC, 0, ',', '<'}, {0xBD, 0, '-', '_'}, {0xBE, 0, '.', '>'},
    {0xBF, 0, '/', '?'}, {0xC0, 0, '`', '~'}, {0xDB, 0, '[', '{'}, {0xDC, 0, '\\', '|'}, {0xDD, 0, ']', '}'},
    {0xDE, 0, '\'', '"'},
};

const UsKey* us_key(UINT vk) {
  for (const UsKey& k : kUsLayout)
    if (k.vk == vk) return &k;
  return nullptr;
}

// The layout table covers the typing keys, the second table keys that type nothing. A layout entry
// with scan 0 is in neither sense known and yields 0.
UINT usual_scan(UINT vk) {
  if (const UsKey* k = us_key(vk); k && k->scan) return k->scan;
  static const struct { UINT vk, scan; } t[] = {
      {VK_ESCAPE, 1}, {VK_CONTROL, 29}, {VK_SHIFT, 42}, {VK_MENU, 56}, {VK_CAPITAL, 58}, {VK_F1, 59},
      {VK_F2, 60}, {VK_F3, 61}, {VK_F4, 62}, {VK_F5, 63}, {VK_F6, 64}, {VK_F7, 65}, {VK_F8, 66}, {VK_F9, 67},
      {VK_F10, 68}, {VK_HOME, 71}, {VK_UP, 72}, {VK_PRIOR, 73}, {VK_LEFT, 75}, {VK_RIGHT, 77}, {VK_END, 79},
      {VK_DOWN, 80}, {VK_NEXT, 81}, {VK_INSERT, 82}, {VK_DELETE, 83}, {VK_F11, 87}, {VK_F12, 88}};
  for (auto& e : t)
    if (e.vk == vk) return e.scan;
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
  // Ctrl with a letter gives its control code, so Ctrl+C is 'C' - 'A' + 1 = 3. Otherwise Caps Lock
  // inverts Shift, for letters only: both together give lower case, while '1' ignores Caps Lock.
  if (vk >= 'A' && vk <= 'Z') {
    if (ctrl) return char(vk - 'A' + 1);
    shift = shift != caps;
  } else if (ctrl) {
    if (vk == VK_RETURN) return '\n';
    if (vk == VK_BACK) return 0x7F;
    return 0;
  }
  if (char c = w16_layout_char(vk, shift)) return c;
  if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) return char('0' + vk - VK_NUMPAD0);
  switch (vk) {
    case VK_ESCAPE: return 0x1B;
    case VK_MULTIPLY: return '*';
    case VK_ADD: return '+';
    case VK_SUBTRACT: return '-';
    case VK_DECIMAL: return '.';
    case VK_DIVIDE: return '/';
  }
  return 0;
}

// Characters given explicitly with w16_key_down, by virtual key, for TranslateMessage.
char g_key_override[256] = {};

// The window that gets mouse input at a screen point, and the hit-test code.
Window* mouse_target(POINT pt, LRESULT* hit) {
  UserState& s = S();
  // Capture skips the hit test. Reporting HTCLIENT makes cook_input deliver client messages even
  // when the point is outside the window.
  if (Window* c = window_from(s.capture)) {
    *hit = HTCLIENT;
    return c;
  }
  HWND h = WindowFromPoint(pt);
  Window* w = window_from(h);
  while (w) {
    HWND wh = w->hwnd;
    // A disabled window is not asked; it counts as HTERROR, which cook_input drops later on.
    LRESULT r = (w->style & WS_DISABLED) ? HTERROR : user_send(w, WM_NCHITTEST, 0, MAKELPARAM(pt.x, pt.y));
    // The handler may have destroyed the window, so it is looked up again by handle before w is
    // used.
    w = window_from(wh);
    if (!w) return nullptr;
    if (r != HTTRANSPARENT) {
      *hit = r;
      return w;
    }
    // Transparent: the window below it among its siblings, or its parent.
    Window* next = nullptr;
    // Siblings later in children lie lower, so the search starts just after w and takes the first
    // visible one that holds the point. Failing that the parent is asked, but not the desktop.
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

// The system-modal window still gets input, and so do windows it owns, directly or through a chain
// of owners. The walk starts at the top-level window, so a control is judged by the window it sits
// in.
bool sysmodal_blocks(Window* w) {
  UserState& s = S();
  Window* sm = window_from(s.sysmodal);
  if (!sm || !w) return false;
  Window* t = user_top_level(w);
  for (Window* o = t; o; o = o->owner)
    if (o == sm) return false;
  return true;
}

// Whether a press (`key`: the message it was recorded under) completes a double click with
// the press before it: same window and key, in time and near enough. A press that does not,
// or one where `allowed` is false, becomes the first of a new pair.
bool second_click(UserState& s, HWND h, DWORD key, DWORD time, POINT pt, bool allowed) {
  // The metrics are a full width and height, so half is allowed to each side of the first press: a
  // width of 4 accepts 2 pixels left or right.
  if (allowed && s.last_click_valid && s.last_click_hwnd == h && s.last_click_msg == key &&
      time - s.last_click_time <= s.dblclk_time &&
      std::abs(pt.x - s.last_click_pt.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
      std::abs(pt.y - s.last_click_pt.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2) {
    // Forgetting the pair keeps a third quick press from making another double click with the
    // second.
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

}  // namespace

bool cook_input(const RawInput& in, MSG* out) {
  UserState& s = S();
  POINT pt{int16_t(in.x), int16_t(in.y)};
  if (in.kind == RawInput::Key) {
    UINT vk = in.vk & 0xFF;
    // Read before set_key changes it: a press of a key already down is a repeat and gets bit 30.
    bool was_down = s.keys[vk] & 0x80;
    set_key(s.keys, vk, in.down);
    bool alt = s.keys[VK_MENU] & 0x80;
    bool ctrl = s.keys[VK_CONTROL] & 0x80;
    UINT scan = in.scan ? in.scan : usual_scan(vk);
    // Repeat count 1 in the low word, scan code in bits 16 to 23. For A, scan 30, a first press
    // gives 0x001E0001; the release adds bits 30 and 31 for 0xC01E0001.
    DWORD lp = 1 | (DWORD(scan & 0xFF) << 16);
    if (is_extended(vk)) lp |= 1u << 24;
    if (alt && !ctrl) lp |= 1u << 29;
    if (!in.down || was_down) lp |= 1u << 30;
    if (!in.down) lp |= 1u << 31;
    if (in.down && in.ch) g_key_override[vk] = in.ch;
    // Without this, a character given with an earlier press would be used again for a plain press
    // of the same key.
    if (in.down && !in.ch) g_key_override[vk] = 0;
    HWND target = s.focus;
    bool sys = (alt && !ctrl) || vk == VK_F10 || (vk == VK_MENU);
    // With no focus window the active window gets the key, as a system key whether or not Alt is
    // down.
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
  // Noted before any message is sent, because a handler may change the capture.
  bool captured = s.capture == h;
  static const UINT downs[3] = {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN};
  static const UINT ups[3] = {WM_LBUTTONUP, WM_RBUTTONUP, WM_MBUTTONUP};
  UINT msg = WM_MOUSEMOVE;
  if (in.kind == RawInput::Button) msg = in.down ? downs[in.button % 3] : ups[in.button % 3];
  if (!captured) {
    // A press on an inactive, enabled top-level window first asks through WM_MOUSEACTIVATE whether
    // to activate it. An answer of 0 counts as MA_ACTIVATE; MA_ACTIVATEANDEAT activates and then
    // swallows the press.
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
    // Such a window has had its WM_SETCURSOR but gets no mouse message.
    if (hit == HTERROR || (w->style & WS_DISABLED)) return false;
  }
  WPARAM keys = mouse_key_state(s.keys);
  if (captured || hit == HTCLIENT) {
    POINT c = pt;
    ScreenToClient(h, &c);
    bool dbl_ok = (w->cls->style & CS_DBLCLKS) != 0;
    // Called for presses even when the class lacks CS_DBLCLKS, so that they are still recorded;
    // dbl_ok only stops them from completing a pair. WM_LBUTTONDOWN, 0x201, plus 2 is
    // WM_LBUTTONDBLCLK, 0x203.
    if (in.kind == RawInput::Button && in.down && second_click(s, h, msg, in.time, pt, dbl_ok))
      msg += 2;  // WM_xBUTTONDBLCLK
    *out = make_msg(h, msg, keys, MAKELPARAM(c.x, c.y), in.time, pt);
    return true;
  }
  // Non-client: WM_NCxxx with the hit code and the screen point; double clicks always.
  UINT nc = msg - WM_MOUSEMOVE + WM_NCMOUSEMOVE;
  // Bit 0x10000 keeps non-client presses apart, so one on the caption and one in the client area
  // never pair up. A left press, 0x201, has become 0xA1 here, and a double click makes it 0xA3.
  if (in.kind == RawInput::Button && in.down && second_click(s, h, msg | 0x10000, in.time, pt, true)) nc += 2;
  *out = make_msg(h, nc, WPARAM(hit), MAKELPARAM(pt.x, pt.y), in.time, pt);
  return true;
}

// The overrides live outside UserState, so resetting that alone would leave old characters behind.
void input_reset() { memset(g_key_override, 0, sizeof g_key_override); }

// ---- activation and focus

void set_focus_internal(Window* w) {
  UserState& s = S();
  HWND old = s.focus;
  HWND nh = w ? w->hwnd : 0;
  if (old == nh) return;
  // Stored before the messages go out, so a handler that asks for the focus already sees the new
  // window.
  s.focus = nh;
  if (Window* o = window_from(old)) user_send(o, WM_KILLFOCUS, nh, 0);
  // If the WM_KILLFOCUS handler moved the focus, that nested call has notified its own window, and
  // a WM_SETFOCUS from here would be stale.
  if (s.focus != nh) return;  // changed again meanwhile
  if (Window* n = window_from(nh)) user_send(n, WM_SETFOCUS, old, 0);
}

// Moves activation to w, or to no window when w is null. The old window hears first, then
// WM_ACTIVATEAPP goes out on a change from or to none, then the z-order is settled, and the new
// window hears last. The window is looked up again by handle between these steps, as handlers can
// destroy it.
void activate_window(Window* w, bool mouse) {
  UserState& s = S();
  HWND nh = w ? w->hwnd : 0;
  if (s.active == nh) return;
  HWND old = s.active;
  // Set before any message, so a nested call for the same window returns at the check above.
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
  // A handler may have activated another window meanwhile; going on would raise and notify the
  // wrong one.
  if (!w || s.active != nh) return;
  // Bring it (and so its owned windows' order) to the top.
  if (w->parent && !w->parent->children.empty() && w->parent->children.front() != w)
    SetWindowPos(nh, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  if (!(w = window_from(nh))) return;
  {
    // Its owned windows stay above it, in their order, the hidden ones too
    // (a popup shown later without a z-order change appears above its owner).
    std::vector<HWND> owned;
    // Handles are collected first, because SetWindowPos can reorder the list being walked.
    for (Window* c : s.desktop->children)
      if (c->owner == w) owned.push_back(c->hwnd);
    // Each one goes to the very top, so they are raised last to first: A above B is raised as B,
    // then A, and A ends above B again.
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

// Posts the character message for a key press and returns TRUE only when it posted one. The layout
// lookup uses the key state as cook_input left it, so this has to run before further input is
// retrieved.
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

// ---- keyboard and mouse state

int GetKeyState(int vk) {
  // Down gives 0xFF80 sign-extended, so callers can test for a negative value. A held key with its
  // toggle on returns -127.
  BYTE b = S().keys[vk & 0xFF];
  int r = (b & 0x80) ? int(int16_t(0xFF80)) : 0;
  return r | (b & 1);
}

int GetAsyncKeyState(int vk) {
  // Follows injection, so it can be ahead of key messages still waiting; the toggle bit is not
  // reported.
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
  // The injected position, which can be ahead of s.cursor while moves wait in the queue.
  if (p) *p = S().async_cursor;
}

void SetCursorPos(int x, int y) {
  const IRect scr = gdi_screen_rect();
  // The inner max keeps the range valid for an empty screen, as std::clamp needs its low bound not
  // above its high one.
  x = std::clamp(x, 0, std::max(0, scr.right - 1));
  y = std::clamp(y, 0, std::max(0, scr.bottom - 1));
  RawInput in;
  in.kind = RawInput::Move;
  in.x = x;
  in.y = y;
  in.time = now_ms32();
  // The position changes at once for GetCursorPos; the queued move tells the windows when it is
  // retrieved.
  S().async_cursor = POINT{int16_t(x), int16_t(y)};
  S().input.push_back(in);
}


UINT GetDoubleClickTime(void) { return S().dblclk_time; }
// 0 selects 500 ms.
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
  // A disabled ancestor rules out the focus as much as the window's own style does; 0 reports the
  // refusal.
  for (Window* a = w; a && a != s.desktop; a = a->parent)
    if (a->style & WS_DISABLED) return 0;
  Window* top = user_top_level(w);
  // Activation comes first because its handlers may set a focus of their own, and the call below
  // then has the last word.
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
  // An invalid handle leaves the capture as it was, while 0 ends it.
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

// ---- test and platform extensions

static void queue_input(const RawInput& in) {
  // Common end of the w16_ injection calls. Events keep their order in s.input; key events have no
  // position and leave async_cursor alone.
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
  // Keeps the button a valid index into vks.
  in.button = std::clamp(button, 0, 2);
  in.down = down != 0;
  in.time = now_ms32();
  static const UINT vks[3] = {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON};
  set_key(S().async_keys, vks[in.button], in.down);
  queue_input(in);
}

// The move goes first, so the pointer arrives before the press.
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

// scan 0 makes cook_input look up the usual code, and ch 0 leaves the character to the layout. Any
// other ch is what TranslateMessage delivers for the key.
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

// Types ch with the key that carries it, adding Shift only when needed and not already held, so a
// held Shift stays held. 'A' gives Shift down, A down, A up, Shift up. Characters outside the
// layout are skipped; '\n' is handled apart because the table has only '\r' for Return.
void w16_key_char(char ch) {
  UINT vk = 0;
  BOOL shift = FALSE;
  if (ch == '\n') vk = VK_RETURN;
  else if (!w16_layout_key(ch, &vk, &shift)) return;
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

char w16_layout_char(UINT vk, BOOL shift) {
  const UsKey* k = us_key(vk);
  return k ? (shift ? k->shifted : k->plain) : 0;
}

// The first entry that types ch wins. '!' gives the key '1' with Shift; a space reports no Shift,
// since its plain form already matches.
BOOL w16_layout_key(char ch, UINT* vk, BOOL* shift) {
  if (!ch) return FALSE;
  for (const UsKey& k : kUsLayout)
    if (k.plain == ch || k.shifted == ch) {
      if (vk) *vk = k.vk;
      if (shift) *shift = k.plain != ch;
      return TRUE;
    }
  return FALSE;
}

}  // extern "C"
