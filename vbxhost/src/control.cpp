// A control's life: data block, window, routing of window and host messages,
// the default processing with the standard events, reflection, access keys,
// drag and drop, destruction. Also the host's own form windows.
#include "host_internal.h"

#include <cctype>
#include <cstring>

namespace vbx {

namespace {

// Used both to register the class and by create_form to check that it is still there.
constexpr const char* kFormClass = "VxHostForm";

// Controls that died while a caller up the stack may still hold a pointer.
std::vector<std::unique_ptr<Control>> g_graveyard;

// Builds the Shift argument of the key events: Shift counts 1, Ctrl 2, Alt 4, so Ctrl+Alt gives 6.
// GetKeyState is negative while a key is down.
int shift_state() {
  int s = 0;
  if (GetKeyState(VK_SHIFT) < 0) s |= 1;
  if (GetKeyState(VK_CONTROL) < 0) s |= 2;
  if (GetKeyState(VK_MENU) < 0) s |= 4;
  return s;
}

// The parameter holds the address of slot, not its value. The variable must outlive the event, and
// whatever the handler writes is found there afterwards.
EventParam int_param(const char* name, int16_t* slot) {
  EventParam p;
  p.type = EVPARAM_INTEGER;
  p.name = name;
  p.integer = slot;
  return p;
}

// The text belongs to the parameter itself, so no variable of the caller has to stay alive for it.
EventParam text_param(const char* name, std::string text) {
  EventParam p;
  p.type = EVPARAM_STRING;
  p.name = name;
  p.text = std::move(text);
  return p;
}

// Shift and Ctrl come from the message's own flags; Alt has no MK_ flag and is asked from the
// keyboard state. The four values are locals, so what a handler writes into them is dropped on
// return.
void fire_mouse(Control* c, int code, int button, WPARAM wp, LPARAM lp) {
  int16_t b = static_cast<int16_t>(button), shift = 0;
  if (wp & MK_SHIFT) shift |= 1;
  if (wp & MK_CONTROL) shift |= 2;
  if (GetKeyState(VK_MENU) < 0) shift |= 4;
  // The casts keep the sign: with the mouse captured, a point left of or above the window arrives
  // as, say, 0xFFFE and must read as -2.
  int16_t x = static_cast<int16_t>(LOWORD(lp)), y = static_cast<int16_t>(HIWORD(lp));
  std::vector<EventParam> ps{int_param("Button", &b), int_param("Shift", &shift), int_param("X", &x),
                             int_param("Y", &y)};
  fire_std_event(c, code, ps);
}

// Translates the MK_ flags into the event's button bits, which differ for the middle button: left
// and middle held together give 1 + 4 = 5.
int mouse_buttons(WPARAM wp) {
  int b = 0;
  if (wp & MK_LBUTTON) b |= 1;
  if (wp & MK_RBUTTON) b |= 2;
  if (wp & MK_MBUTTON) b |= 4;
  return b;
}

// The control whose window is hwnd or holds it.
HCTL control_at(HWND hwnd) {
  // Climbing the parents lets a plain window inside a container control count as that container. A
  // null hwnd answers 0.
  for (HWND w = hwnd; w; w = GetParent(w)) {
    HCTL h = window_control(w);
    if (h) return h;
  }
  return 0;
}

// The drag record the host is sending and the screen point it holds: the
// default processing reports that point, also when the control has changed
// the record's copy (a control may convert it to client coordinates in place).
struct SentDrag {
  // Kept for its address only: host_message_default compares it with the record it is given to
  // tell whether that is the one being sent.
  const DRAGINFO* record;
  POINT screen;
};
SentDrag sent_drag{nullptr, {0, 0}};

// Sends one drag message with a record on this stack frame, so the record is valid only until the
// call returns. A target that no longer exists is skipped.
void send_drag(HCTL target, WORD msg, HCTL source, POINT screen, WORD drag_state) {
  Control* t = get_control(target);
  if (!t) return;
  DRAGINFO di{};
  di.source = source;
  di.pt = screen;
  di.state = drag_state;
  // A handler may start another drag message from inside this one. Saving and restoring the outer
  // entry makes the outer record match again once the inner send is over.
  const SentDrag outer = sent_drag;
  sent_drag = SentDrag{&di, screen};
  send_to_control(t, msg, 0, reinterpret_cast<LPARAM>(&di));
  sent_drag = outer;
}

// DragMode automatic at run time: the host drags the control with the mouse.
bool auto_drag(Control* c, UINT msg, WPARAM, LPARAM lp) {
  // A drag under way is carried on even when DragMode or the host mode changes meanwhile, so that
  // the button release still ends it and frees the capture.
  bool active = c->std.drag_mode == 1 && state().mode == HOSTMODE_RUN;
  if (!active && !c->dragging) return false;
  // The sends below run program code that may destroy this control. After the first of them only
  // copies such as self, pt and target are used, not c.
  HCTL self = c->hctl;
  POINT pt{static_cast<int16_t>(LOWORD(lp)), static_cast<int16_t>(HIWORD(lp))};
  switch (msg) {
    case WM_LBUTTONDOWN:
      c->dragging = true;
      c->drag_target = 0;
      // With the capture the moves and the release keep coming here when the pointer is over other
      // windows. Returning true keeps the press from the control's procedure, so no MouseDown is
      // fired for it.
      SetCapture(c->hwnd);
      return true;
    case WM_MOUSEMOVE: {
      if (!c->dragging) return false;
      ClientToScreen(c->hwnd, &pt);
      HCTL target = control_at(WindowFromPoint(pt));
      HCTL old = c->drag_target;
      c->drag_target = target;
      // The control that the pointer has left gets state 1, then the one under it gets
      // DRAGSTATE_OVER, on each move and not just on the first.
      if (old && old != target) send_drag(old, HM_DRAGOVER, self, pt, 1);
      if (target) send_drag(target, HM_DRAGOVER, self, pt, DRAGSTATE_OVER);
      return true;
    }
    case WM_LBUTTONUP: {
      if (!c->dragging) return false;
      // The drag is marked as ended before any message goes out, so handlers of the drop find no
      // drag in progress.
      c->dragging = false;
      HCTL old = c->drag_target;
      c->drag_target = 0;
      ReleaseCapture();
      ClientToScreen(c->hwnd, &pt);
      HCTL target = control_at(WindowFromPoint(pt));
      if (old && old != target) send_drag(old, HM_DRAGOVER, self, pt, 1);
      if (target) send_drag(target, HM_DRAGDROP, self, pt, DRAGSTATE_OVER);
      return true;
    }
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
      // Swallowed while automatic dragging is on. When only a leftover drag brought the message
      // here, active is false and the control gets it.
      return active;
    default:
      return false;
  }
}

// The access key of a caption ("&Open" -> 'O'), or 0.
int access_key(const std::string& caption) {
  // Comparing i + 1 with the size covers an empty caption and a trailing '&', which both give 0. A
  // doubled '&&' is a literal ampersand and is skipped as a pair: "Save && &Quit" gives 'Q'.
  for (size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] == '&') {
      ++i;
      continue;
    }
    return std::toupper(static_cast<unsigned char>(caption[i + 1]));
  }
  return 0;
}

// Alt+key on a form: HM_MNEMONIC to the first access-key control whose caption has it.
bool mnemonic(HWND any, WPARAM key) {
  // The caller may pass any window of the form; the search covers all controls of the form it
  // belongs to.
  HWND form = form_of(any);
  int want = std::toupper(key & 0xFF);
  for (HCTL h : controls(form)) {
    Control* c = get_control(h);
    if (!c || !(c->model->model->flags & MODELF_MNEMONIC) || !c->hwnd) continue;
    // Hidden and disabled controls are passed over, so a later control with the same key can take
    // it.
    if (!IsWindowVisible(c->hwnd) || !IsWindowEnabled(c->hwnd)) continue;
    char buf[256];
    int n = GetWindowText(c->hwnd, buf, sizeof buf);
    if (n <= 0) continue;
    if (access_key(std::string(buf, static_cast<size_t>(n))) == want) {
      // The search ends with this send, because the control's reaction may destroy controls, this
      // one included.
      send_to_control(c, HM_MNEMONIC, 0, 0);
      return true;
    }
  }
  return false;
}

// With the top bit set the low byte is a system colour index: 0x80000005 gives GetSysColor(5).
// Otherwise the low 24 bits are the colour itself.
COLORREF resolve(DWORD colour) { return (colour & 0x80000000u) ? GetSysColor(colour & 0xFF) : colour & 0xFFFFFF; }

// WM_CTLCOLOR from a control to its parent: the control's ForeColor and
// BackColor in the context and a brush of its BackColor.
bool control_colour(WPARAM wp, LPARAM lp, LRESULT* result) {
  // The low word of lParam holds the child's window handle, as in the 16-bit form of this message.
  HCTL child = window_control(LOWORD(lp));
  Control* c = child ? get_control(child) : nullptr;
  if (!c) return false;
  COLORREF back = resolve(c->std.back_color);
  // The brush is kept with the control and rebuilt only when the resolved colour differs, which
  // also catches a changed system colour. The control owns it until finish_destroy, so whoever
  // receives it must not delete it.
  if (!c->brush || c->brush_colour != back) {
    if (c->brush) DeleteObject(c->brush);
    c->brush = CreateSolidBrush(back);
    c->brush_colour = back;
  }
  HDC dc = static_cast<HDC>(wp);
  SetTextColor(dc, resolve(c->std.fore_color));
  SetBkColor(dc, back);
  *result = c->brush;
  // Without a brush the message counts as not handled, and the caller goes on to its next choice.
  return c->brush != 0;
}

// A message from a child window that is not a control (one that the host
// program put on a container control) goes to the program's handler.
bool child_message(HCTL hctl, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, LRESULT* result) {
  // WM_COMMAND and WM_CTLCOLOR carry the child's handle in the low word of lParam, the scroll
  // messages in the high word. For a window's own scroll bars that word is 0, and the message
  // stays with the default processing.
  HWND child = static_cast<HWND>(msg == WM_COMMAND || msg == WM_CTLCOLOR ? LOWORD(lp) : HIWORD(lp));
  if (!child || child == hwnd || window_control(child) || !state().child_handler) return false;
  ChildMessageHandler handler = state().child_handler;  // a copy: the handler may replace itself
  return handler(hctl, hwnd, msg, wp, lp, result);
}

// Hands a child control's notification back to that control with both parameters unchanged. False
// means that the sender is not a control.
bool reflect_command(WPARAM wp, LPARAM lp, LRESULT* result) {
  HCTL child = window_control(LOWORD(lp));
  Control* c = child ? get_control(child) : nullptr;
  if (!c) return false;
  *result = send_to_control(c, HM_REFLECTEDCOMMAND, wp, lp);
  return true;
}

// Pointer 0 and unknown values give null, which leaves the cursor to the base procedure.
LPCSTR cursor_for(int pointer) {
  switch (pointer) {
    case 1: return IDC_ARROW;
    case 2: return IDC_CROSS;
    case 3: return IDC_IBEAM;
    case 4: return IDC_ICON;
    case 5: return IDC_SIZE;
    case 6: return IDC_SIZENESW;
    case 7: return IDC_SIZENS;
    case 8: return IDC_SIZENWSE;
    case 9: return IDC_SIZEWE;
    case 10: return IDC_UPARROW;
    case 11: return IDC_WAIT;
    default: return nullptr;
  }
}

// Default answers to host messages, reached through default_control_proc. Those without a case
// here answer 0 and never reach the window class's base procedure.
LRESULT host_message_default(Control* c, WORD msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case HM_GETPROPERTY:
      return default_get_property(c, wp, reinterpret_cast<PROPARRAYREQUEST*>(lp));
    case HM_DRAGOVER:
    case HM_DRAGDROP: {
      const auto* di = reinterpret_cast<const DRAGINFO*>(lp);
      Control* src = di ? get_control(di->source) : nullptr;
      // The record's address decides: for the record now being sent the saved screen point is
      // used, for any other its own pt. The conversion to client coordinates then happens exactly
      // once: screen (120, 90) over a client area starting at (100, 80) fires X = 20, Y = 10.
      POINT pt = di ? (di == sent_drag.record ? sent_drag.screen : di->pt) : POINT{0, 0};
      if (c->hwnd) ScreenToClient(c->hwnd, &pt);
      int16_t x = pt.x, y = pt.y, st = di ? static_cast<int16_t>(di->state) : 0;
      // A source that no longer exists is reported with an empty name.
      std::vector<EventParam> ps{text_param("Source", src ? src->std.name : std::string()), int_param("X", &x),
                                 int_param("Y", &y)};
      if (msg == HM_DRAGOVER) {
        ps.push_back(int_param("State", &st));
        fire_std_event(c, STDEVENT_DRAGOVER, ps);
      } else {
        fire_std_event(c, STDEVENT_DRAGDROP, ps);
      }
      return 0;
    }
    default:
      return 0;
  }
}

// Takes a control out of all tables and parks its block in the graveyard instead of freeing it,
// since callers up the stack may still use the pointer. A second call for the same handle finds
// nothing and returns, so the paths that may overlap can all call it.
void finish_destroy(HCTL hctl) {
  HostState& s = state();
  auto it = s.controls.find(hctl);
  if (it == s.controls.end()) return;
  Control* c = it->second.get();
  // From here on send_to_control answers 0 instead of calling the control procedure for a control
  // without a live window.
  c->dying = true;
  release_control_pictures(c);
  if (c->font) DeleteObject(c->font);
  if (c->brush) DeleteObject(c->brush);
  c->font = 0;
  c->brush = 0;
  s.by_window.erase(c->hwnd);
  g_graveyard.push_back(std::move(it->second));
  s.controls.erase(it);
  // Both lookup caches hold plain pointers, which must not outlive the block. Clearing the window
  // entry makes control_wndproc search by_window again.
  if (s.last_found == c) s.last_found = nullptr;
  s.window_control = nullptr;
}

LRESULT CALLBACK form_wndproc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  LRESULT r;
  if (form_message(hwnd, msg, wp, lp, &r)) return r;
  return DefWindowProc(hwnd, msg, wp, lp);
}

}  // namespace

// Control procedures and fired events on the stack: while one runs, a control
// destroyed under it keeps its block (see dying_control).
int call_depth = 0;

// Finds a block that has left the control table but is still parked. It answers null once the
// graveyard has been emptied, so the pointer is good only while a call is still on the stack.
Control* dying_control(HCTL hctl) {
  for (auto& c : g_graveyard)
    if (c->hctl == hctl) return c.get();
  return nullptr;
}

void register_form_class() {
  WNDCLASS wc{};
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = form_wndproc;
  wc.hCursor = LoadCursor(0, IDC_ARROW);
  // A window class may name a system colour as its background by giving the index plus one in
  // place of a brush.
  wc.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
  wc.lpszClassName = kFormClass;
  RegisterClass(&wc);
}

// An MDI child window is a form of its own, not part of its frame.
HWND form_of(HWND hwnd) {
  // Climbs while the window is a child, so a top-level window answers itself and null answers
  // null. At a parent of class MDIClient it stops with the MDI child. Longer class names are cut
  // to fit cls and cannot match.
  HWND w = hwnd;
  while (w && (GetWindowLong(w, GWL_STYLE) & WS_CHILD)) {
    HWND p = GetParent(w);
    if (!p) break;
    char cls[16] = {0};
    GetClassName(p, cls, sizeof cls);
    if (lstrcmpi(cls, "MDIClient") == 0) break;
    w = p;
  }
  return w;
}

// False means that the caller still has to pass the message to its own default processing, as
// form_wndproc does; *result is then not meaningful.
bool form_message(HWND form, UINT msg, WPARAM wp, LPARAM lp, LRESULT* result) {
  switch (msg) {
    case WM_COMMAND:
      return reflect_command(wp, lp, result);
    case WM_CTLCOLOR:
      return control_colour(wp, lp, result);
    case WM_SYSCHAR:
      if (!mnemonic(form, wp)) return false;
      *result = 0;
      return true;
    case WM_SYSCOMMAND:
      // Alt+key pressed in any window of the form (a standard control, say)
      // reaches the top-level window as SC_KEYMENU with the character
      if ((wp & 0xFFF0) != SC_KEYMENU || !lp || !mnemonic(form, static_cast<WPARAM>(lp))) return false;
      *result = 0;
      return true;
    default:
      return false;
  }
}

HWND create_form(const std::string& caption, int width, int height) {
  ensure_started();
  WNDCLASS wc;
  if (!GetClassInfo(0, kFormClass, &wc)) register_form_class();  // after a reset of USER
  // Clipping its children keeps controls intact when something paints the
  // whole client area through GetDC.
  DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
  // The client size is grown to the window size. AdjustWindowRect moves left and top below zero,
  // so the window's size is the difference of the edges and not right and bottom alone.
  RECT r{0, 0, static_cast<int16_t>(width), static_cast<int16_t>(height)};
  AdjustWindowRect(&r, style, FALSE);
  return CreateWindow(kFormClass, caption.c_str(), style, 0, 0, r.right - r.left, r.bottom - r.top, 0, 0, 0,
                      nullptr);
}

// A live window gets the message through its window procedure, with the drag, paint and lifetime
// handling there. A control without a window has its control procedure called directly.
LRESULT send_to_control(Control* c, WORD msg, WPARAM wp, LPARAM lp) {
  if (c->hwnd && IsWindow(c->hwnd)) return SendMessage(c->hwnd, msg, wp, lp);
  if (c->dying) return 0;
  return c->model->model->ctlproc(c->hctl, c->hwnd, msg, wp, lp);
}

// After a control's paint: when its handlers left it to be painted again and
// the paint fired the same events with the same values as the one before,
// which did the same, the next paint would only repeat this one: the paint
// settles (the window counts as painted).
void settle_paint(Control* c) {
  // Example: a paint firing events E leaves the window invalid, so E is remembered. The next paint
  // fires E again and leaves it invalid too: the window is validated and the flag cleared. A later
  // paint starts the comparison anew. A paint with no recorded events never settles this way.
  --c->painting;
  RECT due{};
  const bool invalid = c->hwnd && !c->paint_events.empty() && GetUpdateRect(c->hwnd, &due, FALSE);
  if (invalid && c->paint_left_invalid && c->paint_events == c->last_paint_events) {
    ValidateRect(c->hwnd, nullptr);
    c->paint_left_invalid = false;
    return;
  }
  c->paint_left_invalid = invalid;
  c->last_paint_events = invalid ? c->paint_events : std::string();
}

// Finds the control of a window, lets automatic dragging take the message first, then runs the
// library's control procedure. It also keeps the paint record and the call depth, and retires the
// control after the window's last message.
LRESULT CALLBACK control_wndproc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  HostState& s = state();
  Control* c;
  // A cache of one entry for runs of messages to the same window. It must be cleared whenever
  // by_window changes for that window.
  if (hwnd == s.window_hwnd && s.window_control) {
    c = s.window_control;
  } else {
    auto bw = s.by_window.find(hwnd);
    c = bw != s.by_window.end() ? get_control(bw->second) : nullptr;
    s.window_hwnd = hwnd;
    s.window_control = c;
  }
  // The first messages arrive while CreateWindow is still running, before create_control knows the
  // handle. They are tied to the control being created; once it has a window, no other window can
  // be taken for it.
  if (!c && s.creating && !s.creating->hwnd) {
    c = s.creating;
    c->hwnd = hwnd;
    s.by_window[hwnd] = c->hctl;
    s.window_control = nullptr;
  }
  if (!c) return DefWindowProc(hwnd, msg, wp, lp);
  if (auto_drag(c, msg, wp, lp)) return 0;
  // Handle and procedure are copied, because the call may destroy the control; afterwards c is
  // looked up again.
  HCTL hctl = c->hctl;
  CONTROLPROC proc = c->model->model->ctlproc;
  if (msg == WM_PAINT) {
    ++c->painting;
    c->paint_events.clear();
  }
  ++call_depth;
  LRESULT r = proc(hctl, hwnd, static_cast<WORD>(msg), wp, lp);
  --call_depth;
  if (msg == WM_PAINT && (c = get_control(hctl)) && !c->dying) settle_paint(c);
  // WM_NCDESTROY is the last message of a window, so the control is taken down only after its
  // procedure has seen it.
  if (msg == WM_NCDESTROY) finish_destroy(hctl);
  // Blocks are freed only when the outermost control procedure has returned and no control is
  // being created, since either may still hold a pointer.
  if (call_depth == 0 && !s.creating && !g_graveyard.empty()) g_graveyard.clear();
  return r;
}

// What a control procedure falls back on. Mouse and focus messages go to the base procedure first
// and then fire their event; key messages fire first, so that the handler can change or cancel the
// key.
LRESULT default_control_proc(HCTL hctl, HWND hwnd, WORD msg, WPARAM wp, LPARAM lp) {
  Control* c = get_control(hctl);
  if (!c) return IsWindow(hwnd) ? DefWindowProc(hwnd, msg, wp, lp) : 0;
  if ((msg >= 0x1000 && msg < 0x1100) || msg == HM_REFLECTEDCOMMAND) return host_message_default(c, msg, wp, lp);
  // Copied out of the control, so call_base still works after a handler has destroyed it.
  WNDPROC base = c->model->base_proc;
  auto call_base = [&](WPARAM w) -> LRESULT {
    return base ? CallWindowProc(base, hwnd, msg, w, lp) : DefWindowProc(hwnd, msg, w, lp);
  };
  LRESULT r;
  switch (msg) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP: {
      r = call_base(wp);
      // The base procedure can run code that destroys the control; then no event is fired.
      if (!(c = get_control(hctl))) return r;
      int button = (msg == WM_LBUTTONDOWN || msg == WM_LBUTTONUP) ? 1 : (msg == WM_RBUTTONDOWN || msg == WM_RBUTTONUP) ? 2 : 4;
      bool down = msg == WM_LBUTTONDOWN || msg == WM_RBUTTONDOWN || msg == WM_MBUTTONDOWN;
      fire_mouse(c, down ? STDEVENT_MOUSEDOWN : STDEVENT_MOUSEUP, button, wp, lp);
      return r;
    }
    case WM_MOUSEMOVE:
      r = call_base(wp);
      if ((c = get_control(hctl))) fire_mouse(c, STDEVENT_MOUSEMOVE, mouse_buttons(wp), wp, lp);
      return r;
    case WM_LBUTTONDBLCLK: {
      r = call_base(wp);
      std::vector<EventParam> none;
      if ((c = get_control(hctl))) fire_std_event(c, STDEVENT_DBLCLICK, none);
      return r;
    }
    case WM_KEYDOWN:
    case WM_KEYUP: {
      int16_t key = static_cast<int16_t>(wp), shift = static_cast<int16_t>(shift_state());
      std::vector<EventParam> ps{int_param("KeyCode", &key), int_param("Shift", &shift)};
      fire_std_event(c, msg == WM_KEYDOWN ? STDEVENT_KEYDOWN : STDEVENT_KEYUP, ps);
      // The handler may have changed key through the parameter: 0 cancels the keystroke, another
      // value is passed on in its place.
      if (key == 0 || !get_control(hctl)) return 0;
      return call_base(static_cast<WPARAM>(key));
    }
    case WM_CHAR: {
      int16_t ascii = static_cast<int16_t>(wp);
      std::vector<EventParam> ps{int_param("KeyAscii", &ascii)};
      fire_std_event(c, STDEVENT_KEYPRESS, ps);
      // Same rule for characters: a handler that turns 97 into 65 makes the base procedure see 'A'
      // instead of 'a'.
      if (ascii == 0 || !get_control(hctl)) return 0;
      return call_base(static_cast<WPARAM>(ascii));
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS: {
      r = call_base(wp);
      std::vector<EventParam> none;
      if ((c = get_control(hctl))) fire_std_event(c, msg == WM_SETFOCUS ? STDEVENT_GOTFOCUS : STDEVENT_LOSTFOCUS, none);
      return r;
    }
    case WM_COMMAND:
      // The order matters: a child that is a control gets its own notification back, then the
      // program's handler is asked, and only then the base procedure.
      if (reflect_command(wp, lp, &r)) return r;
      if (child_message(hctl, hwnd, msg, wp, lp, &r)) return r;
      return call_base(wp);
    case WM_CTLCOLOR:
      if (control_colour(wp, lp, &r)) return r;
      if (child_message(hctl, hwnd, msg, wp, lp, &r)) return r;
      return call_base(wp);
    case WM_HSCROLL:
    case WM_VSCROLL:
      if (child_message(hctl, hwnd, msg, wp, lp, &r)) return r;
      return call_base(wp);
    case WM_SYSCHAR:
      if (mnemonic(hwnd, wp)) return 0;
      return call_base(wp);
    case WM_SETCURSOR:
      // Applies only to the client area of this very window; borders and child windows keep their
      // own cursors.
      if (c->std.mouse_pointer && static_cast<HWND>(wp) == hwnd && LOWORD(lp) == HTCLIENT) {
        LPCSTR id = cursor_for(c->std.mouse_pointer);
        if (id) {
          SetCursor(LoadCursor(0, id));
          return TRUE;
        }
      }
      return call_base(wp);
    case WM_GETDLGCODE:
      r = call_base(wp);
      // Adds the wish for arrow keys to whatever the base procedure answered, so its other dialog
      // codes are kept.
      if ((c = get_control(hctl)) && (c->model->model->flags & MODELF_ARROWS)) r |= DLGC_WANTARROWS;
      return r;
    default:
      return call_base(wp);
  }
}

// Checks everything first, then enters the control in the table, makes the window and sends
// HM_CREATED. A failure after the table entry has to take the control out again.
HCTL create_control(const std::string& class_name, const std::string& name, HWND parent, int x, int y, int w,
                    int h, std::string* error) {
  ensure_started();
  HostState& s = state();
  auto mit = s.models.find(upper(class_name));
  if (mit == s.models.end()) {
    if (error) *error = "no control class '" + class_name + "' is registered";
    return 0;
  }
  Model* m = mit->second.get();
  if (parent && !IsWindow(parent)) {
    if (error) *error = "the parent window does not exist";
    return 0;
  }
  if (!name.empty() && !valid_control_name(name)) {
    if (error) *error = "'" + name + "' is not a valid control name";
    return 0;
  }
  if (!name.empty() && find_control(form_of(parent), name)) {
    if (error) *error = "a control named '" + name + "' exists already";
    return 0;
  }
  const CONTROLMODEL* cm = m->model;
  auto owned = std::make_unique<Control>();
  Control* c = owned.get();
  c->hctl = s.next_hctl++;
  c->model = m;
  c->parent = parent;
  c->serial = s.next_serial++;
  c->data.assign(cm->dataSize, 0);
  c->std.tab_stop = (cm->flags & MODELF_TABSTOP) != 0;
  if (name.empty()) {
    int n = 1;
    // Takes the first free number on the form: with base "Tree" and Tree1 and Tree2 present, the
    // new control is called Tree3.
    std::string base = cm->defaultName ? cm->defaultName : m->class_name;
    while (find_control(form_of(parent), base + std::to_string(n))) ++n;
    c->std.name = base + std::to_string(n);
  } else {
    c->std.name = name;
  }
  HCTL hctl = c->hctl;
  // Must come before CreateWindow: the messages sent during creation look the control up by its
  // handle.
  s.controls[hctl] = std::move(owned);

  DWORD style = cm->windowStyle;
  if (parent) style |= WS_CHILD;
  if (cm->flags & MODELF_TABSTOP) style |= WS_TABSTOP;
  // Controls flagged as invisible are hidden in run mode only; in design mode they are shown.
  bool hidden = s.mode == HOSTMODE_RUN && (cm->flags & MODELF_INVISIBLE);
  if (hidden) style &= ~static_cast<DWORD>(WS_VISIBLE);
  else style |= WS_VISIBLE;
  // A control may create another one during its own creation, so the outer one is put back
  // afterwards.
  Control* outer = s.creating;
  s.creating = c;
  // Identifiers run from 100 to 16483 and then repeat: serial 16384 gives 100 again, so they do
  // not identify a control for good. Without a parent the argument would be a menu handle, hence
  // 0.
  WORD id = static_cast<WORD>(100 + (c->serial & 0x3FFF));
  HWND hwnd = CreateWindow(m->class_name.c_str(), "", style, x, y, w, h, parent, parent ? id : 0, m->class_instance,
                           nullptr);
  s.creating = outer;
  c = get_control(hctl);
  if (!hwnd || !c) {
    if (c) {
      // Destroying the window may already have retired the control through WM_NCDESTROY; the call
      // after it then does nothing.
      if (c->hwnd && IsWindow(c->hwnd)) DestroyWindow(c->hwnd);
      finish_destroy(hctl);
    }
    if (error) *error = "cannot create the window of class '" + class_name + "'";
    return 0;
  }
  // Covers a window whose creation messages did not pass through control_wndproc and so did not
  // tie it to the control.
  if (!c->hwnd) {
    c->hwnd = hwnd;
    s.by_window[hwnd] = hctl;
    s.window_control = nullptr;
  }
  // A new control keeps the start values its WM_NCCREATE wrote: descriptor
  // defaults are not written into it.
  send_to_control(c, HM_CREATED, 0, 0);
  // The control's HM_CREATED code may have destroyed it, so the handle is checked before it is
  // given out.
  if (!get_control(hctl)) {
    if (error) *error = "the control destroyed itself while it was created";
    return 0;
  }
  return hctl;
}

void form_loaded(HWND parent) {
  // Works on a list taken beforehand, and control_loaded checks each handle again, so a control
  // destroyed during another's HM_LOADED is simply skipped.
  for (HCTL h : controls(parent)) control_loaded(h);
}

void control_loaded(HCTL hctl) {
  Control* c = get_control(hctl);
  if (c && (c->model->model->flags & MODELF_LOADEDMSG)) send_to_control(c, HM_LOADED, 0, 0);
}

bool destroy_control(HCTL hctl) {
  Control* c = get_control(hctl);
  if (!c) return false;
  if (c->hwnd && IsWindow(c->hwnd)) DestroyWindow(c->hwnd);
  // Normally WM_NCDESTROY has done this already; the call is for a control that has no window.
  if (get_control(hctl)) finish_destroy(hctl);
  // Inside a control procedure the block stays parked, and control_wndproc frees it when the
  // outermost call returns.
  if (call_depth == 0) g_graveyard.clear();
  return true;
}

void destroy_all_controls() {
  // top-level ones first: destroying a container takes its children along
  for (;;) {
    // The table is read afresh on each round, because one destruction can remove several entries
    // and would spoil a kept iterator.
    auto& all = state().controls;
    if (all.empty()) break;
    HCTL first = all.begin()->first;
    destroy_control(first);
  }
  g_graveyard.clear();
}

void drag_over(HCTL target, HCTL source, POINT screen, WORD drag_state) {
  send_drag(target, HM_DRAGOVER, source, screen, drag_state);
}

void drag_drop(HCTL target, HCTL source, POINT screen) {
  send_drag(target, HM_DRAGDROP, source, screen, DRAGSTATE_OVER);
}

bool show_about(HCTL hctl) {
  ensure_started();
  Control* c = get_control(hctl);
  if (!c) return false;
  int number = -1;
  for (int i = 0; i < c->model->prop_count; ++i) {
    const PROPERTYDESC* d = prop_entry(c->model, i);
    // Standard entries are ruled out before flags is read. The loop does not stop at a match, so
    // the last "(About)" property counts.
    if (!IS_STDPROP(d) && (d->flags & PROPF_ABOUT)) number = i;
  }
  if (number < 0) return false;
  HWND popup = static_cast<HWND>(send_to_control(c, HM_PROPERTYPOPUP, static_cast<WORD>(number), 0));
  if (!popup || !IsWindow(popup)) return false;
  ShowWindow(popup, SW_SHOW);
  // The popup posts itself a message when shown and runs its dialog from it:
  // run messages until the queue holds nothing more for it.
  MSG msg;
  // Dispatches messages for every window of the thread, not just the popup. It ends when the popup
  // is gone or the queue is empty, so it never waits.
  while (IsWindow(popup) && PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
  if (IsWindow(popup)) DestroyWindow(popup);
  return true;
}

}  // namespace vbx
