// The menu loop: the WM_MENUSELECT sequence of a mouse walk and of a keyboard
// walk through a menu bar with popups, and what a choice sends.

#include "dlgtest.h"

using namespace dlgtest;

namespace {

enum { ID_NEW = 101, ID_OPEN = 102, ID_EXIT = 103, ID_ABOUT = 201 };

class MenuLoop : public ::testing::Test {
 protected:
  void SetUp() override {
    Recorder::log().clear();
    WNDCLASS wc{};
    wc.lpfnWndProc = Recorder::proc;
    wc.lpszClassName = "MENUREC";
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    RegisterClass(&wc);
    bar_ = CreateMenu();
    file_ = CreatePopupMenu();
    AppendMenu(file_, MF_STRING, ID_NEW, "&New");
    AppendMenu(file_, MF_STRING, ID_OPEN, "&Open...");
    AppendMenu(file_, MF_SEPARATOR, 0, nullptr);
    AppendMenu(file_, MF_STRING, ID_EXIT, "E&xit");
    help_ = CreatePopupMenu();
    AppendMenu(help_, MF_STRING, ID_ABOUT, "&About");
    AppendMenu(bar_, MF_POPUP, file_, "&File");
    AppendMenu(bar_, MF_POPUP, help_, "&Help");
    hwnd_ = CreateWindow("MENUREC", "Menus", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 300, 200, 0, bar_, 0, nullptr);
    SetActiveWindow(hwnd_);
    w16_run_until_idle();
    Recorder::log().clear();
  }
  void TearDown() override { w16_user_reset(); }

  // Screen point inside bar item `i`, found by probing the bar row.
  POINT bar_point(int i) {
    RECT wr, cr;
    GetWindowRect(hwnd_, &wr);
    POINT c{0, 0};
    ClientToScreen(hwnd_, &c);
    (void)cr;
    int y = c.y - GetSystemMetrics(SM_CYMENU) / 2 - 1;
    // Items sit left to right from the client's left edge; probe with text widths.
    HDC dc = GetDC(0);
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    int x = c.x;
    const char* texts[] = {"File", "Help"};
    for (int k = 0; k < i; ++k) x += LOWORD(GetTextExtent(dc, texts[k], 4)) + 16;
    ReleaseDC(0, dc);
    return POINT{int16_t(x + 10), int16_t(y)};
  }
  // Screen point of item `i` in the open popup below bar item `bar_item`.
  POINT popup_point(int bar_item, int i) {
    POINT b = bar_point(bar_item);
    int y = b.y + GetSystemMetrics(SM_CYMENU) / 2 + 2;
    int item_h = GetSystemMetrics(SM_CYMENU);
    for (int k = 0; k < i; ++k) y += (GetMenuState(file_, UINT(k), MF_BYPOSITION) & MF_SEPARATOR) ? item_h / 2 : item_h;
    return POINT{int16_t(b.x + 10), int16_t(y + item_h / 2)};
  }

  std::vector<Recorder::Msg> menu_messages() { return Recorder::log(); }

  HWND hwnd_ = 0;
  HMENU bar_ = 0, file_ = 0, help_ = 0;
};

using M = Recorder::Msg;
bool same(const std::vector<M>& a, const std::vector<M>& b, std::string* why) {
  if (a.size() != b.size()) *why = "sizes " + std::to_string(a.size()) + " vs " + std::to_string(b.size());
  for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
    if (a[i].msg != b[i].msg || a[i].wp != b[i].wp || a[i].lp != b[i].lp) {
      char buf[160];
      std::snprintf(buf, sizeof buf, "at %zu: got %04x %04x %08lx, want %04x %04x %08lx", i, a[i].msg, a[i].wp,
                    long(a[i].lp), b[i].msg, b[i].wp, long(b[i].lp));
      *why = buf;
      return false;
    }
  return a.size() == b.size();
}

TEST_F(MenuLoop, MouseWalkSelectsPopupsAndItemsAndChoosesOnRelease) {
  POINT f = bar_point(0), h = bar_point(1);
  w16_mouse_move(f.x, f.y);
  w16_mouse_down(f.x, f.y);
  w16_mouse_move(h.x, h.y);       // slides to Help with the button held
  w16_mouse_move(f.x, f.y);       // and back to File
  POINT open = popup_point(0, 1);
  w16_mouse_move(open.x, open.y);
  w16_mouse_up(open.x, open.y);
  w16_run_until_idle();
  const WORD hl = MF_HILITE | MF_MOUSESELECT;
  std::vector<M> want = {
      {WM_INITMENU, bar_, 0},
      {WM_MENUSELECT, file_, MAKELPARAM(MF_POPUP | hl, bar_)},
      {WM_INITMENUPOPUP, file_, MAKELPARAM(0, 0)},
      {WM_MENUSELECT, help_, MAKELPARAM(MF_POPUP | hl, bar_)},
      {WM_INITMENUPOPUP, help_, MAKELPARAM(1, 0)},
      {WM_MENUSELECT, file_, MAKELPARAM(MF_POPUP | hl, bar_)},
      {WM_INITMENUPOPUP, file_, MAKELPARAM(0, 0)},
      {WM_MENUSELECT, ID_OPEN, MAKELPARAM(hl, file_)},
      {WM_MENUSELECT, 0, MAKELPARAM(0xFFFF, 0)},
      {WM_COMMAND, ID_OPEN, 0},
  };
  std::string why;
  EXPECT_TRUE(same(menu_messages(), want, &why)) << why;
}

TEST_F(MenuLoop, ClickOutsideOrOnTheOpenItemClosesWithoutACommand) {
  POINT f = bar_point(0);
  for (POINT second : {POINT{5, 470}, f}) {  // outside every menu; the open bar item again
    Recorder::log().clear();
    w16_mouse_click(f.x, f.y);  // opens File and leaves it open
    w16_mouse_click(second.x, second.y);
    w16_key_char('o');  // would choose Open if the menu were still open
    w16_run_until_idle();
    auto log = menu_messages();
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log.back().msg, UINT(WM_MENUSELECT));
    EXPECT_EQ(log.back().lp, MAKELPARAM(0xFFFF, 0));
    for (auto& m : log) EXPECT_NE(m.msg, UINT(WM_COMMAND));
    EXPECT_EQ(GetCapture(), 0);
  }
}

TEST_F(MenuLoop, KeyboardWalkWithAltArrowsAndEnter) {
  w16_key_press(VK_MENU);    // the bar's first item lights up
  w16_key_press(VK_RIGHT);   // Help
  w16_key_press(VK_DOWN);    // drops Help, its first item selected
  w16_key_press(VK_LEFT);    // File dropped instead, first item
  w16_key_press(VK_DOWN);    // Open
  w16_key_press(VK_DOWN);    // the separator is skipped: Exit
  w16_key_press(VK_RETURN);
  w16_run_until_idle();
  std::vector<M> want = {
      {WM_SYSCOMMAND, SC_KEYMENU, 0},
      {WM_INITMENU, bar_, 0},
      {WM_MENUSELECT, file_, MAKELPARAM(MF_POPUP | MF_HILITE, bar_)},
      {WM_MENUSELECT, help_, MAKELPARAM(MF_POPUP | MF_HILITE, bar_)},
      {WM_INITMENUPOPUP, help_, MAKELPARAM(1, 0)},
      {WM_MENUSELECT, ID_ABOUT, MAKELPARAM(MF_HILITE, help_)},
      {WM_MENUSELECT, file_, MAKELPARAM(MF_POPUP | MF_HILITE, bar_)},
      {WM_INITMENUPOPUP, file_, MAKELPARAM(0, 0)},
      {WM_MENUSELECT, ID_NEW, MAKELPARAM(MF_HILITE, file_)},
      {WM_MENUSELECT, ID_OPEN, MAKELPARAM(MF_HILITE, file_)},
      {WM_MENUSELECT, ID_EXIT, MAKELPARAM(MF_HILITE, file_)},
      {WM_MENUSELECT, 0, MAKELPARAM(0xFFFF, 0)},
      {WM_COMMAND, ID_EXIT, 0},
  };
  std::string why;
  EXPECT_TRUE(same(menu_messages(), want, &why)) << why;
}

TEST_F(MenuLoop, AccessKeysEscapeAndGrayedItems) {
  EnableMenuItem(bar_, ID_NEW, MF_BYCOMMAND | MF_GRAYED);
  // Alt+F opens File; N names a grayed item: the menu closes without a command.
  w16_key_down(VK_MENU, 0, 0);
  w16_key_down('F', 0, 'f');
  w16_key_up('F', 0);
  w16_key_up(VK_MENU, 0);
  w16_key_char('n');
  w16_run_until_idle();
  for (auto& m : menu_messages()) EXPECT_NE(m.msg, UINT(WM_COMMAND));
  // Escape twice: back to the bar, then out.
  Recorder::log().clear();
  w16_key_down(VK_MENU, 0, 0);
  w16_key_down('H', 0, 'h');
  w16_key_up('H', 0);
  w16_key_up(VK_MENU, 0);
  w16_key_press(VK_ESCAPE);
  w16_key_press(VK_ESCAPE);
  w16_key_char('o');  // after the loop: no menu key any more
  w16_run_until_idle();
  auto log = menu_messages();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back().lp, MAKELPARAM(0xFFFF, 0));
  for (auto& m : log) EXPECT_NE(m.msg, UINT(WM_COMMAND));
  // Alt+F, then O chooses Open.
  Recorder::log().clear();
  w16_key_down(VK_MENU, 0, 0);
  w16_key_down('F', 0, 'f');
  w16_key_up('F', 0);
  w16_key_up(VK_MENU, 0);
  w16_key_char('o');
  w16_run_until_idle();
  log = menu_messages();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back().msg, UINT(WM_COMMAND));
  EXPECT_EQ(log.back().wp, ID_OPEN);
}

LRESULT CALLBACK self_destroying(HWND h, UINT m, WPARAM wp, LPARAM lp) {
  if (m == WM_MENUSELECT && wp == ID_OPEN) DestroyWindow(h);
  return DefWindowProc(h, m, wp, lp);
}

TEST_F(MenuLoop, AnOwnerDestroyedInsideTheLoopEndsIt) {
  SetWindowLong(hwnd_, GWL_WNDPROC, LONG_PTR(self_destroying));
  w16_key_down(VK_MENU, 0, 0);
  w16_key_down('F', 0, 'f');
  w16_key_up('F', 0);
  w16_key_up(VK_MENU, 0);
  w16_key_press(VK_DOWN);  // Open: the window goes
  w16_key_press(VK_DOWN);
  w16_key_press(VK_RETURN);
  POINT f = bar_point(0);
  w16_mouse_click(f.x, f.y);
  w16_run_until_idle();
  EXPECT_FALSE(IsWindow(hwnd_));
  EXPECT_FALSE(IsMenu(bar_));
  EXPECT_EQ(GetCapture(), 0);
}

TEST_F(MenuLoop, TrackPopupMenuChoosesByMouse) {
  HMENU pop = CreatePopupMenu();
  AppendMenu(pop, MF_STRING, 501, "One");
  AppendMenu(pop, MF_STRING, 502, "Two");
  int item_h = GetSystemMetrics(SM_CYMENU);
  w16_mouse_move(110, 100 + item_h + item_h / 2);
  w16_mouse_down(110, 100 + item_h + item_h / 2);
  w16_mouse_up(110, 100 + item_h + item_h / 2);
  EXPECT_TRUE(TrackPopupMenu(pop, TPM_LEFTALIGN, 100, 100, 0, hwnd_, nullptr));
  w16_run_until_idle();
  auto log = menu_messages();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back().msg, UINT(WM_COMMAND));
  EXPECT_EQ(log.back().wp, 502);
  EXPECT_FALSE(TrackPopupMenu(0x1234, 0, 0, 0, 0, hwnd_, nullptr));
  DestroyMenu(pop);
}

TEST_F(MenuLoop, SetMenuAndTheMenuGoesWithItsWindow) {
  EXPECT_EQ(GetMenu(hwnd_), bar_);
  EXPECT_TRUE(SetMenu(hwnd_, 0));
  EXPECT_EQ(GetMenu(hwnd_), 0);
  EXPECT_TRUE(SetMenu(hwnd_, bar_));
  DestroyWindow(hwnd_);
  EXPECT_FALSE(IsMenu(bar_));  // a window's menu goes with it
}

TEST_F(MenuLoop, SystemMenuChoiceIsASysCommand) {
  HMENU sys = GetSystemMenu(hwnd_, FALSE);
  ASSERT_TRUE(IsMenu(sys));
  EXPECT_EQ(GetSystemMenu(hwnd_, FALSE), sys);
  EXPECT_EQ(GetMenuState(sys, SC_CLOSE, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED), 0u);
  w16_key_down(VK_MENU, 0, 0);
  w16_key_down(VK_SPACE, 0, ' ');
  w16_key_up(VK_SPACE, 0);
  w16_key_up(VK_MENU, 0);
  w16_key_char('n');  // Mi&nimize
  w16_run_until_idle();
  bool minimize = false;
  for (auto& m : menu_messages()) minimize |= m.msg == WM_SYSCOMMAND && m.wp == SC_MINIMIZE;
  EXPECT_TRUE(minimize);
  // The box is reported as the selected popup before the menu opens.
  auto log = menu_messages();
  ASSERT_GE(log.size(), 4u);
  EXPECT_EQ(log[1].msg, UINT(WM_INITMENU));
  EXPECT_EQ(log[2].msg, UINT(WM_MENUSELECT));
  EXPECT_EQ(log[2].wp, sys);
  EXPECT_EQ(log[2].lp, MAKELPARAM(MF_POPUP | MF_HILITE | MF_SYSMENU, sys));
  EXPECT_EQ(log[3].msg, UINT(WM_INITMENUPOPUP));
  EXPECT_EQ(GetSystemMenu(hwnd_, TRUE), 0);
}

// Left from the bar's first item (or Right from its last) opens the system menu;
// the arrows lead back to the bar from there.
TEST_F(MenuLoop, ArrowsCycleThroughTheSystemMenu) {
  HMENU sys = GetSystemMenu(hwnd_, FALSE);
  Recorder::log().clear();
  w16_key_press(VK_MENU);   // File lit
  w16_key_press(VK_LEFT);   // the system menu, dropped
  w16_key_press(VK_RIGHT);  // File, dropped
  w16_key_press(VK_RIGHT);  // Help, dropped
  w16_key_press(VK_RIGHT);  // past the last item: the system menu again
  w16_key_press(VK_LEFT);   // Help, dropped
  w16_key_press(VK_ESCAPE);
  w16_key_press(VK_ESCAPE);
  w16_run_until_idle();
  const LPARAM sys_box = MAKELPARAM(MF_POPUP | MF_HILITE | MF_SYSMENU, sys);
  std::vector<std::pair<UINT, WPARAM>> want = {
      {WM_SYSCOMMAND, SC_KEYMENU}, {WM_INITMENU, bar_},     {WM_MENUSELECT, file_},
      {WM_MENUSELECT, sys},        {WM_INITMENUPOPUP, sys}, {WM_MENUSELECT, SC_RESTORE},
      {WM_MENUSELECT, file_},      {WM_INITMENUPOPUP, file_}, {WM_MENUSELECT, ID_NEW},
      {WM_MENUSELECT, help_},      {WM_INITMENUPOPUP, help_}, {WM_MENUSELECT, ID_ABOUT},
      {WM_MENUSELECT, sys},        {WM_INITMENUPOPUP, sys}, {WM_MENUSELECT, SC_RESTORE},
      {WM_MENUSELECT, help_},      {WM_INITMENUPOPUP, help_}, {WM_MENUSELECT, ID_ABOUT},
      {WM_MENUSELECT, 0},
  };
  auto log = menu_messages();
  ASSERT_EQ(log.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(log[i].msg, want[i].first) << i;
    EXPECT_EQ(log[i].wp, want[i].second) << i;
  }
  EXPECT_EQ(log[3].lp, sys_box);
  EXPECT_EQ(log[4].lp, MAKELPARAM(0, 1));
  EXPECT_EQ(LOWORD(log[5].lp) & (MF_SYSMENU | MF_HILITE), UINT(MF_SYSMENU | MF_HILITE));
  EXPECT_EQ(HIWORD(log[5].lp), sys);
  // A choice in the system menu reached this way is a WM_SYSCOMMAND.
  Recorder::log().clear();
  w16_key_press(VK_MENU);
  w16_key_press(VK_LEFT);
  w16_key_char('n');  // Mi&nimize
  w16_run_until_idle();
  log = menu_messages();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back().msg, UINT(WM_SYSCOMMAND));
  EXPECT_EQ(log.back().wp, SC_MINIMIZE);
}

// An access key that no item has goes to the owner as WM_MENUCHAR, whose answer
// names an item (2), closes the menu (1) or discards the key (0).
LRESULT CALLBACK menuchar_owner(HWND h, UINT m, WPARAM wp, LPARAM lp) {
  if (m == WM_MENUCHAR) {
    Recorder::log().push_back({m, wp, lp});
    if (wp == 'z') return MAKELRESULT(1, 2);
    if (wp == 'q') return MAKELRESULT(0, 1);
    return 0;
  }
  return Recorder::proc(h, m, wp, lp);
}

TEST_F(MenuLoop, UnmatchedAccessKeysAskTheOwner) {
  SetWindowLong(hwnd_, GWL_WNDPROC, LONG_PTR(menuchar_owner));
  auto alt_key = [](UINT vk, char ch) {
    w16_key_down(VK_MENU, 0, 0);
    w16_key_down(vk, 0, ch);
    w16_key_up(vk, 0);
    w16_key_up(VK_MENU, 0);
  };
  auto find = [](UINT msg) {
    for (auto& m : Recorder::log())
      if (m.msg == msg) return m;
    return Recorder::Msg{0, 0, 0};
  };
  struct Case {
    char key;
    bool chooses_open;
  } cases[] = {{'z', true}, {'q', false}, {'y', false}};
  for (const Case& c : cases) {
    Recorder::log().clear();
    alt_key('F', 'f');
    w16_key_char(c.key);
    if (c.key == 'y') w16_key_press(VK_ESCAPE), w16_key_press(VK_ESCAPE);  // the key was discarded
    w16_run_until_idle();
    Recorder::Msg mc = find(WM_MENUCHAR);
    EXPECT_EQ(mc.wp, WPARAM(c.key));
    EXPECT_EQ(mc.lp, MAKELPARAM(MF_POPUP, file_));
    Recorder::Msg cmd = find(WM_COMMAND);
    EXPECT_EQ(cmd.msg == WM_COMMAND && cmd.wp == ID_OPEN, c.chooses_open) << c.key;
    EXPECT_EQ(find(WM_MENUSELECT).msg, UINT(WM_MENUSELECT)) << c.key;
    auto& log = Recorder::log();
    auto last_select = std::find_if(log.rbegin(), log.rend(), [](auto& m) { return m.msg == WM_MENUSELECT; });
    EXPECT_EQ(last_select->lp, MAKELPARAM(0xFFFF, 0)) << c.key;  // closed
  }
  // Alt with a key that no bar item has: the owner names the bar's Help.
  Recorder::log().clear();
  alt_key('Z', 'z');
  w16_key_press(VK_ESCAPE);
  w16_key_press(VK_ESCAPE);
  w16_run_until_idle();
  EXPECT_EQ(find(WM_MENUCHAR).lp, MAKELPARAM(0, bar_));
  EXPECT_EQ(find(WM_INITMENUPOPUP).wp, help_);
}

}  // namespace
