// BUTTON: clicks, keyboard, automatic check and radio styles, owner drawing, and
// what a superclass that manages the capture itself relies on.
#include <algorithm>

#include "stdctl_test.h"

namespace stdctl {
namespace {

using ButtonTest = Fixture;

TEST_F(ButtonTest, MouseClickNotifiesAfterReleasingCapture) {
  HWND b = child("BUTTON", "OK", BS_PUSHBUTTON, 10, 10, 80, 24, 7);
  down(b, 20, 10);
  EXPECT_EQ(GetCapture(), b);
  EXPECT_TRUE(SendMessage(b, BM_GETSTATE, 0, 0) & BST_PUSHED);
  EXPECT_TRUE(rec().notes.empty());
  up(b, 20, 10);
  ASSERT_EQ(rec().notes.size(), 1u);
  EXPECT_EQ(rec().notes[0], (Note{7, b, BN_CLICKED, 0}));
  EXPECT_EQ(rec().notes[0].capture, 0);
  EXPECT_FALSE(SendMessage(b, BM_GETSTATE, 0, 0) & BST_PUSHED);
  EXPECT_EQ(GetFocus(), b);
}

TEST_F(ButtonTest, PressDraggedOffAndReleasedOutsideDoesNotClick) {
  HWND b = child("BUTTON", "OK", BS_PUSHBUTTON, 10, 10, 80, 24, 7);
  down(b, 20, 10);
  move(b, 200, 100);
  EXPECT_FALSE(SendMessage(b, BM_GETSTATE, 0, 0) & BST_PUSHED);
  move(b, 30, 12);
  EXPECT_TRUE(SendMessage(b, BM_GETSTATE, 0, 0) & BST_PUSHED);
  move(b, 200, 100);
  up(b, 200, 100);
  EXPECT_TRUE(rec().notes.empty());
  EXPECT_EQ(GetCapture(), 0);
}

TEST_F(ButtonTest, SpaceBarClicksAllButOwnerDrawnButtons) {
  struct Case {
    DWORD style;
    size_t clicks;
  } cases[] = {{BS_PUSHBUTTON, 1}, {BS_DEFPUSHBUTTON, 1}, {BS_AUTOCHECKBOX, 1}, {BS_OWNERDRAW, 0}};
  for (const Case& c : cases) {
    clear_notes();
    HWND b = child("BUTTON", "B", c.style, 10, 10, 80, 24, 3);
    SetFocus(b);
    w16_run_until_idle();
    clear_notes();
    w16_key_down(VK_SPACE, 0, ' ');
    w16_run_until_idle();
    EXPECT_TRUE(SendMessage(b, BM_GETSTATE, 0, 0) & BST_PUSHED) << c.style;
    w16_key_up(VK_SPACE, 0);
    w16_run_until_idle();
    EXPECT_EQ(codes_from(b).size(), c.clicks) << c.style;
    DestroyWindow(b);
  }
}

TEST_F(ButtonTest, AutomaticCheckStylesCycleOnClicks) {
  struct Case {
    DWORD style;
    std::vector<int> states;  // after each click
  } cases[] = {
      {BS_AUTOCHECKBOX, {1, 0, 1}},
      {BS_AUTO3STATE, {1, 2, 0}},
      {BS_CHECKBOX, {0, 0, 0}},
      {BS_3STATE, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    HWND b = child("BUTTON", "Check", c.style, 10, 10, 100, 20, 5);
    for (int expected : c.states) {
      click(b, 5, 10);
      EXPECT_EQ(SendMessage(b, BM_GETCHECK, 0, 0), expected) << c.style;
    }
    EXPECT_EQ(codes_from(b), std::vector<int>(c.states.size(), BN_CLICKED));
    clear_notes();
    DestroyWindow(b);
  }
  // The program sets any state a style can show; a two-state box shows 2 as checked.
  HWND b3 = child("BUTTON", "", BS_3STATE, 10, 10, 100, 20, 5);
  SendMessage(b3, BM_SETCHECK, 2, 0);
  EXPECT_EQ(SendMessage(b3, BM_GETCHECK, 0, 0), 2);
  HWND b2 = child("BUTTON", "", BS_CHECKBOX, 10, 40, 100, 20, 6);
  SendMessage(b2, BM_SETCHECK, 2, 0);
  EXPECT_EQ(SendMessage(b2, BM_GETCHECK, 0, 0), 1);
  HWND push = child("BUTTON", "", BS_PUSHBUTTON, 10, 70, 100, 20, 8);
  SendMessage(push, BM_SETCHECK, 1, 0);
  EXPECT_EQ(SendMessage(push, BM_GETCHECK, 0, 0), 0);
}

TEST_F(ButtonTest, AutoRadioButtonsUncheckTheirGroupOnly) {
  HWND r1 = child("BUTTON", "One", BS_AUTORADIOBUTTON | WS_GROUP, 10, 10, 100, 20, 1);
  HWND r2 = child("BUTTON", "Two", BS_AUTORADIOBUTTON, 10, 30, 100, 20, 2);
  HWND r3 = child("BUTTON", "Three", BS_AUTORADIOBUTTON, 10, 50, 100, 20, 3);
  HWND other = child("BUTTON", "Other", BS_AUTORADIOBUTTON | WS_GROUP, 10, 80, 100, 20, 4);
  SendMessage(r1, BM_SETCHECK, 1, 0);
  SendMessage(other, BM_SETCHECK, 1, 0);
  click(r3, 5, 10);
  EXPECT_EQ(SendMessage(r1, BM_GETCHECK, 0, 0), 0);
  EXPECT_EQ(SendMessage(r2, BM_GETCHECK, 0, 0), 0);
  EXPECT_EQ(SendMessage(r3, BM_GETCHECK, 0, 0), 1);
  EXPECT_EQ(SendMessage(other, BM_GETCHECK, 0, 0), 1);
  EXPECT_EQ(codes_from(r3), std::vector<int>{BN_CLICKED});
  // Clicking a checked radio button keeps it checked and still reports the click.
  click(r3, 5, 10);
  EXPECT_EQ(SendMessage(r3, BM_GETCHECK, 0, 0), 1);
  EXPECT_EQ(codes_from(r3).size(), 2u);
  // Focus that arrives other than by the mouse selects an automatic radio button.
  clear_notes();
  SetFocus(r1);
  w16_run_until_idle();
  EXPECT_EQ(SendMessage(r1, BM_GETCHECK, 0, 0), 1);
  EXPECT_EQ(SendMessage(r3, BM_GETCHECK, 0, 0), 0);
  EXPECT_EQ(codes_from(r1), std::vector<int>{BN_CLICKED});
  // A plain radio button changes only when the program says so.
  HWND plain = child("BUTTON", "Plain", BS_RADIOBUTTON | WS_GROUP, 10, 110, 100, 20, 9);
  click(plain, 5, 10);
  EXPECT_EQ(SendMessage(plain, BM_GETCHECK, 0, 0), 0);
  EXPECT_EQ(codes_from(plain), std::vector<int>{BN_CLICKED});
}

TEST_F(ButtonTest, OwnerDrawnButtonAsksItsParentToDraw) {
  HWND b = child("BUTTON", "", BS_OWNERDRAW, 10, 10, 60, 30, 12);
  ASSERT_FALSE(rec().draws.empty());
  const DRAWITEMSTRUCT& first = rec().draws.back();
  EXPECT_EQ(first.CtlType, ODT_BUTTON);
  EXPECT_EQ(first.CtlID, 12);
  EXPECT_EQ(first.hwndItem, b);
  EXPECT_EQ(first.itemAction, ODA_DRAWENTIRE);
  EXPECT_EQ(first.rcItem.right, 60);
  rec().draws.clear();
  down(b, 5, 5);
  bool saw_selected = false;
  for (const auto& d : rec().draws) saw_selected |= d.itemAction == ODA_SELECT && (d.itemState & ODS_SELECTED);
  EXPECT_TRUE(saw_selected);
  up(b, 5, 5);
  EXPECT_EQ(codes_from(b), std::vector<int>{BN_CLICKED});
}

// A superclass that releases the capture itself before passing the button-up on,
// as the button controls built on BUTTON do, still gets its click reported.
WNDPROC g_button_proc = nullptr;
LRESULT CALLBACK releasing_proc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
  if (m == WM_LBUTTONDOWN) SetCapture(h);
  if (m == WM_LBUTTONUP) ReleaseCapture();
  if (m == WM_PAINT) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(h, &ps);
    RECT r;
    GetClientRect(h, &r);
    FillRect(dc, &r, HBRUSH(GetStockObject(GRAY_BRUSH)));
    EndPaint(h, &ps);
  }
  return CallWindowProc(g_button_proc, h, m, wp, lp);
}

TEST_F(ButtonTest, SuperclassReleasingCaptureFirstStillClicks) {
  WNDCLASS wc{};
  ASSERT_TRUE(GetClassInfo(0, "BUTTON", &wc));
  g_button_proc = wc.lpfnWndProc;
  wc.lpfnWndProc = releasing_proc;
  wc.lpszClassName = "SuperButton";
  wc.hInstance = 0;
  wc.style |= CS_DBLCLKS;
  ASSERT_TRUE(RegisterClass(&wc));
  HWND b = child("SuperButton", "", BS_OWNERDRAW, 10, 10, 60, 30, 21);
  click(b, 5, 5);
  EXPECT_EQ(codes_from(b), std::vector<int>{BN_CLICKED});
  // A double click is a second press: a second click, plus the double-click report.
  clear_notes();
  dblclick(b, 5, 5);
  std::vector<int> codes = codes_from(b);
  EXPECT_EQ(std::count(codes.begin(), codes.end(), BN_CLICKED), 2);
  EXPECT_EQ(std::count(codes.begin(), codes.end(), BN_DOUBLECLICKED), 1);
  // Painting itself, the superclass keeps its pixels: the base adds only WM_DRAWITEM.
  InvalidateRect(b, nullptr, TRUE);
  w16_run_until_idle();
  EXPECT_EQ(pixel(b, 30, 15), RGB(128, 128, 128));
}

TEST_F(ButtonTest, LooksOfPushCheckAndRadio) {
  HWND push = child("BUTTON", "", BS_PUSHBUTTON, 10, 10, 60, 24, 1);
  HWND def = child("BUTTON", "", BS_DEFPUSHBUTTON, 80, 10, 60, 24, 2);
  HWND check = child("BUTTON", "", BS_AUTOCHECKBOX, 10, 50, 60, 20, 3);
  HWND radio = child("BUTTON", "", BS_AUTORADIOBUTTON, 80, 50, 60, 20, 4);
  SendMessage(check, BM_SETCHECK, 1, 0);
  SendMessage(radio, BM_SETCHECK, 1, 0);
  w16_run_until_idle();
  // Push buttons: a black frame with its corner pixels left out; the default one is
  // two pixels thick; the face is the button face colour.
  EXPECT_EQ(pixel(push, 1, 0), kBlack);
  EXPECT_NE(pixel(push, 0, 0), kBlack);
  EXPECT_NE(pixel(push, 1, 1), kBlack);
  EXPECT_EQ(pixel(def, 1, 1), kBlack);
  EXPECT_EQ(pixel(push, 30, 12), GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(pixel(push, 30, 22), GetSysColor(COLOR_BTNSHADOW));
  // The check box: a 13 by 13 black square, vertically centred, with an X.
  int gy = (20 - 13) / 2;
  EXPECT_EQ(pixel(check, 0, gy), kBlack);
  EXPECT_EQ(pixel(check, 12, gy + 12), kBlack);
  EXPECT_EQ(pixel(check, 6, gy + 6), kBlack);
  EXPECT_EQ(pixel(check, 2, gy + 6), GetSysColor(COLOR_WINDOW));
  SendMessage(check, BM_SETCHECK, 0, 0);
  w16_run_until_idle();
  EXPECT_EQ(pixel(check, 6, gy + 6), GetSysColor(COLOR_WINDOW));
  // With BS_LEFTTEXT the square sits at the right end.
  HWND left = child("BUTTON", "", BS_AUTOCHECKBOX | BS_LEFTTEXT, 10, 80, 60, 20, 5);
  EXPECT_EQ(pixel(left, 60 - 13, gy), kBlack);
  EXPECT_EQ(pixel(left, 59, gy + 12), kBlack);
  EXPECT_NE(pixel(left, 0, gy), kBlack);
  // The radio button: a round ring with a dot.
  int ry = (20 - 12) / 2;
  EXPECT_NE(pixel(radio, 0, ry), kBlack);
  EXPECT_EQ(pixel(radio, 4, ry), kBlack);
  EXPECT_EQ(pixel(radio, 5, ry + 5), kBlack);
}

}  // namespace
}  // namespace stdctl
