// The sizing control's layouts with their numbers, the sort, the alignment
// in the parent and the borders.
#include "fixture.h"

namespace size_test {
namespace {

using Layout = SizeTest;

// The children share the area inside a border of 1 and margins of 10, which is 178 by 78 at 11,11.
// Across, two gaps of 8 leave 162, or 54 each; down, 62 gives 20 each and 2 pixels stay unused.
// Gaps of 100 leave less than nothing, so the width stops at 0 while the step stays 100.
TEST_F(Layout, SideBySideLayouts) {
  const struct {
    int align, spacing;
    const char* rects[3];
  } cases[] = {
      {CHILD_HORIZONTAL, 8, {"11,11 54x78", "73,11 54x78", "135,11 54x78"}},
      {CHILD_VERTICAL, 8, {"11,11 178x20", "11,39 178x20", "11,67 178x20"}},
      {CHILD_HORIZONTAL, 100, {"11,11 0x78", "111,11 0x78", "211,11 0x78"}},  // no room: zero width
  };
  HWND kids[3] = {child(5, 5, 10, 10), child(40, 5, 10, 10), child(80, 5, 10, 10)};
  for (auto c : cases) {
    set(ZP_CHILDALIGN, c.align);
    set(ZP_CHILDSPACING, c.spacing);
    repaint();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(xywh(placed(kids[i])), c.rects[i]) << c.align << "/" << c.spacing;
  }
}

TEST_F(Layout, SortByScreenPositionMovesEveryArrayAlong) {
  // `right` is created first and takes entry 0, so the font and height planted there must turn up
  // in entry 1 once `left` is sorted ahead of it.
  HWND right = child(150, 5, 10, 10), left = child(20, 5, 10, 10);
  const HFONT f = CreateFont(-13, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
  data()->fonts[0] = f;  // made for `right`
  data()->baseHeights[0] = 17;
  set(ZP_CHILDALIGN, CHILD_HORIZONTAL);
  repaint();
  EXPECT_EQ(listed(), (std::vector<HWND>{left, right}));
  EXPECT_EQ(data()->fonts[1], f);
  EXPECT_EQ(data()->baseHeights[1], 17);
  EXPECT_EQ(data()->needsSort, 0);

  // With the first child at screen x = 0 nothing is sorted and the flag stays.
  DestroyWindow(right);
  DestroyWindow(left);
  POINT origin{0, 0};
  ClientToScreen(hwnd(), &origin);
  // Subtracting the client origin puts `zero` at screen x 0. `far` before `near` is out of order,
  // so the unchanged list shows that no sorting took place.
  HWND zero = child(-origin.x, 5, 10, 10), far = child(100, 5, 10, 10), near = child(50, 5, 10, 10);
  using Sort = void (*)(HCTL);
  const auto sort = reinterpret_cast<Sort>(GetProcAddress(GetModuleHandle("VXSIZE.VBX"), "SORTCHILDREN"));
  ASSERT_NE(sort, nullptr);
  sort(control());
  EXPECT_EQ(listed(), (std::vector<HWND>{zero, far, near}));
  EXPECT_EQ(data()->needsSort, 1);
}

TEST_F(Layout, ProportionalLayoutsScaleFromTheLastSize) {
  MoveWindow(hwnd(), 10, 10, 100, 100, TRUE);
  idle();  // painted at 100 by 100
  HWND plain = child(10, 10, 30, 20);
  // The border makes the client area smaller than the window. Scaling from the client size would
  // shrink this child on the way to 200 and back.
  HWND framed = child(50, 50, 30, 20, 0, WS_BORDER);
  const HFONT f = CreateFont(-13, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
  SendMessage(plain, WM_SETFONT, f, 0);
  set(ZP_CHILDALIGN, CHILD_PROPORTIONAL1);
  set(ZP_ADJUSTFONT, 1);
  repaint();
  EXPECT_EQ(xywh(placed(plain)), "10,10 30x20");  // unchanged size: nothing moves
  MoveWindow(hwnd(), 10, 10, 200, 200, TRUE);
  idle();
  EXPECT_EQ(xywh(placed(plain)), "20,20 60x40");
  LOGFONT lf{};
  GetObject(static_cast<HFONT>(SendMessage(plain, WM_GETFONT, 0, 0)), sizeof lf, &lf);
  EXPECT_EQ(lf.lfHeight, -26);
  MoveWindow(hwnd(), 10, 10, 100, 100, TRUE);  // and back: the window size is the measure
  idle();
  EXPECT_EQ(xywh(placed(framed)), "50,50 30x20");
  EXPECT_EQ(xywh(placed(plain)), "10,10 30x20");

  set(ZP_CHILDALIGN, CHILD_PROPORTIONAL2);  // positions only
  MoveWindow(hwnd(), 10, 10, 200, 50, TRUE);
  idle();
  // 10 * 200 / 100 = 20 and 10 * 50 / 100 = 5, while 30x20 stays as it was.
  EXPECT_EQ(xywh(placed(plain)), "20,5 30x20");
  DeleteObject(f);
}

TEST_F(Layout, ResetKeepsTheFontsItsChildrenStillUse) {
  MoveWindow(hwnd(), 10, 10, 100, 100, TRUE);
  idle();
  HWND a = child(10, 10, 30, 20), b = child(50, 10, 30, 20);
  const HFONT base = CreateFont(-13, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
  SendMessage(a, WM_SETFONT, base, 0);
  SendMessage(b, WM_SETFONT, base, 0);
  set(ZP_CHILDALIGN, CHILD_PROPORTIONAL1);
  set(ZP_ADJUSTFONT, 1);
  repaint();
  MoveWindow(hwnd(), 10, 10, 200, 200, TRUE);
  idle();
  // Each child has a scaled font of its own, kept at its index in the list: a at 0, b at 1.
  const HFONT fa = data()->fonts[0], fb = data()->fonts[1];
  // A zero handle would let the GetObject check on fb pass without a font ever having existed.
  ASSERT_NE(fa, 0);
  ASSERT_NE(fb, 0);
  SendMessage(b, WM_SETFONT, base, 0);  // b no longer uses its made font
  set(ZP_RESET, 1);
  LOGFONT lf;
  EXPECT_NE(GetObject(fa, sizeof lf, &lf), 0);  // a still draws with it
  EXPECT_EQ(GetObject(fb, sizeof lf, &lf), 0);
  EXPECT_EQ(data()->fonts[0], fa);
  DeleteObject(base);
}

TEST_F(Layout, AlignInTheParent) {
  set(ZP_SIZEWIDTH, 50);
  set(ZP_SIZEHEIGHT, 30);
  // The rows run in order on one control. Edge alignments stretch one side and take the other from
  // SizeWidth or SizeHeight: bottom gives y = 300 - 30 = 270, right gives x = 400 - 50 = 350. The
  // stretched side is not stored back, or right would come out 400 wide after top. The splitter
  // rows repeat the rectangle that fill left behind.
  const struct {
    int align;
    const char* rect;
  } cases[] = {{ALIGN_NONE, "10,10 50x30"}, {ALIGN_TOP, "0,0 400x30"},   {ALIGN_BOTTOM, "0,270 400x30"},
               {ALIGN_RIGHT, "350,0 50x300"}, {ALIGN_LEFT, "0,0 50x300"}, {ALIGN_FILL, "0,0 400x300"},
               {ALIGN_SPLIT1, "0,0 400x300"},  // not on a splitter: no move
               {ALIGN_SPLIT2, "0,0 400x300"}};
  MoveWindow(hwnd(), 10, 10, 50, 30, TRUE);
  for (auto c : cases) {
    set(ZP_ALIGN, c.align);
    EXPECT_EQ(xywh(placed(hwnd())), c.rect) << c.align;
  }
}

TEST_F(Layout, Borders) {
  set(ZP_BORDERCOLOR, 0x000000FF);
  // The last row has to follow type 4: a type outside the range leaves the widths of the row
  // before, 2, 1, 2, 2.
  const struct {
    int type, top, bottom, left, right;
    COLORREF edge, inner;
  } cases[] = {
      {0, 1, 1, 1, 1, 0x000000FF, 0x00FFFFFF},  // Regular in BorderColor
      {1, 0, 0, 0, 0, 0x00FFFFFF, 0x00FFFFFF},
      {2, 2, 2, 2, 2, 0x00FFFFFF, 0x00C0C0C0},
      {4, 2, 1, 2, 2, 0x000000FF, 0x00FFFFFF},  // Inset in BorderColor
      {5, 2, 1, 2, 2, 0x00FFFFFF, 0x00FFFFFF},  // nothing drawn, widths kept
  };
  using Calc = void (*)(HCTL);
  const auto calc = reinterpret_cast<Calc>(GetProcAddress(GetModuleHandle("VXSIZE.VBX"), "CALCBORDERWIDTH"));
  ASSERT_NE(calc, nullptr);
  for (auto c : cases) {
    if (c.type <= 4) {
      set(ZP_BORDERTYPE, c.type);
    } else {  // beyond the enumeration: only a program writing the block gets there
      data()->borderType = static_cast<int16_t>(c.type);
      // Writing the field bypasses the property, so the widths and the picture are brought up to
      // date by hand.
      calc(control());
      repaint();
    }
    const SizeData* d = data();
    EXPECT_EQ(d->borderTop, c.top) << c.type;
    EXPECT_EQ(d->borderBottom, c.bottom) << c.type;
    EXPECT_EQ(d->borderLeft, c.left) << c.type;
    EXPECT_EQ(d->borderRight, c.right) << c.type;
    EXPECT_EQ(pixel(0, 50), c.edge) << c.type;
    EXPECT_EQ(pixel(1, 50), c.inner) << c.type;
  }
}

}  // namespace
}  // namespace size_test
