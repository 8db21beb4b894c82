// The components: windowless labels, shapes, images and bevels; panels and
// group boxes of the class library's window class; and the standard
// controls on the platform's classes.
#include "internal.h"

#include <algorithm>

namespace cl {

namespace {

// Property handlers test this before reading words[0], so a key with no words or with several
// fails its branch and goes on to the base class. Label's "Font" is the exception: it hands the
// whole list to parse_font.
bool one(const std::vector<std::string>& w) { return w.size() == 1; }

// Relies on LineTo leaving out its end point. For {0, 0, 10, 10} the first pen draws up from (0,
// 9) to the corner and right to (8, 0). The second starts at (9, 0), runs down to (9, 8) and then
// left from (9, 9) through (0, 9). The top right and bottom left corner pixels therefore end in
// br, and all pixels stay inside the rectangle.
void draw_edge(HDC dc, RECT r, COLORREF tl, COLORREF br) {
  HPEN p1 = CreatePen(PS_SOLID, 1, tl), p2 = CreatePen(PS_SOLID, 1, br);
  HGDIOBJ old = SelectObject(dc, p1);
  MoveTo(dc, r.left, r.bottom - 1);
  LineTo(dc, r.left, r.top);
  LineTo(dc, r.right - 1, r.top);
  SelectObject(dc, p2);
  LineTo(dc, r.right - 1, r.bottom - 1);
  LineTo(dc, r.left - 1, r.bottom - 1);
  // A pen must not be deleted while it is selected into a DC, so the old one goes back first.
  SelectObject(dc, old);
  DeleteObject(p1);
  DeleteObject(p2);
}

// A one-pixel line from (x0, y0) to (x1, y1), the end excluded.
void solid_line(HDC dc, int x0, int y0, int x1, int y1, COLORREF c) {
  HPEN p = CreatePen(PS_SOLID, 1, c);
  HGDIOBJ old = SelectObject(dc, p);
  MoveTo(dc, x0, y0);
  LineTo(dc, x1, y1);
  SelectObject(dc, old);
  DeleteObject(p);
}

void hline(HDC dc, int x0, int x1, int y, COLORREF c) { solid_line(dc, x0, y, x1, y, c); }
void vline(HDC dc, int x, int y0, int y1, COLORREF c) { solid_line(dc, x, y0, x, y1, c); }

// COLORREF stores blue, green, red from high to low, but both values have three equal bytes, so
// the order makes no difference here.
constexpr COLORREF kGray = 0x808080, kWhite = 0xFFFFFF;

// Paints a container of the class library: background, then the windowless children.
template <class Extra>
void paint_container(WinControl* w, Extra&& extra) {
  // BeginPaint and EndPaint must stay paired, as they mark the window as painted; without them
  // Windows keeps sending WM_PAINT. The extra drawing runs after the background fill and before
  // the children, so labels and shapes lie over a panel's bevel or caption.
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(w->handle(), &ps);
  RECT r;
  GetClientRect(w->handle(), &r);
  FillRect(dc, &r, w->background_brush());
  extra(dc, r);
  w->paint_children(dc);
  EndPaint(w->handle(), &ps);
}

// WM_PAINT and WM_ERASEBKGND of a container; false for any other message.
template <class Extra>
bool container_paint(WinControl* w, UINT msg, LRESULT* r, Extra&& extra) {
  // The result is 1 for WM_ERASEBKGND, which tells Windows that the background is taken care of,
  // and 0 for WM_PAINT. Nothing is erased separately because paint_container fills the whole
  // client area itself, which also avoids flicker.
  if (msg == WM_PAINT) paint_container(w, extra);
  else if (msg != WM_ERASEBKGND) return false;
  *r = msg == WM_ERASEBKGND;
  return true;
}

}  // namespace

// ---------------------------------------------------------------------------
void Label::set_caption(const std::string& c) {
  caption_ = c;
  fit();
  invalidate();
}

// Code here that changes font_ also sets own_font_: this setter, set_font_color and the "Font"
// key. A new font can change the text size and so needs fit(); a new color does not.
void Label::set_font(const Font& f) {
  font_ = f;
  own_font_ = true;
  fit();
  invalidate();
}

void Label::set_font_color(Color c) {
  font_.color = c;
  own_font_ = true;
  invalidate();
}

// Only stores values: unlike the setters it neither refits nor invalidates. The order of keys
// matters for the background, since "Color" makes the label opaque and a later "Transparent" can
// undo that, and the other way round. A value that does not parse falls through to
// Component::apply, which decides the result.
bool Label::apply(const std::string& key, const std::vector<std::string>& words) {
  bool b;
  if (key == "Caption" && one(words)) caption_ = words[0];
  else if (key == "Font" && parse_font(words, &font_)) own_font_ = true;
  else if (key == "Color" && one(words) && parse_color(words[0], &color_)) transparent_ = false;
  else if (key == "WordWrap" && one(words) && parse_bool(words[0], &b)) word_wrap_ = b;
  else if (key == "AutoSize" && one(words) && parse_bool(words[0], &b)) auto_size_ = b;
  else if (key == "Transparent" && one(words) && parse_bool(words[0], &b)) transparent_ = b;
  else if (key == "Alignment" && one(words) && words[0] == "left") align_ = Align::Left;
  else if (key == "Alignment" && one(words) && words[0] == "right") align_ = Align::Right;
  else if (key == "Alignment" && one(words) && words[0] == "center") align_ = Align::Center;
  else return Component::apply(key, words);
  return true;
}

// An auto-sized label without word wrap takes the size of its text.
void Label::fit() {
  // With word wrap the width decides where lines break, so the given bounds must stay as they are.
  if (!auto_size_ || word_wrap_) return;
  // A label has no window of its own, so the text is measured on the screen's DC.
  HDC dc = GetDC(0);
  HFONT f = make_font(font_);
  HGDIOBJ old = SelectObject(dc, f);
  RECT r{0, 0, 0, 0};
  // DT_CALCRECT measures without drawing. The rectangle starts at 0, 0, so its right and bottom
  // come back as width and height. An empty caption is measured as one space and so keeps the
  // height of a text line.
  DrawText(dc, caption_.empty() ? " " : caption_.c_str(), -1, &r, DT_CALCRECT | DT_SINGLELINE);
  SelectObject(dc, old);
  DeleteObject(f);
  ReleaseDC(0, dc);
  // Runs while w_ and h_ still hold the old size. The setters invalidate again after fit()
  // returns, with the new size, so a label that shrinks does not leave old text behind.
  invalidate();
  w_ = r.right;
  h_ = r.bottom;
}

void Label::paint(HDC dc) {
  // RECT holds 16-bit fields on this platform, and brace initialization rejects an int without the
  // cast. The coordinates are those of the container, whose DC is passed in.
  RECT r{static_cast<int16_t>(x_), static_cast<int16_t>(y_), static_cast<int16_t>(x_ + w_),
         static_cast<int16_t>(y_ + h_)};
  if (!transparent_) {
    HBRUSH b = CreateSolidBrush(resolve_color(color_));
    FillRect(dc, &r, b);
    DeleteObject(b);
  }
  HFONT f = make_font(font_);
  HGDIOBJ old = SelectObject(dc, f);
  // Keeps whatever lies behind the letters visible; otherwise DrawText would fill the text cells
  // with the DC's background color.
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, enabled_ ? resolve_color(font_.color) : kGray);
  UINT fmt = word_wrap_ ? DT_WORDBREAK : DT_SINGLELINE;
  if (align_ == Align::Center) fmt |= DT_CENTER;
  if (align_ == Align::Right) fmt |= DT_RIGHT;
  DrawText(dc, caption_.c_str(), -1, &r, fmt);
  SelectObject(dc, old);
  DeleteObject(f);
}

// The branches for "Brush" and "Pen" are empty on purpose: parse_color has already stored the
// color in the condition, and the branch only marks the key as handled. A pen width outside 0 to
// 99 is passed to Component::apply like an unknown key.
bool Shape::apply(const std::string& key, const std::vector<std::string>& words) {
  long n;
  if (key == "Shape" && one(words) && words[0] == "rectangle") kind_ = Kind::Rectangle;
  else if (key == "Shape" && one(words) && words[0] == "roundrect") kind_ = Kind::RoundRect;
  else if (key == "Shape" && one(words) && words[0] == "ellipse") kind_ = Kind::Ellipse;
  else if (key == "Brush" && one(words) && parse_color(words[0], &brush_)) {
  } else if (key == "Pen" && one(words) && parse_color(words[0], &pen_)) {
  } else if (key == "PenWidth" && one(words) && parse_int(words[0], &n) && n >= 0 && n < 100)
    pen_width_ = static_cast<int>(n);
  else return Component::apply(key, words);
  return true;
}

void Shape::paint(HDC dc) {
  HBRUSH b = CreateSolidBrush(resolve_color(brush_));
  // Width 0 means no outline and needs PS_NULL, because a solid pen of width 0 still draws a
  // one-pixel line.
  HPEN p = pen_width_ ? CreatePen(PS_SOLID, pen_width_, resolve_color(pen_)) : CreatePen(PS_NULL, 0, 0);
  HGDIOBJ ob = SelectObject(dc, b), op = SelectObject(dc, p);
  // GDI centers a thick pen on the outline, so the outline moves inwards to keep the stroke within
  // the bounds. With x_ 0, w_ 20 and a pen of 3, l is 1 and r is 19. The right edge is excluded,
  // so the stroke centers on column 18 and covers 17 to 19.
  int inset = pen_width_ / 2;
  int l = x_ + inset, t = y_ + inset, r = x_ + w_ - (pen_width_ - 1) / 2, btm = y_ + h_ - (pen_width_ - 1) / 2;
  if (kind_ == Kind::Ellipse) Ellipse(dc, l, t, r, btm);
  else if (kind_ == Kind::RoundRect) RoundRect(dc, l, t, r, btm, std::min(w_, h_) / 4, std::min(w_, h_) / 4);
  else Rectangle(dc, l, t, r, btm);
  SelectObject(dc, ob);
  SelectObject(dc, op);
  DeleteObject(b);
  DeleteObject(p);
}

// The image owns its bitmap: loaded in apply, it is freed here or when another picture replaces
// it.
Image::~Image() {
  if (bitmap_) DeleteObject(bitmap_);
}

bool Image::apply(const std::string& key, const std::vector<std::string>& words) {
  bool b;
  if (key == "Picture" && one(words)) {
    // The new bitmap is loaded before the old one is freed, so a name that cannot be loaded
    // returns false and leaves the current picture in place.
    HBITMAP bm = LoadBitmap(Application::instance()->resources(), words[0].c_str());
    if (!bm) return false;
    if (bitmap_) DeleteObject(bitmap_);
    bitmap_ = bm;
    return true;
  }
  if (key == "Stretch" && one(words) && parse_bool(words[0], &b)) {
    stretch_ = b;
    return true;
  }
  return Component::apply(key, words);
}

void Image::paint(HDC dc) {
  if (!bitmap_) return;
  BITMAP bm;
  GetObject(bitmap_, sizeof bm, &bm);
  HDC mem = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(mem, bitmap_);
  // Without stretching, the copy is limited to the smaller of the two sizes: a 32-pixel bitmap in
  // a component 100 wide fills only the left 32 columns, and a larger bitmap is cut off at the
  // bounds.
  if (stretch_) StretchBlt(dc, x_, y_, w_, h_, mem, 0, 0, bm.bmWidth, bm.bmHeight, SRCCOPY);
  else BitBlt(dc, x_, y_, std::min<int>(w_, bm.bmWidth), std::min<int>(h_, bm.bmHeight), mem, 0, 0, SRCCOPY);
  // bitmap_ outlives this DC and can be selected into only one memory DC at a time, so it must be
  // released before the DC goes.
  SelectObject(mem, old);
  DeleteDC(mem);
}

// An unknown "Shape" word is refused at once, while an unknown "Style" word is still offered to
// Component::apply.
bool Bevel::apply(const std::string& key, const std::vector<std::string>& words) {
  static const std::pair<const char*, Kind> kinds[] = {{"box", Kind::Box},          {"frame", Kind::Frame},
                                                       {"topline", Kind::TopLine},  {"bottomline", Kind::BottomLine},
                                                       {"leftline", Kind::LeftLine}, {"rightline", Kind::RightLine}};
  if (key == "Shape" && one(words)) {
    for (auto& [n, k] : kinds)
      if (words[0] == n) {
        kind_ = k;
        return true;
      }
    return false;
  }
  if (key == "Style" && one(words) && (words[0] == "lowered" || words[0] == "raised")) {
    raised_ = words[0] == "raised";
    return true;
  }
  return Component::apply(key, words);
}

// A lowered line is a gray line with a white one under (or right of) it.
void Bevel::paint(HDC dc) {
  // a is the color of the upper or left line and b that of the lower or right one; swapping them
  // turns lowered into raised.
  COLORREF a = raised_ ? kWhite : kGray, b = raised_ ? kGray : kWhite;
  int r = x_ + w_, btm = y_ + h_;
  switch (kind_) {
    case Kind::Box:
      draw_edge(dc, RECT{static_cast<int16_t>(x_), static_cast<int16_t>(y_), static_cast<int16_t>(r),
                         static_cast<int16_t>(btm)},
                a, b);
      break;
    case Kind::Frame:
      // Two one-color outlines, shifted by one pixel, form a groove or a ridge. For bounds 0, 0,
      // 20, 10 the first covers columns 0 to 18 and rows 0 to 8, the second columns 1 to 19 and
      // rows 1 to 9. The second is drawn last and wins where they cross.
      draw_edge(dc, RECT{static_cast<int16_t>(x_), static_cast<int16_t>(y_), static_cast<int16_t>(r - 1),
                         static_cast<int16_t>(btm - 1)},
                a, a);
      draw_edge(dc, RECT{static_cast<int16_t>(x_ + 1), static_cast<int16_t>(y_ + 1), static_cast<int16_t>(r),
                         static_cast<int16_t>(btm)},
                b, b);
      break;
    case Kind::TopLine:
      hline(dc, x_, r, y_, a);
      hline(dc, x_, r, y_ + 1, b);
      break;
    case Kind::BottomLine:
      // btm and r lie just outside the bounds, so the pair of lines uses the last two rows here
      // and the last two columns for the right line.
      hline(dc, x_, r, btm - 2, a);
      hline(dc, x_, r, btm - 1, b);
      break;
    case Kind::LeftLine:
      vline(dc, x_, y_, btm, a);
      vline(dc, x_ + 1, y_, btm, b);
      break;
    case Kind::RightLine:
      vline(dc, r - 2, y_, btm, a);
      vline(dc, r - 1, y_, btm, b);
      break;
  }
}

// ---------------------------------------------------------------------------
bool Panel::apply(const std::string& key, const std::vector<std::string>& words) {
  // bevel_ is 0 for none, 1 for raised and 2 for lowered; message() draws any nonzero value other
  // than 1 as lowered. Changing "Align" here does not lay out the form again, which only
  // set_visible and set_bounds do.
  bool b;
  if (key == "Align" && one(words) && words[0] == "top") align_ = Align::Top;
  else if (key == "Align" && one(words) && words[0] == "bottom") align_ = Align::Bottom;
  else if (key == "Align" && one(words) && words[0] == "none") align_ = Align::None;
  else if (key == "Bevel" && one(words) && words[0] == "none") bevel_ = 0;
  else if (key == "Bevel" && one(words) && words[0] == "raised") bevel_ = 1;
  else if (key == "Bevel" && one(words) && words[0] == "lowered") bevel_ = 2;
  else if (key == "Border" && one(words) && parse_bool(words[0], &b)) border_ = b;
  else if (key == "Caption" && one(words)) caption_ = words[0];
  else return WinControl::apply(key, words);
  return true;
}

void Panel::set_visible(bool v) {
  // The base class goes first, so that realign() works with the new visibility. A panel with no
  // form or no alignment leaves the layout alone.
  WinControl::set_visible(v);
  if (form_ && align_ != Align::None) form_->realign();
}

void Panel::set_bounds(int x, int y, int w, int h) {
  WinControl::set_bounds(x, y, w, h);
  if (form_ && align_ != Align::None) form_->realign();
}

bool Panel::message(UINT msg, WPARAM wp, LPARAM lp, LRESULT* r) {
  bool painted = container_paint(this, msg, r, [&](HDC dc, RECT rc) {
    if (border_) FrameRect(dc, &rc, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    if (bevel_) {
      RECT in = rc;
      // The bevel moves in by one pixel when there is a border, or it would paint over the black
      // frame.
      if (border_) InflateRect(&in, -1, -1);
      draw_edge(dc, in, bevel_ == 1 ? kWhite : kGray, bevel_ == 1 ? kGray : kWhite);
    }
    if (!caption_.empty()) {
      HGDIOBJ old = SelectObject(dc, hfont_);
      SetBkMode(dc, TRANSPARENT);
      SetTextColor(dc, resolve_color(font_.color));
      // DT_VCENTER takes effect only together with DT_SINGLELINE.
      DrawText(dc, caption_.c_str(), -1, &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
      SelectObject(dc, old);
    }
  });
  // WinControl::message sees only what container_paint did not handle, so a paint message is not
  // processed twice.
  return painted || WinControl::message(msg, wp, lp, r);
}

bool GroupBox::apply(const std::string& key, const std::vector<std::string>& words) {
  if (key == "Caption" && one(words)) {
    caption_ = words[0];
    return true;
  }
  return WinControl::apply(key, words);
}

bool GroupBox::message(UINT msg, WPARAM wp, LPARAM lp, LRESULT* r) {
  bool painted = container_paint(this, msg, r, [&](HDC dc, RECT rc) {
    // The font must be selected before GetTextMetrics, as the position of the frame depends on its
    // height.
    HGDIOBJ old = SelectObject(dc, hfont_);
    TEXTMETRIC tm;
    GetTextMetrics(dc, &tm);
    // The top line of the frame runs through the middle of the caption: with a font 16 pixels high
    // it lies at row 8.
    int top = tm.tmHeight / 2;
    RECT frame{rc.left, static_cast<int16_t>(rc.top + top), static_cast<int16_t>(rc.right - 1),
               static_cast<int16_t>(rc.bottom - 1)};
    draw_edge(dc, frame, kGray, kGray);
    // The white copy, one pixel down and right, gives the etched look. The frame was made one
    // pixel smaller at the right and bottom so that this copy still fits in the client area.
    OffsetRect(&frame, 1, 1);
    draw_edge(dc, frame, kWhite, kWhite);
    if (!caption_.empty()) {
      // Measuring starts at 8, so t.right includes that offset. A caption 40 pixels wide gives a
      // right edge of 48; the background is then cleared from 6 to 50, which breaks the frame line
      // with a two-pixel gap on both sides, and the text is drawn at 8.
      RECT t{8, 0, 0, 0};
      DrawText(dc, caption_.c_str(), -1, &t, DT_CALCRECT | DT_SINGLELINE);
      t.left = 6;
      t.right = static_cast<int16_t>(t.right + 2);
      FillRect(dc, &t, background_brush());
      SetBkMode(dc, TRANSPARENT);
      SetTextColor(dc, resolve_color(font_.color));
      t.left = 8;
      DrawText(dc, caption_.c_str(), -1, &t, DT_SINGLELINE);
    }
    SelectObject(dc, old);
  });
  return painted || WinControl::message(msg, wp, lp, r);
}

// ---------------------------------------------------------------------------
bool Button::apply(const std::string& key, const std::vector<std::string>& words) {
  long n;
  if (key == "Caption" && one(words)) caption_ = words[0];
  else if (key == "ModalResult" && one(words) && parse_int(words[0], &n)) modal_result_ = static_cast<int>(n);
  else return WinControl::apply(key, words);
  return true;
}

void Button::command(WORD code) {
  if (code == BN_CLICKED) click();
}

void Button::click() {
  // The event runs before the modal result is set, and modal_result_ is read afterwards, so a
  // handler can still change it. A value of 0 leaves the form's result untouched.
  fire("Click");
  if (modal_result_ && form_) form_->set_modal_result(modal_result_);
}

bool CheckBox::apply(const std::string& key, const std::vector<std::string>& words) {
  bool b;
  if (key == "Caption" && one(words)) caption_ = words[0];
  else if (key == "Checked" && one(words) && parse_bool(words[0], &b)) checked_ = b;
  else return WinControl::apply(key, words);
  return true;
}

// Clicks and program calls both come through here, so both fire "Click", but only on a real
// change. The window's check mark is updated before the event, so a handler finds checked_ and the
// window in agreement.
void CheckBox::set_checked(bool c) {
  if (c == checked_) return;
  checked_ = c;
  if (hwnd_) SendMessage(hwnd_, BM_SETCHECK, c ? 1 : 0, 0);
  state_changed();
}

void CheckBox::state_changed() { fire("Click"); }

void CheckBox::command(WORD code) {
  if (code == BN_CLICKED) set_checked(!checked_);
}

void RadioButton::command(WORD code) {
  // Clicking a button that is already checked does nothing, because set_checked returns early; a
  // click cannot uncheck it.
  if (code == BN_CLICKED) set_checked(true);
}

// Radio buttons with the same parent form one group. If A is checked and B is clicked, B stores
// true and comes here, then calls set_checked(false) on A. A's own state_changed returns at the
// first line, so the calls do not go back and forth, and only B fires "Click", after the group is
// consistent.
void RadioButton::state_changed() {
  if (!checked_) return;
  if (parent_)
    for (Component* c : parent_->children())
      if (auto* r = dynamic_cast<RadioButton*>(c); r && r != this) r->set_checked(false);
  fire("Click");
}

// Until the window exists the text lives in initial_; from then on the window holds it. At most
// 1023 characters are returned, as the buffer also takes the closing zero.
std::string Edit::text() const {
  if (!hwnd_) return initial_;
  char buf[1024];
  int n = GetWindowText(hwnd_, buf, sizeof buf);
  return std::string(buf, static_cast<size_t>(std::max(n, 0)));
}

void Edit::set_text(const std::string& t) {
  if (!hwnd_) {
    initial_ = t;
    return;
  }
  SetWindowText(hwnd_, t.c_str());
}

bool Edit::apply(const std::string& key, const std::vector<std::string>& words) {
  if (key == "Text" && one(words)) {
    // Sets the starting text only; text() stops reading initial_ once there is a window.
    initial_ = words[0];
    return true;
  }
  return WinControl::apply(key, words);
}

void Edit::command(WORD code) {
  if (code == EN_CHANGE) fire("Change");
}

namespace {

// The item messages of a combo box and of a list box.
struct ItemMessages {
  // Combo boxes and list boxes take equivalent messages under different numbers, so these tables
  // let both classes share the helpers below.
  UINT add, reset, count, cursel, text;
};
constexpr ItemMessages kComboItems{CB_ADDSTRING, CB_RESETCONTENT, CB_GETCOUNT, CB_GETCURSEL, CB_GETLBTEXT};
constexpr ItemMessages kListItems{LB_ADDSTRING, LB_RESETCONTENT, LB_GETCOUNT, LB_GETCURSEL, LB_GETTEXT};

void add_item(HWND h, const ItemMessages& m, const std::string& item) {
  // Items are kept only by the control itself. Without a window an added item is dropped, the
  // count is 0, the selection is -1 and item texts are empty.
  if (h) SendMessage(h, m.add, 0, reinterpret_cast<LPARAM>(item.c_str()));
}
void clear_items(HWND h, const ItemMessages& m) {
  if (h) SendMessage(h, m.reset, 0, 0);
}
int item_count(HWND h, const ItemMessages& m) { return h ? static_cast<int>(SendMessage(h, m.count, 0, 0)) : 0; }
// Taking the low 16 bits as a signed number makes the "nothing selected" result, CB_ERR or LB_ERR,
// come out as -1.
int selected_item(HWND h, const ItemMessages& m) { return h ? static_cast<int16_t>(SendMessage(h, m.cursel, 0, 0)) : -1; }
std::string item_text(HWND h, const ItemMessages& m, int i) {
  char buf[512] = {0};
  // Checking the index first means the -1 from selected_item can be passed straight in and gives
  // an empty string.
  if (!h || i < 0 || i >= item_count(h, m)) return {};
  SendMessage(h, m.text, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(buf));
  return buf;
}

}  // namespace

void ComboBox::add(const std::string& item) { add_item(hwnd_, kComboItems, item); }
void ComboBox::clear() { clear_items(hwnd_, kComboItems); }
int ComboBox::count() const { return item_count(hwnd_, kComboItems); }
int ComboBox::item_index() const { return selected_item(hwnd_, kComboItems); }
std::string ComboBox::item(int i) const { return item_text(hwnd_, kComboItems, i); }

void ComboBox::set_item_index(int i) {
  // An index of -1 clears the selection. Windows sends no CBN_SELCHANGE for this message, so
  // "Change" fires only when the user selects.
  if (hwnd_) SendMessage(hwnd_, CB_SETCURSEL, static_cast<WPARAM>(i), 0);
}

bool ComboBox::apply(const std::string& key, const std::vector<std::string>& words) {
  long n;
  if (key == "DropHeight" && one(words) && parse_int(words[0], &n) && n > 0) {
    drop_height_ = static_cast<int>(n);
    return true;
  }
  return WinControl::apply(key, words);
}

void ComboBox::command(WORD code) {
  if (code == CBN_SELCHANGE) fire("Change");
}

void ListBox::add(const std::string& item) { add_item(hwnd_, kListItems, item); }
void ListBox::clear() { clear_items(hwnd_, kListItems); }
int ListBox::count() const { return item_count(hwnd_, kListItems); }
std::string ListBox::item(int i) const { return item_text(hwnd_, kListItems, i); }
int ListBox::item_index() const { return selected_item(hwnd_, kListItems); }

bool ListBox::apply(const std::string& key, const std::vector<std::string>& words) {
  long n;
  if (key == "ItemHeight" && one(words) && parse_int(words[0], &n) && n > 0 && n < 256) {
    item_height_ = static_cast<int>(n);
    return true;
  }
  return WinControl::apply(key, words);
}

void ListBox::command(WORD code) {
  if (code == LBN_SELCHANGE) fire("Click");
}

// Raising hi to at least lo matters because std::clamp in set_position needs ordered limits. The
// last call pulls the position into the new range: at position 80, a range of 0 to 50 moves it to
// 50 and fires "Change", while a position already inside stays silent.
void ScrollBar::set_range(int lo, int hi) {
  min_ = lo;
  max_ = std::max(lo, hi);
  if (hwnd_) SetScrollRange(hwnd_, SB_CTL, min_, max_, TRUE);
  set_position(pos_);
}

void ScrollBar::set_position(int p) {
  p = std::clamp(p, min_, max_);
  // Repeated requests for the same position end here, so releasing the thumb where tracking left
  // it does not fire "Change" again.
  if (p == pos_) return;
  pos_ = p;
  // A scroll bar control does not move its thumb by itself; without this call it would jump back
  // after a drag.
  if (hwnd_) SetScrollPos(hwnd_, SB_CTL, p, TRUE);
  fire("Change");
}

bool ScrollBar::apply(const std::string& key, const std::vector<std::string>& words) {
  // Min, Max and Position are stored as given, without clamping, so they can come in any order.
  long n;
  if (key == "Kind" && one(words) && (words[0] == "vertical" || words[0] == "horizontal"))
    vertical_ = words[0] == "vertical";
  else if (key == "Min" && one(words) && parse_int(words[0], &n)) min_ = static_cast<int>(n);
  else if (key == "Max" && one(words) && parse_int(words[0], &n)) max_ = static_cast<int>(n);
  else if (key == "Position" && one(words) && parse_int(words[0], &n)) pos_ = static_cast<int>(n);
  else if (key == "SmallChange" && one(words) && parse_int(words[0], &n) && n > 0) small_ = static_cast<int>(n);
  else if (key == "LargeChange" && one(words) && parse_int(words[0], &n) && n > 0) large_ = static_cast<int>(n);
  else return WinControl::apply(key, words);
  return true;
}

// pos has meaning only for the two thumb codes. The steps may overshoot, since set_position limits
// them: at 95 with a large change of 10 and a maximum of 100, a page down asks for 105 and gets
// 100.
void ScrollBar::scroll(int code, int pos) {
  switch (code) {
    case SB_LINEUP: set_position(pos_ - small_); break;
    case SB_LINEDOWN: set_position(pos_ + small_); break;
    case SB_PAGEUP: set_position(pos_ - large_); break;
    case SB_PAGEDOWN: set_position(pos_ + large_); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: set_position(pos); break;
    case SB_TOP: set_position(min_); break;
    case SB_BOTTOM: set_position(max_); break;
    default: break;
  }
}

// ---------------------------------------------------------------------------
// Spin edit: an edit in a window of the class library that draws the two
// arrows at its right edge.
namespace {
constexpr int kSpinWidth = 15;
}

SpinEdit::~SpinEdit() = default;  // the edit dies with the window

// Does not fire "Change" directly. show_value sets the edit's text, the edit reports EN_CHANGE,
// and message() reads the number back and fires the event. value_ is stored first, so the value
// read back is the same. Before the edit exists, only the value changes.
void SpinEdit::set_value(int v) {
  v = std::clamp(v, min_, max_);
  if (v == value_) return;
  value_ = v;
  show_value();
}

void SpinEdit::show_value() {
  if (edit_) SetWindowText(edit_, std::to_string(value_).c_str());  // EN_CHANGE fires Change
}

bool SpinEdit::apply(const std::string& key, const std::vector<std::string>& words) {
  long n;
  if (key == "MinValue" && one(words) && parse_int(words[0], &n)) min_ = static_cast<int>(n);
  else if (key == "MaxValue" && one(words) && parse_int(words[0], &n)) max_ = static_cast<int>(n);
  else if (key == "Value" && one(words) && parse_int(words[0], &n)) value_ = static_cast<int>(n);
  else return WinControl::apply(key, words);
  return true;
}

void SpinEdit::set_enabled(bool e) {
  WinControl::set_enabled(e);
  // The edit is a window of its own and must be disabled separately; the arrows are only drawn,
  // and message() checks enabled_ for them.
  if (edit_) EnableWindow(edit_, e);
  if (hwnd_) InvalidateRect(hwnd_, nullptr, TRUE);
}

void SpinEdit::set_font(const Font& f) {
  WinControl::set_font(f);
  // The text color is not part of the font handle. The edit asks for it through WM_CTLCOLOR when
  // it paints, so it has to repaint to show a new one.
  if (edit_) InvalidateRect(edit_, nullptr, TRUE);
}

void SpinEdit::font_changed() {
  // WM_SETFONT does not hand over ownership: the edit uses hfont_ but will not delete it.
  if (edit_) SendMessage(edit_, WM_SETFONT, hfont_, MAKELPARAM(TRUE, 0));
}

bool SpinEdit::message(UINT msg, WPARAM wp, LPARAM lp, LRESULT* r) {
  switch (msg) {
    case WM_PAINT:
      paint_container(this, [&](HDC dc, RECT rc) {
        // The strip is split at half the height: in a window 22 high the up arrow has rows 0 to 10
        // and the down arrow 11 to 21. WM_LBUTTONDOWN uses the same split and width, so change
        // both together.
        int x0 = rc.right - kSpinWidth, mid = rc.bottom / 2;
        HINSTANCE inst = Application::instance()->resources();
        for (int half = 0; half < 2; ++half) {
          RECT b{static_cast<int16_t>(x0), static_cast<int16_t>(half ? mid : 0), rc.right,
                 static_cast<int16_t>(half ? rc.bottom : mid)};
          FillRect(dc, &b, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
          draw_edge(dc, b, kWhite, kGray);
          HBITMAP bm = LoadBitmap(inst, half ? "SPINDOWN" : "SPINUP");
          // If the bitmap cannot be loaded, the button is still drawn, just without its arrow.
          if (bm) {
            BITMAP info;
            GetObject(bm, sizeof info, &info);
            HDC mem = CreateCompatibleDC(dc);
            HGDIOBJ old = SelectObject(mem, bm);
            BitBlt(dc, b.left + (kSpinWidth - info.bmWidth) / 2, b.top + (b.bottom - b.top - info.bmHeight) / 2,
                   info.bmWidth, info.bmHeight, mem, 0, 0, SRCCOPY);
            SelectObject(mem, old);
            DeleteDC(mem);
            DeleteObject(bm);
          }
        }
      });
      *r = 0;
      return true;
    case WM_ERASEBKGND:
      *r = 1;
      return true;
    case WM_LBUTTONDOWN: {
      int x = static_cast<int16_t>(LOWORD(lp)), y = static_cast<int16_t>(HIWORD(lp));
      RECT rc;
      GetClientRect(hwnd_, &rc);
      // Clicks left of the arrows, or while disabled, go on to the base class. The upper half adds
      // 1 and the lower half subtracts 1; at a limit set_value clamps back to the current value
      // and nothing happens.
      if (enabled_ && x >= rc.right - kSpinWidth) {
        Application::instance()->guard([&] { set_value(value_ + (y < rc.bottom / 2 ? 1 : -1)); });
        *r = 0;
        return true;
      }
      break;
    }
    case WM_SETFOCUS:
      // Passes the focus on to the inner edit, so that typing reaches the text.
      if (edit_) SetFocus(edit_);
      *r = 0;
      return true;
    case WM_COMMAND:
      // In 16-bit Windows the low word of lp is the control's handle and the high word its
      // notification code. Menu commands carry a handle of 0, which would match an edit_ that is
      // not yet created, hence the second test.
      if (static_cast<HWND>(LOWORD(lp)) == edit_ && edit_) {
        if (HIWORD(lp) == EN_CHANGE) {
          char buf[64];
          GetWindowText(edit_, buf, sizeof buf);
          // Text that is not a number or is out of range leaves value_ at its last good value, and
          // the text stays as typed. With a range of 10 to 50, typing "30" passes through "3",
          // which is ignored, and then stores 30. "Change" fires for both steps.
          try {
            int v = to_int(buf);
            if (v >= min_ && v <= max_) value_ = v;
          } catch (const Error&) {
          }
          Application::instance()->guard([&] { fire("Change"); });
        }
        *r = 0;
        return true;
      }
      break;
    case WM_CTLCOLOR:
      if (static_cast<HWND>(LOWORD(lp)) == edit_ && edit_) {
        HDC dc = static_cast<HDC>(wp);
        // The edit sends this before it paints. The background color fills the cells behind the
        // letters and the returned brush the rest, so both must be white. A stock brush needs no
        // deleting.
        SetTextColor(dc, enabled_ ? resolve_color(font_.color) : kGray);
        SetBkColor(dc, RGB(255, 255, 255));
        *r = GetStockObject(WHITE_BRUSH);
        return true;
      }
      break;
    default:
      break;
  }
  return WinControl::message(msg, wp, lp, r);
}

}  // namespace cl
