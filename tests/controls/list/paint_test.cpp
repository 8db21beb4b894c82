// Painting: the GetText exchange, row content, columns, pictures, design time.
#include "fixture.h"

namespace list_test {
namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);

// Handler helpers: parameters in declaration order.
enum { P_INDEX, P_TEXT, P_PICTURE, P_ALIGN, P_BACK, P_FORE };

class PaintTest : public ListTest {
 protected:
  // Pixels of the list (after a repaint) in [x0, x1) x [y0, y1) that are not `except`.
  int count_not(int x0, int y0, int x1, int y1, COLORREF except) {
    repaint();
    HDC dc = GetDC(hwnd());
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if (GetPixel(dc, x, y) != except) ++n;
    ReleaseDC(hwnd(), dc);
    return n;
  }
  // Ink of row i (20 pixels high from y 1) between x0 and x1.
  int row_ink(int i, int x0, int x1) { return count_not(x0, 1 + 20 * i + 1, x1, 1 + 20 * i + 19, kWhite); }
  // One item and a 60 by 40 Picture of 6 by 4 cells of 10 by 10; cell n is coloured (n, 0, 0).
  bool set_cell_grid() {
    std::string error;
    HPIC p = vbx::load_picture(
        write_bmp(60, 40, [](int x, int y) { return RGB(1 + x / 10 + 6 * (y / 10), 0, 0); }), &error);
    EXPECT_NE(p, 0) << error;
    if (!p) return false;
    set(LP_PICTURE, p);
    vbx::free_picture(p);
    set(LP_PICCOLS, 6);
    set(LP_PICROWS, 4);
    set(LP_LISTCOUNT, 1);
    return true;
  }
};

TEST_F(PaintTest, GetTextOrderAndParameters) {
  keep_gettext = true;
  set(LP_LISTCOUNT, 3);
  idle();
  events();
  repaint();
  EXPECT_EQ(events(), (std::vector<std::string>{"GetText(1,\"\",0,0,16777215,0)", "GetText(2,\"\",0,0,16777215,0)",
                                                "GetText(3,\"\",0,0,16777215,0)"}));
  // The default alignment follows TextPosition; ListIndex counts from the top item + 1.
  set(LP_LISTCOUNT, 100);
  set(LP_TEXTPOSITION, 1);
  set(LP_FORECOLOR, 0x00123456);
  vscroll(SB_THUMBTRACK, 40);
  idle();
  events();
  repaint();
  std::vector<std::string> ev = events();
  ASSERT_EQ(ev.size(), 10u);
  EXPECT_EQ(ev.front(), "GetText(41,\"\",0,2,16777215,1193046)");
  EXPECT_EQ(ev.back(), "GetText(50,\"\",0,2,16777215,1193046)");
}

TEST_F(PaintTest, RequestRecord) {
  set(LP_LISTCOUNT, 2);
  set(LP_TEXTPOSITION, 3);
  idle();
  std::vector<int> seen;
  on_gettext = [&](vbx::Event& ev) {
    // The record that the private message answers holds the row being asked for.
    auto* rec = reinterpret_cast<const GETTEXTREQUEST*>(SendMessage(hwnd(), LIST_GETTEXTRECORD, 0, 0));
    ASSERT_NE(rec, nullptr);
    seen.push_back(rec->listIndex);
    EXPECT_EQ(+rec->listIndex, *ev.params[P_INDEX].integer);
    EXPECT_EQ(+rec->alignment, 1);
    EXPECT_EQ(rec->text[0], 0);
    ev.params[P_TEXT].text = std::string(600, 'x');
    *ev.params[P_INDEX].integer = 77;  // not copied back
    *ev.params[P_PICTURE].integer = 5;
    *ev.params[P_ALIGN].integer = 9;
    *ev.params[P_FORE].long_value = 0x00ABCDEF;
  };
  repaint();
  EXPECT_EQ(seen, (std::vector<int>{1, 2}));
  // After a paint the record holds the last row's content, the text cut to 511 characters.
  const GETTEXTREQUEST& rec = *reinterpret_cast<const GETTEXTREQUEST*>(SendMessage(hwnd(), LIST_GETTEXTRECORD, 0, 0));
  EXPECT_EQ(+rec.listIndex, 2);
  EXPECT_EQ(std::string(rec.text).size(), 511u);
  EXPECT_EQ(+rec.picture, 5);
  EXPECT_EQ(+rec.alignment, 9);
  EXPECT_EQ(+rec.foreColor, 0x00ABCDEFu);
  EXPECT_EQ(vbx::counts().texts, 0u);
}

TEST_F(PaintTest, HandlerSetsRowContent) {
  set(LP_LISTCOUNT, 3);
  set_text(LP_COLUMNWIDTHS, "80;80");
  on_gettext = [](vbx::Event& ev) {
    int index = *ev.params[P_INDEX].integer;
    ev.params[P_TEXT].text = "a\tb\tc";
    if (index == 2) *ev.params[P_BACK].long_value = RGB(255, 0, 0);
  };
  EXPECT_EQ(pixel(150, 30), RGB(255, 0, 0));
  EXPECT_EQ(pixel(150, 10), kWhite);
  // Columns 2: "c" has no column; "a" and "b" are drawn.
  set(LP_COLUMNS, 2);
  EXPECT_GT(row_ink(0, 3, 80), 0);
  EXPECT_GT(row_ink(0, 83, 160), 0);
  EXPECT_EQ(row_ink(0, 163, 198), 0);
  set(LP_COLUMNS, 3);
  EXPECT_GT(row_ink(0, 163, 198), 0);
  // Columns 4: the fourth column is empty and draws nothing.
  set(LP_COLUMNS, 4);
  set_text(LP_COLUMNWIDTHS, "50;50;50;40");
  EXPECT_GT(row_ink(0, 103, 150), 0);
  EXPECT_EQ(row_ink(0, 155, 198), 0);
}

TEST_F(PaintTest, EarlierColumnsAreClippedToTheirWidth) {
  set(LP_LISTCOUNT, 1);
  set_text(LP_COLUMNWIDTHS, "20;20");
  on_gettext = [](vbx::Event& ev) { ev.params[P_TEXT].text = "WWWWWWWWWW"; };
  // The last column is clipped only by the window's right side...
  EXPECT_GT(row_ink(0, 27, 100), 0);
  // ...an earlier one by its width: column 1 runs from x 7 (border, 2 past
  // the picture cell, 4) to 27.
  set(LP_COLUMNS, 2);
  EXPECT_GT(row_ink(0, 7, 27), 0);
  EXPECT_EQ(row_ink(0, 27, 198), 0);
}

TEST_F(PaintTest, Alignment) {
  set(LP_LISTCOUNT, 1);
  int16_t align = 0;
  on_gettext = [&](vbx::Event& ev) {
    ev.params[P_TEXT].text = "X";
    *ev.params[P_ALIGN].integer = align;
  };
  struct Case {
    int textPosition, alignment;
    bool left, right;
  };
  const Case cases[] = {{0, 0, true, false}, {0, 2, false, true}, {0, 7, true, false}, {1, 7, false, true},
                        {1, 0, true, false}};
  for (const Case& c : cases) {
    set(LP_TEXTPOSITION, c.textPosition);
    align = static_cast<int16_t>(c.alignment);
    EXPECT_EQ(row_ink(0, 3, 40) > 0, c.left) << c.textPosition << "/" << c.alignment;
    EXPECT_EQ(row_ink(0, 150, 197) > 0, c.right) << c.textPosition << "/" << c.alignment;
  }
  set(LP_TEXTPOSITION, 4);  // pictures only: no text
  align = 0;
  EXPECT_EQ(row_ink(0, 2, 197), 0);
}

TEST_F(PaintTest, SelectedRowColours) {
  set(LP_LISTCOUNT, 5);
  set(LP_SELECTED, 2);
  set(LP_SELBACKCOLOR, RGB(0, 0, 200));
  on_gettext = [](vbx::Event& ev) { *ev.params[P_BACK].long_value = RGB(0, 200, 0); };
  EXPECT_EQ(pixel(100, 50), RGB(0, 0, 200));
  EXPECT_EQ(pixel(100, 30), RGB(0, 200, 0));
  // Rows past ListCount keep the background.
  EXPECT_EQ(pixel(100, 150), kWhite);
}

TEST_F(PaintTest, BackgroundIsTheParentsBrush) {
  set(LP_LISTCOUNT, 2);
  set(LP_BACKCOLOR, RGB(0, 100, 0));
  EXPECT_EQ(pixel(100, 10), RGB(0, 100, 0));   // a row on the control's colours
  EXPECT_EQ(pixel(100, 150), RGB(0, 100, 0));  // below the last item
}

TEST_F(PaintTest, LoadTypeFromVariables) {
  set(LP_LOADTYPE, 1);
  set(LP_LISTCOUNT, 3);
  set_text(LP_LOADTEXT, "stale");
  on_gettext = [this](vbx::Event& ev) {
    if (*ev.params[P_INDEX].integer == 2) {
      set_text(LP_LOADTEXT, "row two");
      set(LP_LOADBACKCOLOR, RGB(10, 20, 30));
    }
    if (*ev.params[P_INDEX].integer == 3) {
      set_text(LP_LOADTEXT, "row three");
      set(LP_LOADBACKCOLOR, 0x80000000 | COLOR_HIGHLIGHT);
    }
  };
  EXPECT_EQ(pixel(150, 30), RGB(10, 20, 30));
  EXPECT_EQ(pixel(150, 10), kWhite);
  EXPECT_EQ(pixel(150, 50), GetSysColor(COLOR_HIGHLIGHT));  // a system colour is resolved
  EXPECT_EQ(row_ink(0, 2, 197), 0);  // the stale text was replaced by an empty one
  EXPECT_GT(row_ink(1, 2, 100), 0);
  EXPECT_EQ(get_text(LP_LOADTEXT), "row three");
}

TEST_F(PaintTest, PictureCells) {
  ASSERT_TRUE(set_cell_grid());
  int16_t cell = 7;
  on_gettext = [&](vbx::Event& ev) { *ev.params[P_PICTURE].integer = cell; };
  // TextPosition 0: x = border left + 2, y = T + 2 + (16 - 10) / 2.
  EXPECT_EQ(pixel(3, 6), RGB(7, 0, 0));
  EXPECT_EQ(pixel(12, 15), RGB(7, 0, 0));
  EXPECT_EQ(pixel(13, 15), kWhite);
  for (int16_t none : {0, 25, -3}) {
    cell = none;
    EXPECT_EQ(pixel(3, 6), kWhite) << none;
  }
  cell = 24;
  set(LP_PICXOFFSET, 5);
  EXPECT_EQ(pixel(8, 6), RGB(24, 0, 0));
}

// Where a cell lands beside, under, over or instead of the text: the top-left
// pixel of cell 8 (a 10 by 10 cell) in row 0 of a list without a vertical bar.
TEST_F(PaintTest, PicturePositions) {
  ASSERT_TRUE(set_cell_grid());
  on_gettext = [](vbx::Event& ev) { *ev.params[P_PICTURE].integer = 8; };
  struct Case {
    int textPosition, picX, picY, heightOffset;
    int x, y;
  };
  const Case cases[] = {
      {0, 0, 0, 0, 3, 6},      // border left + 2; T + 2 + (16 - 10) / 2
      {1, 0, 0, 0, 186, 6},    // client right - border right - cell - 3
      {2, 0, 0, 0, 95, 4},     // (client width - cell) / 2; T + 3
      {3, 0, 0, 0, 95, 20},    // under the text: T + text height + 3
      {4, 0, 0, 0, 95, 3},     // T + 2
      {2, -3, 4, 5, 92, 10},   // offsets, and half of HeightOffset
      {4, 0, 0, -3, 95, 2},    // half of -3 is -1
  };
  for (const Case& c : cases) {
    set(LP_TEXTPOSITION, c.textPosition);
    set(LP_PICXOFFSET, c.picX);
    set(LP_PICYOFFSET, c.picY);
    set(LP_HEIGHTOFFSET, c.heightOffset);
    ASSERT_GT(data()->visibleRows, 0);
    EXPECT_EQ(pixel(c.x, c.y), RGB(8, 0, 0)) << "TextPosition " << c.textPosition;
    EXPECT_EQ(pixel(c.x + 9, c.y + 9), RGB(8, 0, 0)) << "TextPosition " << c.textPosition;
    EXPECT_NE(pixel(c.x - 1, c.y), RGB(8, 0, 0)) << "TextPosition " << c.textPosition;
    EXPECT_NE(pixel(c.x, c.y - 1), RGB(8, 0, 0)) << "TextPosition " << c.textPosition;
  }
}

TEST_F(PaintTest, GridLinesBevelsAndBorder) {
  set(LP_LISTCOUNT, 2);
  set(LP_COLUMNS, 3);
  set_text(LP_COLUMNWIDTHS, "40;50");
  set(LP_GRIDLINES, 1);
  set(LP_STYLE, 1);
  // XOR lines in 0xC0C0C0 over white at x = 1 + 40 and 1 + 90.
  EXPECT_EQ(pixel(41, 100), RGB(0x3F, 0x3F, 0x3F));
  EXPECT_EQ(pixel(91, 100), RGB(0x3F, 0x3F, 0x3F));
  EXPECT_EQ(pixel(140, 100), kWhite);
  // Raised rows: shadow at the bottom of row 0, white at its top (over the
  // white background, so row 1's top line is checked on a coloured row).
  EXPECT_EQ(pixel(20, 20), RGB(0x80, 0x80, 0x80));
  set(LP_SELECTED, 1);
  set(LP_SELBACKCOLOR, RGB(0, 0, 200));
  EXPECT_EQ(pixel(20, 21), RGB(0x80, 0x80, 0x80));  // selected: lowered, white at the bottom
  EXPECT_EQ(pixel(20, 40), kWhite);
  EXPECT_EQ(pixel(20, 22), RGB(0, 0, 200));
  // Regular border in ForeColor.
  set(LP_FORECOLOR, RGB(0, 0, 255));
  EXPECT_EQ(pixel(0, 0), RGB(0, 0, 255));
  EXPECT_EQ(pixel(199, 150), RGB(0, 0, 255));
}

// The border styles on the 200 by 202 client: Raised and Lowered are one ring
// of white and ShadowColor whose top line runs to the right edge; Drop Shadow
// and Inset as the shared client-border painter draws them.
TEST_F(PaintTest, BorderStyles) {
  constexpr COLORREF kBack = RGB(255, 255, 0), kFore = RGB(0, 0, 255), kShadow = RGB(0, 128, 0);
  set(LP_BACKCOLOR, kBack);
  set(LP_FORECOLOR, kFore);
  set(LP_SHADOWCOLOR, kShadow);
  struct Case {
    int type, x, y;
    COLORREF colour;
  } const cases[] = {
      {2, 0, 0, kWhite},    {2, 199, 0, kWhite},   {2, 0, 200, kWhite},   {2, 199, 1, kShadow},
      {2, 0, 201, kShadow}, {2, 1, 1, kBack},      {3, 0, 0, kShadow},    {3, 199, 0, kShadow},
      {3, 0, 200, kShadow}, {3, 199, 1, kWhite},   {3, 0, 201, kWhite},   {4, 0, 0, kFore},
      {4, 197, 100, kFore}, {4, 199, 100, kShadow}, {4, 199, 1, kBack},   {4, 1, 201, kBack},
      {4, 100, 201, kShadow}, {5, 0, 0, kShadow},  {5, 199, 0, kBack},    {5, 1, 1, kWhite},
      {5, 198, 100, kShadow}, {5, 199, 100, kWhite}, {5, 100, 200, kShadow}, {5, 100, 201, kWhite},
  };
  for (const Case& c : cases) {
    set(LP_BORDERTYPE, c.type);
    EXPECT_EQ(pixel(c.x, c.y), c.colour) << "BorderType " << c.type << " at " << c.x << ", " << c.y;
  }
}

TEST_F(PaintTest, FocusRectangleOnFirstRowWithoutSelection) {
  set(LP_LISTCOUNT, 3);
  set(LP_BACKCOLOR, kWhite);
  EXPECT_EQ(pixel(1, 1), kWhite);
  SetFocus(hwnd());
  idle();
  EXPECT_NE(pixel(1, 1), kWhite);
  EXPECT_EQ(pixel(1, 21), kWhite);
  // With a row bevel the rectangle is one pixel inside the row.
  set(LP_STYLE, 1);
  set(LP_SHADOWCOLOR, kWhite);
  EXPECT_EQ(pixel(1, 1), kWhite);
  EXPECT_NE(pixel(2, 2), kWhite);
}

TEST_F(PaintTest, DesignTime) {
  vbx::set_mode(HOSTMODE_DESIGN);
  keep_gettext = true;
  HCTL d = make(220, 10, 150, 102, "Designed");
  set(LP_LISTCOUNT, 10, d);
  set(LP_STYLE, 2, d);
  set(LP_GRIDLINES, 1, d);
  set(LP_COLUMNS, 2, d);
  repaint(d);
  EXPECT_TRUE(events().empty());
  HDC dc = GetDC(hwnd(d));
  int ink = 0;
  for (int y = 3; y < 18; ++y)
    for (int x = 4; x < 60; ++x) ink += GetPixel(dc, x, y) == RGB(0, 0, 0);
  EXPECT_GT(ink, 10);                                       // the Name
  EXPECT_EQ(GetPixel(dc, 30, 1), RGB(0x80, 0x80, 0x80));    // lowered bevel of row 0
  EXPECT_EQ(GetPixel(dc, 30, 101), RGB(0, 0, 0));           // border
  EXPECT_EQ(GetPixel(dc, 16, 90), RGB(0x3F, 0x3F, 0x3F));   // grid line at 1 + 15
  ReleaseDC(hwnd(d), dc);
  vbx::set_mode(HOSTMODE_RUN);
}

}  // namespace
}  // namespace list_test

namespace list_test {
namespace {

TEST_F(PaintTest, HandlerThatDestroysTheList) {
  set(LP_LISTCOUNT, 5);
  idle();
  int calls = 0;
  on_gettext = [&](vbx::Event&) {
    if (++calls == 2) vbx::destroy_control(list_);
  };
  repaint();
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(vbx::is_control(list_));
}

}  // namespace
}  // namespace list_test
