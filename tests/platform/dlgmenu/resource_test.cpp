// Dialogs, menus and accelerators from the resource store.

#include <win16/ext_kernel.h>

#include "dlgtest.h"

using namespace dlgtest;

namespace {

// The function-local static starts the program once, on the first call, and later tests share that
// handle. A failed start is kept as well, so it is not retried.
HINSTANCE instance() {
  static HINSTANCE h = w16_start_program(W16_MODULE_RESOURCES, "");
  return h;
}

// Filled in during WM_INITDIALOG, because the dialog's windows no longer exist once DialogBox
// returns and the test makes its checks.
RECT g_rect, g_icon_rect;
HWND g_dlg;
bool g_icon_ok;

BOOL CALLBACK about_proc(HWND h, UINT m, WPARAM wp, LPARAM) {
  switch (m) {
    case WM_INITDIALOG: {
      g_dlg = h;
      GetWindowRect(h, &g_rect);
      // The icon static loaded "MAIN" from the dialog's instance and took its size.
      HWND icon = GetWindow(h, GW_CHILD);
      while (icon && (GetWindowLong(icon, GWL_STYLE) & 0x0F) != SS_ICON) icon = GetWindow(icon, GW_HWNDNEXT);
      g_icon_ok = icon && SendMessage(icon, STM_GETICON, 0, 0);
      if (icon) GetClientRect(icon, &g_icon_rect);
      return TRUE;
    }
    case WM_COMMAND:
      if (wp == 1) EndDialog(h, 1);
      return TRUE;  // IDCANCEL (Escape) is ignored
  }
  return FALSE;
}

// A timer set without a window gets an id chosen by the system, so the id passed in here is the
// one to kill, not the 1 given to SetTimer. It relies on about_proc having stored g_dlg first.
void CALLBACK end_later(HWND, UINT, UINT id, DWORD) {
  KillTimer(0, id);
  EndDialog(g_dlg, 55);
}

class Resources : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp makes the framework skip the test body, so no test runs with an
    // error code as its instance.
    ASSERT_GE(instance(), HINSTANCE_ERROR);
    Recorder::log().clear();
  }
  void TearDown() override { w16_user_reset(); }
};

TEST_F(Resources, AboutDialogFromTheStoreInUnitsOfItsFont) {
  HFONT f = CreateFont(-11, 0, 0, 0, 700, 0, 0, 0, 0, 0, 0, 0, 0, "MS Sans Serif");
  HDC dc = GetDC(0);
  HGDIOBJ old = SelectObject(dc, f);
  TEXTMETRIC tm{};
  GetTextMetrics(dc, &tm);
  SelectObject(dc, old);
  ReleaseDC(0, dc);
  DeleteObject(f);
  // DialogBox blocks until the dialog ends, so the key has to be queued beforehand for the modal
  // loop to find.
  w16_key_press(VK_RETURN);
  EXPECT_EQ(DialogBox(instance(), "ABOUT", 0, about_proc), 1);
  // The template's 192 by 125 units count quarters of the average character width and eighths of
  // the height. With a width of 7 and a height of 13 the client area is 336 by 203 pixels, and the
  // frame is added next.
  RECT want{0, 0, int16_t(192 * tm.tmAveCharWidth / 4), int16_t(125 * tm.tmHeight / 8)};
  AdjustWindowRectEx(&want, WS_POPUP | WS_CAPTION, FALSE, WS_EX_DLGMODALFRAME);
  EXPECT_EQ(g_rect.right - g_rect.left, want.right - want.left);
  EXPECT_EQ(g_rect.bottom - g_rect.top, want.bottom - want.top);
  EXPECT_TRUE(g_icon_ok);
  EXPECT_EQ(g_icon_rect.right, GetSystemMetrics(SM_CXICON));
  EXPECT_EQ(g_icon_rect.bottom, GetSystemMetrics(SM_CYICON));
  // Escape leaves it open (the timer ends it with 55).
  w16_key_press(VK_ESCAPE);
  SetTimer(0, 1, 1000, end_later);
  EXPECT_EQ(DialogBox(instance(), "about", 0, about_proc), 55);  // names are found in any case
  EXPECT_EQ(DialogBox(instance(), "NOSUCH", 0, about_proc), -1);
}

TEST_F(Resources, AcceleratorsSendCommandsUnlessTheirItemIsGrayed) {
  WNDCLASS wc{};
  wc.lpfnWndProc = Recorder::proc;
  wc.lpszClassName = "ACCREC";
  RegisterClass(&wc);
  HMENU menu = LoadMenu(instance(), "MAIN");
  ASSERT_TRUE(IsMenu(menu));
  EXPECT_EQ(GetMenuItemID(GetSubMenu(menu, 0), 0), 102);
  EXPECT_EQ(GetMenuItemID(menu, 1), 300);
  HWND w = CreateWindow("ACCREC", "A", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100, 0, menu, 0, nullptr);
  SetActiveWindow(w);
  HACCEL acc = LoadAccelerators(instance(), "KEYS");
  ASSERT_TRUE(acc);
  // Empties the queue. A message taken as an accelerator is not dispatched too, or the window
  // would also see it as an ordinary key.
  auto pump = [&] {
    MSG m;
    while (PeekMessage(&m, 0, 0, 0, PM_REMOVE))
      if (!TranslateAccelerator(w, acc, &m)) {
        TranslateMessage(&m);
        DispatchMessage(&m);
      }
  };
  auto commands = [] {
    std::vector<int> c;
    for (auto& m : Recorder::log())
      if (m.msg == WM_COMMAND) c.push_back(m.wp);
    return c;
  };
  // All keys are queued before pump runs, when Ctrl, Shift and Alt are already up again. The
  // expected 300 then 301 for F5 therefore needs the modifier state as of each message, not the
  // state at pumping time.
  w16_key_down(VK_CONTROL, 0, 0);
  w16_key_down('O', 0, 0x0F);
  w16_key_up('O', 0);
  w16_key_up(VK_CONTROL, 0);
  w16_key_press(VK_F5);
  w16_key_down(VK_SHIFT, 0, 0);
  w16_key_press(VK_F5);
  w16_key_up(VK_SHIFT, 0);
  w16_key_down(VK_MENU, 0, 0);
  w16_key_down('X', 0, 'x');
  w16_key_up('X', 0);
  w16_key_up(VK_MENU, 0);
  pump();
  EXPECT_EQ(commands(), (std::vector<int>{102, 300, 301, 103}));
  // The accelerator's command is announced by WM_INITMENU first.
  ASSERT_FALSE(Recorder::log().empty());
  EXPECT_EQ(Recorder::log().front().msg, UINT(WM_INITMENU));
  Recorder::log().clear();
  // The item sits in the first popup, and MF_BYCOMMAND finds it from the menu bar by its id.
  EnableMenuItem(menu, 102, MF_BYCOMMAND | MF_GRAYED);
  w16_key_down(VK_CONTROL, 0, 0);
  w16_key_down('O', 0, 0x0F);
  w16_key_up('O', 0);
  w16_key_up(VK_CONTROL, 0);
  pump();
  EXPECT_TRUE(commands().empty());
  EXPECT_EQ(LoadAccelerators(instance(), "NOSUCH"), 0);
}

}  // namespace
