// The demonstration program's class library: an application object, forms
// loaded from text descriptions, menus, the standard components, windowless
// graphic components, its own drag and drop, hints, and the hosting object
// that puts one VBX control on a form (typed property access by number,
// events by number to named handlers).
//
// Everything runs on the thread of the message loop. Errors are cl::Error
// exceptions; a handler that raises one stops, and the application shows the
// text in a message box.
#pragma once

#include <vbxhost/vbxhost.h>
#include <win16.h>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace cl {

struct Error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// printf-style text for errors.
std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// Text to integer: optional sign and decimal digits within -32768 to 32767,
// else Error "'%s' is not a valid integer value".
int16_t to_int(const std::string& text);

class Application;
class Component;
class WinControl;
class Form;
class VbxControl;
class MenuItem;

// Class-library colours: 0x00BBGGRR, or a system colour as -(index + 1).
using Color = int32_t;
constexpr Color sys_color(int index) { return -(index + 1); }
COLORREF resolve_color(Color c);

struct Font {
  std::string face = "System";
  int height = 13;  // pixels
  bool bold = false, italic = false, underline = false, strikeout = false;
  Color color = 0;  // text colour
};

enum class DragState { Enter = 0, Leave = 1, Move = 2 };
enum class Cursor { Default, HourGlass };

// What a handler gets. Drag events: source, point in the sender's client
// pixels, state and accept; mouse events: x, y, shift, button; close: action;
// events of a hosting object: the host's event with its typed parameters.
struct EventArgs {
  Component* sender = nullptr;
  Component* source = nullptr;
  int x = 0, y = 0;
  DragState state = DragState::Move;
  bool accept = false;
  int shift = 0, button = 0;
  bool free_on_close = false;  // Close: set to free the form once it has closed
  vbx::Event* event = nullptr;

  // Event parameters by position: Integer by reference, Long, String.
  int16_t& integer(size_t i) const;
  int32_t long_value(size_t i) const;
  std::string text(size_t i) const;
};
using Handler = std::function<void(EventArgs&)>;

// ---------------------------------------------------------------------------
class Component {
 public:
  virtual ~Component();
  const std::string& name() const { return name_; }
  Form* form() const { return form_; }
  WinControl* parent() const { return parent_; }

  virtual int left() const { return x_; }
  virtual int top() const { return y_; }
  virtual int width() const { return w_; }
  virtual int height() const { return h_; }
  virtual void set_bounds(int x, int y, int w, int h);
  void set_left(int x) { set_bounds(x, top(), width(), height()); }
  void set_top(int y) { set_bounds(left(), y, width(), height()); }
  void set_width(int w) { set_bounds(left(), top(), w, height()); }
  void set_height(int h) { set_bounds(left(), top(), width(), h); }

  bool visible() const { return visible_; }
  virtual void set_visible(bool v);
  bool enabled() const { return enabled_; }
  virtual void set_enabled(bool e);
  const std::string& hint() const { return hint_; }
  void set_hint(std::string h) { hint_ = std::move(h); }
  bool drag_automatic() const { return drag_auto_; }
  void set_drag_automatic(bool on) { drag_auto_ = on; }

  // Handlers by event name ("Click", "Change", "DragOver", "Enter"...).
  void on(const std::string& event, Handler h) { handlers_[event] = std::move(h); }
  bool has_handler(const std::string& event) const { return handlers_.count(event) != 0; }
  // Runs the handler when there is one; errors propagate.
  void fire(const std::string& event, EventArgs& args);
  void fire(const std::string& event);

  // Description settings: false when the key is not one of this kind's.
  virtual bool apply(const std::string& key, const std::vector<std::string>& words);
  virtual void paint(HDC) {}  // windowless components: paint on the parent's DC
  virtual bool windowless() const { return false; }

 protected:
  friend class Form;
  friend class WinControl;
  friend class Application;
  int x_ = 0, y_ = 0, w_ = 0, h_ = 0;
  bool visible_ = true, enabled_ = true, drag_auto_ = false;
  std::string name_, hint_;
  Form* form_ = nullptr;
  WinControl* parent_ = nullptr;
  std::map<std::string, Handler> handlers_;
  void invalidate();  // windowless: its rectangle on the parent
};

// A component with a window: the form itself, panels, group boxes, the
// standard controls and the hosting object. Windowless children are painted
// by it after it paints and get their presses from it.
class WinControl : public Component {
 public:
  ~WinControl() override;
  HWND handle() const { return hwnd_; }
  const std::vector<Component*>& children() const { return children_; }
  void set_bounds(int x, int y, int w, int h) override;
  int left() const override;
  int top() const override;
  int width() const override;
  int height() const override;
  void set_visible(bool v) override;
  void set_enabled(bool e) override;
  bool tab_stop() const { return tab_stop_; }
  void set_tab_stop(bool t) { tab_stop_ = t; }
  void set_focus();
  bool focused() const;
  const Font& font() const { return font_; }
  virtual void set_font(const Font& f);
  Color color() const { return color_; }
  void set_color(Color c);
  // The colour of a child's text and background (WM_CTLCOLOR).
  HBRUSH background_brush();
  // A sunken 3-D frame around edits and lists unless they or their form are flat.
  bool three_d() const;
  bool apply(const std::string& key, const std::vector<std::string>& words) override;

  // Messages of the window; answers true with *r set when handled.
  virtual bool message(UINT msg, WPARAM wp, LPARAM lp, LRESULT* r);
  // WM_COMMAND / scroll notifications that the parent routes to the child.
  virtual void command(WORD) {}
  virtual void scroll(int, int) {}
  // WM_COMMAND, WM_CTLCOLOR and scroll messages of child windows, routed to
  // the child components.
  bool child_message(UINT msg, WPARAM wp, LPARAM lp, LRESULT* r);
  // Paints the windowless children over what the window drew.
  void paint_children(HDC dc);
  // The windowless child at a client point, topmost first.
  Component* windowless_at(POINT p) const;

 protected:
  friend class Form;
  friend class Application;
  HWND hwnd_ = 0;
  WNDPROC old_proc_ = nullptr;  // subclassed windows (standard classes, controls)
  bool tab_stop_ = false;
  Font font_;
  bool own_font_ = false;
  Color color_ = sys_color(COLOR_BTNFACE);
  bool own_color_ = false;
  int flat_setting_ = -1;  // -1: as the form
  HFONT hfont_ = 0;
  HBRUSH brush_ = 0;
  COLORREF brush_colour_ = 0;
  std::vector<Component*> children_;  // declaration order: z-order and tab order
  Component* pressed_ = nullptr;      // windowless child holding the mouse
  void subclass();
  void adopt_font();  // the parent's font when this one sets none
  void rebuild_font();
  virtual void font_changed();
  friend LRESULT CALLBACK cl_wndproc(HWND, UINT, WPARAM, LPARAM);
  friend LRESULT CALLBACK cl_subclass_proc(HWND, UINT, WPARAM, LPARAM);
};

// ---------------------------------------------------------------------------
// Windowless components
class Label : public Component {
 public:
  enum class Align { Left, Right, Center };
  std::string caption() const { return caption_; }
  void set_caption(const std::string& c);
  const Font& font() const { return font_; }
  void set_font(const Font& f);
  void set_font_color(Color c);
  bool apply(const std::string& key, const std::vector<std::string>& words) override;
  void paint(HDC dc) override;
  bool windowless() const override { return true; }

 private:
  std::string caption_;
  Font font_;
  bool own_font_ = false, word_wrap_ = false, transparent_ = true, auto_size_ = true;
  Color color_ = sys_color(COLOR_BTNFACE);
  Align align_ = Align::Left;
  void fit();
  friend class Form;
};

class Shape : public Component {
 public:
  enum class Kind { Rectangle, RoundRect, Ellipse };
  bool apply(const std::string& key, const std::vector<std::string>& words) override;
  void paint(HDC dc) override;
  bool windowless() const override { return true; }

 private:
  Kind kind_ = Kind::Rectangle;
  Color brush_ = 0xFFFFFF, pen_ = 0;
  int pen_width_ = 1;
};

class Image : public Component {
 public:
  ~Image() override;
  HBITMAP bitmap() const { return bitmap_; }
  bool apply(const std::string& key, const std::vector<std::string>& words) override;
  void paint(HDC dc) override;
  bool windowless() const override { return true; }

 private:
  HBITMAP bitmap_ = 0;
  bool stretch_ = false;
};

class Bevel : public Component {
 public:
  enum class Kind { Box, Frame, TopLine, BottomLine, LeftLine, RightLine };
  bool apply(const std::string& key, const std::vector<std::string>& words) override;
  void paint(HDC dc) override;
  bool windowless() const override { return true; }

 private:
  Kind kind_ = Kind::Box;
  bool raised_ = false;
};

// ---------------------------------------------------------------------------
// Containers of the class library's own window class
class Panel : public WinControl {
 public:
  enum class Align { None, Top, Bottom };
  Align align() const { return align_; }
  bool apply(const std::string& key, const std::vector<std::string>& words) override;
  bool message(UINT msg, WPARAM wp, LPARAM lp, LRESULT* r) override;
  void set_visible(bool v) override;
  void set_bounds(int x, int y, int w, int h) override;

 private:
  Align align_ = Align::None;
  int bevel_ = 0;  // 0 none, 1 raised, 2 lowered
  bool border_ = false;
  std::string caption_;
};

class GroupBox : public WinControl {
 public:
  bool apply(const std::string& key, const std::vector<std::string>& words) override;
  bool message(UINT msg, WPARAM wp, LPARAM lp, LRESULT* r) override;

 private:
  std::string caption_;
};

// ---------------------------------------------------------------------------
// Standard controls
class Button : public WinControl {
 public:
  bool apply(const std::string& key, const std::vector<std::string>& words) override;
  void command(WORD code) override;
  void click();

 private:
  std::string caption_;
  int modal_result_ = 0;
  friend class Form;
};

class CheckBox : public WinControl {
 public:
  bool checked() const { return checked_; }
  // Runs the Click handler when the state changes.
  void set_checked(bool c);
  bool apply(const std::string& key, const std::vector<std::string>& words) override;
  void command(WORD code) override;

 protected:
  std::string caption_;
  bool checked_ = false;
  virtual void state_changed();
  friend class Form;
};

class RadioButton : public CheckBox {
 protected:
  void state_changed() override;  // clears the other radio buttons of its parent
  void command(WORD code) override;
  friend class Form;
};

class Edit : public WinControl {
 public:
  std::string text() const;
  void set_text(const std::string& t);  // fires Change
  bool apply(const std::string& key, const std::vector<std::string>& words) override;
  void command(WORD code) override;

 private:
  std::string initial_;
  friend class Form;
};

class ComboBox : public WinControl {
 public:
  void add(const std::string& item);
  void clear();
  int count() const;
  int item_index() const;
  // Set by the program: fires no Change.
  void set_item_index(int i);
  std::string item(int i) const;
  bool apply(const std::string& key, const std::vector<std::string>& words) override;
  void command(WORD code) override;

 private:
  int drop_height_ = 120;
  friend class Form;
};

class ListBox : public WinControl {
 public:
  void add(const std::string& item);
  void clear();
  int count() const;
  std::string item(int i) const;
  int item_index() const;
  bool apply(const std::string& key, const std::vector<std::string>& words) override;
  void command(WORD code) override;

 private:
  int item_height_ = 0;
  friend class Form;
};

class ScrollBar : public WinControl {
 public:
  int position() const { return pos_; }
  // Clamped to the range; runs Change only when the position changes.
  void set_position(int p);
  int min() const { return min_; }
  int max() const { return max_; }
  void set_range(int lo, int hi);
  bool apply(const std::string& key, const std::vector<std::string>& words) override;
  void scroll(int code, int pos) override;

 private:
  bool vertical_ = false;
  int min_ = 0, max_ = 100, pos_ = 0, small_ = 1, large_ = 1;
  friend class Form;
};

// An edit with up and down arrows beside it, holding an integer within a range.
class SpinEdit : public WinControl {
 public:
  ~SpinEdit() override;
  int value() const { return value_; }
  void set_value(int v);  // clamped; fires Change when it changes
  bool apply(const std::string& key, const std::vector<std::string>& words) override;
  bool message(UINT msg, WPARAM wp, LPARAM lp, LRESULT* r) override;
  void set_enabled(bool e) override;
  void set_font(const Font& f) override;

 private:
  int min_ = 0, max_ = 100, value_ = 0;
  HWND edit_ = 0;
  void font_changed() override;
  void show_value();
  friend class Form;
};

// ---------------------------------------------------------------------------
// The hosting object: one VBX control on a form.
class VbxControl : public WinControl {
 public:
  // A value stored with the form, set when the control is made.
  struct Stored {
    int number = 0;
    vbx::Value value;
    std::string picture;  // a picture by resource name
    bool icon = false;
  };
  ~VbxControl() override;
  HCTL hctl() const { return hctl_; }
  const std::string& library() const { return library_; }
  const std::string& class_name() const { return class_; }

  // Typed access by property number. Refusals raise "Error setting property
  // at index #%d" and "Error getting property at index #%d".
  void set_bool(int n, bool v);
  bool get_bool(int n) const;
  void set_int(int n, int16_t v);
  int16_t get_int(int n) const;
  void set_long(int n, int32_t v);
  int32_t get_long(int n) const;
  void set_enum(int n, uint8_t v);
  uint8_t get_enum(int n) const;
  void set_color(int n, Color c);
  Color get_color(int n) const;
  void set_string(int n, const std::string& s);
  std::string get_string(int n) const;
  void set_picture(int n, HPIC pic);
  HPIC get_picture(int n) const;
  // Array elements: index count 1, index type 2.
  void set_element_long(int n, int index, int32_t v);
  void set_element_string(int n, int index, const std::string& s);
  void clear();  // HM_METHOD with HMETHOD_CLEAR; "Error in Clear method"

  void set_caption(const std::string& text);  // the standard Caption
  std::string caption() const;
  void set_font(const Font& f) override;      // pixel height through the host
  void set_font_size(int points);             // whole points, the standard FontSize
  void set_visible(bool v) override;
  void set_enabled(bool e) override;
  bool message(UINT msg, WPARAM wp, LPARAM lp, LRESULT* r) override;

 private:
  friend class Form;
  friend class Application;
  HCTL hctl_ = 0;
  std::string library_, class_;
  std::vector<Stored> stored_;  // from the description, set in ascending number
  std::string caption_;
  bool has_caption_ = false;
  int std_number(int code) const;      // the standard property's number, -1
  void set_value(int n, const vbx::Value& v);
  vbx::Value get_value(int n) const;
  void create(const std::string& file, const std::string& cls);
  void font_changed() override {}
};

// ---------------------------------------------------------------------------
class MenuItem {
 public:
  ~MenuItem();
  const std::string& name() const { return name_; }
  int command() const { return command_; }
  HMENU popup() const { return popup_; }
  bool checked() const { return checked_; }
  void set_checked(bool c);
  const std::vector<std::unique_ptr<MenuItem>>& items() const { return items_; }
  Handler on_click;

 private:
  friend class Form;
  std::string name_, caption_;
  int command_ = 0;
  HMENU popup_ = 0;        // for a drop-down
  HMENU owner_ = 0;        // the menu that holds this item
  bool checked_ = false;
  std::vector<std::unique_ptr<MenuItem>> items_;
};

// ---------------------------------------------------------------------------
class Form : public WinControl {
 public:
  enum class Style { Normal, MdiForm, MdiChild };
  enum class Border { Dialog, Single, Sizeable };
  enum class Position { Designed, ScreenCenter, Default };

  explicit Form(Application& app, Form* owner = nullptr);
  ~Form() override;

  // Handlers that descriptions bind by name; bind them before load().
  void bind(const std::string& name, Handler h) { bound_[name] = std::move(h); }
  // Loads the description held as the program resource `resource` (RT_RCDATA),
  // then runs the Create handler. Errors leave nothing made and propagate.
  void load(const std::string& resource);
  void load_text(const std::string& text);

  Application& app() const { return app_; }
  Form* owner() const { return owner_; }
  Style style() const { return style_; }
  HWND mdi_client() const { return mdi_client_; }
  std::string caption() const;
  void set_caption(const std::string& c);

  // Components by name; a missing one or one of another kind raises an Error.
  Component& component(const std::string& name) const;
  template <class T>
  T& get(const std::string& name) const {
    T* t = dynamic_cast<T*>(&component(name));
    if (!t) throw Error(format("Component '%s' is not of the kind asked for", name.c_str()));
    return *t;
  }
  VbxControl& vbx(const std::string& name) const { return get<VbxControl>(name); }
  Component* find(const std::string& name) const;
  MenuItem& menu_item(const std::string& name) const;
  MenuItem* find_menu_item(int command) const;
  HMENU menu() const { return menu_; }
  const std::vector<WinControl*>& tab_order() const { return tab_order_; }

  void show();
  // Disables the program's other windows until the form closes; answers the modal result.
  int show_modal();
  void close();
  void bring_to_front();
  bool is_modal() const { return modal_; }
  bool closed() const { return closed_; }
  void set_modal_result(int r);

  // Focus moves (called by the windows of the form's components).
  void focus_moved(WinControl* to);
  void realign();
  void set_flat(bool flat) { flat_ = flat; }
  bool flat() const { return flat_; }
  bool show_hints() const { return show_hints_; }

  bool apply(const std::string& key, const std::vector<std::string>& words) override;
  bool message(UINT msg, WPARAM wp, LPARAM lp, LRESULT* r) override;

 private:
  friend class Application;
  friend class WinControl;
  Application& app_;
  Form* owner_;
  Style style_ = Style::Normal;
  Border border_ = Border::Sizeable;
  Position position_ = Position::Default;
  bool maximized_ = false, flat_ = false, show_hints_ = false, modal_ = false, closed_ = false;
  bool loaded_ = false, visible_at_load_ = false;
  int modal_result_ = 0;
  int client_w_ = 0, client_h_ = 0, design_x_ = 0, design_y_ = 0;
  std::string caption_;
  HWND mdi_client_ = 0;
  HMENU menu_ = 0;
  int bar_command_ = 0;
  HICON icon_ = 0;
  std::vector<std::unique_ptr<Component>> owned_;
  std::map<std::string, Component*> by_name_;
  std::vector<WinControl*> tab_order_;
  std::vector<std::unique_ptr<MenuItem>> menu_items_;
  std::map<std::string, Handler> bound_;
  WinControl* focus_ = nullptr;
  void create_window();
  void destroy_all();
  void free_menu(MenuItem& item);
  void make(Component* c);
  void tab_next(WinControl* from, bool back);
};

// ---------------------------------------------------------------------------
class Application {
 public:
  Application();
  ~Application();
  static Application* instance();

  const std::string& title() const { return title_; }
  void set_title(const std::string& t) { title_ = t; }
  HINSTANCE resources() const { return instance_; }
  // The module whose resources hold the descriptions, pictures and cursors.
  void set_resources(HINSTANCE inst);

  // Forms created through the application are owned by it and freed at the end;
  // the first one created is the main window.
  template <class F, class... A>
  F* create_form(A&&... args) {
    auto f = std::make_unique<F>(*this, std::forward<A>(args)...);
    F* raw = f.get();
    adopt(std::move(f));
    return raw;
  }
  void adopt(std::unique_ptr<Form> form);
  void free_form(Form* form);   // a form the application owns
  void free_later(Form* form);  // the same, once the current message is done
  Form* main_form() const { return main_; }
  bool owns(const Form* f) const;

  // Runs messages until the main window closes (or the queue ends, headless).
  void run();
  // Runs the handler; an Error (or any exception) stops it and shows in a message box.
  void guard(const std::function<void()>& fn);
  void show_error(const std::string& text);
  int message_box(const std::string& text, const std::string& caption, UINT flags);

  Cursor cursor() const { return cursor_; }
  void set_cursor(Cursor c);

  // Command numbers for menus: the lowest free number.
  int allocate_command();
  void free_command(int n);

  // Drag and drop of the class library.
  bool dragging() const { return drag_source_ != nullptr; }
  Component* drag_source() const { return drag_source_; }
  void begin_drag(Component* source, HWND capture);
  void cancel_drag();

  // The windows of the program (for the screen cursor and modal disabling).
  std::vector<Form*> forms() const;

  // The hint popup.
  HWND hint_window() const { return hint_; }
  const std::string& hint_text() const { return hint_text_; }

  // internal routing
  void register_window(HWND hwnd, WinControl* c);
  void unregister_window(HWND hwnd);
  WinControl* window(HWND hwnd) const;        // the component of exactly this window
  WinControl* component_of(HWND hwnd) const;  // hwnd or the nearest registered parent
  bool mouse_message(WinControl* w, UINT msg, WPARAM wp, LPARAM lp);
  void hint_mouse(Component* over, POINT screen);
  void hide_hint();   // and forget the component under the pointer
  void close_hint();  // the popup only: it shows again once the pointer has left
  void form_created(Form* f);
  bool screen_cursor(HWND hwnd);  // WM_SETCURSOR: true when the application set it
  void form_destroyed(Form* f);

 private:
  friend class Form;
  friend class VbxControl;
  friend class WinControl;
  std::string title_;
  HINSTANCE instance_ = 0;
  std::vector<std::unique_ptr<Form>> owned_;
  std::vector<Form*> all_forms_;
  Form* main_ = nullptr;
  Cursor cursor_ = Cursor::Default;
  std::vector<int> commands_;  // in use, sorted
  std::map<HWND, WinControl*> windows_;
  std::map<HWND, WNDPROC> subclassed_;  // the procedures the class library's subclass calls on
  std::map<HCTL, VbxControl*> controls_;
  VbxControl* creating_ = nullptr;
  Component* drag_source_ = nullptr;
  Component* drag_target_ = nullptr;
  bool drag_accepted_ = false;
  HWND drag_capture_ = 0;
  HCURSOR drag_cursor_ = 0, nodrop_cursor_ = 0;
  HWND hint_ = 0;
  Component* hint_over_ = nullptr;
  std::string hint_text_;
  POINT hint_point_{0, 0};
  void route_event(vbx::Event& ev);
  void drag_move(POINT screen, bool drop);
  Component* component_at(POINT screen) const;
  friend void CALLBACK hint_timer(HWND, UINT, UINT, DWORD);
  friend LRESULT CALLBACK cl_wndproc(HWND, UINT, WPARAM, LPARAM);
  friend LRESULT CALLBACK cl_subclass_proc(HWND, UINT, WPARAM, LPARAM);
  void show_hint_now();
};

}  // namespace cl
