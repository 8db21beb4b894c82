// MDI: children of the client window, activation, maximise and restore with the
// frame's caption and menu bar.

#include "dlgtest.h"

#include <cstring>
#include <string>

#include "user_internal.h"

namespace {

HWND g_client;

// DefFrameProc needs the client's handle as well as the frame's, which is why g_client is a global
// and not a member of the fixture.
LRESULT CALLBACK frame_proc(HWND h, UINT m, WPARAM wp, LPARAM lp) { return DefFrameProc(h, g_client, m, wp, lp); }
LRESULT CALLBACK child_proc(HWND h, UINT m, WPARAM wp, LPARAM lp) { return DefMDIChildProc(h, m, wp, lp); }

std::string text(HWND h) {
  char buf[128];
  GetWindowText(h, buf, sizeof buf);
  return buf;
}

// Each test starts with a frame, a two-item menu bar, an MDI client and two restored children.
// "Two" is created last and is therefore the active one.
class Mdi : public ::testing::Test {
 protected:
  void SetUp() override {
    WNDCLASS wc{};
    wc.lpfnWndProc = frame_proc;
    wc.lpszClassName = "FRAME";
    wc.hbrBackground = HBRUSH(COLOR_APPWORKSPACE + 1);
    RegisterClass(&wc);
    wc.lpfnWndProc = child_proc;
    wc.lpszClassName = "CHILD";
    wc.hbrBackground = HBRUSH(COLOR_WINDOW + 1);
    RegisterClass(&wc);
    bar_ = CreateMenu();
    window_menu_ = CreatePopupMenu();
    AppendMenu(window_menu_, MF_STRING, 900, "&Tile");
    AppendMenu(bar_, MF_STRING, 800, "&File");
    AppendMenu(bar_, MF_POPUP, window_menu_, "&Window");
    // The frame receives messages while it is being created, before a client exists. Clearing the
    // handle keeps frame_proc from passing on the one left by the previous test.
    g_client = 0;
    frame_ = CreateWindow("FRAME", "Frame", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VISIBLE, 0, 0, 500, 400, 0,
                          bar_, 0, nullptr);
    // Names the menu that receives the child list and the ID of the first child. Later children
    // count up from it, so "One" gets 1000 and "Two" gets 1001.
    CLIENTCREATESTRUCT ccs{window_menu_, 1000};
    RECT rc;
    GetClientRect(frame_, &rc);
    g_client = CreateWindow("MDIClient", nullptr, WS_CHILD | WS_CLIPCHILDREN | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL, 0,
                            0, rc.right, rc.bottom, frame_, HMENU(1), 0, &ccs);
    SetActiveWindow(frame_);
    a_ = create("One");
    b_ = create("Two");
  }
  void TearDown() override { w16_user_reset(); }
  // Asks the client to create the child instead of calling CreateWindow, so that the client
  // numbers it, activates it and lists it in the window menu. The result is 0 if creation fails.
  HWND create(const char* title, LONG style = 0) {
    MDICREATESTRUCT mcs{"CHILD", title, 0, int16_t(CW_USEDEFAULT), int16_t(CW_USEDEFAULT), int16_t(CW_USEDEFAULT),
                        int16_t(CW_USEDEFAULT), style, 0};
    return HWND(SendMessage(g_client, WM_MDICREATE, 0, LPARAM(&mcs)));
  }
  // One result carries both answers: the low word is the active child's handle, or 0 if there is
  // none, and the high word is nonzero when that child is maximised.
  HWND active(bool* maximized = nullptr) {
    LRESULT r = SendMessage(g_client, WM_MDIGETACTIVE, 0, 0);
    if (maximized) *maximized = HIWORD(r) != 0;
    return LOWORD(r);
  }
  HWND frame_ = 0, a_ = 0, b_ = 0;
  HMENU bar_ = 0, window_menu_ = 0;
};

TEST_F(Mdi, NewChildrenAreActiveAndListedInTheWindowMenu) {
  ASSERT_TRUE(a_ && b_);
  EXPECT_EQ(GetParent(a_), g_client);
  EXPECT_EQ(active(), b_);
  EXPECT_EQ(GetDlgCtrlID(a_), 1000);
  EXPECT_EQ(GetDlgCtrlID(b_), 1001);
  // The child was created with style 0, so the caption style was added by the MDI code.
  EXPECT_TRUE(GetWindowLong(a_, GWL_STYLE) & WS_CAPTION);
  // "&Tile", a separator and one entry per child, the active one checked.
  ASSERT_EQ(GetMenuItemCount(window_menu_), 4);
  char buf[32];
  GetMenuString(window_menu_, 1000, buf, sizeof buf, MF_BYCOMMAND);
  EXPECT_STREQ(buf, "&1 One");
  EXPECT_EQ(GetMenuState(window_menu_, 1001, MF_BYCOMMAND) & MF_CHECKED, UINT(MF_CHECKED));
  EXPECT_EQ(GetMenuState(window_menu_, 1000, MF_BYCOMMAND) & MF_CHECKED, 0u);
  // Choosing a child's entry activates it.
  SendMessage(frame_, WM_COMMAND, 1000, 0);
  EXPECT_EQ(active(), a_);
  EXPECT_EQ(GetFocus(), a_);
  EXPECT_EQ(GetWindow(g_client, GW_CHILD), a_);  // brought to the top
}

TEST_F(Mdi, MaximiseJoinsTheCaptionsAndMovesTheChildsButtonsIntoTheBar) {
  // Counted before maximising, because the bar then gains an item at each end. With 2 items at
  // first, the child's system menu takes position 0, the old items move to 1 and 2, and the
  // restore button is at 3.
  int items = GetMenuItemCount(bar_);
  SendMessage(g_client, WM_MDIMAXIMIZE, b_, 0);
  bool maxed = false;
  EXPECT_EQ(active(&maxed), b_);
  EXPECT_TRUE(maxed);
  EXPECT_TRUE(IsZoomed(b_));
  EXPECT_EQ(text(frame_), "Frame - [Two]");
  ASSERT_EQ(GetMenuItemCount(bar_), items + 2);
  EXPECT_EQ(GetSubMenu(bar_, 0), GetSystemMenu(b_, FALSE));
  EXPECT_EQ(GetMenuItemID(bar_, items + 1), SC_RESTORE);
  // The child's client fills the MDI client.
  RECT cc, mc;
  GetClientRect(b_, &cc);
  GetClientRect(g_client, &mc);
  EXPECT_EQ(cc.right, mc.right);
  EXPECT_EQ(cc.bottom, mc.bottom);

  // Activating another child keeps the maximised mode.
  SendMessage(g_client, WM_MDIACTIVATE, a_, 0);
  EXPECT_TRUE(IsZoomed(a_));
  EXPECT_FALSE(IsZoomed(b_));
  EXPECT_EQ(text(frame_), "Frame - [One]");
  EXPECT_EQ(GetMenuItemCount(bar_), items + 2);
  // A retitled child or frame shows at once.
  SetWindowText(a_, "Uno");
  EXPECT_EQ(text(frame_), "Frame - [Uno]");
  SetWindowText(frame_, "Main");
  EXPECT_EQ(text(frame_), "Main - [Uno]");

  // The restore button in the bar reaches the child through the frame.
  SendMessage(frame_, WM_COMMAND, SC_RESTORE, 0);
  EXPECT_FALSE(IsZoomed(a_));
  EXPECT_EQ(active(&maxed), a_);
  EXPECT_FALSE(maxed);
  EXPECT_EQ(text(frame_), "Main");
  EXPECT_EQ(GetMenuItemCount(bar_), items);
}

TEST_F(Mdi, TheMaximisedChildsSystemMenuWorksFromTheFramesBar) {
  SendMessage(g_client, WM_MDIMAXIMIZE, b_, 0);
  SetActiveWindow(frame_);
  w16_key_press(VK_MENU);    // the bar's first item: the child's system-menu box
  w16_key_press(VK_DOWN);    // drops it, Restore selected
  w16_key_press(VK_RETURN);
  // The key presses above are only queued; the menu loop runs and consumes them here.
  w16_run_until_idle();
  HMENU sys = GetSystemMenu(b_, FALSE);
  EXPECT_TRUE(GetMenuState(sys, SC_MAXIMIZE, MF_BYCOMMAND) & MF_GRAYED);  // as it was when shown
  EXPECT_FALSE(GetMenuState(sys, SC_RESTORE, MF_BYCOMMAND) & MF_GRAYED);
  EXPECT_FALSE(IsZoomed(b_));
  EXPECT_EQ(text(frame_), "Frame");
  EXPECT_EQ(active(), b_);
}

TEST_F(Mdi, NextDestroyAndAChildCreatedWhileMaximised) {
  // With "Two" active and only two children, the next one has to be "One".
  SendMessage(g_client, WM_MDINEXT, 0, 0);
  EXPECT_EQ(active(), a_);
  SendMessage(g_client, WM_MDIMAXIMIZE, a_, 0);
  HWND c = create("Three");
  ASSERT_TRUE(c);
  EXPECT_EQ(active(), c);
  EXPECT_TRUE(IsZoomed(c));
  EXPECT_EQ(text(frame_), "Frame - [Three]");
  // Closing the maximised child hands the maximised mode on.
  SendMessage(c, WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(c));
  // Either remaining child may take over, so the test fixes only that one of them is active and
  // maximised.
  HWND now = active();
  EXPECT_TRUE(now == a_ || now == b_);
  EXPECT_TRUE(IsZoomed(now));
  SendMessage(g_client, WM_MDIDESTROY, a_, 0);
  SendMessage(g_client, WM_MDIDESTROY, b_, 0);
  EXPECT_EQ(active(), 0);
  EXPECT_EQ(text(frame_), "Frame");
  EXPECT_EQ(GetMenuItemCount(window_menu_), 1);  // the separator went with the last child
  // Bad children change nothing.
  SendMessage(g_client, WM_MDIACTIVATE, 0x1234, 0);
  SendMessage(g_client, WM_MDIMAXIMIZE, frame_, 0);
  EXPECT_EQ(active(), 0);
}

// The active child's caption follows the frame's: drawn inactive while a modal
// dialog of the frame is active.
bool caption_active(HWND h) { return w16::user_window(h)->active_frame; }
HWND g_watched;
// Both start as true, so the checks for false pass only if the dialog procedure really ran and saw
// inactive captions.
bool g_frame_active_inside = true, g_child_active_inside = true;

// Samples the captions when IDOK arrives, before EndDialog, while the dialog is still the active
// window. The frame is found by going up twice from the watched child: child, client, frame.
BOOL CALLBACK probe_proc(HWND h, UINT m, WPARAM wp, LPARAM) {
  if (m == WM_INITDIALOG) return TRUE;
  if (m == WM_COMMAND && wp == IDOK) {
    g_frame_active_inside = caption_active(GetParent(g_watched) ? GetParent(GetParent(g_watched)) : 0);
    g_child_active_inside = caption_active(g_watched);
    EndDialog(h, 1);
    return TRUE;
  }
  return FALSE;
}

TEST_F(Mdi, TheActiveChildsCaptionFollowsTheFrame) {
  EXPECT_TRUE(caption_active(b_));
  EXPECT_FALSE(caption_active(a_));
  g_watched = b_;
  // The dialog holds a single edit control and no button, so Enter reaches the procedure as the
  // dialog manager's default IDOK command.
  std::vector<dlgtest::Item> items = {{4, 4, 40, 14, 10, WS_CHILD | WS_VISIBLE | WS_TABSTOP, "TEDIT", "text"}};
  std::vector<BYTE> t = dlgtest::build_template(WS_POPUP | WS_CAPTION | DS_MODALFRAME, 4, 4, 80, 40, "D", items);
  HGLOBAL g = GlobalAlloc(GMEM_MOVEABLE, DWORD(t.size()));
  std::memcpy(GlobalLock(g), t.data(), t.size());
  GlobalUnlock(g);
  dlgtest::register_test_classes();
  // Has to be queued before the dialog opens: DialogBoxIndirect returns only after EndDialog, and
  // this key press is what leads there.
  w16_key_press(VK_RETURN);
  EXPECT_EQ(DialogBoxIndirect(0, g, frame_, probe_proc), 1);
  // The template memory has to stay allocated until the modal call has returned.
  GlobalFree(g);
  EXPECT_FALSE(g_frame_active_inside);
  EXPECT_FALSE(g_child_active_inside);
  EXPECT_TRUE(caption_active(frame_));
  EXPECT_TRUE(caption_active(b_));
  SendMessage(g_client, WM_MDIACTIVATE, a_, 0);
  EXPECT_TRUE(caption_active(a_));
  EXPECT_FALSE(caption_active(b_));
}

WNDPROC g_client_proc;
int g_erases;
// Handles the erase message alone and reports it as done. Everything else goes on to the saved
// procedure, without which the client would stop answering MDI messages.
LRESULT CALLBACK subclassed_client(HWND h, UINT m, WPARAM wp, LPARAM lp) {
  if (m == WM_ERASEBKGND) {
    ++g_erases;
    return 1;  // the subclass paints the background itself
  }
  return CallWindowProc(g_client_proc, h, m, wp, lp);
}

TEST_F(Mdi, TheClientPaintsItsBackgroundThroughItsCurrentProcedure) {
  EXPECT_TRUE(GetWindowLong(g_client, GWL_STYLE) & WS_CLIPCHILDREN);
  char cls[32];
  GetClassName(g_client, cls, sizeof cls);
  EXPECT_STREQ(cls, "MDIClient");
  // SetWindowLong returns the procedure it replaces, and subclassed_client needs that value to
  // forward messages.
  g_client_proc = reinterpret_cast<WNDPROC>(SetWindowLong(g_client, GWL_WNDPROC, LONG_PTR(subclassed_client)));
  g_erases = 0;
  // TRUE asks for the background to be erased, and UpdateWindow paints at once, so the count can
  // be checked without running a message loop.
  InvalidateRect(g_client, nullptr, TRUE);
  UpdateWindow(g_client);
  EXPECT_EQ(g_erases, 1);
  // The subclassed client still runs MDI.
  EXPECT_EQ(active(), b_);
  SendMessage(g_client, WM_MDIACTIVATE, a_, 0);
  EXPECT_EQ(active(), a_);
}

TEST_F(Mdi, TileCascadeAndSetMenu) {
  RECT cr;
  GetClientRect(g_client, &cr);
  // Gives a window's rectangle in client coordinates. Only the top left corner is converted; width
  // and height are added back to it. With the client's origin at 4,42, a window from 14,52 to
  // 114,152 becomes 10,10 to 110,110.
  auto rect_of = [](HWND h) {
    RECT r;
    GetWindowRect(h, &r);
    POINT p{r.left, r.top};
    ScreenToClient(g_client, &p);
    return RECT{p.x, p.y, int16_t(p.x + r.right - r.left), int16_t(p.y + r.bottom - r.top)};
  };
  // Horizontal tiling stacks the children, so each of the two keeps the full client width and gets
  // half its height.
  SendMessage(g_client, WM_MDITILE, MDITILE_HORIZONTAL, 0);
  RECT ra = rect_of(a_), rb = rect_of(b_);
  EXPECT_EQ(ra.right - ra.left, cr.right);
  EXPECT_EQ(rb.right - rb.left, cr.right);
  EXPECT_EQ(ra.bottom - ra.top, cr.bottom / 2);
  EXPECT_NE(ra.top, rb.top);
  SendMessage(g_client, WM_MDIMAXIMIZE, a_, 0);
  SendMessage(g_client, WM_MDICASCADE, 0, 0);  // restores the maximised child first
  EXPECT_FALSE(IsZoomed(a_));
  ra = rect_of(a_), rb = rect_of(b_);
  EXPECT_NE(ra.left, rb.left);
  EXPECT_EQ(ra.top - ra.left, rb.top - rb.left);  // along the diagonal
  // A new frame menu and window menu: the child list moves to the new window menu.
  HMENU bar2 = CreateMenu(), win2 = CreatePopupMenu();
  AppendMenu(win2, MF_STRING, 910, "&Arrange");
  AppendMenu(bar2, MF_POPUP, win2, "&Window");
  // The answer is the frame's previous menu, which the call detaches but does not destroy.
  EXPECT_EQ(HMENU(SendMessage(g_client, WM_MDISETMENU, TRUE, MAKELPARAM(bar2, win2))), bar_);
  EXPECT_EQ(GetMenu(frame_), bar2);
  EXPECT_EQ(GetMenuItemCount(win2), 4);  // "&Arrange", separator, two children
  // Only "&Tile" is left: the separator and both child entries have been taken out.
  EXPECT_EQ(GetMenuItemCount(window_menu_), 1);
  // No window owns the old bar any more, so the test destroys it, and its window popup goes with
  // it.
  DestroyMenu(bar_);
}

TEST_F(Mdi, CtrlF6AndCtrlF4AreSystemAccelerators) {
  // The message is built by hand and never queued. Ctrl is not part of it, so the key has to be
  // pressed through the input calls and processed before the accelerator can match.
  MSG m{};
  m.hwnd = b_;
  m.message = WM_KEYDOWN;
  m.wParam = VK_F6;
  EXPECT_FALSE(TranslateMDISysAccel(g_client, &m));  // no Ctrl held
  w16_key_down(VK_CONTROL, 0, 0);
  w16_run_until_idle();
  EXPECT_TRUE(TranslateMDISysAccel(g_client, &m));
  EXPECT_EQ(active(), a_);
  // m.hwnd still names "Two", yet "One" is closed: the accelerator acts on the active child, which
  // Ctrl+F6 has just changed.
  m.wParam = VK_F4;
  EXPECT_TRUE(TranslateMDISysAccel(g_client, &m));
  EXPECT_FALSE(IsWindow(a_));
  EXPECT_EQ(active(), b_);
  w16_key_up(VK_CONTROL, 0);
  EXPECT_FALSE(TranslateMDISysAccel(0x1234, &m));
}

// Alt+hyphen opens the active child's system menu, maximised or not.
TEST_F(Mdi, AltHyphenOpensTheActiveChildsSystemMenu) {
  struct Case {
    bool maximise;
    char key;  // &Restore or Ma&ximize
  } cases[] = {{true, 'r'}, {false, 'x'}};
  // The order of the cases matters. The first maximises "Two" and restores it through the menu,
  // which leaves it restored for the second, where Ma&ximize has to maximise it.
  for (const Case& c : cases) {
    if (c.maximise) SendMessage(g_client, WM_MDIMAXIMIZE, b_, 0);
    SetActiveWindow(frame_);
    w16_key_down(VK_MENU, 0, 0);
    // Pressed while Alt is down, this opens the system menu; the letter queued after it then picks
    // the entry.
    w16_key_down(0xBD, 0, '-');
    w16_key_up(0xBD, 0);
    w16_key_up(VK_MENU, 0);
    w16_key_char(c.key);
    w16_run_until_idle();
    EXPECT_EQ(bool(IsZoomed(b_)), !c.maximise) << c.key;
    EXPECT_EQ(active(), b_);
  }
}

}  // namespace
