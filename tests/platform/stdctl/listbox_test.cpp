// LISTBOX: items, sorting and searching, the three selection modes with their
// notifications, owner drawing (and the inert empty owner-drawn list), scrolling.
#include <algorithm>

#include "stdctl_test.h"

namespace stdctl {
namespace {

using ListBoxTest = Fixture;

// Drives list boxes under a recording parent window and checks both what the control answers and
// what the parent was told. The helpers here send one message each and narrow its result, while
// the fixture creates controls, injects input and reads screen pixels. The fixture's input helpers
// run the message loop until idle, so checks placed after them see the finished state. Notes pile
// up within one test, so a test clears them where only later notifications should count.
int add(HWND l, const char* s) { return int(SendMessage(l, LB_ADDSTRING, 0, LPARAM(s))); }
// Cutting the answer to 16 bits first makes 0xFFFF read as -1, so it compares equal to LB_ERR.
int cursel(HWND l) { return int16_t(SendMessage(l, LB_GETCURSEL, 0, 0)); }
// Comparing with 0 makes LB_ERR, which is negative, count as not selected instead of true.
bool selected(HWND l, int i) { return SendMessage(l, LB_GETSEL, WPARAM(i), 0) > 0; }
int item_h(HWND l) { return int(SendMessage(l, LB_GETITEMHEIGHT, 0, 0)); }

TEST_F(ListBoxTest, SortedItemsSearchAndErrors) {
  HWND l = child("LISTBOX", "", LBS_SORT | WS_BORDER, 10, 10, 120, 100, 3);
  for (const char* s : {"pear", "Apple", "banana", "apricot"}) add(l, s);
  const char* order[] = {"Apple", "apricot", "banana", "pear"};
  ASSERT_EQ(SendMessage(l, LB_GETCOUNT, 0, 0), 4);
  for (int i = 0; i < 4; ++i) {
    char buf[32] = {};
    EXPECT_EQ(SendMessage(l, LB_GETTEXT, WPARAM(i), LPARAM(buf)), LRESULT(strlen(order[i])));
    EXPECT_STREQ(buf, order[i]);
  }
  // Prefix search is case-insensitive and wraps around from the start index.
  EXPECT_EQ(SendMessage(l, LB_FINDSTRING, WPARAM(-1), LPARAM("AP")), 0);
  // The start index itself is tried last: after 0 comes "apricot" at 1, and a search from 1 passes
  // 2 and 3 before it wraps to "Apple" at 0.
  EXPECT_EQ(SendMessage(l, LB_FINDSTRING, 0, LPARAM("ap")), 1);
  EXPECT_EQ(SendMessage(l, LB_FINDSTRING, 1, LPARAM("ap")), 0);
  EXPECT_EQ(SendMessage(l, LB_FINDSTRINGEXACT, WPARAM(-1), LPARAM("BANANA")), 2);
  EXPECT_EQ(SendMessage(l, LB_FINDSTRINGEXACT, WPARAM(-1), LPARAM("ban")), LB_ERR);
  EXPECT_EQ(SendMessage(l, LB_SELECTSTRING, WPARAM(-1), LPARAM("pe")), 3);
  EXPECT_EQ(cursel(l), 3);
  // Inserting before the selection moves it; deleting it clears it.
  SendMessage(l, LB_INSERTSTRING, 0, LPARAM("zzz"));
  // LB_INSERTSTRING ignores LBS_SORT and puts "zzz" at index 0, so the selected "pear" moves from
  // 3 to 4.
  EXPECT_EQ(cursel(l), 4);
  SendMessage(l, LB_SETITEMDATA, 4, LPARAM(0x12345678));
  EXPECT_EQ(SendMessage(l, LB_GETITEMDATA, 4, 0), 0x12345678);
  // The answer is the number of items left, five minus one, and not the index that was passed.
  EXPECT_EQ(SendMessage(l, LB_DELETESTRING, 4, 0), 4);
  EXPECT_EQ(cursel(l), LB_ERR);
  // Indexes out of range fail without disturbing anything.
  char buf[8];
  RECT r;
  // Four items remain, so 3 is the last valid index, and an insertion may go no further than 4.
  // LB_SETSEL and LB_GETSELCOUNT fail for another reason: they need a list with multiple
  // selection.
  struct Case {
    UINT msg;
    WPARAM wp;
    LPARAM lp;
  } bad[] = {{LB_GETTEXT, 9, LPARAM(buf)}, {LB_GETTEXTLEN, WPARAM(-2), 0}, {LB_DELETESTRING, 4, 0},
             {LB_INSERTSTRING, 7, LPARAM("x")}, {LB_SETCURSEL, 4, 0}, {LB_GETITEMDATA, 4, 0},
             {LB_SETTOPINDEX, 4, 0}, {LB_GETITEMRECT, 5, LPARAM(&r)}, {LB_SETSEL, TRUE, 0},
             {LB_GETSELCOUNT, 0, 0}};
  for (const Case& c : bad) EXPECT_EQ(SendMessage(l, c.msg, c.wp, c.lp), LB_ERR) << c.msg;
  EXPECT_EQ(SendMessage(l, LB_GETCOUNT, 0, 0), 4);
  SendMessage(l, LB_RESETCONTENT, 0, 0);
  EXPECT_EQ(SendMessage(l, LB_GETCOUNT, 0, 0), 0);
}

// Row i starts at i * h in client coordinates, so y = h + 2 is two pixels inside item 1.
TEST_F(ListBoxTest, SingleSelectionByMouseAndKeys) {
  HWND l = child("LISTBOX", "", LBS_NOTIFY | WS_BORDER, 10, 10, 120, 100, 3);
  for (const char* s : {"one", "two", "three", "four"}) add(l, s);
  int h = item_h(l);
  click(l, 5, h + 2);
  EXPECT_EQ(cursel(l), 1);
  EXPECT_EQ(GetFocus(), l);
  // The vectors are compared in order: the press gives the list the focus before it changes the
  // selection.
  EXPECT_EQ(codes_from(l), (std::vector<int>{LBN_SETFOCUS, LBN_SELCHANGE}));
  clear_notes();
  // A click on the selected item changes nothing and reports nothing.
  click(l, 5, h + 2);
  EXPECT_TRUE(codes_from(l).empty());
  key(VK_DOWN);
  EXPECT_EQ(cursel(l), 2);
  key(VK_HOME);
  EXPECT_EQ(cursel(l), 0);
  key(VK_UP);  // already at the top
  EXPECT_EQ(cursel(l), 0);
  // Three keys give two notifications: Down goes from 1 to 2, Home from 2 to 0, and Up at 0
  // changes nothing.
  EXPECT_EQ(codes_from(l), (std::vector<int>{LBN_SELCHANGE, LBN_SELCHANGE}));
  // A character selects the next item that starts with it.
  clear_notes();
  // The search starts behind the selection: from 0 it finds "two" at 1, and the second 't' goes on
  // to "three" at 2.
  w16_key_char('t');
  w16_run_until_idle();
  EXPECT_EQ(cursel(l), 1);
  w16_key_char('t');
  w16_run_until_idle();
  EXPECT_EQ(cursel(l), 2);
  // The program's selection is not reported; a double click is.
  clear_notes();
  SendMessage(l, LB_SETCURSEL, 3, 0);
  EXPECT_TRUE(codes_from(l).empty());
  // Item 3 is selected and the press lands on item 0, so a selection change comes before the
  // double click.
  dblclick(l, 5, 2);
  EXPECT_EQ(codes_from(l), (std::vector<int>{LBN_SELCHANGE, LBN_DBLCLK}));
  // Without LBS_NOTIFY the parent hears nothing of clicks.
  HWND quiet = child("LISTBOX", "", WS_BORDER, 150, 10, 120, 100, 4);
  add(quiet, "a");
  add(quiet, "b");
  clear_notes();
  // h was measured on the first list, so this click hits item 1 only while both lists have the
  // same item height.
  click(quiet, 5, h + 2);
  EXPECT_EQ(cursel(quiet), 1);
  std::vector<int> q = codes_from(quiet);
  EXPECT_EQ(std::count(q.begin(), q.end(), LBN_SELCHANGE), 0);
}

TEST_F(ListBoxTest, MultipleSelectionTogglesItems) {
  HWND l = child("LISTBOX", "", LBS_MULTIPLESEL | LBS_NOTIFY | WS_BORDER, 10, 10, 120, 100, 3);
  for (const char* s : {"a", "b", "c", "d"}) add(l, s);
  int h = item_h(l);
  click(l, 5, 2);
  click(l, 5, 2 * h + 2);
  EXPECT_TRUE(selected(l, 0));
  EXPECT_TRUE(selected(l, 2));
  EXPECT_EQ(SendMessage(l, LB_GETSELCOUNT, 0, 0), 2);
  int items[4] = {};
  EXPECT_EQ(SendMessage(l, LB_GETSELITEMS, 4, LPARAM(items)), 2);
  EXPECT_EQ(items[0], 0);
  EXPECT_EQ(items[1], 2);
  // This click clears item 0 but leaves the focus on it, which is why the Down key below arrives
  // at item 1.
  click(l, 5, 2);
  EXPECT_FALSE(selected(l, 0));
  // The arrows move the focus only; the space bar toggles the focused item.
  key(VK_DOWN);
  EXPECT_EQ(SendMessage(l, LB_GETCARETINDEX, 0, 0), 1);
  EXPECT_FALSE(selected(l, 1));
  key(VK_SPACE);
  EXPECT_TRUE(selected(l, 1));
  std::vector<int> codes = codes_from(l);
  // The four changes are the three clicks (0 on, 2 on, 0 off) and the space bar; the arrow key
  // adds none.
  EXPECT_EQ(std::count(codes.begin(), codes.end(), LBN_SELCHANGE), 4);
  EXPECT_EQ(SendMessage(l, LB_SETCURSEL, 0, 0), LB_ERR);
  // An index of -1 addresses all items at once.
  SendMessage(l, LB_SETSEL, FALSE, -1);
  EXPECT_EQ(SendMessage(l, LB_GETSELCOUNT, 0, 0), 0);
  // Both ends of the range are included: 1 to 3 selects three items.
  SendMessage(l, LB_SELITEMRANGE, TRUE, MAKELPARAM(1, 3));
  EXPECT_EQ(SendMessage(l, LB_GETSELCOUNT, 0, 0), 3);
}

TEST_F(ListBoxTest, ExtendedSelectionWithShiftAndControl) {
  HWND l = child("LISTBOX", "", LBS_EXTENDEDSEL | LBS_NOTIFY | WS_BORDER, 10, 10, 120, 120, 3);
  for (const char* s : {"a", "b", "c", "d", "e"}) add(l, s);
  int h = item_h(l);
  // Asks the list again on each call; the bound 5 must match the number of items added above.
  auto selection = [&] {
    std::vector<int> v;
    for (int i = 0; i < 5; ++i)
      if (selected(l, i)) v.push_back(i);
    return v;
  };
  click(l, 5, h + 2);
  EXPECT_EQ(selection(), std::vector<int>{1});
  // The modifier has to stay down until click() has run the message loop, so it is released only
  // afterwards. The range runs from the item of the plain click, 1, to item 3.
  w16_key_down(VK_SHIFT, 0, 0);
  click(l, 5, 3 * h + 2);
  w16_key_up(VK_SHIFT, 0);
  EXPECT_EQ(selection(), (std::vector<int>{1, 2, 3}));
  w16_key_down(VK_CONTROL, 0, 0);
  click(l, 5, 2 * h + 2);
  w16_key_up(VK_CONTROL, 0);
  EXPECT_EQ(selection(), (std::vector<int>{1, 3}));
  // A plain click starts again; a drag selects the range it covers.
  down(l, 5, 4 * h + 2);
  move(l, 5, 2 * h + 2);
  up(l, 5, 2 * h + 2);
  EXPECT_EQ(selection(), (std::vector<int>{2, 3, 4}));
  // The drag began at 4 and ended at 2, so Shift+Up moves the free end to 1 while 4 stays fixed.
  key_with(VK_SHIFT, VK_UP);
  EXPECT_EQ(selection(), (std::vector<int>{1, 2, 3, 4}));
  key(VK_HOME);
  EXPECT_EQ(selection(), std::vector<int>{0});
}

TEST_F(ListBoxTest, OwnerDrawnListMeasuresAndDrawsThroughItsParent) {
  // Without LBS_HASSTRINGS the list stores the lParam of LB_ADDSTRING as item data, so 0xAB and
  // 0xCD are never read as text pointers.
  HWND l = child("LISTBOX", "", LBS_OWNERDRAWVARIABLE | LBS_NOTIFY, 10, 10, 120, 100, 3);
  SendMessage(l, LB_ADDSTRING, 0, LPARAM(0xAB));
  SendMessage(l, LB_ADDSTRING, 0, LPARAM(0xCD));
  EXPECT_EQ(rec().measures, (std::vector<UINT>{0, 1}));
  EXPECT_EQ(SendMessage(l, LB_GETITEMHEIGHT, 1, 0), 20);
  EXPECT_EQ(SendMessage(l, LB_GETITEMDATA, 1, 0), 0xCD);
  w16_run_until_idle();
  ASSERT_GE(rec().draws.size(), 2u);
  // A reference into the recorded vector, so it must not be used once draws is cleared below.
  const DRAWITEMSTRUCT& d = rec().draws[1];
  EXPECT_EQ(d.CtlType, ODT_LISTBOX);
  EXPECT_EQ(d.itemID, 1);
  EXPECT_EQ(d.itemData, 0xCD);
  EXPECT_EQ(d.rcItem.top, 20);
  EXPECT_EQ(d.rcItem.bottom, 40);
  rec().draws.clear();
  click(l, 5, 25);
  bool selected_drawn = false;
  // The click may cause several draws, so one draw of item 1 in the selected state is enough.
  for (const auto& x : rec().draws) selected_drawn |= x.itemID == 1 && (x.itemState & ODS_SELECTED);
  EXPECT_TRUE(selected_drawn);
  DestroyWindow(l);
  EXPECT_EQ(rec().deletes, (std::vector<UINT>{0, 1}));
}

TEST_F(ListBoxTest, EmptyOwnerDrawnListIsInert) {
  // Paint the parent's area a colour of our own, then put the list over it.
  HDC dc = GetDC(parent);
  RECT area{10, 10, 130, 110};
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  FillRect(dc, &area, red);
  DeleteObject(red);
  ReleaseDC(parent, dc);
  // Created hidden and without child(), which would show it at once. With no border and
  // LBS_NOINTEGRALHEIGHT it keeps its full 120 by 100 and covers the red area exactly.
  HWND l = CreateWindow("LISTBOX", "", WS_CHILD | LBS_OWNERDRAWVARIABLE | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
                        10, 10, 120, 100, parent, HMENU(3), 0, nullptr);
  ASSERT_TRUE(l);
  ShowWindow(l, SW_SHOW);
  // Drops any pending repaint of the parent, which could otherwise put its own background over the
  // red.
  ValidateRect(parent, nullptr);
  w16_run_until_idle();
  click(l, 20, 20);
  key(VK_DOWN);
  SendMessage(l, WM_VSCROLL, SB_LINEDOWN, 0);
  InvalidateRect(l, nullptr, TRUE);
  w16_run_until_idle();
  EXPECT_EQ(GetFocus(), l);
  EXPECT_TRUE(rec().draws.empty());
  for (POINT p : {POINT{0, 0}, POINT{1, 1}, POINT{60, 50}, POINT{119, 99}})
    EXPECT_EQ(pixel(l, p.x, p.y), RGB(255, 0, 0)) << p.x << "," << p.y;
  EXPECT_EQ(cursel(l), LB_ERR);
}

TEST_F(ListBoxTest, ScrollsToKeepTheSelectionInView) {
  HWND l = child("LISTBOX", "", WS_VSCROLL | WS_BORDER | LBS_NOTIFY, 10, 10, 120, 100, 3);
  int h = item_h(l);
  RECT rc;
  GetClientRect(l, &rc);
  EXPECT_EQ(rc.bottom % h, 0) << "the height is a whole number of items";
  int visible = rc.bottom / h;
  for (int i = 0; i < 20; ++i) add(l, "item");
  int lo = -1, hi = -1;
  GetScrollRange(l, SB_VERT, &lo, &hi);
  EXPECT_EQ(lo, 0);
  // The range counts top indexes, not items: if 6 of the 20 were visible, the last top index would
  // be 14.
  EXPECT_EQ(hi, 20 - visible);
  SetFocus(l);
  key(VK_END);
  EXPECT_EQ(cursel(l), 19);
  EXPECT_EQ(SendMessage(l, LB_GETTOPINDEX, 0, 0), 20 - visible);
  EXPECT_EQ(GetScrollPos(l, SB_VERT), 20 - visible);
  SendMessage(l, WM_VSCROLL, SB_TOP, 0);
  EXPECT_EQ(SendMessage(l, LB_GETTOPINDEX, 0, 0), 0);
  SendMessage(l, WM_VSCROLL, SB_LINEDOWN, 0);
  EXPECT_EQ(SendMessage(l, LB_GETTOPINDEX, 0, 0), 1);
  SendMessage(l, LB_SETTOPINDEX, 19, 0);
  // A top index of 19 would leave empty rows below the last item, so the list stops at the end of
  // the scroll range.
  EXPECT_EQ(SendMessage(l, LB_GETTOPINDEX, 0, 0), 20 - visible);
  RECT ir;
  SendMessage(l, LB_GETITEMRECT, 19, LPARAM(&ir));
  // Item rectangles are relative to the client area: 19 - (20 - visible) is row visible - 1, the
  // lowest one.
  EXPECT_EQ(ir.top, (visible - 1) * h);
}

}  // namespace
}  // namespace stdctl
