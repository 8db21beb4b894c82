// Components with and without windows: the window procedures, bounds,
// visibility, fonts and colours, focus and tab order, the routing of child
// notifications, and the painting of windowless children.
#include "internal.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace cl {

// cl_wndproc gives a window it does not know to this component, provided the component has no
// window handle yet.
WinControl* g_creating = nullptr;

namespace {

bool iequals(const std::string& a, const char* b) {
  size_t n = std::strlen(b);
  if (a.size() != n) return false;
  for (size_t i = 0; i < n; ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

struct NamedColour {
  const char* name;
  Color value;
};
// Values are in COLORREF order, with red in the lowest byte: "red" is 0x0000FF and "blue"
// 0xFF0000.
constexpr NamedColour kColours[] = {
    {"black", 0x000000},  {"maroon", 0x000080}, {"green", 0x008000},   {"olive", 0x008080},
    {"navy", 0x800000},   {"purple", 0x800080}, {"teal", 0x808000},    {"gray", 0x808080},
    {"silver", 0xC0C0C0}, {"red", 0x0000FF},    {"lime", 0x00FF00},    {"yellow", 0x00FFFF},
    {"blue", 0xFF0000},   {"fuchsia", 0xFF00FF}, {"aqua", 0xFFFF00},   {"white", 0xFFFFFF},
};

WinControl* focus_component(HWND hwnd) {
  Application* app = Application::instance();
  return app ? app->component_of(hwnd) : nullptr;
}

}  // namespace

// Base 0 accepts C notation: "0x10" is 16 and "010" is 8. The whole string must be used up, so
// "12px" fails, and the output is written only on success.
bool parse_int(const std::string& s, long* out) {
  if (s.empty()) return false;
  char* end = nullptr;
  long v = std::strtol(s.c_str(), &end, 0);
  if (!end || *end) return false;
  *out = v;
  return true;
}

// Tries the names, then "sys:" with an index from 0 to 30, then a plain number. The output is
// untouched on failure, which lets WinControl::apply parse straight into its field.
bool parse_color(const std::string& s, Color* out) {
  for (const auto& c : kColours)
    if (iequals(s, c.name)) {
      *out = c.value;
      return true;
    }
  if (s.rfind("sys:", 0) == 0) {
    long i;
    if (!parse_int(s.substr(4), &i) || i < 0 || i > 30) return false;
    *out = sys_color(static_cast<int>(i));
    return true;
  }
  long v;
  if (!parse_int(s, &v)) return false;
  *out = static_cast<Color>(v);
  return true;
}

bool parse_bool(const std::string& s, bool* out) {
  if (s == "1" || iequals(s, "true")) *out = true;
  else if (s == "0" || iequals(s, "false")) *out = false;
  else return false;
  return true;
}

// Font = "face" HEIGHT [bold] [italic] [underline] [strikeout] [COLOUR]
bool parse_font(const std::vector<std::string>& words, Font* f) {
  if (words.size() < 2) return false;
  // Parsing works on a copy, so a bad word leaves the caller's font as it was.
  Font n = *f;
  n.face = words[0];
  long h;
  if (!parse_int(words[1], &h) || h <= 0 || h > 200) return false;
  n.height = static_cast<int>(h);
  // Styles start afresh, so a font line without "bold" turns bold off. The colour is different:
  // without a colour word the previous one stays.
  n.bold = n.italic = n.underline = n.strikeout = false;
  for (size_t i = 2; i < words.size(); ++i) {
    const std::string& w = words[i];
    if (iequals(w, "bold")) n.bold = true;
    else if (iequals(w, "italic")) n.italic = true;
    else if (iequals(w, "underline")) n.underline = true;
    else if (iequals(w, "strikeout")) n.strikeout = true;
    else if (!parse_color(w, &n.color)) return false;
  }
  *f = n;
  return true;
}

// The negative height asks for character height rather than cell height, which would include
// internal leading. The caller owns the returned font.
HFONT make_font(const Font& f) {
  return CreateFont(-f.height, 0, 0, 0, f.bold ? FW_BOLD : FW_NORMAL, f.italic, f.underline, f.strikeout,
                    ANSI_CHARSET, 0, 0, 0, 0, f.face.c_str());
}

// Made on first use and then shared, so callers select it but must not delete it.
HFONT hint_font() {
  static HFONT font = 0;
  if (!font) {
    Font f;
    f.face = "MS Sans Serif";
    f.height = 11;
    font = make_font(f);
  }
  return font;
}

// The "#" keeps numbered control events apart from named ones in the same handler table: event 5
// is stored under "#5", next to names such as "Click".
std::string event_key(int number) { return "#" + std::to_string(number); }

void register_classes() {
  WNDCLASS wc{};
  // Checked first so that a second Application in the same program does not register the classes
  // again.
  if (!GetClassInfo(0, kWindowClass, &wc)) {
    wc = WNDCLASS{};
    // Without this style Windows sends no WM_LBUTTONDBLCLK, which mouse_message handles as a
    // press.
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = cl_wndproc;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.lpszClassName = kWindowClass;
    RegisterClass(&wc);
    wc.lpszClassName = kMdiChildClass;
    RegisterClass(&wc);
  }
  if (!GetClassInfo(0, kAppClass, &wc)) {
    wc = WNDCLASS{};
    wc.lpfnWndProc = app_wndproc;
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.lpszClassName = kAppClass;
    RegisterClass(&wc);
  }
}

// ---------------------------------------------------------------------------
Component::~Component() = default;

void Component::set_bounds(int x, int y, int w, int h) {
  // Invalidated before and after the change, so that the parent repaints both the area left behind
  // and the new one.
  invalidate();
  x_ = x;
  y_ = y;
  w_ = w;
  h_ = h;
  invalidate();
}

// Invalidates the parent's area in both directions: hiding has to uncover what lies beneath, and
// showing has to draw the component.
void Component::set_visible(bool v) {
  if (v == visible_) return;
  visible_ = v;
  if (parent_ && parent_->handle()) {
    RECT r{static_cast<int16_t>(x_), static_cast<int16_t>(y_), static_cast<int16_t>(x_ + w_),
           static_cast<int16_t>(y_ + h_)};
    InvalidateRect(parent_->handle(), &r, TRUE);
  }
}

void Component::set_enabled(bool e) {
  enabled_ = e;
  invalidate();
}

// A windowless component is painted by its parent, so its rectangle is invalidated there. For a
// component with a window, or without a parent window, this does nothing.
void Component::invalidate() {
  if (!windowless() || !parent_ || !parent_->handle()) return;
  RECT r{static_cast<int16_t>(x_), static_cast<int16_t>(y_), static_cast<int16_t>(x_ + w_),
         static_cast<int16_t>(y_ + h_)};
  InvalidateRect(parent_->handle(), &r, TRUE);
}

// Without a handler the arguments come back unchanged. Exceptions pass through to the caller,
// which is why mouse_message and drag_move call this inside guard. Nothing may touch the component
// after the handler has run.
void Component::fire(const std::string& event, EventArgs& args) {
  auto it = handlers_.find(event);
  if (it == handlers_.end()) return;
  Handler h = it->second;  // a copy: the handler may free its component
  if (!args.sender) args.sender = this;
  h(args);
}

void Component::fire(const std::string& event) {
  EventArgs a;
  a.sender = this;
  fire(event, a);
}

// Sets one property from its text form. False means that the key is unknown or its value
// malformed. The fields are set directly, without a repaint.
bool Component::apply(const std::string& key, const std::vector<std::string>& words) {
  std::string v = words.empty() ? std::string() : words[0];
  bool b;
  if (key == "Hint" && words.size() == 1) {
    hint_ = v;
    return true;
  }
  if (key == "Visible" && words.size() == 1 && parse_bool(v, &b)) {
    visible_ = b;
    return true;
  }
  if (key == "Enabled" && words.size() == 1 && parse_bool(v, &b)) {
    enabled_ = b;
    return true;
  }
  if (key == "DragMode" && words.size() == 1 && (v == "automatic" || v == "manual")) {
    drag_auto_ = v == "automatic";
    return true;
  }
  return false;
}

// ---------------------------------------------------------------------------
WinControl::~WinControl() {
  // The application may already be gone, so each use of it below is guarded.
  Application* app = Application::instance();
  if (hwnd_ && IsWindow(hwnd_)) {
    // the window outlives this object by its last messages: its subclass stays
    // until WM_NCDESTROY, which finds the component gone
    HWND h = hwnd_;
    // Unregistering and clearing hwnd_ come before DestroyWindow, so the messages it sends no
    // longer reach this half-destroyed object.
    if (app) app->unregister_window(h);
    hwnd_ = 0;
    old_proc_ = nullptr;
    DestroyWindow(h);
  } else if (app && hwnd_) {
    app->unregister_window(hwnd_);
  }
  // The GDI objects go last, when the window that used them has been destroyed.
  if (hfont_) DeleteObject(hfont_);
  if (brush_) DeleteObject(brush_);
}

// The window's left-top corner in its parent's client pixels (screen for a top-level one).
static POINT origin(HWND hwnd) {
  RECT r;
  GetWindowRect(hwnd, &r);
  POINT p{r.left, r.top};
  HWND parent = GetParent(hwnd);
  // For a popup window GetParent returns the owner, whose client area is not its coordinate
  // system; hence the test for WS_CHILD.
  if (parent && (GetWindowLong(hwnd, GWL_STYLE) & WS_CHILD)) ScreenToClient(parent, &p);
  return p;
}

// The real window is asked once it exists, since it can be moved without set_bounds. Before that
// the stored value counts.
int WinControl::left() const { return hwnd_ ? origin(hwnd_).x : x_; }

int WinControl::top() const { return hwnd_ ? origin(hwnd_).y : y_; }

int WinControl::width() const {
  if (!hwnd_) return w_;
  RECT r;
  GetWindowRect(hwnd_, &r);
  return r.right - r.left;
}

int WinControl::height() const {
  if (!hwnd_) return h_;
  RECT r;
  GetWindowRect(hwnd_, &r);
  return r.bottom - r.top;
}

void WinControl::set_bounds(int x, int y, int w, int h) {
  // The fields are stored even without a window, since the getters read them until there is one.
  x_ = x;
  y_ = y;
  w_ = w;
  h_ = h;
  if (hwnd_) MoveWindow(hwnd_, x, y, w, h, TRUE);
}

void WinControl::set_visible(bool v) {
  visible_ = v;
  // SW_SHOWNA shows the window without activating it, so the focus stays where it is.
  if (hwnd_) ShowWindow(hwnd_, v ? SW_SHOWNA : SW_HIDE);
}

void WinControl::set_enabled(bool e) {
  enabled_ = e;
  if (hwnd_) EnableWindow(hwnd_, e);
}

void WinControl::set_focus() {
  if (hwnd_) SetFocus(hwnd_);
}

bool WinControl::focused() const {
  HWND f = GetFocus();
  // The focus may be in an inner window, such as the edit of a combo box; that counts as this
  // component.
  return f && (f == hwnd_ || IsChild(hwnd_, f));
}

void WinControl::set_font(const Font& f) {
  font_ = f;
  own_font_ = true;
  rebuild_font();
}

// Copies the parent's font, colour included, unless the component has one of its own. Only the
// field changes; the window follows when rebuild_font runs.
void WinControl::adopt_font() {
  if (own_font_ || !parent_) return;
  font_ = parent_->font_;
}

void WinControl::rebuild_font() {
  if (!hwnd_) return;
  HFONT old = hfont_;
  hfont_ = make_font(font_);
  // The window must get the new font before the old one is deleted, because it goes on using the
  // old handle until then.
  font_changed();
  if (old) DeleteObject(old);
  InvalidateRect(hwnd_, nullptr, TRUE);
}

void WinControl::font_changed() {
  // Only subclassed windows have an old_proc_; the library's own window classes are not sent
  // WM_SETFONT here.
  if (hwnd_ && old_proc_) SendMessage(hwnd_, WM_SETFONT, hfont_, MAKELPARAM(TRUE, 0));
}

void WinControl::set_color(Color c) {
  color_ = c;
  own_color_ = true;
  if (hwnd_) InvalidateRect(hwnd_, nullptr, TRUE);
}

// The brush is cached by resolved colour, so a change of the system colours gives a new one on the
// next call. The component keeps ownership; callers must not delete it.
HBRUSH WinControl::background_brush() {
  COLORREF c = resolve_color(color_);
  if (!brush_ || brush_colour_ != c) {
    if (brush_) DeleteObject(brush_);
    brush_ = CreateSolidBrush(c);
    brush_colour_ = c;
  }
  return brush_;
}

bool WinControl::apply(const std::string& key, const std::vector<std::string>& words) {
  bool b;
  if (key == "TabStop" && words.size() == 1 && parse_bool(words[0], &b)) {
    tab_stop_ = b;
    return true;
  }
  // A font or colour that does not parse leaves the field alone and falls through to
  // Component::apply, which does not know the key and returns false.
  if (key == "Font" && parse_font(words, &font_)) {
    own_font_ = true;
    return true;
  }
  if (key == "Color" && words.size() == 1 && parse_color(words[0], &color_)) {
    own_color_ = true;
    return true;
  }
  if (key == "Flat" && words.size() == 1 && parse_bool(words[0], &b)) {
    // Once set to 0 or 1 this overrides the form's setting; three_d reads a negative value as "ask
    // the form".
    flat_setting_ = b ? 1 : 0;
    return true;
  }
  return Component::apply(key, words);
}

// Needs an existing window. From here on its messages arrive at cl_subclass_proc, which passes on
// to the saved procedure what the library does not handle.
void WinControl::subclass() {
  old_proc_ = reinterpret_cast<WNDPROC>(GetWindowLong(hwnd_, GWL_WNDPROC));
  SetWindowLong(hwnd_, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(cl_subclass_proc));
  Application::instance()->register_window(hwnd_, this);
  // Stored apart from the component, because the window still needs its old procedure for the
  // messages that come after the component has gone.
  Application::instance()->subclassed_[hwnd_] = old_proc_;
}

Component* WinControl::windowless_at(POINT p) const {
  // Searched from last to first, because paint_children draws in list order and the last child is
  // on top. The right and bottom edges are exclusive: a child at 10 with width 20 covers 10 to 29.
  for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
    Component* c = *it;
    if (!c->windowless() || !c->visible()) continue;
    if (p.x >= c->x_ && p.x < c->x_ + c->w_ && p.y >= c->y_ && p.y < c->y_ + c->h_) return c;
  }
  return nullptr;
}

// The component's own setting decides if there is one: 0 means a frame, 1 means flat. Otherwise
// the form's setting is used, and without a form there is no frame.
bool WinControl::three_d() const {
  if (flat_setting_ >= 0) return flat_setting_ == 0;
  return form_ && !form_->flat();
}

void WinControl::paint_children(HDC dc) {
  // the sunken frame just outside edits and lists
  for (Component* c : children_) {
    auto* w = dynamic_cast<WinControl*>(c);
    if (!w || !w->hwnd_ || !IsWindowVisible(w->hwnd_) || !w->three_d()) continue;
    if (!dynamic_cast<Edit*>(c) && !dynamic_cast<ListBox*>(c) && !dynamic_cast<ComboBox*>(c) &&
        !dynamic_cast<SpinEdit*>(c))
      continue;
    // The frame lies one pixel outside the control. With left 10 and width 50 the control covers
    // 10 to 59, and the lines run at l = 9 and r = 60.
    int l = w->left() - 1, t = w->top() - 1, r = l + w->width() + 1, b = t + w->height() + 1;
    HPEN gray = CreatePen(PS_SOLID, 1, 0x808080), white = CreatePen(PS_SOLID, 1, 0xFFFFFF);
    HGDIOBJ old = SelectObject(dc, gray);
    MoveTo(dc, l, b);
    LineTo(dc, l, t);
    // LineTo leaves out its end point, so the extra pixel is needed to fill the top right corner.
    LineTo(dc, r + 1, t);
    SelectObject(dc, white);
    MoveTo(dc, r, t + 1);
    LineTo(dc, r, b);
    LineTo(dc, l, b);
    // A pen must not be deleted while it is selected, so the old one goes back first.
    SelectObject(dc, old);
    DeleteObject(gray);
    DeleteObject(white);
  }
  for (Component* c : children_) {
    if (!c->windowless() || !c->visible()) continue;
    // Saving the DC limits the clip rectangle, and whatever paint selects or sets, to this one
    // child.
    int saved = SaveDC(dc);
    IntersectClipRect(dc, c->x_, c->y_, c->x_ + c->w_, c->y_ + c->h_);
    c->paint(dc);
    RestoreDC(dc, saved);
  }
}

bool WinControl::child_message(UINT msg, WPARAM wp, LPARAM lp, LRESULT* r) {
  Application* app = Application::instance();
  // The 16-bit messages pack the control's handle differently: the scroll messages have it in the
  // high word of lp, the others handled here in the low word.
  HWND child = static_cast<HWND>(msg == WM_HSCROLL || msg == WM_VSCROLL ? HIWORD(lp) : LOWORD(lp));
  // Menu commands and the window's own scroll bars carry no control handle and are left to the
  // caller.
  if (!child || child == hwnd_) return false;
  WinControl* c = app->component_of(child);
  // Takes notifications from direct children only.
  if (!c || c == this || c->parent_ != this) return false;
  switch (msg) {
    case WM_COMMAND: {
      WORD code = HIWORD(lp);
      // The code was read beforehand and the component is not touched afterwards, as the handler
      // may free it.
      app->guard([&] { c->command(code); });
      *r = 0;
      return true;
    }
    case WM_HSCROLL:
    case WM_VSCROLL: {
      int code = static_cast<int>(wp), pos = static_cast<int16_t>(LOWORD(lp));
      app->guard([&] { c->scroll(code, pos); });
      *r = 0;
      return true;
    }
    case WM_CTLCOLOR: {
      HDC dc = static_cast<HDC>(wp);
      WORD type = HIWORD(lp);
      // Edits and lists are white unless given a colour of their own; other controls use their
      // colour even when it was not set explicitly.
      bool edit = type == CTLCOLOR_EDIT || type == CTLCOLOR_LISTBOX;
      HBRUSH brush = edit && !c->own_color_ ? static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH))
                                            : c->background_brush();
      SetTextColor(dc, resolve_color(c->font_.color));
      SetBkColor(dc, edit && !c->own_color_ ? RGB(255, 255, 255) : resolve_color(c->color_));
      *r = brush;
      return true;
    }
    default:
      return false;
  }
}

// Messages that every window of the class library answers the same way.
bool WinControl::message(UINT msg, WPARAM wp, LPARAM lp, LRESULT* r) {
  Application* app = Application::instance();
  switch (msg) {
    case WM_SETCURSOR:
      if (app->screen_cursor(hwnd_)) {
        *r = TRUE;
        return true;
      }
      return false;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
      if (app->mouse_message(this, msg, wp, lp)) {
        *r = 0;
        return true;
      }
      return false;
    case WM_COMMAND:
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_CTLCOLOR:
      return child_message(msg, wp, lp, r);
    case WM_SYSKEYDOWN:
      app->close_hint();
      return false;
    case WM_KEYDOWN:
      app->close_hint();
      // Ctrl+Tab is left to the window. GetKeyState is negative while a key is down.
      if (wp == VK_TAB && form_ && GetKeyState(VK_CONTROL) >= 0) {
        // Asks the original procedure whether the control wants Tab for itself. The library's own
        // windows have none, so the code is 0 and Tab moves the focus.
        LRESULT code = old_proc_ ? CallWindowProc(old_proc_, hwnd_, WM_GETDLGCODE, 0, 0) : 0;
        if (code & (DLGC_WANTTAB | DLGC_WANTALLKEYS)) return false;
        form_->tab_next(this, GetKeyState(VK_SHIFT) < 0);
        *r = 0;
        return true;
      }
      return false;
    case WM_CHAR:
      if (wp == '\t' && form_) {
        // run() translates a key before dispatching it, so Tab also produces this character. It is
        // dropped under the same dialog code test as the key, or the control would receive it as
        // input.
        LRESULT code = old_proc_ ? CallWindowProc(old_proc_, hwnd_, WM_GETDLGCODE, 0, 0) : 0;
        if (!(code & (DLGC_WANTTAB | DLGC_WANTALLKEYS))) {  // the Tab that moved the focus
          *r = 0;
          return true;
        }
      }
      return false;
    default:
      return false;
  }
}

// The class library's own windows: forms, panels, group boxes, spin edits.
LRESULT CALLBACK cl_wndproc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  Application* app = Application::instance();
  WinControl* c = app ? app->window(hwnd) : nullptr;
  if (app && !c) {
    // CreateWindow sends messages before it returns a handle. The first of them ties the window to
    // the component being created, so that the component sees the rest.
    if (g_creating && !g_creating->hwnd_) {
      c = g_creating;
      c->hwnd_ = hwnd;
      app->register_window(hwnd, c);
    }
  }
  Form* frame = dynamic_cast<Form*>(c);
  auto fallback = [&]() -> LRESULT {
    // MDI frames and children need their own default procedures, or Windows cannot manage
    // activation and the child menus.
    if (frame && frame->style() == Form::Style::MdiForm)
      return DefFrameProc(hwnd, frame->mdi_client(), msg, wp, lp);
    if (frame && frame->style() == Form::Style::MdiChild) return DefMDIChildProc(hwnd, msg, wp, lp);
    return DefWindowProc(hwnd, msg, wp, lp);
  };
  if (!c) return fallback();
  if (msg == WM_NCDESTROY) {
    // The default handling runs while the window is still registered; after this last message the
    // handle may be reused, so it is forgotten.
    LRESULT r = fallback();
    app->unregister_window(hwnd);
    if (c->hwnd_ == hwnd) c->hwnd_ = 0;
    return r;
  }
  LRESULT r = 0;
  // controls on this window: reflection, colours, access keys
  if (msg != WM_COMMAND || LOWORD(lp)) {
    // A WM_COMMAND without a control handle comes from a menu or accelerator and skips this step.
    if (vbx::form_message(hwnd, msg, wp, lp, &r)) return r;
  }
  if (c->message(msg, wp, lp, &r)) return r;
  if (msg == WM_SETFOCUS && c->form_) c->form_->focus_moved(c);
  return fallback();
}

// Standard windows and control windows: the class library's handling first.
LRESULT CALLBACK cl_subclass_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  Application* app = Application::instance();
  if (!app) return DefWindowProc(hwnd, msg, wp, lp);
  auto sub = app->subclassed_.find(hwnd);
  if (sub == app->subclassed_.end()) return DefWindowProc(hwnd, msg, wp, lp);
  // Copied out, because the map entry is erased below while the procedure is still needed for the
  // final call.
  WNDPROC old = sub->second;
  WinControl* c = app->window(hwnd);  // null once the component has gone
  if (msg == WM_NCDESTROY) {
    // the subclass goes last, whatever subclassed the window after it
    if (reinterpret_cast<WNDPROC>(GetWindowLong(hwnd, GWL_WNDPROC)) == cl_subclass_proc)
      SetWindowLong(hwnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(old));
    app->subclassed_.erase(sub);
    app->unregister_window(hwnd);
    if (c) {
      // The component may live on without its window; with these fields cleared its methods fall
      // back to the stored values.
      c->old_proc_ = nullptr;
      c->hwnd_ = 0;
    }
    return CallWindowProc(old, hwnd, msg, wp, lp);
  }
  if (!c) return CallWindowProc(old, hwnd, msg, wp, lp);
  LRESULT r = 0;
  if (c->message(msg, wp, lp, &r)) return r;
  r = CallWindowProc(old, hwnd, msg, wp, lp);
  if (msg == WM_SETFOCUS) {
    // Checked after the original procedure, which may have passed the focus on. An inner window
    // still resolves to this component, so a combo box whose edit takes the focus is reported,
    // while focus that went elsewhere is not.
    WinControl* now = focus_component(GetFocus());
    if (now == c && c->form_) c->form_->focus_moved(c);
  }
  return r;
}

}  // namespace cl
