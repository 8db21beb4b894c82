// The application: forms it owns, the event road from the host to the named
// handlers, the screen cursor, message boxes, command numbers, the class
// library's drag and drop and the hint popup.
#include "internal.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace cl {

namespace {
// The window procedure and the timer callback get no object pointer, so they reach the application
// through this pointer and must cope with null. The constructor sets it; the destructor clears it
// only if it still points at that object.
Application* g_app = nullptr;
constexpr UINT kHintTimer = 1, kHintHideTimer = 2;
constexpr UINT kHintDelay = 500;    // ms the pointer rests before a hint shows
constexpr UINT kHintShown = 2500;   // ms a hint stays
}  // namespace

// Output is cut at 1023 characters, since vsnprintf bounds the write and leaves room for the
// terminator. The arguments are variadic, so a std::string has to be passed as c_str().
std::string format(const char* fmt, ...) {
  char buf[1024];
  va_list ap;
  va_start(ap, fmt);
  vsnprintf(buf, sizeof buf, fmt, ap);
  va_end(ap);
  return buf;
}

// The whole text must be an optional sign and at least one digit; blanks, "" and a lone "-" throw.
// "-32768" passes because the sign is applied before the range test, while "32768" throws.
int16_t to_int(const std::string& text) {
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long value = 0;
  bool digits = false;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    digits = true;
    value = value * 10 + (text[i] - '0');
    // Stops long before a long could overflow. For "99999" the loop breaks at 99999, which the
    // range test below rejects with either sign.
    if (value > 32768) break;
  }
  if (negative) value = -value;
  if (!digits || i != text.size() || value < -32768 || value > 32767)
    throw Error(format("'%s' is not a valid integer value", text.c_str()));
  return static_cast<int16_t>(value);
}

// Negative values stand for system colours, shifted by one so that index 0 has a code too: -1
// gives GetSysColor(0), -16 gives index 15. Other values are cut to their low 24 bits.
COLORREF resolve_color(Color c) {
  if (c < 0) return GetSysColor(-c - 1);
  return static_cast<COLORREF>(c) & 0xFFFFFF;
}

// Returns a reference to the event's own integer, so a handler that assigns to it changes the
// value the event carries. It throws when there is no event, no such parameter or no integer
// behind it.
int16_t& EventArgs::integer(size_t i) const {
  if (!event || i >= event->params.size() || !event->params[i].integer)
    throw Error(format("Event parameter %zu is not an Integer", i));
  return *event->params[i].integer;
}

// Tries the long pointer first, then widens the 16-bit integer with its sign, and falls back to
// the raw value for parameters that have neither.
int32_t EventArgs::long_value(size_t i) const {
  if (!event || i >= event->params.size()) throw Error(format("Event parameter %zu does not exist", i));
  const vbx::EventParam& p = event->params[i];
  if (p.long_value) return *p.long_value;
  if (p.integer) return *p.integer;
  return static_cast<int32_t>(p.raw);
}

std::string EventArgs::text(size_t i) const {
  if (!event || i >= event->params.size() || event->params[i].type != EVPARAM_STRING)
    throw Error(format("Event parameter %zu is not a String", i));
  return event->params[i].text;
}

// ---------------------------------------------------------------------------
LRESULT CALLBACK app_wndproc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  Application* app = g_app;
  if (app && msg == WM_CL_FREEFORM) {
    // The pointer comes from free_later and may be stale by now; free_form compares it with the
    // list of live forms before anything else.
    app->free_form(reinterpret_cast<Form*>(lp));
    return 0;
  }
  if (msg == WM_PAINT && app) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    RECT r;
    GetClientRect(hwnd, &r);
    HBRUSH b = CreateSolidBrush(kHintColour);
    FillRect(dc, &r, b);
    DeleteObject(b);
    FrameRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    HFONT old = static_cast<HFONT>(SelectObject(dc, hint_font()));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, 0);
    // The offset of 3 and 1 matches the 6 and 2 pixels that show_hint_now adds to the text size,
    // leaving an even margin.
    TextOut(dc, 3, 1, app->hint_text().c_str(), static_cast<int>(app->hint_text().size()));
    // The hint font is shared and outlives this DC, so it is deselected before EndPaint.
    SelectObject(dc, old);
    EndPaint(hwnd, &ps);
    return 0;
  }
  return DefWindowProc(hwnd, msg, wp, lp);
}

void CALLBACK hint_timer(HWND hwnd, UINT, UINT id, DWORD) {
  // Windows timers repeat until killed; this makes both hint timers fire once per SetTimer.
  KillTimer(hwnd, id);
  if (!g_app) return;
  if (id == kHintTimer) g_app->show_hint_now();
  else g_app->close_hint();
}

// The order matters: g_app is set before a window exists, because the window procedures look it
// up, and the classes are registered before the hint window is created from one of them.
Application::Application() {
  g_app = this;
  vbx::start();
  register_classes();
  vbx::set_event_handler([this](vbx::Event& ev) { route_event(ev); });
  vbx::set_child_message_handler([this](HCTL, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, LRESULT* r) {
    // A message from a control goes to the nearest registered component at or above the window;
    // with none found, the result is false and the message counts as not handled.
    WinControl* w = component_of(hwnd);
    return w && w->child_message(msg, wp, lp, r);
  });
  // Created hidden. Besides showing hints, this window owns the hint timers and receives the
  // messages that free_later posts, so it has to exist as long as the forms do.
  hint_ = CreateWindow(kAppClass, "", WS_POPUP, 0, 0, 10, 10, 0, 0, 0, nullptr);
  drag_cursor_ = LoadCursor(instance_, "DRAG");
  nodrop_cursor_ = LoadCursor(instance_, "NODROP");
}

Application::~Application() {
  cancel_drag();
  // forms the application owns, newest first (the main window last)
  while (!owned_.empty()) {
    // The form leaves the list before its destructor runs, so code called during the teardown
    // finds owned_ in a consistent state.
    std::unique_ptr<Form> f = std::move(owned_.back());
    owned_.pop_back();
    f.reset();
  }
  if (hint_ && IsWindow(hint_)) DestroyWindow(hint_);
  vbx::set_event_handler(nullptr);
  vbx::set_child_message_handler(nullptr);
  if (g_app == this) g_app = nullptr;
}

Application* Application::instance() { return g_app; }

// Loads the drag cursors again from the given module. A cursor that is not found stays null, and
// screen_cursor then uses a stock one.
void Application::set_resources(HINSTANCE inst) {
  instance_ = inst;
  drag_cursor_ = LoadCursor(instance_, "DRAG");
  nodrop_cursor_ = LoadCursor(instance_, "NODROP");
}

void Application::adopt(std::unique_ptr<Form> form) {
  // The first form adopted becomes the main form, whose closing ends run(). The pointer must be
  // read before the move below empties it.
  if (!main_) main_ = form.get();
  owned_.push_back(std::move(form));
}

bool Application::owns(const Form* f) const {
  for (auto& o : owned_)
    if (o.get() == f) return true;
  return false;
}

// Deletes a form that the application owns and ignores pointers that are not in all_forms_, so a
// repeated or late request does nothing.
void Application::free_form(Form* form) {
  if (std::find(all_forms_.begin(), all_forms_.end(), form) == all_forms_.end()) return;
  for (auto it = owned_.begin(); it != owned_.end(); ++it)
    if (it->get() == form) {
      // Moving the form to a local lets the erase finish first; the destructor then runs on return
      // and may use owned_ itself.
      std::unique_ptr<Form> f = std::move(*it);
      owned_.erase(it);
      return;  // f freed here
    }
  // a form that someone else owns is theirs to free
}

// Posting puts off the deletion until the message is dispatched, so a form can ask for its own end
// from within one of its handlers.
void Application::free_later(Form* form) { PostMessage(hint_, WM_CL_FREEFORM, 0, reinterpret_cast<LPARAM>(form)); }

// Returns a copy, so a caller can walk it while forms are created or destroyed.
std::vector<Form*> Application::forms() const { return all_forms_; }

void Application::form_created(Form* f) { all_forms_.push_back(f); }

// Drops the application's references to the form. The drag source and the hinted component are
// dereferenced here, so this has to be called while the form's components are still alive.
void Application::form_destroyed(Form* f) {
  all_forms_.erase(std::remove(all_forms_.begin(), all_forms_.end(), f), all_forms_.end());
  if (main_ == f) main_ = nullptr;
  if (drag_source_ && drag_source_->form() == f) cancel_drag();
  if (hint_over_ && hint_over_->form() == f) hide_hint();
}

void Application::run() {
  MSG m;
  // main_ is tested again on each pass, since the message just dispatched may have closed or
  // destroyed the main form. GetMessage returns 0 on WM_QUIT.
  while (main_ && !main_->closed() && GetMessage(&m, 0, 0, 0)) {
    TranslateMessage(&m);
    DispatchMessage(&m);
  }
}

// Runs handler code and turns any exception into an error box, so that it does not unwind through
// the Windows code that called the window procedure.
void Application::guard(const std::function<void()>& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    show_error(e.what());
  } catch (...) {
    show_error("Unknown error");
  }
}

void Application::show_error(const std::string& text) {
  // Ends a drag first, because the message box runs its own message loop and needs the mouse
  // capture released. drag_move relies on this to notice a handler that threw.
  cancel_drag();
  message_box(text, title_, MB_OK | MB_ICONSTOP);
}

int Application::message_box(const std::string& text, const std::string& caption, UINT flags) {
  HWND owner = GetActiveWindow();
  return MessageBox(owner, text.c_str(), caption.c_str(), flags);
}

void Application::set_cursor(Cursor c) {
  cursor_ = c;
  SetCursor(LoadCursor(0, c == Cursor::HourGlass ? IDC_WAIT : IDC_ARROW));
}

// Returns true when it has set a cursor itself, and false to leave the choice to the window. A
// drag takes precedence over the hourglass.
bool Application::screen_cursor(HWND) {
  if (dragging()) {
    HCURSOR cur = drag_accepted_ ? drag_cursor_ : nodrop_cursor_;
    SetCursor(cur ? cur : LoadCursor(0, drag_accepted_ ? IDC_ARROW : IDC_CROSS));
    return true;
  }
  if (cursor_ != Cursor::HourGlass) return false;
  SetCursor(LoadCursor(0, IDC_WAIT));
  return true;
}

// Hands out the lowest free number from 1 up. commands_ is kept sorted without duplicates, so the
// first gap is the answer: with 1, 2 and 4 in use the loop stops at n = 3, which is inserted
// before 4.
int Application::allocate_command() {
  int n = 1;
  for (int used : commands_) {
    if (used != n) break;
    ++n;
  }
  commands_.insert(std::lower_bound(commands_.begin(), commands_.end(), n), n);
  return n;
}

void Application::free_command(int n) {
  auto it = std::lower_bound(commands_.begin(), commands_.end(), n);
  if (it != commands_.end() && *it == n) commands_.erase(it);
}

// ---------------------------------------------------------------------------
void Application::register_window(HWND hwnd, WinControl* c) { windows_[hwnd] = c; }

void Application::unregister_window(HWND hwnd) { windows_.erase(hwnd); }

WinControl* Application::window(HWND hwnd) const {
  auto it = windows_.find(hwnd);
  return it == windows_.end() ? nullptr : it->second;
}

// Climbs the parent chain, so a window that is not registered itself, such as the edit inside a
// combo box, resolves to the component around it.
WinControl* Application::component_of(HWND hwnd) const {
  for (HWND w = hwnd; w; w = GetParent(w)) {
    auto it = windows_.find(w);
    if (it != windows_.end()) return it->second;
  }
  return nullptr;
}

void Application::route_event(vbx::Event& ev) {
  auto it = controls_.find(ev.control);
  VbxControl* v = it != controls_.end() ? it->second : nullptr;
  // A control can fire events while it is being created, before its handle is in controls_. Those
  // go to the control under construction, as long as it has no handle yet.
  if (!v && creating_ && !creating_->hctl_) v = creating_;
  if (!v) return;
  auto h = v->handlers_.find(event_key(ev.number));
  if (h == v->handlers_.end()) return;
  Handler handler = h->second;  // a copy: the handler may free the form
  EventArgs args;
  args.sender = v;
  // The arguments point at the caller's event, so they are valid only while the handler runs.
  args.event = &ev;
  guard([&] { handler(args); });
}

// ---------------------------------------------------------------------------
// Mouse messages of the program's windows: drags, presses of windowless
// children, hints and the form's MouseMove. True when the message is taken.
bool Application::mouse_message(WinControl* w, UINT msg, WPARAM wp, LPARAM lp) {
  // The coordinates are signed: with the mouse captured, a point left of the window arrives as
  // 0xFFFB, for example, and must become -5.
  POINT p{static_cast<int16_t>(LOWORD(lp)), static_cast<int16_t>(HIWORD(lp))};
  POINT screen = p;
  ClientToScreen(w->hwnd_, &screen);
  if (dragging()) {
    if (msg == WM_MOUSEMOVE) drag_move(screen, false);
    else if (msg == WM_LBUTTONUP) drag_move(screen, true);
    // During a drag the left button and movement belong to the drag alone; other messages go on to
    // the window.
    return msg == WM_MOUSEMOVE || msg == WM_LBUTTONUP || msg == WM_LBUTTONDOWN || msg == WM_LBUTTONDBLCLK;
  }
  Component* child = w->windowless_at(p);
  Component* target = child ? child : w;
  switch (msg) {
    case WM_MOUSEMOVE: {
      hint_mouse(target, screen);
      // The window did not see the press on its windowless child, so it is not shown the movement
      // that follows it either.
      if (w->pressed_) return true;
      if (!child && w == w->form_ && w->has_handler("MouseMove")) {
        EventArgs a;
        a.sender = w;
        a.x = p.x;
        a.y = p.y;
        a.shift = static_cast<int>(wp);
        guard([&] { w->fire("MouseMove", a); });
      }
      return false;
    }
    case WM_LBUTTONDOWN:
    // A double click counts as another press; the second release of a quick pair therefore gives a
    // second Click.
    case WM_LBUTTONDBLCLK:
      hide_hint();
      if (target->drag_automatic() && target->enabled()) {
        begin_drag(target, w->hwnd_);
        return true;
      }
      if (child) {
        w->pressed_ = child;
        // The capture brings the button release here even when the pointer has left the window by
        // then.
        SetCapture(w->hwnd_);
        return true;
      }
      return false;
    case WM_LBUTTONUP:
      if (w->pressed_) {
        Component* pressed = w->pressed_;
        // Cleared before the handler runs, so the press is over whatever Click does. Click fires
        // only if the release is over the same child as the press.
        w->pressed_ = nullptr;
        ReleaseCapture();
        if (pressed == child) guard([&] { pressed->fire("Click"); });
        return true;
      }
      return false;
    case WM_RBUTTONDOWN:
      hide_hint();
      return child != nullptr;
    default:
      return false;
  }
}

Component* Application::component_at(POINT screen) const {
  HWND hwnd = WindowFromPoint(screen);
  WinControl* w = component_of(hwnd);
  // Null means that nothing can take a drop here: the point lies outside the program's windows or
  // on the hint popup.
  if (!w || hint_ == hwnd) return nullptr;
  POINT p = screen;
  ScreenToClient(w->hwnd_, &p);
  Component* child = w->windowless_at(p);
  return child ? child : w;
}

void Application::begin_drag(Component* source, HWND capture) {
  cancel_drag();
  drag_source_ = source;
  drag_target_ = nullptr;
  drag_accepted_ = false;
  // Remembered so that cancel_drag releases the capture only if this window still holds it.
  drag_capture_ = capture;
  SetCapture(capture);
  screen_cursor(capture);
}

// Harmless without a drag. The state is cleared before the capture is released, so messages caused
// by the release no longer find a drag.
void Application::cancel_drag() {
  if (!drag_source_) return;
  drag_source_ = nullptr;
  drag_target_ = nullptr;
  drag_accepted_ = false;
  if (GetCapture() == drag_capture_) ReleaseCapture();
  drag_capture_ = 0;
  SetCursor(LoadCursor(0, cursor_ == Cursor::HourGlass ? IDC_WAIT : IDC_ARROW));
}

namespace {
POINT client_point(Component* target, POINT screen) {
  POINT p = screen;
  if (auto* w = dynamic_cast<WinControl*>(target)) {
    ScreenToClient(w->handle(), &p);
  } else if (target->parent()) {
    ScreenToClient(target->parent()->handle(), &p);
    // A windowless component has no client area, so its position is taken off the parent's point:
    // (50, 40) in the parent, with the component at (30, 10), gives (20, 30).
    p.x = static_cast<int16_t>(p.x - target->left());
    p.y = static_cast<int16_t>(p.y - target->top());
  }
  return p;
}
}  // namespace

void Application::drag_move(POINT screen, bool drop) {
  // Kept for comparison after each handler call: a handler that cancels the drag, or throws and so
  // gets there through guard, leaves drag_source_ different from this.
  Component* source = drag_source_;
  Component* target = component_at(screen);
  auto notify = [&](Component* t, const char* event, DragState st) {
    EventArgs a;
    a.sender = t;
    a.source = source;
    POINT p = client_point(t, screen);
    a.x = p.x;
    a.y = p.y;
    a.state = st;
    guard([&] { t->fire(event, a); });
    return a.accept;
  };
  auto over = [&](Component* t, DragState st) { return notify(t, "DragOver", st); };
  if (target != drag_target_) {
    Component* old = drag_target_;
    // The new target is stored before any handler runs, and acceptance starts as false. The old
    // target then gets Leave before the new one gets Enter.
    drag_target_ = target;
    drag_accepted_ = false;
    if (old) over(old, DragState::Leave);
    if (drag_source_ != source) return;  // a handler ended the drag
    if (target) drag_accepted_ = over(target, DragState::Enter);
  } else if (target && !drop) {
    drag_accepted_ = over(target, DragState::Move);
  }
  if (drag_source_ != source) return;
  if (drop) {
    // cancel_drag resets the answer, so it is saved first. The drag ends before DragDrop fires,
    // which leaves the handler free to open a dialog or start another drag.
    bool accepted = drag_accepted_;
    cancel_drag();
    if (target && accepted) notify(target, "DragDrop", DragState::Move);
    return;
  }
  // Windows sends no WM_SETCURSOR while the mouse is captured, so the drag cursor has to be set on
  // each move.
  screen_cursor(drag_capture_);
}

// ---------------------------------------------------------------------------
void Application::hint_mouse(Component* over, POINT screen) {
  // Movement within one component only updates the position. The delay thus runs from entering the
  // component, and a hint that has timed out does not return while the pointer stays there.
  if (over == hint_over_) {
    hint_point_ = screen;
    return;
  }
  hide_hint();
  hint_over_ = over;
  hint_point_ = screen;
  if (over && !over->hint().empty() && over->form() && over->form()->show_hints())
    SetTimer(hint_, kHintTimer, kHintDelay, hint_timer);
}

void Application::show_hint_now() {
  if (!hint_over_ || hint_over_->hint().empty()) return;
  // The text is copied so that painting the popup does not depend on the component.
  hint_text_ = hint_over_->hint();
  HDC dc = GetDC(0);
  HFONT old = static_cast<HFONT>(SelectObject(dc, hint_font()));
  DWORD ext = GetTextExtent(dc, hint_text_.c_str(), static_cast<int>(hint_text_.size()));
  SelectObject(dc, old);
  ReleaseDC(0, dc);
  int w = LOWORD(ext) + 6, h = HIWORD(ext) + 2;
  int x = hint_point_.x, y = hint_point_.y + 20;
  int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
  if (x + w > sw) x = sw - w;
  // A hint that would cross the bottom edge goes above the pointer. With a height of 15, a screen
  // of 480 and the pointer at 470, y = 490 does not fit and becomes 453.
  if (y + h > sh) y = hint_point_.y - h - 2;
  SetWindowPos(hint_, HWND_TOP, x, y, w, h, SWP_NOACTIVATE | SWP_SHOWWINDOW);
  InvalidateRect(hint_, nullptr, TRUE);
  SetTimer(hint_, kHintHideTimer, kHintShown, hint_timer);
}

// Also stops a hint still waiting to appear. hint_over_ is kept, so after a key press the hint
// stays away until the pointer changes component.
void Application::close_hint() {
  if (!hint_) return;
  KillTimer(hint_, kHintTimer);
  KillTimer(hint_, kHintHideTimer);
  if (IsWindowVisible(hint_)) ShowWindow(hint_, SW_HIDE);
}

void Application::hide_hint() {
  // Forgetting the component lets the next mouse movement start the delay again, even over the
  // same one.
  hint_over_ = nullptr;
  close_hint();
}

}  // namespace cl
