// GETCONTROLCOLOR, the border painters and the border-width tables, driven
// through the host on the test control.
#include "fixture.h"

namespace frame_test {
namespace {

using PaintBorderFn = void (*)(HWND, HCTL, HDC);
using PaintBorderRectFn = void (*)(HCTL, HDC, const RECT*);
using CalcFn = void (*)(HCTL);
using ColorFn = COLORREF (*)(HCTL, WORD);

// The ground differs from each colour that the expected pictures name, so a pixel that a painter
// wrongly fills or skips always shows up in a comparison.
constexpr COLORREF kGround = 0x00123456;
constexpr COLORREF kBorder = 0x000000FF;
constexpr COLORREF kShadow = 0x0000FF00;

// Expected pixels: '.' untouched, W white, g grey 0x808080, k black,
// l light grey 0xC0C0C0, B BorderColor, S ShadowColor.
COLORREF colour_of(char c) {
  // An unlisted letter falls to the ground colour just as '.' does, so a mistyped letter in a
  // picture silently means "untouched".
  switch (c) {
    case 'W': return 0x00FFFFFF;
    case 'g': return 0x00808080;
    case 'k': return 0x00000000;
    case 'l': return 0x00C0C0C0;
    case 'B': return kBorder;
    case 'S': return kShadow;
    default: return kGround;
  }
}

// A picture must have eight strings of ten characters, because diff() indexes them without a
// bounds check.
struct Case {
  const char* name;
  WORD style;
  std::vector<const char*> rows;  // 10 x 8
};

// Defined before the cases that copy it: these vectors are filled at start-up in the order they
// stand in the file.
const std::vector<const char*> kEmpty = {"..........", "..........", "..........", "..........",
                                         "..........", "..........", "..........", ".........."};

const Case kRegular = {"Regular", 0, {"BBBBBBBBBB", "B........B", "B........B", "B........B",
                                      "B........B", "B........B", "B........B", "BBBBBBBBBB"}};
const Case kNone = {"None", 1, kEmpty};
// The right and bottom lines own the outer corners (9,0) and (0,7). Inside, (8,1) belongs to the
// right line but (1,6) to the left one. Lowered follows the same pattern with other colours.
const Case kRaised = {"Raised", 2, {"WWWWWWWWWg", "Wlllllllkg", "Wl......kg", "Wl......kg",
                                    "Wl......kg", "Wl......kg", "Wlkkkkkkkg", "gggggggggg"}};
const Case kLowered = {"Lowered", 3, {"gggggggggW", "gkkkkkkklW", "gk......lW", "gk......lW",
                                      "gk......lW", "gk......lW", "gklllllllW", "WWWWWWWWWW"}};
// For a width w and height h the outline ends at (w - 3, h - 3), here (7,5). The shadow fills the
// last two columns from row 2 and the last two rows, the very last row starting one pixel further
// right, at column 3.
const Case kDropShadow = {"DropShadow", 4, {"BBBBBBBB..", "B......B..", "B......BSS", "B......BSS",
                                            "B......BSS", "BBBBBBBBSS", "..SSSSSSSS", "...SSSSSSS"}};
// Reads as two 9 x 7 outlines one pixel apart. Where they cross, at (8,1) and (1,6), white wins;
// the corners (9,0) and (0,7) lie on neither and stay untouched.
const Case kInset = {"Inset", 5, {"SSSSSSSSS.", "SWWWWWWWWW", "SW......SW", "SW......SW",
                                  "SW......SW", "SW......SW", "SWSSSSSSSW", ".WWWWWWWWW"}};
// A number past the last style has to leave the canvas alone.
const Case kBeyond = {"Beyond", 6, kEmpty};

class BorderTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    load(kBitmapLib);
    ctl_ = make("vxTEST", 4, 4, 10, 8);
    ASSERT_TRUE(vbx::set_property(ctl_, TESTPROP_BORDERCOLOR, vbx::Value::of(kBorder)));
    ASSERT_TRUE(vbx::set_property(ctl_, TESTPROP_SHADOWCOLOR, vbx::Value::of(kShadow)));
    HDC screen = GetDC(0);
    dc_ = CreateCompatibleDC(screen);
    // Made from the screen DC: a fresh memory DC holds a monochrome bitmap, and a bitmap
    // compatible with that would lose the colours.
    bmp_ = CreateCompatibleBitmap(screen, kCanvasW, kCanvasH);
    ReleaseDC(0, screen);
    old_bmp_ = SelectObject(dc_, bmp_);
  }
  void TearDown() override {
    // The bitmap has to leave the DC before it can be deleted, and the fixture's own TearDown
    // comes last, mirroring SetUp.
    SelectObject(dc_, old_bmp_);
    DeleteObject(bmp_);
    DeleteDC(dc_);
    HostTest::TearDown();
  }

  void clear() {
    RECT r = {0, 0, kCanvasW, kCanvasH};
    HBRUSH b = CreateSolidBrush(kGround);
    FillRect(dc_, &r, b);
    DeleteObject(b);
  }
  // Writes the control's record directly rather than through set_property, which lets the tests
  // store numbers beyond the styles, such as 6.
  void set_style(WORD style) { data(ctl_)->borderType = static_cast<int16_t>(style); }

  // Differences of the canvas from the expected 10 x 8 picture placed at
  // (dx, dy) on untouched ground, as an "x,y" list; empty when equal.
  std::string diff(const std::vector<const char*>& rows, int dx = 0, int dy = 0) {
    std::string out;
    for (int y = 0; y < kCanvasH; ++y)
      for (int x = 0; x < kCanvasW; ++x) {
        // Pixels outside the picture are compared with the ground too, so drawing past the
        // control's edge counts as a difference. With an offset of (2,1), canvas pixel (2,1) is
        // checked against rows[0][0].
        const bool inside = x >= dx && x < dx + 10 && y >= dy && y < dy + 8;
        char want = inside ? rows[static_cast<size_t>(y - dy)][x - dx] : '.';
        COLORREF got = GetPixel(dc_, x, y);
        if (got != colour_of(want))
          out += " (" + std::to_string(x) + "," + std::to_string(y) + ")=" + std::to_string(got) + " want " + want;
      }
    return out;
  }

  static constexpr int kCanvasW = 14, kCanvasH = 10;  // the 10 x 8 control's picture and room to offset it
  HCTL ctl_ = 0;
  HDC dc_ = 0;
  HBITMAP bmp_ = 0;
  HGDIOBJ old_bmp_ = 0;
};

// The painter gets no rectangle, so the pictures fit only while SetUp makes the control 10 x 8.
TEST_F(BorderTest, SixStylePainterDrawsEveryStyle) {
  auto paint = entry<PaintBorderFn>(kBitmapLib, "PAINTBORDER");
  ASSERT_NE(paint, nullptr);
  for (const Case* c : {&kRegular, &kNone, &kRaised, &kLowered, &kDropShadow, &kInset, &kBeyond}) {
    clear();
    set_style(c->style);
    paint(vbx::control_window(ctl_), ctl_, dc_);
    EXPECT_EQ(diff(c->rows), "") << c->name;
  }
}

TEST_F(BorderTest, FourStylePainterDrawsOnlyTheFirstFour) {
  auto paint = entry<PaintBorderFn>(kBitmapLib, "PAINTBORDER4");
  ASSERT_NE(paint, nullptr);
  // Styles 4 and 5 need cases of their own here, since the shared ones carry the pixels that the
  // six-style painter draws.
  const Case drop_shadow_none = {"DropShadow", 4, kEmpty};
  const Case inset_none = {"Inset", 5, kEmpty};
  for (const Case* c : {&kRegular, &kNone, &kRaised, &kLowered, &drop_shadow_none, &inset_none}) {
    clear();
    set_style(c->style);
    paint(vbx::control_window(ctl_), ctl_, dc_);
    EXPECT_EQ(diff(c->rows), "") << c->name;
  }
}

TEST_F(BorderTest, RectanglePainterLeavesCornersAndDrawsInsetInBorderColor) {
  auto paint = entry<PaintBorderRectFn>(kBitmapLib, "PAINTBORDERRECT");
  ASSERT_NE(paint, nullptr);
  // Unlike the window painter's picture, (9,0) and (8,1) stay untouched, where the top lines would
  // meet the right ones. Lowered leaves the same two pixels.
  const Case raised = {"Raised", 2, {"WWWWWWWWW.", "Wlllllll.g", "Wl......kg", "Wl......kg",
                                     "Wl......kg", "Wl......kg", "Wlkkkkkkkg", "gggggggggg"}};
  const Case lowered = {"Lowered", 3, {"ggggggggg.", "gkkkkkkk.W", "gk......lW", "gk......lW",
                                       "gk......lW", "gk......lW", "gklllllllW", "WWWWWWWWWW"}};
  const Case inset = {"Inset", 5, {"BBBBBBBBB.", "BWWWWWWWWW", "BW......BW", "BW......BW",
                                   "BW......BW", "BW......BW", "BWBBBBBBBW", ".WWWWWWWWW"}};
  for (const Case* c : {&kRegular, &kNone, &raised, &lowered, &kDropShadow, &inset, &kBeyond}) {
    set_style(c->style);
    for (const RECT& r : {RECT{0, 0, 10, 8}, RECT{2, 1, 12, 9}}) {  // the same lines moved with the rectangle
      clear();
      paint(ctl_, dc_, &r);
      EXPECT_EQ(diff(c->rows, r.left, r.top), "") << c->name << " at " << r.left << "," << r.top;
    }
  }
  clear();
  paint(ctl_, dc_, nullptr);  // no rectangle: nothing
  EXPECT_EQ(diff(kEmpty), "");
}

TEST_F(BorderTest, PaintersRestoreThePenAndDeleteWhatTheyCreate) {
  auto paint6 = entry<PaintBorderFn>(kBitmapLib, "PAINTBORDER");
  auto paint4 = entry<PaintBorderFn>(kBitmapLib, "PAINTBORDER4");
  auto paint_rect = entry<PaintBorderRectFn>(kBitmapLib, "PAINTBORDERRECT");
  ASSERT_TRUE(paint6 && paint4 && paint_rect);
  HPEN mine = CreatePen(PS_SOLID, 0, 0x00ABCDEF);
  HGDIOBJ before = SelectObject(dc_, mine);
  // Counted after the test's own pen exists, so anything above this number was left behind by a
  // painter.
  const unsigned objects = w16_gdi_object_count();
  RECT r = {0, 0, 10, 8};
  for (WORD style = 0; style <= 6; ++style) {
    set_style(style);
    paint6(vbx::control_window(ctl_), ctl_, dc_);
    paint4(vbx::control_window(ctl_), ctl_, dc_);
    paint_rect(ctl_, dc_, &r);
    EXPECT_EQ(w16_gdi_object_count(), objects) << "style " << style;
    // SelectObject returns the object it replaces. Getting the test's pen back proves that the
    // painters had put it back, and selecting it again leaves the DC ready for the next style.
    EXPECT_EQ(SelectObject(dc_, mine), mine) << "style " << style;
  }
  SelectObject(dc_, before);
  DeleteObject(mine);
}

TEST_F(BorderTest, DropShadowOnTheClientRectangle) {
  // The 20 x 10 case: outline to (17, 7), shadow columns 18-19 from row 2, rows 8 and 9.
  HCTL wide = make("vxTEST", 40, 40, 20, 10);
  ASSERT_TRUE(vbx::set_property(wide, TESTPROP_BORDERCOLOR, vbx::Value::of(kBorder)));
  ASSERT_TRUE(vbx::set_property(wide, TESTPROP_SHADOWCOLOR, vbx::Value::of(kShadow)));
  ASSERT_TRUE(vbx::set_property(wide, TESTPROP_BORDERTYPE, vbx::Value::of(4)));
  HDC screen = GetDC(0);
  // This picture is 20 pixels wide and would not fit the fixture's 14-pixel canvas, so the test
  // brings its own.
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bmp = CreateCompatibleBitmap(screen, 20, 10);
  ReleaseDC(0, screen);
  HGDIOBJ old = SelectObject(dc, bmp);
  RECT all = {0, 0, 20, 10};
  HBRUSH ground = CreateSolidBrush(kGround);
  FillRect(dc, &all, ground);
  DeleteObject(ground);
  entry<PaintBorderFn>(kBitmapLib, "PAINTBORDER")(vbx::control_window(wide), wide, dc);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 20; ++x) {
      // The rule of the small picture at another size: 20 - 3 = 17 and 10 - 3 = 7. Outline and
      // shadow share no pixel, so the order of the two tests below does not matter.
      const bool outline = ((y == 0 || y == 7) && x <= 17) || ((x == 0 || x == 17) && y <= 7);
      const bool shadow = (x >= 18 && y >= 2 && y <= 8) || (y == 8 && x >= 2) || (y == 9 && x >= 3);
      const COLORREF want = outline ? kBorder : shadow ? kShadow : kGround;
      EXPECT_EQ(GetPixel(dc, x, y), want) << x << "," << y;
    }
  SelectObject(dc, old);
  DeleteObject(bmp);
  DeleteDC(dc);
}

TEST_F(BorderTest, ControlColourResolvesSystemColoursAndFailsToBlack) {
  auto color = entry<ColorFn>(kBitmapLib, "GETCONTROLCOLOR");
  ASSERT_NE(color, nullptr);
  EXPECT_EQ(entry<ColorFn>(kIconLib, "GETCONTROLCOLOR"), nullptr);  // exported only where asked for

  // The high bit marks a system colour and the low part is its index, here 15. The same 15 without
  // that bit is an ordinary colour value.
  ASSERT_TRUE(vbx::set_property(ctl_, TESTPROP_BACKCOLOR, vbx::Value::of(0x8000000F)));
  EXPECT_EQ(color(ctl_, TESTPROP_BACKCOLOR), GetSysColor(15));
  ASSERT_TRUE(vbx::set_property(ctl_, TESTPROP_BACKCOLOR, vbx::Value::of(15)));
  EXPECT_EQ(color(ctl_, TESTPROP_BACKCOLOR), 15u);  // red 15, used unchanged
  ASSERT_TRUE(vbx::set_property(ctl_, TESTPROP_BORDERCOLOR, vbx::Value::of(0x80000005)));
  EXPECT_EQ(color(ctl_, TESTPROP_BORDERCOLOR), GetSysColor(COLOR_WINDOW));
  EXPECT_EQ(color(ctl_, TESTPROP_SHADOWCOLOR), kShadow);

  // Failure returns 0, which a caller cannot tell from a real black.
  EXPECT_EQ(color(ctl_, 77), 0u);     // no such property
  EXPECT_EQ(color(0x7777, 4), 0u);   // no such control
}

TEST_F(BorderTest, WidthTablesByStyle) {
  auto calc6 = entry<CalcFn>(kBitmapLib, "CALCBORDERWIDTH");
  auto calc4 = entry<CalcFn>(kBitmapLib, "CALCBORDERWIDTH4");
  ASSERT_TRUE(calc6 && calc4);
  struct Row {
    WORD style;
    int16_t six[4];   // top, bottom, left, right; -1 = unchanged
    int16_t four[4];
  };
  // Style 4 shows how the widths follow the picture: one outline pixel at the top and left, and
  // one plus two shadow pixels, 3, at the bottom and right. 0xFFFF is stored as -1 and so tries a
  // negative style.
  const Row rows[] = {
      {0, {1, 1, 1, 1}, {1, 1, 1, 1}},      {1, {0, 0, 0, 0}, {0, 0, 0, 0}},
      {2, {2, 2, 2, 2}, {2, 2, 2, 2}},      {3, {2, 2, 2, 2}, {2, 2, 2, 2}},
      {4, {1, 3, 1, 3}, {-1, -1, -1, -1}},  {5, {2, 1, 2, 2}, {-1, -1, -1, -1}},
      {6, {-1, -1, -1, -1}, {-1, -1, -1, -1}}, {0xFFFF, {-1, -1, -1, -1}, {-1, -1, -1, -1}},
  };
  for (const Row& row : rows) {
    for (int form = 0; form < 2; ++form) {
      TestCtlData* d = data(ctl_);
      // Four different values, none of them a width in the table, so a side left alone or written
      // in place of another is noticed. They are set again before each call because the previous
      // one may have changed them.
      d->widthTop = 7, d->widthBottom = 8, d->widthLeft = 9, d->widthRight = 10;
      d->borderType = static_cast<int16_t>(row.style);
      (form == 0 ? calc6 : calc4)(ctl_);
      const int16_t* want = form == 0 ? row.six : row.four;
      // Fetched again so that the check does not rely on the record staying at the same address
      // during the call.
      d = data(ctl_);
      const int16_t got[4] = {d->widthTop, d->widthBottom, d->widthLeft, d->widthRight};
      const int16_t kept[4] = {7, 8, 9, 10};
      for (int i = 0; i < 4; ++i)
        EXPECT_EQ(got[i], want[i] < 0 ? kept[i] : want[i]) << "style " << row.style << (form ? " four" : " six")
                                                            << " side " << i;
    }
  }
}

}  // namespace
}  // namespace frame_test
