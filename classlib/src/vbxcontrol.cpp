// The hosting object: one control of a VBX library on a form, reached by
// property number with the typed conversions of the program, and its events
// by number in named handlers.
#include "internal.h"

namespace cl {

// Hosts one VBX control as a WinControl: create loads the library, makes the control and enters
// its handle in the application's controls_ map, and the destructor undoes this. The typed
// accessors convert their values and go through set_value and get_value, which turn a refused
// access into an Error. They pass hctl_ on unchecked, so create has to succeed first. Caption,
// visibility and enabling look for a standard property in the control's model and fall back to the
// window or base class when it has none.
VbxControl::~VbxControl() {
  Application* app = Application::instance();
  if (app) app->controls_.erase(hctl_);
  // A handle that no longer names a control is only cleared, not destroyed a second time.
  if (hctl_ && vbx::is_control(hctl_)) {
    // the window goes with the control (its subclass at WM_NCDESTROY); the
    // base destructor must not touch it
    HWND h = hwnd_;
    old_proc_ = nullptr;
    if (app && h) app->unregister_window(h);
    hwnd_ = 0;
    vbx::destroy_control(hctl_);
  }
  hctl_ = 0;
}

void VbxControl::create(const std::string& file, const std::string& cls) {
  Application* app = Application::instance();
  std::string why;
  if (!vbx::load_library(file, &why)) throw Error(format("Could not load '%s'", file.c_str()));
  if (!vbx::find_model(cls)) throw Error(format("Could not create VBX class '%s'", cls.c_str()));
  // While create_control runs, controls_ has no entry for the new handle, so creating_ is the only
  // link to this object. The previous value is put back before the failure check, so nested
  // creations unwind correctly and a throw leaves no stale pointer.
  VbxControl* outer = app->creating_;
  app->creating_ = this;
  HWND parent = parent_ ? parent_->handle() : 0;
  HCTL h = vbx::create_control(cls, name_, parent, x_, y_, w_, h_, &why);
  app->creating_ = outer;
  if (!h) throw Error(format("Could not create VBX class '%s'", cls.c_str()));
  hctl_ = h;
  app->controls_[h] = this;
  hwnd_ = vbx::control_window(h);
  if (hwnd_) subclass();
}

// Searches the model's property list for a standard code and gives the control's own number for
// it, or -1 when there is no model or no such property.
int VbxControl::std_number(int code) const {
  const CONTROLMODEL* m = vbx::control_model(hctl_);
  if (!m) return -1;
  for (const vbx::PropertyInfo& p : vbx::properties(m))
    if (p.std_code == code) return p.number;
  return -1;
}

void VbxControl::set_value(int n, const vbx::Value& v) {
  if (!vbx::set_property(hctl_, n, v)) throw Error(format("Error setting property at index #%d", n));
}

vbx::Value VbxControl::get_value(int n) const {
  vbx::Value v;
  if (!vbx::get_property(hctl_, n, &v)) throw Error(format("Error getting property at index #%d", n));
  return v;
}

void VbxControl::set_bool(int n, bool v) { set_value(n, vbx::Value::of(v ? 1 : 0)); }
bool VbxControl::get_bool(int n) const { return get_value(n).number != 0; }
void VbxControl::set_int(int n, int16_t v) { set_value(n, vbx::Value::of(static_cast<int32_t>(v))); }
// Keeps the low 16 bits and reads them as signed, so 65535 comes back as -1.
int16_t VbxControl::get_int(int n) const { return static_cast<int16_t>(get_value(n).number & 0xFFFF); }
void VbxControl::set_long(int n, int32_t v) { set_value(n, vbx::Value::of(v)); }
int32_t VbxControl::get_long(int n) const { return static_cast<int32_t>(get_value(n).number); }
void VbxControl::set_enum(int n, uint8_t v) { set_value(n, vbx::Value::of(static_cast<int64_t>(v))); }
uint8_t VbxControl::get_enum(int n) const { return static_cast<uint8_t>(get_value(n).number & 0xFF); }

void VbxControl::set_color(int n, Color c) {
  // Negative colours are system colours: -1 becomes 0x80000000 and -2 becomes 0x80000001. Adding 1
  // before negating keeps the lowest integer from overflowing.
  uint32_t v = c < 0 ? 0x80000000u + static_cast<uint32_t>(-(c + 1)) : static_cast<uint32_t>(c);
  set_value(n, vbx::Value::of(static_cast<int64_t>(v)));
}

Color VbxControl::get_color(int n) const {
  uint32_t v = static_cast<uint32_t>(get_value(n).number);
  // With the high bit set, only the low byte is kept as the system colour index.
  if (v & 0x80000000u) return sys_color(static_cast<int>(v & 0xFF));
  return static_cast<Color>(v);
}

void VbxControl::set_string(int n, const std::string& s) { set_value(n, vbx::Value::of(s)); }
std::string VbxControl::get_string(int n) const { return get_value(n).text; }
void VbxControl::set_picture(int n, HPIC pic) { set_value(n, vbx::Value::of(static_cast<int64_t>(pic))); }
HPIC VbxControl::get_picture(int n) const { return static_cast<HPIC>(get_value(n).number & 0xFFFF); }

void VbxControl::set_element_long(int n, int index, int32_t v) {
  if (!vbx::set_property_element(hctl_, n, index, vbx::Value::of(v)))
    throw Error(format("Error setting property at index #%d", n));
}

void VbxControl::set_element_string(int n, int index, const std::string& s) {
  if (!vbx::set_property_element(hctl_, n, index, vbx::Value::of(s)))
    throw Error(format("Error setting property at index #%d", n));
}

void VbxControl::clear() {
  if (!vbx::call_method(hctl_, HMETHOD_CLEAR, vbx::Value::of(0))) throw Error("Error in Clear method");
}

void VbxControl::set_caption(const std::string& text) {
  int n = std_number(STDPROP_CAPTION);
  if (n < 0) {
    if (hwnd_) SetWindowText(hwnd_, text.c_str());
    return;
  }
  set_string(n, text);
}

std::string VbxControl::caption() const {
  int n = std_number(STDPROP_CAPTION);
  if (n >= 0) return get_string(n);
  // The window text is cut to 511 characters to leave room for the terminator.
  char buf[512] = {0};
  if (hwnd_) GetWindowText(hwnd_, buf, sizeof buf);
  return buf;
}

void VbxControl::set_font(const Font& f) {
  font_ = f;
  own_font_ = true;
  // Before creation the font is only remembered in font_.
  if (!hctl_) return;
  vbx::FontSpec spec;
  spec.face = f.face;
  spec.pixel_height = f.height;
  spec.bold = f.bold;
  spec.italic = f.italic;
  spec.underline = f.underline;
  spec.strikeout = f.strikeout;
  vbx::set_font(hctl_, spec);
}

void VbxControl::set_font_size(int points) {
  int n = std_number(STDPROP_FONTSIZE);
  if (n < 0) throw Error(format("Error setting property at index #%d", n));
  set_value(n, vbx::Value::of(points));
  // Points become pixels at 96 per inch, rounded to nearest: 8 points give 804 / 72 = 11. This
  // runs only after the control has accepted the size, so a refused one leaves font_ unchanged.
  font_.height = (points * 96 + 36) / 72;
}

void VbxControl::set_visible(bool v) {
  visible_ = v;
  // Without a control there is no model to search, so the base class handles the change.
  int n = hctl_ ? std_number(STDPROP_VISIBLE) : -1;
  if (n >= 0) set_bool(n, v);
  else WinControl::set_visible(v);
}

void VbxControl::set_enabled(bool e) {
  enabled_ = e;
  int n = hctl_ ? std_number(STDPROP_ENABLED) : -1;
  if (n >= 0) set_bool(n, e);
  else WinControl::set_enabled(e);
}

bool VbxControl::message(UINT msg, WPARAM wp, LPARAM lp, LRESULT* r) {
  if (msg == WM_PAINT) {
    bool any = false;
    for (Component* c : children_) any = any || (c->windowless() && c->visible());
    // With no visible windowless child, painting is left to the normal message path.
    if (!any) return false;
    // the control paints first; the windowless children go over it
    *r = CallWindowProc(old_proc_, hwnd_, msg, wp, lp);
    // A fresh DC is needed because the control's own paint has already ended and validated its
    // update region.
    if (HDC dc = GetDC(hwnd_)) {
      paint_children(dc);
      ReleaseDC(hwnd_, dc);
    }
    return true;
  }
  return WinControl::message(msg, wp, lp, r);
}

}  // namespace cl
