// The splitter bar: geometry, clamps, the panes it answers, BarMove and its
// twips, the mouse drag with its screen focus rectangle, the cursor.
#include <vxtest/control_test.h>
#include <win16/ext_gdi.h>

#include "split.h"

namespace split_test {
namespace {

// Drives a live 400 by 300 splitter with property sets, window moves and mouse messages, then
// checks the control's data, its painted pixels, the BarMove text and, for the drag, the screen
// itself. Reading events() also empties the record, so a test that wants only later reports reads
// it once and drops the answer. Painting and reports may lag behind a message, so idle() runs
// before checks that depend on them.
constexpr COLORREF kWhite = 0x00FFFFFF, kBlack = 0, kBar = 0x00C0C0C0;

class Splitter : public vxtest::ControlTest {
 protected:
  // A 400 by 300 splitter filling the form.
  Splitter()
      : ControlTest({.library = "VXSPLIT.VBX", .cls = "vxSPLIT", .name = "s", .x = 0, .y = 0, .w = 400, .h = 300,
                     .form_w = 400, .form_h = 300}) {}

  SplitData* data(HCTL c = 0) { return static_cast<SplitData*>(vbx::control_data(control(c))); }
  RECT bar() { return data()->bar; }
  POINT pane(WPARAM which, LPARAM what) {
    const LRESULT r = SendMessage(hwnd(), SPLIT_GETPANE, which, what);
    return POINT{static_cast<int16_t>(LOWORD(r)), static_cast<int16_t>(HIWORD(r))};
  }
  // Reads through the DC of the whole screen, because the drag rectangle is drawn there and not as
  // part of the control's own painting.
  static COLORREF screen(int x, int y) {
    HDC dc = GetDC(0);
    const COLORREF c = GetPixel(dc, x, y);
    ReleaseDC(0, dc);
    return c;
  }
  POINT to_screen(int x, int y) {
    POINT p{static_cast<int16_t>(x), static_cast<int16_t>(y)};
    ClientToScreen(hwnd(), &p);
    return p;
  }
  // The numbers are top, left, bottom and right of the first pane, then of the second, in twips.
  // "BarMove(" is 8 characters long, so only the first number goes without a comma.
  static std::string bar_move(std::initializer_list<int> v) {
    std::string s = "BarMove(";
    for (int x : v) s += (s.size() > 8 ? "," : "") + std::to_string(x);
    return s + ")";
  }
};

TEST_F(Splitter, ANewBarIsCentredAndReportedAtTheFirstPaint) {
  EXPECT_EQ(data()->barPixel, 200);
  // Half of 400 is 200; a bar 5 thick starts 2 before that, at 198, and its right edge 203 is
  // exclusive.
  EXPECT_EQ(bar().left, 198);
  EXPECT_EQ(bar().right, 203);
  const struct {
    int x;
    COLORREF c;
  } row[] = {{197, kWhite}, {198, kBlack}, {199, kBar}, {201, kBar}, {202, kBlack}, {203, kWhite}};
  for (auto p : row) EXPECT_EQ(pixel(p.x, 150), p.c) << p.x;
  EXPECT_EQ(pixel(0, 150), kBlack);  // the Regular border

  // At 96 dots per inch: 15 twips a pixel.
  std::string error;
  HWND hidden = vxtest::make_form("hidden", 400, 300, false);
  HCTL late = vxtest::make_control("vxSPLIT", "late", hidden, 0, 0, 300, 300, false, &error);
  idle();
  MoveWindow(vbx::control_window(late), 0, 0, 400, 300, TRUE);  // no BarMove before the first paint
  idle();
  EXPECT_EQ(events(), std::vector<std::string>{});
  ShowWindow(hidden, SW_SHOW);
  idle();
  // A single report, for the final size: 198 x 15 = 2970 and 203 x 15 = 3045 are the bar's edges,
  // 300 x 15 = 4500 and 400 x 15 = 6000 the control's.
  EXPECT_EQ(events(), std::vector<std::string>{bar_move({0, 0, 4500, 2970, 0, 3045, 4500, 6000})});
  EXPECT_EQ(get(SP_W1_TOP + 3, late), 2970);
  EXPECT_EQ(get(SP_W1_TOP + 5, late), 3045);
  vbx::destroy_control(late);
  DestroyWindow(hidden);
}

TEST_F(Splitter, SettersClampTheirValues) {
  const struct {
    int prop, value, stored;
  } cases[] = {{SP_BARPOSITION, -5, 0},    {SP_BARPOSITION, 1500, 1000}, {SP_BARTHICKNESS, 1, 3},
               {SP_BARTHICKNESS, 5000, 1000}, {SP_MARGIN, -4, 0},      {SP_MARGIN, 500, 196}};
  // Thickness goes back to 5 before each case, as the thickness cases leave 3 or 1000 behind and
  // the Margin limit of 196 is the one for a bar of 5.
  for (auto c : cases) {
    set(SP_BARTHICKNESS, 5);
    set(c.prop, c.value);
    EXPECT_EQ(get(c.prop), c.stored) << c.prop << " = " << c.value;
  }
}

TEST_F(Splitter, BarMoveReportsTheBarWhereItIsDrawn) {
  set(SP_BARPOSITION, 250);  // pixel 100: the bar from 98 to 103
  EXPECT_EQ(events(), std::vector<std::string>{bar_move({0, 0, 4500, 1470, 0, 1545, 4500, 6000})});
  EXPECT_EQ(pixel(98, 10), kBlack);
  set(SP_SPLITTYPE, 1);  // horizontal: pixel 75 of 300, the bar from 73 to 78
  set(SP_BARPOSITION, 250);
  // Takes the last report, since the change of SplitType can add one of its own before it. Here 73
  // x 15 = 1095 and 78 x 15 = 1170.
  EXPECT_EQ(events().back(), bar_move({0, 0, 1095, 6000, 1170, 0, 4500, 6000}));
  MoveWindow(hwnd(), 0, 0, 400, 200, TRUE);  // pixel 50: the bar from 48 to 53
  idle();
  EXPECT_EQ(events().front(), bar_move({0, 0, 720, 6000, 795, 0, 3000, 6000}));
}

// Each pane reaches one pixel into the bar and so covers its black border line. With the bar from
// 198 to 203 the first pane is 199 wide and the second starts at 202, leaving 400 - 202 = 198. An
// offset of 3 pulls both back: 196, 205 and 195.
TEST_F(Splitter, PanesWithAndWithoutResizeOffset) {
  const struct {
    int split, offset;
    POINT size1, origin2, size2;
  } cases[] = {
      {0, 0, {199, 300}, {202, 0}, {198, 300}},
      {0, 3, {196, 300}, {205, 0}, {195, 300}},
      {1, 0, {400, 149}, {0, 152}, {400, 148}},  // a horizontal bar from 148 to 153
  };
  for (auto c : cases) {
    set(SP_SPLITTYPE, c.split);
    set(SP_RESIZEOFFSET, c.offset);
    EXPECT_EQ(pane(6, 0).x, 0);
    EXPECT_EQ(pane(6, 1).x, c.size1.x) << c.split << "/" << c.offset;
    EXPECT_EQ(pane(6, 1).y, c.size1.y);
    EXPECT_EQ(pane(7, 0).x, c.origin2.x);
    EXPECT_EQ(pane(7, 0).y, c.origin2.y);
    EXPECT_EQ(pane(7, 1).x, c.size2.x);
    EXPECT_EQ(pane(7, 1).y, c.size2.y);
  }
}

TEST_F(Splitter, ADragDrawsAndErasesAFocusRectangleOnTheScreenAndDropsTheBar) {
  vxtest::mouse_move(hwnd(), 200, 150);
  const unsigned objects = w16_gdi_object_count();
  const POINT edge = to_screen(298, 150);  // the left edge of the drag rectangle at x = 300
  std::vector<COLORREF> before;
  for (int dy = 0; dy < 4; ++dy) before.push_back(screen(edge.x, edge.y + dy));
  SendMessage(hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(200, 150));
  SendMessage(hwnd(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(300, 150));
  idle();
  EXPECT_TRUE(data()->dragging);
  int changed = 0;
  for (int dy = 0; dy < 4; ++dy) changed += screen(edge.x, edge.y + dy) != before[dy];
  EXPECT_GE(changed, 1);  // dotted: every other pixel inverted
  EXPECT_EQ(pixel(199, 150), kBar);  // nothing else is painted while dragging
  SendMessage(hwnd(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(301, 150));  // erased, drawn one pixel on
  idle();
  // The rectangle now starts at 299, so any difference left in column 298 would be a remnant of
  // the one before.
  for (int dy = 0; dy < 4; ++dy) EXPECT_EQ(screen(edge.x, edge.y + dy), before[dy]);
  SendMessage(hwnd(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(300, 150));
  idle();
  events();
  SendMessage(hwnd(), WM_LBUTTONUP, 0, MAKELPARAM(300, 150));
  idle();
  EXPECT_EQ(bar().left, 298);
  EXPECT_EQ(bar().right, 303);
  // The position is taken from the bar's left edge, not from the pointer: 298 x 1000 / 400 = 745,
  // where 300 would give 750.
  EXPECT_EQ(get(SP_BARPOSITION), 745);
  EXPECT_EQ(events().front(), bar_move({0, 0, 4500, 4470, 0, 4545, 4500, 6000}));
  EXPECT_EQ(pixel(299, 150), kBar);
  // The whole drag must give back every GDI object it took.
  EXPECT_EQ(w16_gdi_object_count(), objects);
}

TEST_F(Splitter, MarginLimitsTheDropAndAQuickClickDropsWhereItWas) {
  set(SP_MARGIN, 20);
  // Margin 20 keeps the left edge at 20 or more and the right edge at 400 - 20 = 380 or less, so
  // the left edge stops at 375.
  const struct {
    int to, left;
  } cases[] = {{5, 20}, {395, 375}, {200, 198}};  // the last one released without a move or paint
  // The bar is centred again for each case, because the press at 200 starts a drag only if it
  // lands on the bar, and the case before may have left it at 20.
  for (auto c : cases) {
    set(SP_BARPOSITION, 500);
    SendMessage(hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(200, 150));
    if (c.to != 200) SendMessage(hwnd(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(c.to, 150));
    SendMessage(hwnd(), WM_LBUTTONUP, 0, MAKELPARAM(c.to, 150));
    idle();
    EXPECT_EQ(bar().left, c.left) << c.to;
    EXPECT_EQ(bar().right, c.left + 5) << c.to;
  }
}

TEST_F(Splitter, ADroppedBarStaysUntilTheBarOrTheSizeChanges) {
  SendMessage(hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(200, 150));
  SendMessage(hwnd(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(301, 150));
  SendMessage(hwnd(), WM_LBUTTONUP, 0, MAKELPARAM(301, 150));  // left edge 299
  idle();
  // 299 x 1000 / 400 is stored as 747, which leads back to pixel 298 and a left edge of 296. The
  // 299 therefore survives only while the bar is not worked out anew from BarPosition.
  EXPECT_EQ(bar().left, 299);
  set(SP_MARGIN, 1);  // neither Margin nor a repaint moves it
  repaint();
  EXPECT_EQ(bar().left, 299);
  MoveWindow(hwnd(), 0, 0, 200, 300, TRUE);  // BarPosition 747: pixel 149, centred again
  idle();
  EXPECT_EQ(bar().left, 147);
  EXPECT_EQ(bar().right, 152);
}

TEST_F(Splitter, APressOutsideTheBarOrAtDesignTimeStartsNoDrag) {
  SendMessage(hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 150));
  EXPECT_FALSE(data()->dragging);
  vbx::set_mode(HOSTMODE_DESIGN);
  SendMessage(hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(200, 150));
  EXPECT_FALSE(data()->dragging);
  // The mode belongs to the host and not to this control, so it is put back for whatever runs
  // next.
  vbx::set_mode(HOSTMODE_RUN);
}

TEST_F(Splitter, TheClassCursorShowsTheBarsDirection) {
  const HINSTANCE lib = GetModuleHandle("VXSPLIT.VBX");
  const HCURSOR we = LoadCursor(lib, "CURSOR_WE"), ns = LoadCursor(lib, "CURSOR_NS");
  // Without these two checks a cursor that failed to load could match an empty class cursor and
  // pass.
  ASSERT_NE(we, 0);
  ASSERT_NE(ns, 0);
  SendMessage(hwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(200, 10));
  EXPECT_EQ(GetClassWord(hwnd(), GCW_HCURSOR), we);
  SendMessage(hwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(100, 10));
  EXPECT_EQ(GetClassWord(hwnd(), GCW_HCURSOR), LoadCursor(0, IDC_ARROW));
  set(SP_SPLITTYPE, 1);
  SendMessage(hwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(10, 150));
  EXPECT_EQ(GetClassWord(hwnd(), GCW_HCURSOR), ns);
}

TEST_F(Splitter, NoExtentKeepsBarPosition) {
  using Find = void (*)(HWND, HCTL);
  // Calls the library's exported routine directly. BarPosition is a share of the width, and at
  // width 0 there is nothing to divide by, so the old 300 has to stay.
  const auto find = reinterpret_cast<Find>(GetProcAddress(GetModuleHandle("VXSPLIT.VBX"), "FINDBARPOSN"));
  ASSERT_NE(find, nullptr);
  set(SP_BARPOSITION, 300);
  MoveWindow(hwnd(), 0, 0, 0, 300, TRUE);
  find(hwnd(), control());
  EXPECT_EQ(get(SP_BARPOSITION), 300);
}

}  // namespace
}  // namespace split_test
