// A property's road: standard properties kept by the host, the control's own
// properties through the data block and the host messages.
#include "host_internal.h"

#include <cstring>

namespace vbx {

namespace {

// Describes one standard property to the host: the type decides which conversions and checks
// apply, read_only is tested by std_set, and saved becomes PROPF_SAVE in properties().
struct StdProp {
  int code;
  const char* name;
  int type;
  bool saved;
  bool read_only;
  // The highest value allowed; std_set accepts 0 up to and including it, so BorderStyle with 1
  // takes 0 and 1.
  int enum_max;  // for PROPTYPE_ENUM
};

// The one table for names, types and limits of standard properties. A new entry also needs its
// cases in std_get and std_set, or its value goes to the generic map of numbers, which cannot hold
// a text.
constexpr StdProp kStdProps[] = {
    {STDPROP_NAME, "Name", PROPTYPE_STRING, false, false, 0},
    {STDPROP_INDEX, "Index", PROPTYPE_INTEGER, false, true, 0},
    {STDPROP_HWND, "hWnd", PROPTYPE_INTEGER, false, true, 0},
    {STDPROP_BACKCOLOR, "BackColor", PROPTYPE_COLOR, true, false, 0},
    {STDPROP_FORECOLOR, "ForeColor", PROPTYPE_COLOR, true, false, 0},
    {STDPROP_LEFT, "Left", PROPTYPE_INTEGER, true, false, 0},
    {STDPROP_TOP, "Top", PROPTYPE_INTEGER, true, false, 0},
    {STDPROP_WIDTH, "Width", PROPTYPE_INTEGER, true, false, 0},
    {STDPROP_HEIGHT, "Height", PROPTYPE_INTEGER, true, false, 0},
    {STDPROP_ENABLED, "Enabled", PROPTYPE_BOOLEAN, true, false, 0},
    {STDPROP_VISIBLE, "Visible", PROPTYPE_BOOLEAN, true, false, 0},
    {STDPROP_MOUSEPOINTER, "MousePointer", PROPTYPE_ENUM, true, false, 12},
    {STDPROP_CAPTION, "Caption", PROPTYPE_STRING, true, false, 0},
    {STDPROP_FONTNAME, "FontName", PROPTYPE_STRING, true, false, 0},
    {STDPROP_FONTBOLD, "FontBold", PROPTYPE_BOOLEAN, true, false, 0},
    {STDPROP_FONTITALIC, "FontItalic", PROPTYPE_BOOLEAN, true, false, 0},
    {STDPROP_FONTSTRIKE, "FontStrikethru", PROPTYPE_BOOLEAN, true, false, 0},
    {STDPROP_FONTUNDER, "FontUnderline", PROPTYPE_BOOLEAN, true, false, 0},
    {STDPROP_FONTSIZE, "FontSize", PROPTYPE_INTEGER, true, false, 0},
    {STDPROP_TABINDEX, "TabIndex", PROPTYPE_INTEGER, true, false, 0},
    {STDPROP_PARENT, "Parent", PROPTYPE_INTEGER, false, true, 0},
    {STDPROP_DRAGMODE, "DragMode", PROPTYPE_ENUM, true, false, 1},
    {STDPROP_DRAGICON, "DragIcon", PROPTYPE_PICTURE, true, false, 0},
    {STDPROP_BORDERSTYLE, "BorderStyle", PROPTYPE_ENUM, true, false, 1},
    {STDPROP_TABSTOP, "TabStop", PROPTYPE_BOOLEAN, true, false, 0},
    {STDPROP_TAG, "Tag", PROPTYPE_STRING, true, false, 0},
    {STDPROP_HELPCONTEXTID, "HelpContextID", PROPTYPE_LONG, true, false, 0},
    {STDPROP_ALIGN, "Align", PROPTYPE_ENUM, true, false, 4},
    {STDPROP_DATASOURCE, "DataSource", PROPTYPE_STRING, true, false, 0},
};

// Returns null for a code that is not in the table. Callers then treat the property as a writable
// Long kept in StdValues::other.
const StdProp* std_prop(int code) {
  for (const StdProp& p : kStdProps)
    if (p.code == code) return &p;
  return nullptr;
}

// Saves the error slot that HOSTSETERROR fills, clears it for one request and
// puts the outer request's slot back afterwards.
struct ErrorScope {
  // The outer request's error number, kept here while the slot serves the inner request.
  WORD number;
  std::string text;  // empty texts are not moved about
  ErrorScope() : number(state().error_number) {
    HostState& s = state();
    s.error_number = 0;
    if (!s.error_text.empty()) {
      text = std::move(s.error_text);
      s.error_text.clear();
    }
  }
  ~ErrorScope() {
    HostState& s = state();
    s.error_number = number;
    // Skipped when both texts are empty. If just the inner request left a text, the assignment
    // clears it, so it cannot show up in the outer request's answer.
    if (!text.empty() || !s.error_text.empty()) s.error_text = std::move(text);
  }
  // Must run while the scope lives, because the slot is overwritten when the scope ends.
  Status result(WORD err) const {
    Status s;
    s.error = err;
    // The text from the slot is used only when its number is the error being returned. A control
    // that set one error and answered another gets the standard text for the latter.
    if (err) s.text = state().error_number == err && !state().error_text.empty() ? state().error_text
                                                                                  : error_text_for(err);
    return s;
  }
};

// Bytes a value takes in the control's data block. read_field, write_field and the bounds check in
// field all have to agree on it.
int value_width(int type) {
  switch (type) {
    case PROPTYPE_INTEGER:
    case PROPTYPE_BOOLEAN:
    case PROPTYPE_PICTURE:
      return 2;
    case PROPTYPE_ENUM:
      return 1;
    default:
      return 4;  // Long, Color, and the HOSTSTRING of a String
  }
}

// The value as HM_SETPROPERTY carries it, from a 64-bit number.
LPARAM message_value(int type, int64_t n) {
  switch (type) {
    case PROPTYPE_INTEGER:
    case PROPTYPE_BOOLEAN:
      // Only the low 16 bits count and the sign is extended: 40000 becomes -25536.
      return static_cast<int16_t>(n);
    case PROPTYPE_ENUM:
      // An enum travels as one unsigned byte. 300 would become 44, so callers test the range
      // before they convert.
      return static_cast<uint8_t>(n);
    case PROPTYPE_PICTURE:
      return static_cast<WORD>(n);
    default:
      return static_cast<DWORD>(n);
  }
}

// The field at the descriptor's offset, when the block holds it whole.
uint8_t* field(Control* c, const PROPERTYDESC* d, int width) {
  size_t off = d->dataOffset;
  // The whole width has to fit: in a block of 10 bytes a Long at offset 8 is refused, an Integer
  // there is not.
  if (off + width > c->data.size()) return nullptr;
  return c->data.data() + off;
}

// Takes the value out by memcpy, since a descriptor may place a field at an odd offset.
int64_t read_field(const uint8_t* f, int type) {
  switch (type) {
    case PROPTYPE_INTEGER:
    case PROPTYPE_BOOLEAN: {
      int16_t v;
      std::memcpy(&v, f, 2);
      return v;
    }
    case PROPTYPE_PICTURE: {
      WORD v;
      std::memcpy(&v, f, 2);
      return v;
    }
    case PROPTYPE_ENUM:
      return f[0];
    // Long is read as signed and the default case as unsigned, so four 0xFF bytes give -1 for a
    // Long but 4294967295 for a Color.
    case PROPTYPE_LONG: {
      int32_t v;
      std::memcpy(&v, f, 4);
      return v;
    }
    default: {
      DWORD v;
      std::memcpy(&v, f, 4);
      return v;
    }
  }
}

// Signed and unsigned types share a case here, because the stored bytes are the same; only
// read_field needs to tell them apart.
void write_field(uint8_t* f, int type, int64_t n) {
  switch (value_width(type)) {
    case 1:
      f[0] = static_cast<uint8_t>(n);
      break;
    case 2: {
      uint16_t v = static_cast<uint16_t>(n);
      std::memcpy(f, &v, 2);
      break;
    }
    default: {
      uint32_t v = static_cast<uint32_t>(n);
      std::memcpy(f, &v, 4);
      break;
    }
  }
}

// Picture slot bookkeeping: the holder keeps one reference to what it holds.
void replace_picture(HPIC* slot, HPIC pic) {
  HPIC old = *slot;
  // The new reference is taken before the old one is released. With the same picture on both sides
  // the count goes from 1 to 2 and back, instead of reaching 0 and destroying it.
  add_picture_ref(pic);
  *slot = pic;
  free_picture(old);
}

std::string window_text(HWND hwnd) {
  if (!hwnd) return {};
  int n = GetWindowTextLength(hwnd);
  if (n <= 0) return {};
  // One byte more than the text, because GetWindowText writes a terminating zero; the resize below
  // cuts it off again.
  std::string s(static_cast<size_t>(n) + 1, '\0');
  int got = GetWindowText(hwnd, s.data(), n + 1);
  s.resize(got > 0 ? static_cast<size_t>(got) : 0);
  return s;
}

// The window's rectangle in its parent's client coordinates, which are the ones MoveWindow takes
// for a child. Without a window it is all zeros.
RECT control_rect(Control* c) {
  RECT r{0, 0, 0, 0};
  if (!c->hwnd) return r;
  GetWindowRect(c->hwnd, &r);
  HWND parent = GetParent(c->hwnd);
  if (parent) {
    POINT pts[2] = {{r.left, r.top}, {r.right, r.bottom}};
    // A source window of 0 means screen coordinates, which is what GetWindowRect returned.
    MapWindowPoints(0, parent, pts, 2);
    r = RECT{pts[0].x, pts[0].y, pts[1].x, pts[1].y};
  }
  return r;
}

// Makes a new font from the stored values and hands it to the window. Each font property calls
// this after changing its value.
void rebuild_font(Control* c) {
  const StdValues& s = c->std;
  LOGFONT lf{};
  HDC dc = GetDC(0);
  int dpi = dc ? GetDeviceCaps(dc, LOGPIXELSY) : 96;
  if (dc) ReleaseDC(0, dc);
  if (dpi <= 0) dpi = 96;
  // A negative height asks for the character height without internal leading. An exact pixel
  // height wins; otherwise points are rounded to pixels: 8 points at 96 dpi give (768 + 36) / 72 =
  // 11.
  lf.lfHeight = static_cast<int16_t>(s.font_pixels > 0 ? -s.font_pixels : -((s.font_size * dpi + 36) / 72));
  lf.lfWeight = s.font_bold ? FW_BOLD : FW_NORMAL;
  lf.lfItalic = s.font_italic;
  lf.lfUnderline = s.font_under;
  lf.lfStrikeOut = s.font_strike;
  // A longer face name is cut. lf was zeroed and its last byte is not written, so the name stays
  // terminated.
  std::strncpy(lf.lfFaceName, s.font_name.c_str(), sizeof lf.lfFaceName - 1);
  HFONT font = CreateFontIndirect(&lf);
  // If no font can be made, the control keeps the one it has.
  if (!font) return;
  HFONT old = c->font;
  c->font = font;
  // The window is told about the new font before the old one is deleted, so it is not left drawing
  // with a deleted object.
  if (c->hwnd) SendMessage(c->hwnd, WM_SETFONT, font, MAKELPARAM(TRUE, 0));
  if (old) DeleteObject(old);
}

// The standard property's value: numbers in *n, texts in *text.
void std_get(Control* c, int code, int64_t* n, std::string* text) {
  const StdValues& s = c->std;
  *n = 0;
  switch (code) {
    case STDPROP_NAME: *text = s.name; break;
    case STDPROP_INDEX: *n = s.index; break;
    case STDPROP_HWND: *n = c->hwnd; break;
    case STDPROP_BACKCOLOR: *n = s.back_color; break;
    case STDPROP_FORECOLOR: *n = s.fore_color; break;
    case STDPROP_LEFT: *n = control_rect(c).left; break;
    case STDPROP_TOP: *n = control_rect(c).top; break;
    case STDPROP_WIDTH: {
      RECT r = control_rect(c);
      *n = r.right - r.left;
      break;
    }
    case STDPROP_HEIGHT: {
      RECT r = control_rect(c);
      *n = r.bottom - r.top;
      break;
    }
    case STDPROP_ENABLED: *n = s.enabled ? 1 : 0; break;
    case STDPROP_VISIBLE: *n = s.visible ? 1 : 0; break;
    case STDPROP_MOUSEPOINTER: *n = s.mouse_pointer; break;
    // The caption lives in the window text and has no copy in StdValues, so without a window it
    // reads as empty.
    case STDPROP_CAPTION: *text = window_text(c->hwnd); break;
    case STDPROP_FONTNAME: *text = s.font_name; break;
    case STDPROP_FONTBOLD: *n = s.font_bold ? 1 : 0; break;
    case STDPROP_FONTITALIC: *n = s.font_italic ? 1 : 0; break;
    case STDPROP_FONTSTRIKE: *n = s.font_strike ? 1 : 0; break;
    case STDPROP_FONTUNDER: *n = s.font_under ? 1 : 0; break;
    case STDPROP_FONTSIZE: *n = s.font_size; break;
    case STDPROP_TABINDEX: *n = s.tab_index; break;
    case STDPROP_PARENT: *n = form_of(c->parent); break;  // the form, also inside a container
    case STDPROP_DRAGMODE: *n = s.drag_mode; break;
    case STDPROP_DRAGICON: *n = s.drag_icon; break;
    case STDPROP_BORDERSTYLE: *n = s.border_style; break;
    case STDPROP_TABSTOP: *n = s.tab_stop ? 1 : 0; break;
    case STDPROP_TAG: *text = s.tag; break;
    case STDPROP_HELPCONTEXTID: *n = s.help_context; break;
    case STDPROP_ALIGN: *n = s.align; break;
    case STDPROP_DATASOURCE: *text = s.datasource; break;
    default: {
      // Codes without a case of their own are looked up among the loose numbers that std_set
      // stores; one never set reads as 0.
      auto it = s.other.find(code);
      *n = it == s.other.end() ? 0 : it->second;
      break;
    }
  }
}

// Stores a standard property and makes the window follow it.
WORD std_set(Control* c, int code, int64_t n, const std::string& text) {
  const StdProp* sp = std_prop(code);
  // These tests come before any change, so a refused value leaves both the stored state and the
  // window as they were.
  if (sp && sp->read_only) return ERR_READ_ONLY;
  if (sp && sp->type == PROPTYPE_ENUM && (n < 0 || n > sp->enum_max)) return ERR_INVALID_VALUE;
  // Picture 0 is allowed and empties the slot; other numbers must name a live picture.
  if (sp && sp->type == PROPTYPE_PICTURE && n != 0 && !picture_valid(static_cast<HPIC>(n))) return ERR_INVALID_VALUE;
  StdValues& s = c->std;
  HWND hwnd = c->hwnd;
  auto geometry = [&](int which) {
    // Starts from the current rectangle and replaces one part, so setting Left keeps the top and
    // the size.
    RECT r = control_rect(c);
    int x = r.left, y = r.top, w = r.right - r.left, h = r.bottom - r.top;
    int v = static_cast<int16_t>(n);
    if (which == 0) x = v;
    if (which == 1) y = v;
    if (which == 2) w = v;
    if (which == 3) h = v;
    // The position is not stored anywhere else, so without a window a geometry change has no
    // effect.
    if (hwnd) MoveWindow(hwnd, x, y, w, h, TRUE);
  };
  switch (code) {
    case STDPROP_NAME: {
      // A name the saved form can carry back: an identifier, unique on its form.
      if (!valid_control_name(text)) return ERR_INVALID_VALUE;
      // The search ignores case and covers the whole form, nested containers included. Finding
      // this same control is allowed, so a name can be set again or change only its case.
      const HCTL other = find_control(form_of(c->parent), text);
      if (other && other != c->hctl) return ERR_INVALID_VALUE;
      s.name = text;
      break;
    }
    case STDPROP_BACKCOLOR:
      s.back_color = static_cast<DWORD>(n);
      if (hwnd) InvalidateRect(hwnd, nullptr, TRUE);
      break;
    case STDPROP_FORECOLOR:
      s.fore_color = static_cast<DWORD>(n);
      if (hwnd) InvalidateRect(hwnd, nullptr, TRUE);
      break;
    case STDPROP_LEFT: geometry(0); break;
    case STDPROP_TOP: geometry(1); break;
    case STDPROP_WIDTH: geometry(2); break;
    case STDPROP_HEIGHT: geometry(3); break;
    case STDPROP_ENABLED:
      // Only the low 16 bits decide: -1 and 1 both mean true, while 65536 means false. std_get
      // reports true as 1.
      s.enabled = static_cast<int16_t>(n) != 0;
      if (hwnd) EnableWindow(hwnd, s.enabled);
      break;
    case STDPROP_VISIBLE:
      s.visible = static_cast<int16_t>(n) != 0;
      // A control whose model is invisible at run time is not shown in run mode. The Visible value
      // is stored all the same and can be read back.
      if (hwnd && !(state().mode == HOSTMODE_RUN && (c->model->model->flags & MODELF_INVISIBLE)))
        ShowWindow(hwnd, s.visible ? SW_SHOWNA : SW_HIDE);
      break;
    case STDPROP_MOUSEPOINTER: s.mouse_pointer = static_cast<int16_t>(n); break;
    case STDPROP_CAPTION:
      if (hwnd) SetWindowText(hwnd, text.c_str());
      break;
    case STDPROP_FONTNAME:
      s.font_name = text;
      rebuild_font(c);
      break;
    case STDPROP_FONTBOLD: s.font_bold = static_cast<int16_t>(n) != 0; rebuild_font(c); break;
    case STDPROP_FONTITALIC: s.font_italic = static_cast<int16_t>(n) != 0; rebuild_font(c); break;
    case STDPROP_FONTSTRIKE: s.font_strike = static_cast<int16_t>(n) != 0; rebuild_font(c); break;
    case STDPROP_FONTUNDER: s.font_under = static_cast<int16_t>(n) != 0; rebuild_font(c); break;
    case STDPROP_FONTSIZE:
      if (static_cast<int16_t>(n) <= 0) return ERR_INVALID_VALUE;
      s.font_size = static_cast<int16_t>(n);
      // Clears an exact pixel height left by set_font; rebuild_font would otherwise go on
      // preferring it to the new size.
      s.font_pixels = 0;
      rebuild_font(c);
      break;
    case STDPROP_TABINDEX: s.tab_index = static_cast<int16_t>(n); break;
    case STDPROP_DRAGMODE: s.drag_mode = static_cast<int16_t>(n); break;
    // The slot holds its own reference, which release_control_pictures gives back.
    case STDPROP_DRAGICON: replace_picture(&s.drag_icon, static_cast<HPIC>(n)); break;
    case STDPROP_BORDERSTYLE: s.border_style = static_cast<int16_t>(n); break;
    case STDPROP_TABSTOP:
      s.tab_stop = static_cast<int16_t>(n) != 0;
      if (hwnd) {
        LONG_PTR style = GetWindowLong(hwnd, GWL_STYLE);
        // The style bit follows the stored value, since dialog-style keyboard navigation looks at
        // WS_TABSTOP and not at StdValues.
        SetWindowLong(hwnd, GWL_STYLE, s.tab_stop ? style | WS_TABSTOP : style & ~static_cast<LONG_PTR>(WS_TABSTOP));
      }
      break;
    case STDPROP_TAG: s.tag = text; break;
    case STDPROP_HELPCONTEXTID: s.help_context = static_cast<int32_t>(n); break;
    case STDPROP_ALIGN: s.align = static_cast<int16_t>(n); break;
    case STDPROP_DATASOURCE: s.datasource = text; break;
    default: s.other[code] = static_cast<int32_t>(n); break;
  }
  return 0;
}

// The road for one property set, value as HM_SETPROPERTY carries it (text
// holds a String's text, and value then points at it).
WORD set_road(HCTL hctl, int number, int64_t n, const std::string* text) {
  Control* c = get_control(hctl);
  if (!c) return ERR_NO_CONTROL;
  const PROPERTYDESC* d = prop_entry(c->model, number);
  if (!d) return ERR_NO_PROPERTY;
  WORD msgnum = static_cast<WORD>(number);
  if (IS_STDPROP(d)) {
    int code = STDENTRY_CODE(d);
    const StdProp* sp = std_prop(code);
    bool is_text = sp && sp->type == PROPTYPE_STRING;
    // Text must come with a String property and a number with any other type; a mismatch is
    // refused and not converted.
    if (is_text != (text != nullptr)) return ERR_INVALID_VALUE;
    static const std::string kNoText;
    const std::string& t = text ? *text : kNoText;  // the caller's text lives through the call
    WORD err = std_set(c, code, n, t);
    if (err) return err;
    int type = sp ? sp->type : PROPTYPE_LONG;
    // A text is passed as a pointer to the caller's string, so it is good only for the length of
    // the message.
    LPARAM lp = is_text ? reinterpret_cast<LPARAM>(t.c_str()) : message_value(type, n);
    // The window calls in std_set can run the control's own code, which may destroy it. The handle
    // is looked up again, and a control that has gone counts as success.
    c = get_control(hctl);
    if (!c) return 0;
    return static_cast<WORD>(send_to_control(c, HM_SETPROPERTY, msgnum, lp));
  }
  int type = static_cast<int>(d->flags & PROPTYPE_MASK);
  // An array property needs an index, which this path does not carry; set_property_element is the
  // way in.
  if (d->flags & PROPF_ARRAY) return ERR_ARRAY;
  LPARAM lp;
  if (type == PROPTYPE_STRING) {
    if (!text) return ERR_INVALID_VALUE;
    lp = reinterpret_cast<LPARAM>(text->c_str());
  } else {
    if (text) return ERR_INVALID_VALUE;
    if (type == PROPTYPE_ENUM && (n < 0 || n > d->enumMax)) return ERR_INVALID_VALUE;
    if (type == PROPTYPE_PICTURE && n != 0 && !picture_valid(static_cast<HPIC>(n))) return ERR_INVALID_VALUE;
    // From here lp holds the narrowed value, while n stays wide for the field and the picture
    // table.
    lp = message_value(type, n);
  }
  if (d->flags & PROPF_CHECKMSG) {
    // The control is asked before anything is stored, so a refusal here needs no undoing.
    WORD err = static_cast<WORD>(send_to_control(c, HM_CHECKPROPERTY, msgnum, lp));
    if (err) return err;
    // Looked up again because the control's answer to the message may have destroyed it.
    c = get_control(hctl);
    if (!c) return 0;
  }
  // A value the host stores is put back when HM_SETPROPERTY refuses it; the
  // picture it replaced is released only once the control has taken the new one.
  const bool stored = (d->flags & PROPF_STOREDATA) && type != PROPTYPE_STRING;
  const int width = value_width(type);
  int64_t old = 0;
  // A picture that the control does not keep in its block is held by the host under the property
  // number, so get_road can return it and the reference can be released with the control.
  if (type == PROPTYPE_PICTURE && !stored) {
    replace_picture(&c->pictures[number], static_cast<HPIC>(n));
  } else if (stored) {
    uint8_t* f = field(c, d, width);
    if (!f) return ERR_INVALID_VALUE;
    old = read_field(f, type);
    // Both pictures hold a reference during the message. With old 5 and new 7, acceptance releases
    // 5 and refusal releases 7.
    if (type == PROPTYPE_PICTURE) add_picture_ref(static_cast<HPIC>(n));
    write_field(f, type, n);
  }
  WORD err = 0;
  if (d->flags & PROPF_SETMSG) {
    err = static_cast<WORD>(send_to_control(c, HM_SETPROPERTY, msgnum, lp));
    // Refreshed after the message; a null here stops the code below from touching a control that
    // no longer exists.
    c = get_control(hctl);
  }
  if (stored) {
    // The field address is worked out again, because the block may have moved during the message.
    // It is null unless there is an old value to put back.
    uint8_t* f = c && err ? field(c, d, width) : nullptr;
    if (f) write_field(f, type, old);
    // If the old value went back, the new picture's reference is dropped; otherwise it is the
    // replaced picture's.
    if (type == PROPTYPE_PICTURE) free_picture(static_cast<HPIC>(f ? n : old));
  }
  return err;
}

// Reads a property: *raw gets the 32-bit value, for a String a new HOSTSTRING
// that belongs to the caller.
WORD get_road(HCTL hctl, int number, int index, intptr_t* raw) {
  *raw = 0;
  Control* c = get_control(hctl);
  if (!c) return ERR_NO_CONTROL;
  const PROPERTYDESC* d = prop_entry(c->model, number);
  if (!d) return ERR_NO_PROPERTY;
  if (IS_STDPROP(d)) {
    // A negative index means a plain read. Standard properties are not arrays, so any index is an
    // error.
    if (index >= 0) return ERR_ARRAY;
    int code = STDENTRY_CODE(d);
    const StdProp* sp = std_prop(code);
    int64_t n;
    std::string text;
    std_get(c, code, &n, &text);
    // A text is copied into a new string handle, so the caller frees the result in the same way
    // wherever it came from.
    if (sp && sp->type == PROPTYPE_STRING) *raw = string_create(text.c_str());
    else *raw = static_cast<intptr_t>(message_value(sp ? sp->type : PROPTYPE_LONG, n));
    return 0;
  }
  int type = static_cast<int>(d->flags & PROPTYPE_MASK);
  bool array = (d->flags & PROPF_ARRAY) != 0;
  // An array property must have an index and a plain one must not; either mismatch is the same
  // error.
  if (array != (index >= 0)) return ERR_ARRAY;
  if (array || (d->flags & PROPF_READMSG)) {
    // Zeroed first, so a control that answers 0 without filling in a value yields 0 for a number.
    // For a plain property the index count stays 0.
    PROPARRAYREQUEST req{};
    if (array) {
      req.indexCount = 1;
      req.indexType = 2;
      req.index = static_cast<DWORD>(index);
    }
    WORD err = static_cast<WORD>(send_to_control(c, HM_GETPROPERTY, static_cast<WORD>(number),
                                                 reinterpret_cast<LPARAM>(&req)));
    if (err) return err;
    if (type == PROPTYPE_STRING) {
      // A string handle in the answer passes to the caller. If the control gave none that is
      // valid, an empty string is made, so callers have a handle to free.
      HOSTSTRING hs = static_cast<HOSTSTRING>(req.value);
      *raw = string_valid(hs) ? hs : string_create("");
    } else {
      *raw = static_cast<intptr_t>(message_value(type, static_cast<int64_t>(req.value)));
    }
    return 0;
  }
  // Matches the case in set_road where the host holds the picture itself. The caller gets no
  // reference of its own.
  if (type == PROPTYPE_PICTURE && !(d->flags & (PROPF_READDATA | PROPF_STOREDATA))) {
    auto it = c->pictures.find(number);
    *raw = it == c->pictures.end() ? 0 : it->second;
    return 0;
  }
  // With no read message, no readable field and no host-held picture there is nowhere to read
  // from.
  if (!(d->flags & (PROPF_READDATA | PROPF_STOREDATA))) return ERR_WRITE_ONLY;
  const uint8_t* f = field(c, d, value_width(type));
  if (!f) return ERR_INVALID_VALUE;
  int64_t v = read_field(f, type);
  if (type == PROPTYPE_STRING) {
    // The field keeps its own handle and the caller gets a copy; returning the field's handle
    // would let the caller free the control's string.
    const char* s = string_deref(static_cast<HOSTSTRING>(v));
    *raw = string_create(s ? s : "");
  } else {
    *raw = static_cast<intptr_t>(message_value(type, v));
  }
  return 0;
}

// Gives 0 when the number is out of range, which op_set_property uses as its test for a missing
// property.
int prop_type(Control* c, int number) {
  const PROPERTYDESC* d = prop_entry(c->model, number);
  if (!d) return 0;
  if (IS_STDPROP(d)) {
    const StdProp* sp = std_prop(STDENTRY_CODE(d));
    return sp ? sp->type : PROPTYPE_LONG;
  }
  return static_cast<int>(d->flags & PROPTYPE_MASK);
}

// A raw answer of get_road as a Value (a String's HOSTSTRING is consumed).
Value to_value(int type, intptr_t raw) {
  if (type == PROPTYPE_STRING) {
    HOSTSTRING hs = static_cast<HOSTSTRING>(raw);
    const char* s = string_deref(hs);
    // The text is copied before string_free, since s points into the string being freed.
    Value v = Value::of(std::string(s ? s : ""));
    string_free(hs);
    return v;
  }
  switch (type) {
    case PROPTYPE_LONG:
      // The raw value may have been widened from an unsigned 32-bit number: 0xFFFFFFFF has to come
      // back as -1 for a Long, but stay positive for a Color.
      return Value::of(static_cast<int32_t>(raw));
    case PROPTYPE_COLOR:
      return Value::of(static_cast<DWORD>(raw));
    default:
      return Value::of(static_cast<int64_t>(raw));
  }
}

}  // namespace

// Returns null for a code outside the table; the callers here either make up a name or skip the
// entry.
const char* std_property_name(int code) {
  const StdProp* sp = std_prop(code);
  return sp ? sp->name : nullptr;
}

int std_property_type(int code) {
  const StdProp* sp = std_prop(code);
  return sp ? sp->type : PROPTYPE_LONG;
}

bool std_property_saved(int code) {
  const StdProp* sp = std_prop(code);
  return sp && sp->saved;
}

std::string error_text_for(WORD error) {
  switch (error) {
    case ERR_INVALID_VALUE: return "Invalid property value";
    case ERR_ARRAY: return "Invalid property array index";
    case ERR_READ_ONLY: return "Property is read-only";
    case ERR_WRITE_ONLY: return "Property is write-only";
    case ERR_NO_PROPERTY: return "Property not found";
    case ERR_NO_CONTROL: return "Control not found";
    default: return "Error " + std::to_string(error);
  }
}

// The bounds check for property numbers: each path here goes through it before reading a
// descriptor, and null means no such property. A null model is accepted too.
const PROPERTYDESC* prop_entry(const Model* m, int number) {
  if (!m || number < 0 || number >= m->prop_count) return nullptr;
  return m->model->properties[number];
}

void release_control_pictures(Control* c) {
  for (auto& [n, pic] : c->pictures) free_picture(pic);
  c->pictures.clear();
  // The drag icon is kept outside the map, so it needs its own release. Both are emptied
  // afterwards, which makes a second call harmless.
  free_picture(c->std.drag_icon);
  c->std.drag_icon = 0;
}

// Sets a property from a raw message value. The scope restores the caller's error slot, so a
// failure shows only in the returned code.
WORD op_set_property(Control* c, int number, LPARAM value) {
  int type = prop_type(c, number);
  if (!type) return ERR_NO_PROPERTY;
  ErrorScope scope;
  if (type == PROPTYPE_STRING) {
    // The text is copied first, so later steps do not depend on the pointer that was passed in. A
    // null pointer sets an empty text.
    std::string t = value ? reinterpret_cast<const char*>(value) : "";
    return set_road(c->hctl, number, 0, &t);
  }
  return set_road(c->hctl, number, static_cast<int64_t>(value), nullptr);
}

// Reads a plain property into a caller's buffer. The index -1 makes array properties fail with
// ERR_ARRAY.
WORD op_get_property(Control* c, int number, void* buffer) {
  ErrorScope scope;
  intptr_t raw;
  WORD err = get_road(c->hctl, number, -1, &raw);
  if (err) return err;
  // Four bytes are written whatever the type, so even a Boolean needs a four-byte buffer. A string
  // handle written here belongs to the caller; without a buffer it is freed.
  if (buffer) {
    DWORD v = static_cast<DWORD>(raw);
    std::memcpy(buffer, &v, 4);
  } else if (prop_type(c, number) == PROPTYPE_STRING) {
    string_free(static_cast<HOSTSTRING>(raw));
  }
  return 0;
}

int property_number(HCTL hctl, const std::string& name) {
  Control* c = get_control(hctl);
  if (!c) return -1;
  for (int i = 0; i < c->model->prop_count; ++i) {
    const PROPERTYDESC* d = prop_entry(c->model, i);
    // A standard entry is not a real descriptor but carries a code, so its name has to come from
    // the table and d->name must not be touched.
    const char* n = IS_STDPROP(d) ? std_property_name(STDENTRY_CODE(d)) : d->name;
    if (n && iequals(n, name)) return i;
  }
  return -1;
}

// Lists one entry per property number, in order and without gaps. property_info depends on this
// when it uses the number as an index.
std::vector<PropertyInfo> properties(const CONTROLMODEL* model) {
  std::vector<PropertyInfo> out;
  Model* m = model_of(model);
  if (!m) return out;
  for (int i = 0; i < m->prop_count; ++i) {
    const PROPERTYDESC* d = prop_entry(m, i);
    PropertyInfo p;
    p.number = i;
    if (IS_STDPROP(d)) {
      p.std_code = STDENTRY_CODE(d);
      const char* n = std_property_name(p.std_code);
      // A code without a table entry still gets a name: code 99 would be listed as Std99.
      p.name = n ? n : "Std" + std::to_string(p.std_code);
      p.type = std_property_type(p.std_code);
      p.flags = std_property_saved(p.std_code) ? PROPF_SAVE : 0;
    } else {
      p.desc = d;
      p.name = d->name ? d->name : "";
      p.type = static_cast<int>(d->flags & PROPTYPE_MASK);
      p.flags = d->flags;
    }
    out.push_back(std::move(p));
  }
  return out;
}

// Builds the whole list and picks one entry from it, so a caller that wants many properties does
// better with properties(). A bad handle or number gives an empty PropertyInfo.
PropertyInfo property_info(HCTL hctl, int number) {
  Control* c = get_control(hctl);
  if (!c || number < 0 || number >= c->model->prop_count) return {};
  return properties(c->model->model)[static_cast<size_t>(number)];
}

Status set_property(HCTL hctl, int number, const Value& value) {
  ensure_started();
  ErrorScope scope;
  // The status is complete before the scope ends, so the control's error text is copied out before
  // the outer slot returns.
  return scope.result(set_road(hctl, number, value.number, value.is_text ? &value.text : nullptr));
}

// A property's value, or with index >= 0 one element of an array property; a string
// read that the caller does not take is freed.
static Status read_property(HCTL hctl, int number, int index, Value* out) {
  ensure_started();
  ErrorScope scope;
  Control* c = get_control(hctl);
  if (!c) return scope.result(ERR_NO_CONTROL);
  // Taken before the read, because the control may be gone by the time the answer is converted.
  // For a bad number the type is 0 and get_road reports the error.
  int type = prop_type(c, number);
  intptr_t raw;
  WORD err = get_road(hctl, number, index, &raw);
  // to_value frees the string handle; the branch below does so when the caller wants only the
  // status.
  if (!err && out) *out = to_value(type, raw);
  else if (!err && type == PROPTYPE_STRING) string_free(static_cast<HOSTSTRING>(raw));
  return scope.result(err);
}

Status get_property(HCTL hctl, int number, Value* out) { return read_property(hctl, number, -1, out); }

// Sets one element of an array property. Neither the block nor the picture table is touched: the
// control keeps array values itself and gets only HM_SETPROPERTY.
Status set_property_element(HCTL hctl, int number, int index, const Value& value) {
  ensure_started();
  ErrorScope scope;
  Control* c = get_control(hctl);
  if (!c) return scope.result(ERR_NO_CONTROL);
  const PROPERTYDESC* d = prop_entry(c->model, number);
  if (!d) return scope.result(ERR_NO_PROPERTY);
  if (IS_STDPROP(d) || !(d->flags & PROPF_ARRAY)) return scope.result(ERR_ARRAY);
  int type = static_cast<int>(d->flags & PROPTYPE_MASK);
  // The value must match the property's type, since its address or its number is placed in the
  // same field below.
  if ((type == PROPTYPE_STRING) != value.is_text) return scope.result(ERR_INVALID_VALUE);
  if (type == PROPTYPE_ENUM && (value.number < 0 || value.number > d->enumMax))
    return scope.result(ERR_INVALID_VALUE);
  PROPARRAYREQUEST req{};
  // For a String this is a plain pointer to the caller's text, good during the message only. A
  // read works differently and returns a string handle.
  req.value = type == PROPTYPE_STRING ? reinterpret_cast<intptr_t>(value.text.c_str())
                                      : static_cast<intptr_t>(message_value(type, value.number));
  req.indexCount = 1;
  req.indexType = 2;
  req.index = static_cast<DWORD>(index);
  WORD err = static_cast<WORD>(send_to_control(c, HM_SETPROPERTY, static_cast<WORD>(number),
                                               reinterpret_cast<LPARAM>(&req)));
  return scope.result(err);
}

Status get_property_element(HCTL hctl, int number, int index, Value* out) {
  return read_property(hctl, number, index, out);
}

// Sends a method call with one argument, a number or a text. A text travels as a string handle.
Status call_method(HCTL hctl, WORD code, const Value& arg) {
  ensure_started();
  ErrorScope scope;
  Control* c = get_control(hctl);
  if (!c) return scope.result(ERR_NO_CONTROL);
  METHODARGS args{};
  args.argCount = 1;
  HOSTSTRING hs = 0;
  if (arg.is_text) {
    hs = string_create(arg.text.c_str());
    args.arg = hs;
  } else {
    args.arg = static_cast<DWORD>(arg.number);
  }
  WORD err = static_cast<WORD>(send_to_control(c, HM_METHOD, code, reinterpret_cast<LPARAM>(&args)));
  // The handle is made for this one call and freed whatever the control answered, so a control
  // that needs the text later has to copy it.
  if (hs) string_free(hs);
  return scope.result(err);
}

// Asks the control for a display text of a property. An empty result can mean a bad handle, a bad
// number or a control that gave no text.
std::string property_text(HCTL hctl, int number) {
  ensure_started();
  Control* c = get_control(hctl);
  if (!c || number < 0 || number >= c->model->prop_count) return {};
  // The control puts a string handle here. Once it has, the handle is freed by this method, so the
  // control must not keep using it.
  HOSTSTRING slot = 0;
  send_to_control(c, HM_GETPROPERTYTEXT, static_cast<WORD>(number), reinterpret_cast<LPARAM>(&slot));
  if (!slot) return {};
  const char* s = string_deref(slot);
  std::string out = s ? s : "";
  string_free(slot);
  return out;
}

// The default answer to HM_GETPROPERTY: the field at the descriptor's offset.
LRESULT default_get_property(Control* c, int number, PROPARRAYREQUEST* req) {
  const PROPERTYDESC* d = prop_entry(c->model, number);
  // Standard properties, arrays and fields that cannot be read leave the request unchanged; the
  // answer is 0 in each case, so the sender sees only the value it started with.
  if (!d || IS_STDPROP(d) || !req || (d->flags & PROPF_ARRAY)) return 0;
  if (!(d->flags & (PROPF_READDATA | PROPF_STOREDATA))) return 0;
  int type = static_cast<int>(d->flags & PROPTYPE_MASK);
  const uint8_t* f = field(c, d, value_width(type));
  if (!f) return 0;
  int64_t v = read_field(f, type);
  if (type == PROPTYPE_STRING) {
    const char* s = string_deref(static_cast<HOSTSTRING>(v));
    // A fresh copy, as get_road passes the string in a request on to its caller, who frees it.
    req->value = string_create(s ? s : "");
  } else {
    req->value = static_cast<intptr_t>(message_value(type, v));
  }
  return 0;
}

// Sets all font values and rebuilds the font once, where separate property calls would build one
// for each. No HM_SETPROPERTY is sent. Returns false, changing nothing, for an unknown control, an
// empty face or a height of 0 or less.
bool set_font(HCTL hctl, const FontSpec& font) {
  Control* c = get_control(hctl);
  if (!c || font.pixel_height <= 0 || font.face.empty()) return false;
  StdValues& s = c->std;
  s.font_name = font.face;
  s.font_bold = font.bold;
  s.font_italic = font.italic;
  s.font_under = font.underline;
  s.font_strike = font.strikeout;
  // rebuild_font uses this exact height until FontSize is set, so rounding the size to points does
  // not change the font.
  s.font_pixels = static_cast<int16_t>(font.pixel_height);
  // the size in whole points nearest to the height, for a program that reads FontSize
  s.font_size = static_cast<int16_t>((font.pixel_height * 72 + 48) / 96);
  rebuild_font(c);
  return true;
}

}  // namespace vbx
