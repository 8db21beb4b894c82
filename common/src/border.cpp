// Colour and border routines: GETCONTROLCOLOR, the border painters and the
// border-width tables, bound to the calling control's numbers and fields.
#include <vxcommon.h>

#include <cstring>
#include <initializer_list>

// Draws a control's border with GDI lines and writes the matching border widths into the control's
// block. The painters fetch a style, from the block or from the caller, and a rectangle, and hand
// both to draw_border, which picks the pens and traces the lines through a PenSet. Colours come
// from the host's properties through GETCONTROLCOLOR. The width routines index a table by the same
// style number and store the row at offsets named by the binding, so the table and the drawing
// must be changed together.
extern "C" COLORREF GETCONTROLCOLOR(HCTL hctl, WORD prop) {
  DWORD value = 0;
  // A property the host cannot deliver yields 0, which is black; callers cannot tell this from a
  // real black.
  if (HOSTGETPROPERTY(hctl, prop, &value) != 0) return 0;
  // A set top bit marks a system colour, with its index in the low word: 0x8000000F becomes
  // GetSysColor(15). Other values are plain RGB.
  if (value & 0x80000000u) return GetSysColor(LOWORD(value));
  return value;
}

namespace vx {

// Copies bytes rather than casting the pointer, since an offset in a packed block need not be
// aligned for a 16-bit read. The block must not be null.
int16_t field16(const void* block, WORD offset) {
  int16_t v;
  std::memcpy(&v, static_cast<const char*>(block) + offset, sizeof v);
  return v;
}

void set_field16(void* block, WORD offset, int16_t v) {
  std::memcpy(static_cast<char*>(block) + offset, &v, sizeof v);
}

namespace {

enum BorderStyle : WORD { REGULAR = 0, NONE = 1, RAISED = 2, LOWERED = 3, DROP_SHADOW = 4, INSET = 5 };

constexpr COLORREF kGrey = 0x808080;
constexpr COLORREF kLightGrey = 0xC0C0C0;

// Pens for one call: stock pens are used as they are, created ones are
// deleted at the end, after the entry pen is selected back. A line whose pen
// could not be made or selected is not drawn.
class PenSet {
 public:
  explicit PenSet(HDC hdc) : hdc_(hdc) {}
  // The entry pen goes back first because GDI must not be asked to delete a pen that is still
  // selected in a DC.
  ~PenSet() {
    if (saved_) SelectObject(hdc_, old_);
    for (int i = 0; i < count_; ++i) DeleteObject(created_[i]);
  }
  HPEN solid(COLORREF c) {
    // With the array full the answer is 0, and line() then skips the stroke. The styles in
    // draw_border create two pens at most, so the limit of four leaves room.
    if (count_ == kMax) return 0;
    HPEN p = CreatePen(PS_SOLID, 0, c);
    if (p) created_[count_++] = p;
    return p;
  }
  static HPEN white() { return static_cast<HPEN>(GetStockObject(WHITE_PEN)); }
  static HPEN black() { return static_cast<HPEN>(GetStockObject(BLACK_PEN)); }

  void line(HPEN pen, std::initializer_list<POINT> pts) {
    if (!pen) return;
    HGDIOBJ prev = SelectObject(hdc_, pen);
    if (!prev) return;
    // Only the first successful selection returns the entry pen; later ones return a pen of this
    // set, so they must not overwrite old_.
    if (!saved_) {
      old_ = prev;
      saved_ = true;
    }
    POINT buf[kMaxPoints];
    int n = 0;
    for (const POINT& q : pts)
      if (n < kMaxPoints) buf[n++] = q;
    // Polyline leaves out the last point's pixel. The end coordinates in draw_border depend on
    // this.
    Polyline(hdc_, buf, n);
  }

 private:
  static constexpr int kMax = 4;
  // Points beyond this number are dropped in line(). The drop shadow uses all six, so a longer
  // path needs a larger limit.
  static constexpr int kMaxPoints = 6;
  HDC hdc_;
  HGDIOBJ old_ = 0;
  bool saved_ = false;
  HPEN created_[kMax] = {};
  int count_ = 0;
};

POINT pt(int x, int y) { return POINT{static_cast<int16_t>(x), static_cast<int16_t>(y)}; }

// The shared six styles. Form::rect: the caller's-rectangle painter, whose
// Raised/Lowered bottom-right lines stop short of the top-right corner pixels
// and whose Inset lines are drawn in BorderColor. Form::single: the client
// painter's styles with a single-ring Raised and Lowered.
enum class Form { client, rect, single };

void draw_border(const BorderBinding& b, WORD style, HCTL hctl, HDC hdc, const RECT& rc, Form form) {
  const bool rect_form = form == Form::rect;
  const int l = rc.left, t = rc.top, r = rc.right, bm = rc.bottom;
  PenSet pens(hdc);
  switch (style) {
    case REGULAR: {
      HPEN border = pens.solid(GETCONTROLCOLOR(hctl, b.borderColorProp));
      // Right and bottom of a RECT lie outside it, hence the -1: a 10 x 10 rectangle at 0,0 is
      // framed on rows and columns 0 and 9. Returning to the start closes the ring although the
      // final pixel is not drawn.
      pens.line(border, {pt(l, t), pt(r - 1, t), pt(r - 1, bm - 1), pt(l, bm - 1), pt(l, t)});
      break;
    }
    case RAISED:
    case LOWERED: {
      const bool raised = style == RAISED;
      if (form == Form::single) {
        HPEN shadow = pens.solid(GETCONTROLCOLOR(hctl, b.shadowColorProp));
        // Runs to r, so the last pixel drawn is the corner at r - 1; the second line stops just
        // below it and the ring has no gap or overlap.
        pens.line(raised ? PenSet::white() : shadow, {pt(l, bm - 2), pt(l, t), pt(r, t)});
        pens.line(raised ? shadow : PenSet::white(), {pt(l, bm - 1), pt(r - 1, bm - 1), pt(r - 1, t)});
        break;
      }
      HPEN grey = pens.solid(kGrey);
      HPEN light = pens.solid(kLightGrey);
      HPEN outer_tl = raised ? PenSet::white() : grey;
      HPEN outer_br = raised ? grey : PenSet::white();
      HPEN inner_br = raised ? PenSet::black() : light;
      HPEN inner_tl = raised ? light : PenSet::black();
      // One pixel further than the wanted end, as the end point is not drawn: t - 1 includes the
      // corner at row t, while t leaves it out.
      const int outer_end = rect_form ? t : t - 1;
      const int inner_end = rect_form ? t + 1 : t;
      // Drawing order settles the shared bottom-left pixels: outer_br covers the start of
      // outer_tl, while inner_tl covers the start of inner_br.
      pens.line(outer_tl, {pt(l, bm - 1), pt(l, t), pt(r - 1, t)});
      pens.line(outer_br, {pt(l, bm - 1), pt(r - 1, bm - 1), pt(r - 1, outer_end)});
      pens.line(inner_br, {pt(l + 1, bm - 2), pt(r - 2, bm - 2), pt(r - 2, inner_end)});
      pens.line(inner_tl, {pt(l + 1, bm - 2), pt(l + 1, t + 1), pt(r - 2, t + 1)});
      break;
    }
    case DROP_SHADOW: {
      HPEN border = pens.solid(GETCONTROLCOLOR(hctl, b.borderColorProp));
      HPEN shadow = pens.solid(GETCONTROLCOLOR(hctl, b.shadowColorProp));
      // The box gives up two pixels at the right and bottom for the shadow, which makes the 1, 3,
      // 1, 3 row of kWidths.
      pens.line(border, {pt(l, t), pt(r - 3, t), pt(r - 3, bm - 3), pt(l, bm - 3), pt(l, t)});
      pens.line(shadow, {pt(l + 2, bm - 2), pt(r - 2, bm - 2), pt(r - 2, t + 2), pt(r - 1, t + 2), pt(r - 1, bm - 1),
                         pt(l + 2, bm - 1)});
      break;
    }
    case INSET: {
      HPEN lines = pens.solid(GETCONTROLCOLOR(hctl, rect_form ? b.borderColorProp : b.shadowColorProp));
      pens.line(lines, {pt(l, bm - 2), pt(l, t), pt(r - 1, t)});
      pens.line(lines, {pt(l + 2, bm - 2), pt(r - 2, bm - 2), pt(r - 2, t + 1)});
      pens.line(PenSet::white(), {pt(l + 1, t + 1), pt(r - 1, t + 1), pt(r - 1, bm - 1), pt(l + 1, bm - 1),
                                  pt(l + 1, t + 1)});
      break;
    }
    default:
      break;
  }
}

// False means the control has no block. A negative stored style turns into a large WORD, -1 into
// 65535, and so fails the upper-bound tests.
bool border_style(const BorderBinding& b, HCTL hctl, WORD* style) {
  const void* block = HOSTDEREFCONTROL(hctl);
  if (!block) return false;
  *style = static_cast<WORD>(field16(block, b.borderTypeOffset));
  return true;
}

}  // namespace

// A control that offers fewer styles passes their number in styles; a style at or above it draws
// nothing.
void paint_border(const BorderBinding& b, int styles, HWND hwnd, HCTL hctl, HDC hdc) {
  WORD style;
  if (!border_style(b, hctl, &style) || style >= styles) return;
  RECT rc{};
  GetClientRect(hwnd, &rc);
  draw_border(b, style, hctl, hdc, rc, Form::client);
}

// Has no style limit of its own: a number unknown to draw_border falls to its default case and
// draws nothing, as does None.
void paint_border_rect(const BorderBinding& b, HCTL hctl, HDC hdc, const RECT* rect) {
  WORD style;
  if (!rect || !border_style(b, hctl, &style)) return;
  draw_border(b, style, hctl, hdc, *rect, Form::rect);
}

void paint_border_single(const BorderBinding& b, HCTL hctl, HDC hdc, const RECT* rect) {
  WORD style;
  if (!rect || !border_style(b, hctl, &style)) return;
  draw_border(b, style, hctl, hdc, *rect, Form::single);
}

void paint_border_style(const BorderBinding& b, WORD style, HWND hwnd, HCTL hctl, HDC hdc) {
  RECT rc{};
  GetClientRect(hwnd, &rc);
  draw_border(b, style, hctl, hdc, rc, Form::client);
}

namespace {

const BorderWidths kWidths[6] = {
    {1, 1, 1, 1},  // Regular     (top, bottom, left, right)
    {0, 0, 0, 0},  // None
    {2, 2, 2, 2},  // Raised
    {2, 2, 2, 2},  // Lowered
    {1, 3, 1, 3},  // Drop Shadow
    {2, 1, 2, 2},  // Inset
};

void write_widths(const BorderBinding& b, const BorderWidths& w, void* block) {
  set_field16(block, b.widths.top, w.top);
  set_field16(block, b.widths.bottom, w.bottom);
  set_field16(block, b.widths.left, w.left);
  set_field16(block, b.widths.right, w.right);
}

}  // namespace

// Takes the row from the caller instead of the block's style. A row of 6 or more leaves the stored
// widths as they were.
void set_border_widths(const BorderBinding& b, WORD row, HCTL hctl) {
  void* block = HOSTDEREFCONTROL(hctl);
  if (!block || row >= 6) return;
  write_widths(b, kWidths[row], block);
}

// Capping at 6 keeps the lookup inside kWidths whatever the caller passes.
void calc_border_width(const BorderBinding& b, int rows, HCTL hctl) {
  calc_border_width(b, kWidths, rows < 6 ? rows : 6, hctl);
}

// The caller's table must hold at least rows entries, since only rows guards the index. A style
// outside it keeps the old widths.
void calc_border_width(const BorderBinding& b, const BorderWidths* table, int rows, HCTL hctl) {
  void* block = HOSTDEREFCONTROL(hctl);
  if (!block || !table) return;
  const WORD style = static_cast<WORD>(field16(block, b.borderTypeOffset));
  if (style >= rows) return;
  write_widths(b, table[style], block);
}

}  // namespace vx
