// The cell's place for each TextPosition, the caption, the focus rectangle,
// the border and the colours used as stored.
#include "fixture.h"

namespace move_test {
namespace {

constexpr COLORREF kWhite = 0x00FFFFFF;

TEST_F(MoveTest, TheCellGoesOppositeTheCaption) {
  set_grid(3, 1, 10, 8);
  set(MP_BORDERTYPE, 3);  // Lowered: insets 2 on every side
  set(MP_OFFSET, 5);
  struct Case {
    int position, x, y;  // the cell's left-top corner in the 100 by 80 client
  };
  const Case cases[] = {
      {0, 45, 2 + 5},            // bottom: centred across, below the top inset
      {1, 45, 80 - 8 - 2 - 5},   // top
      {2, 100 - 10 - 2 - 5, 36}, // left: at the right
      {3, 2 + 5, 36},            // right
      {4, 45, 36},               // none: centred
  };
  set(MP_ACTIVEPICTURE, 2);
  for (const Case& c : cases) {
    set(MP_TEXTPOSITION, c.position);
    repaint();
    EXPECT_EQ(pixel(c.x, c.y), cell_colour(2)) << c.position;
    EXPECT_EQ(pixel(c.x + 9, c.y + 7), cell_colour(2)) << c.position;
    EXPECT_EQ(pixel(c.x - 1, c.y), kWhite) << c.position;
    EXPECT_EQ(pixel(c.x + 10, c.y + 7), kWhite) << c.position;
    EXPECT_EQ(pixel(c.x, c.y + 8), kWhite) << c.position;
  }
  // a cell beyond the grid shows nothing, MaximumCells notwithstanding; cell 3 is the last
  set(MP_TEXTPOSITION, 4);
  set(MP_MAXIMUMCELLS, 1);
  set(MP_ACTIVEPICTURE, 3);
  EXPECT_EQ(pixel(45, 36), cell_colour(3));
  set(MP_ACTIVEPICTURE, 4);
  EXPECT_EQ(pixel(45, 36), kWhite);
  // an icon shows whatever the cell number, 32 by 32
  set_icon();
  repaint();
  EXPECT_EQ(data()->cellWidth, 32);
  EXPECT_EQ(data()->cellHeight, 32);
  bool drawn = false;
  for (int y = 24; y < 56; ++y)
    for (int x = 34; x < 66; ++x) drawn = drawn || pixel(x, y) != kWhite;
  EXPECT_TRUE(drawn);
}

TEST_F(MoveTest, CaptionFocusRectangleAndBorder) {
  set(MP_BORDERTYPE, 1);  // None
  set(MP_OFFSET, 4);
  set(MP_FORECOLOR, 0x000000FF);
  set_text(MP_CAPTION, "Wg");
  SetFocus(hwnd());
  HDC dc = GetDC(hwnd());
  const DWORD extent = GetTextExtent(dc, "Wg", 2);
  ReleaseDC(hwnd(), dc);
  const int fw = LOWORD(extent) + 3, fh = HIWORD(extent) + 1;
  struct Case {
    int position, left, top;
  };
  const Case cases[] = {
      {0, (100 - fw) / 2 + 2, 80 - 4 - fh},
      {1, (100 - fw) / 2 + 2, 4},
      {2, 4, (80 - fh) / 2 + 2},
      {3, 100 - 4 - fw, (80 - fh) / 2 + 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    set(MP_TEXTPOSITION, c.position);
    repaint();
    // the dotted rectangle's four edges, nothing just outside them
    auto dots = [&](int x0, int y0, int x1, int y1) {  // black (inverted white) from (x0, y0) to (x1, y1)
      int n = 0;
      for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) n += pixel(x, y) == 0;
      return n;
    };
    const int right = c.left + fw - 1, bottom = c.top + fh - 1;
    EXPECT_GE(dots(c.left, c.top, right, c.top), fw / 4);
    EXPECT_GE(dots(c.left, bottom, right, bottom), fw / 4);
    EXPECT_GE(dots(c.left, c.top, c.left, bottom), fh / 4);
    EXPECT_GE(dots(right, c.top, right, bottom), fh / 4);
    EXPECT_EQ(dots(c.left - 1, c.top - 1, right + 1, c.top - 1), 0);
    EXPECT_EQ(dots(c.left - 1, bottom + 1, right + 1, bottom + 1), 0);
    EXPECT_EQ(dots(c.left - 1, c.top, c.left - 1, bottom), 0);
    EXPECT_EQ(dots(right + 1, c.top, right + 1, bottom), 0);
    // the caption in ForeColor inside it
    bool red = false;
    for (int y = c.top; y < c.top + fh; ++y)
      for (int x = c.left; x < c.left + fw; ++x) red = red || pixel(x, y) == 0x000000FF;
    EXPECT_TRUE(red);
  }
  // without ShowFocus, and with TextPosition None, no rectangle and no caption
  set(MP_TEXTPOSITION, 0);
  set(MP_SHOWFOCUS, 0);
  repaint();
  EXPECT_EQ(pixel(cases[0].left + 1, cases[0].top), kWhite);
  EXPECT_EQ(pixel(cases[0].left, cases[0].top + 1), kWhite);
  set(MP_SHOWFOCUS, 1);
  set(MP_TEXTPOSITION, 4);
  repaint();
  for (int y = 0; y < 80; y += 2)
    for (int x = 0; x < 100; x += 2) ASSERT_EQ(pixel(x, y), kWhite) << x << "," << y;
  // the Regular border, and BackColor as stored: a system colour is not resolved
  set(MP_BORDERTYPE, 0);
  set(MP_BACKCOLOR, 0x80000005);
  repaint();
  EXPECT_EQ(pixel(0, 0), 0x00000000u);
  EXPECT_EQ(pixel(99, 40), 0x00000000u);
  EXPECT_EQ(pixel(50, 40), 0x00000005u);
}

}  // namespace
}  // namespace move_test
