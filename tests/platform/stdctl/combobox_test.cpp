// COMBOBOX: the drop-down list chosen by mouse and keys, its notifications, and
// the simple and edit forms.
#include "stdctl_test.h"

namespace stdctl {
namespace {

int cursel(HWND c) { return int16_t(SendMessage(c, CB_GETCURSEL, 0, 0)); }
bool dropped(HWND c) { return SendMessage(c, CB_GETDROPPEDSTATE, 0, 0) != 0; }

class Combos : public Fixture {
 protected:
  HWND combo(DWORD style) {
    HWND c = child("COMBOBOX", "", style, 20, 20, 150, 120, 9);
    for (const char* s : {"red", "green", "blue", "cyan"}) SendMessage(c, CB_ADDSTRING, 0, LPARAM(s));
    w16_run_until_idle();
    return c;
  }
  // The dropped list: the visible popup below the combo box.
  static RECT list_rect(HWND c) {
    RECT r{};
    SendMessage(c, CB_GETDROPPEDCONTROLRECT, 0, LPARAM(&r));
    return r;
  }
  static int item_h(HWND c) { return int(SendMessage(c, CB_GETITEMHEIGHT, 0, 0)); }
};

TEST_F(Combos, DropDownListChosenWithTheMouse) {
  HWND c = combo(CBS_DROPDOWNLIST);
  RECT wr;
  GetWindowRect(c, &wr);
  EXPECT_LT(wr.bottom - wr.top, 40) << "the window is the selection field only";
  RECT cr;
  GetClientRect(c, &cr);
  click(c, cr.right - 5, cr.bottom / 2);
  EXPECT_TRUE(dropped(c));
  EXPECT_EQ(GetFocus(), c);
  EXPECT_EQ(codes_from(c), (std::vector<int>{CBN_SETFOCUS, CBN_DROPDOWN}));
  clear_notes();
  RECT lr = list_rect(c);
  EXPECT_EQ(lr.top, wr.bottom);
  // Moving over the list follows with the highlight; a click chooses.
  int y = lr.top + 1 + 2 * item_h(c) + 2;
  w16_mouse_move(lr.left + 10, y);
  w16_run_until_idle();
  EXPECT_TRUE(codes_from(c).empty());
  pause();
  w16_mouse_click(lr.left + 10, y);
  w16_run_until_idle();
  EXPECT_FALSE(dropped(c));
  EXPECT_EQ(cursel(c), 2);
  EXPECT_EQ(text_of(c), "blue");
  EXPECT_EQ(codes_from(c), (std::vector<int>{CBN_SELENDOK, CBN_CLOSEUP, CBN_SELCHANGE}));
  EXPECT_EQ(GetCapture(), 0);
  // A press outside the dropped list closes it and keeps the selection.
  clear_notes();
  click(c, cr.right - 5, cr.bottom / 2);
  ASSERT_TRUE(dropped(c));
  w16_mouse_move(lr.left + 10, lr.top + 3);
  pause();
  w16_mouse_click(350, 280);
  w16_run_until_idle();
  EXPECT_FALSE(dropped(c));
  EXPECT_EQ(cursel(c), 2);
  EXPECT_EQ(codes_from(c), (std::vector<int>{CBN_DROPDOWN, CBN_SELENDCANCEL, CBN_CLOSEUP}));
  // A menu or dialog that cancels modes closes the list too.
  SendMessage(c, CB_SHOWDROPDOWN, TRUE, 0);
  EXPECT_NE(GetCapture(), 0) << "the dropped list holds the capture";
  SendMessage(c, WM_CANCELMODE, 0, 0);
  EXPECT_FALSE(dropped(c));
  EXPECT_EQ(GetCapture(), 0);
}

TEST_F(Combos, DropDownListChosenWithTheKeyboard) {
  HWND c = combo(CBS_DROPDOWNLIST);
  SetFocus(c);
  w16_run_until_idle();
  clear_notes();
  key(VK_DOWN);
  EXPECT_EQ(cursel(c), 0);
  key(VK_DOWN);
  EXPECT_EQ(text_of(c), "green");
  EXPECT_EQ(codes_from(c), (std::vector<int>{CBN_SELCHANGE, CBN_SELCHANGE}));
  // F4 drops; arrows move; Enter closes on the choice.
  clear_notes();
  key(VK_F4);
  EXPECT_TRUE(dropped(c));
  key(VK_DOWN);
  key(VK_RETURN);
  EXPECT_FALSE(dropped(c));
  EXPECT_EQ(text_of(c), "blue");
  EXPECT_EQ(codes_from(c), (std::vector<int>{CBN_DROPDOWN, CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP}));
  // Alt+Down drops, Escape cancels; a letter picks the next item starting with it.
  clear_notes();
  key_with(VK_MENU, VK_DOWN);
  EXPECT_TRUE(dropped(c));
  key(VK_ESCAPE);
  EXPECT_FALSE(dropped(c));
  EXPECT_EQ(codes_from(c), (std::vector<int>{CBN_DROPDOWN, CBN_SELENDCANCEL, CBN_CLOSEUP}));
  w16_key_char('c');
  w16_run_until_idle();
  EXPECT_EQ(text_of(c), "cyan");
  // With the extended interface the Down key drops the list and F4 does nothing.
  SendMessage(c, CB_SETEXTENDEDUI, TRUE, 0);
  key(VK_F4);
  EXPECT_FALSE(dropped(c));
  key(VK_DOWN);
  EXPECT_TRUE(dropped(c));
  key(VK_ESCAPE);
}

TEST_F(Combos, DropDownWithEditField) {
  HWND c = combo(CBS_DROPDOWN | CBS_AUTOHSCROLL);
  SetFocus(c);
  w16_run_until_idle();
  HWND edit = GetFocus();
  ASSERT_NE(edit, c);
  EXPECT_EQ(GetParent(edit), c);
  EXPECT_EQ(codes_from(c), std::vector<int>{CBN_SETFOCUS});
  clear_notes();
  type("pur");
  EXPECT_EQ(text_of(c), "pur");
  EXPECT_EQ(codes_from(c), (std::vector<int>{CBN_EDITUPDATE, CBN_EDITCHANGE, CBN_EDITUPDATE, CBN_EDITCHANGE,
                                             CBN_EDITUPDATE, CBN_EDITCHANGE}));
  clear_notes();
  EXPECT_EQ(SendMessage(c, CB_SETCURSEL, 1, 0), 1);
  EXPECT_EQ(text_of(c), "green");
  EXPECT_TRUE(codes_from(c).empty());
  EXPECT_EQ(SendMessage(c, CB_GETEDITSEL, 0, 0), MAKELONG(0, 5));
  key(VK_DOWN);
  EXPECT_EQ(text_of(c), "blue");
  EXPECT_EQ(codes_from(c), std::vector<int>{CBN_SELCHANGE});
  // A click in the edit field does not drop the list; one on the button does.
  RECT cr;
  GetClientRect(c, &cr);
  click(c, 10, cr.bottom / 2);
  EXPECT_FALSE(dropped(c));
  click(c, cr.right - 4, cr.bottom / 2);
  EXPECT_TRUE(dropped(c));
  EXPECT_EQ(GetFocus(), edit);
  SendMessage(c, CB_SHOWDROPDOWN, FALSE, 0);
  EXPECT_FALSE(dropped(c));
  // Focus moving away reports the loss once.
  clear_notes();
  SetFocus(parent);
  w16_run_until_idle();
  EXPECT_EQ(codes_from(c), std::vector<int>{CBN_KILLFOCUS});
}

TEST_F(Combos, SimpleComboShowsItsListAlways) {
  HWND c = combo(CBS_SIMPLE);
  HWND list = 0, edit = 0;
  for (HWND h = GetWindow(c, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
    char cls[16] = {};
    GetClassName(h, cls, sizeof cls);
    if (std::string(cls) == "EDIT") edit = h;
    else list = h;
  }
  ASSERT_TRUE(list);
  ASSERT_TRUE(edit);
  EXPECT_TRUE(IsWindowVisible(list));
  RECT lr;
  GetWindowRect(list, &lr);
  POINT p{int16_t(lr.left + 5), int16_t(lr.top + 1 + item_h(c) + 2)};
  pause();
  w16_mouse_click(p.x, p.y);
  w16_run_until_idle();
  EXPECT_EQ(cursel(c), 1);
  EXPECT_EQ(text_of(edit), "green");
  std::vector<int> codes = codes_from(c);
  ASSERT_FALSE(codes.empty());
  EXPECT_EQ(codes.back(), CBN_SELCHANGE);
  // Programmatic calls and their errors.
  EXPECT_EQ(SendMessage(c, CB_SETCURSEL, 7, 0), CB_ERR);
  EXPECT_EQ(SendMessage(c, CB_GETLBTEXTLEN, 7, 0), CB_ERR);
  EXPECT_EQ(SendMessage(c, CB_FINDSTRINGEXACT, WPARAM(-1), LPARAM("BLUE")), 2);
  EXPECT_EQ(SendMessage(c, CB_SELECTSTRING, WPARAM(-1), LPARAM("cy")), 3);
  EXPECT_EQ(text_of(edit), "cyan");
  SendMessage(c, CB_RESETCONTENT, 0, 0);
  EXPECT_EQ(SendMessage(c, CB_GETCOUNT, 0, 0), 0);
  EXPECT_EQ(text_of(edit), "");
}

// A simple combo box shows whole items only, shrinking itself to fit, unless it
// has CBS_NOINTEGRALHEIGHT.
TEST_F(Combos, SimpleComboKeepsAnIntegralListHeight) {
  for (bool integral : {true, false}) {
    HWND c = child("COMBOBOX", "", CBS_SIMPLE | WS_VSCROLL | (integral ? 0 : CBS_NOINTEGRALHEIGHT), 20, 20, 150,
                   123, 9);
    HWND list = 0;
    for (HWND h = GetWindow(c, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
      char cls[16] = {};
      GetClassName(h, cls, sizeof cls);
      if (std::string(cls) != "EDIT") list = h;
    }
    ASSERT_TRUE(list);
    RECT wr, lr;
    GetWindowRect(c, &wr);
    GetClientRect(list, &lr);
    int ih = item_h(c);
    ASSERT_GT(ih, 0);
    if (integral) {
      EXPECT_EQ(lr.bottom % ih, 0);
      EXPECT_LE(wr.bottom - wr.top, 123);
      EXPECT_GT(wr.bottom - wr.top, 123 - ih);
    } else {
      EXPECT_EQ(wr.bottom - wr.top, 123);
    }
    DestroyWindow(c);
  }
}

// WS_VSCROLL on a combo box is the list's scroll bar: the combo box itself
// shows none.
TEST_F(Combos, ScrollBarStyleGoesToTheList) {
  for (DWORD kind : {DWORD(CBS_SIMPLE), DWORD(CBS_DROPDOWN), DWORD(CBS_DROPDOWNLIST)}) {
    for (DWORD bar : {DWORD(0), DWORD(WS_VSCROLL)}) {
      HWND c = combo(kind | bar);
      for (int i = 0; i < 20; ++i) SendMessage(c, CB_ADDSTRING, 0, LPARAM("more"));  // more than fit
      RECT wr, cr;
      GetWindowRect(c, &wr);
      GetClientRect(c, &cr);
      EXPECT_EQ(GetWindowLong(c, GWL_STYLE) & (WS_VSCROLL | WS_HSCROLL), 0) << kind;
      EXPECT_EQ(cr.right, wr.right - wr.left) << kind;
      if (kind == CBS_SIMPLE) {
        for (HWND h = GetWindow(c, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
          char cls[16] = {};
          GetClassName(h, cls, sizeof cls);
          if (std::string(cls) != "EDIT") {
            EXPECT_EQ(DWORD(GetWindowLong(h, GWL_STYLE)) & WS_VSCROLL, bar);
          }
        }
      }
      DestroyWindow(c);
    }
  }
}

}  // namespace
}  // namespace stdctl
