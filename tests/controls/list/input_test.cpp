// Input: scroll bars, keys, clicks and drags, focus.
#include <cstdint>

#include "fixture.h"

namespace list_test {
namespace {

using Events = std::vector<std::string>;
const Events kChangeClick = {"Change()", "Click()"};

class InputTest : public ListTest {
 protected:
  void SetUp() override {
    ListTest::SetUp();
    set(LP_LISTCOUNT, 100);  // ten rows of twenty pixels
    ASSERT_EQ(data()->visibleRows, 10);
    idle();
    events();
  }
  int top() { return data()->topItem; }
  int selected() { return data()->selected; }
  void at(int top, int sel = -1) {
    data()->topItem = top;
    data()->selected = sel;
    SetScrollPos(data()->vbar, SB_CTL, top, FALSE);
  }
};

TEST_F(InputTest, VerticalScrolling) {
  struct Case {
    int from;
    WORD code;
    int pos, to;
  };
  const Case cases[] = {
      {90, SB_LINEDOWN, 0, 90}, {85, SB_PAGEDOWN, 0, 90}, {50, SB_BOTTOM, 0, 90},    {50, SB_TOP, 0, 0},
      {0, SB_LINEUP, 0, 0},     {5, SB_PAGEUP, 0, 0},     {10, SB_THUMBTRACK, 40, 40}, {40, SB_THUMBPOSITION, 70, 40},
      {40, SB_ENDSCROLL, 0, 40}, {10, SB_LINEDOWN, 0, 11}, {0, SB_THUMBTRACK, 200, 90},
  };
  for (const Case& c : cases) {
    at(c.from);
    vscroll(c.code, c.pos);
    EXPECT_EQ(top(), c.to) << "code " << c.code << " from " << c.from;
    EXPECT_EQ(GetScrollPos(data()->vbar, SB_CTL), c.to);
  }
  int lo = -1, hi = -1;
  GetScrollRange(data()->vbar, SB_CTL, &lo, &hi);
  EXPECT_EQ(lo, 0);
  EXPECT_EQ(hi, 90);
  EXPECT_TRUE(events().empty());
}

TEST_F(InputTest, Keys) {
  struct Case {
    int top, sel;
    UINT vk;
    int wantTop, wantSel;
  };
  const Case cases[] = {
      {0, 5, VK_END, 90, 99},   {90, 99, VK_HOME, 0, 0},   {90, 95, VK_NEXT, 90, 99}, {0, 9, VK_DOWN, 1, 10},
      {20, 20, VK_UP, 19, 19},  {0, 3, VK_PRIOR, 0, 0},    {0, -1, VK_DOWN, 0, 0},    {50, 10, VK_DOWN, 11, 11},
      {0, 50, VK_UP, 40, 49},
      // A Selected that a program set far out of range steps without overflow.
      {0, INT32_MAX, VK_DOWN, 90, 99}, {0, INT32_MIN, VK_PRIOR, 0, 0}, {0, INT32_MAX, VK_NEXT, 90, 99},
  };
  for (const Case& c : cases) {
    at(c.top, c.sel);
    key(c.vk);
    EXPECT_EQ(top(), c.wantTop) << "key " << c.vk << " from " << c.sel;
    EXPECT_EQ(selected(), c.wantSel) << "key " << c.vk << " from " << c.sel;
    EXPECT_EQ(GetScrollPos(data()->vbar, SB_CTL), c.wantTop);
    EXPECT_EQ(events(), kChangeClick);
  }
  // A key that leaves Selected where it was fires nothing.
  at(0, 4);
  for (UINT vk : {UINT(VK_LEFT), UINT(VK_RIGHT), UINT('A')}) key(vk);
  at(0, 99);
  key(VK_DOWN);
  EXPECT_EQ(selected(), 99);
  EXPECT_TRUE(events().empty());
}

TEST_F(InputTest, KeysOnAnEmptyList) {
  for (int count : {0, -5}) {
    set(LP_LISTCOUNT, count);
    at(0, -1);
    for (UINT vk : {UINT(VK_DOWN), UINT(VK_UP), UINT(VK_NEXT), UINT(VK_PRIOR), UINT(VK_HOME), UINT(VK_END)}) {
      key(vk);
      EXPECT_EQ(selected(), -1) << count << " " << vk;
      EXPECT_EQ(top(), 0) << count << " " << vk;
    }
  }
  EXPECT_TRUE(events().empty());
}

TEST_F(InputTest, Click) {
  at(30);
  click(20, 0);  // on the border above the first row
  EXPECT_EQ(selected(), 30);
  EXPECT_EQ(events(), kChangeClick);
  EXPECT_EQ(GetFocus(), hwnd());
  click(20, 1 + 20 * 4 + 5);
  EXPECT_EQ(selected(), 34);
  EXPECT_EQ(events(), kChangeClick);
  click(20, 1 + 20 * 4 + 10);  // the row already selected
  EXPECT_TRUE(events().empty());
  click(20, 1 + 20 * 10 + 1);  // below the last whole row
  EXPECT_EQ(selected(), 34);
  // A short list: a click below its last item changes nothing.
  set(LP_LISTCOUNT, 3);
  at(0, 1);
  click(20, 1 + 20 * 5);
  EXPECT_EQ(selected(), 1);
  EXPECT_TRUE(events().empty());
  EXPECT_EQ(GetCapture(), 0);
}

TEST_F(InputTest, DragRepaintsOnlyTheBand) {
  // Every paint colours its rows with the colour of the moment.
  COLORREF colour = RGB(0, 200, 0);
  on_gettext = [&](vbx::Event& ev) { *ev.params[2 + 2].long_value = static_cast<int32_t>(colour); };
  set(LP_SELBACKCOLOR, RGB(0, 0, 200));
  at(0, -1);
  click(100, 1 + 20 * 1 + 5);
  ASSERT_EQ(selected(), 1);
  events();
  POINT pt = {100, static_cast<int16_t>(1 + 20 * 1 + 5)};
  ClientToScreen(hwnd(), &pt);
  w16_mouse_down(pt.x, pt.y);  // the press on the selected row repaints everything
  idle();
  events();
  colour = RGB(200, 0, 0);
  for (int row = 2; row <= 6; ++row) drag_to(100, 1 + 20 * row + 5);
  EXPECT_EQ(selected(), 6);
  EXPECT_EQ(events(), Events(5, "Change()"));
  EXPECT_EQ(data()->paintDirect, 0);
  // Rows 1 to 5 were repainted in the new colour, row 6 is selected, the rest untouched.
  HDC dc = GetDC(hwnd());
  EXPECT_EQ(GetPixel(dc, 100, 1 + 20 * 0 + 10), RGB(0, 200, 0));
  for (int row = 1; row <= 5; ++row) EXPECT_EQ(GetPixel(dc, 100, 1 + 20 * row + 10), RGB(200, 0, 0)) << row;
  EXPECT_EQ(GetPixel(dc, 100, 1 + 20 * 6 + 10), RGB(0, 0, 200));
  EXPECT_EQ(GetPixel(dc, 100, 1 + 20 * 7 + 10), RGB(0, 200, 0));
  ReleaseDC(hwnd(), dc);
  // Moving within the selected row, or off the rows, does nothing.
  drag_to(150, 1 + 20 * 6 + 15);
  drag_to(150, 1 + 20 * 12);
  release(150, 1 + 20 * 12);
  EXPECT_TRUE(events().empty());
  EXPECT_EQ(GetCapture(), 0);
}

TEST_F(InputTest, FocusAndRange) {
  click(20, 5);
  ASSERT_EQ(GetFocus(), hwnd());
  EXPECT_EQ(data()->hasFocus, 1);
  HCTL other = make(220, 10, 100, 100, "other");
  SetFocus(hwnd(other));
  idle();
  EXPECT_EQ(data()->hasFocus, 0);
  EXPECT_EQ(get(LP_RANGE), hwnd(other));
}

TEST_F(InputTest, VerticalBarVisibility) {
  EXPECT_TRUE(IsWindowVisible(data()->vbar));
  set(LP_LISTCOUNT, 10);
  repaint();
  set(LP_BORDERTYPE, 0);  // places the bars again
  EXPECT_FALSE(IsWindowVisible(data()->vbar));
  set(LP_VSCROLL, 1);
  EXPECT_TRUE(IsWindowVisible(data()->vbar));
  RECT r;
  GetWindowRect(data()->vbar, &r);
  POINT origin = {0, 0};
  ClientToScreen(hwnd(), &origin);
  // right = w - border right - border left + 2; top = border top - 1.
  EXPECT_EQ(r.right - origin.x, 200);
  EXPECT_EQ(r.left - origin.x, 200 - GetSystemMetrics(SM_CXVSCROLL));
  EXPECT_EQ(r.top - origin.y, 0);
  EXPECT_EQ(r.bottom - origin.y, 202);
  set(LP_ENABLED, 0);
  EXPECT_FALSE(IsWindowEnabled(data()->vbar));
  set(LP_ENABLED, 1);
  EXPECT_TRUE(IsWindowEnabled(data()->vbar));
}

// Both bars from the control's size and the border widths: the horizontal bar
// stops short of the vertical one when that is shown, and reaches past the
// right border when it is not.
TEST_F(InputTest, ScrollBarRectangles) {
  set(LP_HSCROLL, 1);
  struct Case {
    int borderType, listCount;
    RECT vbar, hbar;  // in client coordinates
  };
  const Case cases[] = {
      {0, 100, {183, 0, 200, 202}, {0, 185, 184, 202}},
      {0, 5, {183, 0, 200, 202}, {0, 185, 200, 202}},
      {4, 100, {181, 0, 198, 200}, {0, 183, 182, 200}},
      {5, 5, {181, 1, 198, 201}, {1, 184, 198, 201}},
  };
  auto client_rect = [&](HWND bar) {
    RECT r{};
    GetWindowRect(bar, &r);
    POINT origin = {0, 0};
    ClientToScreen(hwnd(), &origin);
    OffsetRect(&r, -origin.x, -origin.y);
    return std::vector<int>{r.left, r.top, r.right, r.bottom};
  };
  auto as_vector = [](const RECT& r) { return std::vector<int>{r.left, r.top, r.right, r.bottom}; };
  for (const Case& c : cases) {
    set(LP_LISTCOUNT, c.listCount);
    set(LP_BORDERTYPE, c.borderType);  // places both bars
    EXPECT_EQ(client_rect(data()->vbar), as_vector(c.vbar)) << "BorderType " << c.borderType;
    EXPECT_EQ(client_rect(data()->hbar), as_vector(c.hbar)) << "BorderType " << c.borderType;
    EXPECT_EQ(IsWindowVisible(data()->vbar) != 0, c.listCount > data()->visibleRows);
  }
}

TEST_F(InputTest, HorizontalScrolling) {
  set(LP_HSCROLL, 1);
  EXPECT_TRUE(IsWindowVisible(data()->hbar));
  EXPECT_EQ(data()->visibleRows, (200 - GetSystemMetrics(SM_CYHSCROLL)) / 20);
  set(LP_COLUMNS, 3);
  set_text(LP_COLUMNWIDTHS, "100;70;30");
  int lo, hi;
  GetScrollRange(data()->hbar, SB_CTL, &lo, &hi);
  EXPECT_EQ(hi, 100 + 70 + 30 + 15);
  struct Case {
    int from;
    WORD code;
    int pos, to;
  };
  const Case cases[] = {{0, SB_LINEDOWN, 0, 1},      {0, SB_LINEUP, 0, 0},         {10, SB_PAGEDOWN, 0, 53},
                        {200, SB_PAGEDOWN, 0, 215},  {30, SB_PAGEUP, 0, 0},        {5, SB_THUMBPOSITION, 77, 77},
                        {5, SB_THUMBTRACK, 66, 66},  {50, SB_TOP, 0, 0},           {50, SB_BOTTOM, 0, 215}};
  for (const Case& c : cases) {
    SetScrollPos(data()->hbar, SB_CTL, c.from, FALSE);
    hscroll(c.code, c.pos);
    EXPECT_EQ(GetScrollPos(data()->hbar, SB_CTL), c.to) << "code " << c.code;
  }
  // Any later layout puts the position back to 0.
  set(LP_TEXTXOFFSET, 0);
  EXPECT_EQ(GetScrollPos(data()->hbar, SB_CTL), 0);
  // Columns 1 uses only the first width.
  set(LP_COLUMNS, 1);
  GetScrollRange(data()->hbar, SB_CTL, &lo, &hi);
  EXPECT_EQ(hi, 115);
}

TEST_F(InputTest, HorizontalRangeStaysBelow32768) {
  set(LP_HSCROLL, 1);
  std::string text;
  for (int k = 0; k < 100; ++k) text += "4096;";
  set_text(LP_COLUMNWIDTHS, text);
  set(LP_COLUMNS, 100);
  int lo, hi;
  GetScrollRange(data()->hbar, SB_CTL, &lo, &hi);
  EXPECT_EQ(hi, 32767);
  set(LP_GRIDLINES, 1);
  hscroll(SB_BOTTOM);
  repaint();  // offsets far beyond 16 bits draw nothing and fail nowhere
  hscroll(SB_TOP);
  EXPECT_EQ(GetScrollPos(data()->hbar, SB_CTL), 0);
}

TEST_F(InputTest, HorizontalOffsetShiftsText) {
  set(LP_LISTCOUNT, 1);
  set(LP_HSCROLL, 1);
  set_text(LP_COLUMNWIDTHS, "300");
  set(LP_TEXTXOFFSET, 20);
  on_gettext = [](vbx::Event& ev) { ev.params[1].text = "W"; };
  auto ink_from = [&]() {
    repaint();
    HDC dc = GetDC(hwnd());
    int first = -1;
    for (int x = 2; x < 150 && first < 0; ++x)
      for (int y = 2; y < 20 && first < 0; ++y)
        if (GetPixel(dc, x, y) != RGB(255, 255, 255)) first = x;
    ReleaseDC(hwnd(), dc);
    return first;
  };
  int at0 = ink_from();
  ASSERT_GT(at0, 0);
  HDC dc = GetDC(hwnd());
  int unit = LOWORD(GetTextExtent(dc, "i", 1));
  ReleaseDC(hwnd(), dc);
  hscroll(SB_LINEUP);
  hscroll(SB_THUMBPOSITION, 2);
  // The text moves left by two widths of "i".
  EXPECT_EQ(ink_from(), at0 - 2 * unit);
}

}  // namespace
}  // namespace list_test
