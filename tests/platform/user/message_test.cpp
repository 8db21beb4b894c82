// Messages, input, focus, capture and timers.
#include "user_fixture.h"

#include <win16/ext_kernel.h>

#include "clock.h"
#include "gdi_internal.h"

using Msgs = std::vector<UINT>;

// A sent message runs the window procedure inside the call, while posted ones wait in the queue
// until something pumps it. The startup messages are drained and the log cleared first, so only
// the three test messages count.
TEST_F(UserTest, SentMessagesComeBeforePostedOnes) {
  HWND w = Top(0, 0, 10, 10);
  w16_run_until_idle();
  log.clear();
  PostMessage(w, WM_USER + 1, 0, 0);
  PostMessage(w, WM_USER + 2, 0, 0);
  SendMessage(w, WM_USER + 3, 0, 0);
  EXPECT_EQ(Seq(w, {WM_USER + 1, WM_USER + 2, WM_USER + 3}), (Msgs{WM_USER + 3}));
  MSG m;
  // PM_NOREMOVE only looks, so WM_USER + 1 stays queued and can still be delivered by the run
  // below.
  ASSERT_TRUE(PeekMessage(&m, 0, 0, 0, PM_NOREMOVE));
  EXPECT_EQ(m.message, WM_USER + 1);
  // PM_REMOVE takes WM_USER + 2 out without dispatching it. It therefore never reaches the
  // procedure, and the final log holds just + 3 and + 1.
  ASSERT_TRUE(PeekMessage(&m, 0, WM_USER + 2, WM_USER + 2, PM_REMOVE));  // a filter skips ahead
  EXPECT_EQ(m.message, WM_USER + 2);
  w16_run_until_idle();
  EXPECT_EQ(Seq(w, {WM_USER + 1, WM_USER + 2, WM_USER + 3}), (Msgs{WM_USER + 3, WM_USER + 1}));
  // Posting to a handle that names no window must report failure rather than queue the message.
  EXPECT_FALSE(PostMessage(0x4444, WM_USER, 0, 0));
}

TEST_F(UserTest, SendMessageIsReentrant) {
  HWND w = Top(0, 0, 10, 10);
  static int depth = 0, deepest = 0;
  depth = deepest = 0;
  // Each level sends the next lower wParam and adds 1 to the answer. From 3 the calls go 3, 2, 1,
  // 0; the innermost returns 100 and the three outer ones make it 103, at a depth of four.
  on[WM_USER] = [](HWND h, WPARAM wp, LPARAM) -> LRESULT {
    ++depth;
    deepest = std::max(deepest, depth);
    LRESULT r = wp ? SendMessage(h, WM_USER, WPARAM(wp - 1), 0) + 1 : 100;
    --depth;
    return r;
  };
  EXPECT_EQ(SendMessage(w, WM_USER, 3, 0), 103);
  EXPECT_EQ(deepest, 4);
  // Back outside any procedure, no send is in progress.
  EXPECT_FALSE(InSendMessage());
}

TEST_F(UserTest, GetMessageEndsWhenNothingCanHappen) {
  Top(0, 0, 10, 10);
  MSG m;
  int n = 0;
  // With no input, timer or message left to come, GetMessage returns FALSE with WM_QUIT instead of
  // blocking. Without that this loop would hang the test.
  while (GetMessage(&m, 0, 0, 0)) {
    DispatchMessage(&m);
    ++n;
  }
  EXPECT_EQ(m.message, WM_QUIT);
  EXPECT_GT(n, 0);  // the paint came first
  // A filter that matches nothing waiting does not spin.
  HWND a = Top(0, 0, 10, 10), b = Top(0, 0, 10, 10);
  w16_run_until_idle();
  // The only waiting message belongs to `b`, so the filter on `a` finds nothing and GetMessage
  // gives up. The message must survive that, as the PeekMessage for `b` then checks.
  PostMessage(b, WM_USER, 0, 0);
  EXPECT_FALSE(GetMessage(&m, a, 0, 0));
  EXPECT_TRUE(PeekMessage(&m, b, 0, 0, PM_REMOVE));
  // The exit code travels in the wParam of the WM_QUIT that ends the loop.
  PostQuitMessage(7);
  EXPECT_FALSE(GetMessage(&m, 0, 0, 0));
  EXPECT_EQ(m.wParam, 7);
  // A program living on a timer alone ends after ten seconds without input.
  HWND w = Top(0, 0, 10, 10);
  // At one tick per 1000 ms, the ten seconds without input allow exactly ten WM_TIMER messages
  // before GetMessage returns FALSE.
  SetTimer(w, 1, 1000, nullptr);
  log.clear();
  while (GetMessage(&m, 0, 0, 0)) DispatchMessage(&m);
  EXPECT_EQ(Of(WM_TIMER).size(), 10u);
}

TEST_F(UserTest, RegisteredMessagesAreOnePerName) {
  // Names are compared without regard to case and map to one number at or above 0xC000, clear of
  // the WM_USER range. An empty name is refused with 0.
  UINT a = RegisterWindowMessage("commdlg_help");
  EXPECT_GE(a, 0xC000);
  EXPECT_EQ(RegisterWindowMessage("COMMDLG_HELP"), a);
  EXPECT_NE(RegisterWindowMessage("other"), a);
  EXPECT_EQ(RegisterWindowMessage(""), 0);
}

TEST_F(UserTest, FocusMessageOrder) {
  HWND top = Top(0, 0, 200, 200);
  HWND a = Child(top, 0, 0, 50, 50, WS_CHILD | WS_VISIBLE, 1);
  HWND b = Child(top, 60, 0, 50, 50, WS_CHILD | WS_VISIBLE, 2);
  // The focus is put on `a` before the log is cleared, so the log shows only the change from `a`
  // to `b`.
  SetFocus(a);
  log.clear();
  // SetFocus returns the previous owner. The loser hears first, and the wParam of each message
  // names the other window: `b` in WM_KILLFOCUS, `a` in WM_SETFOCUS.
  EXPECT_EQ(SetFocus(b), a);
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].hwnd, a);
  EXPECT_EQ(log[0].msg, WM_KILLFOCUS);
  EXPECT_EQ(log[0].wp, b);
  EXPECT_EQ(log[1].hwnd, b);
  EXPECT_EQ(log[1].msg, WM_SETFOCUS);
  EXPECT_EQ(log[1].wp, a);
  EXPECT_EQ(GetFocus(), b);
  EnableWindow(b, FALSE);  // a disabled window loses and refuses the focus
  EXPECT_EQ(GetFocus(), 0);
  EXPECT_EQ(SetFocus(b), 0);
}

TEST_F(UserTest, ActivationMessages) {
  HWND a = Top(0, 0, 100, 100, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  HWND b = Top(200, 0, 100, 100, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  // The window created last is the active one, so the click at (50, 50) has to take activation
  // away from `b`.
  EXPECT_EQ(GetActiveWindow(), b);
  log.clear();
  // A click in the inactive window activates it by mouse.
  w16_mouse_click(50, 50);
  w16_run_until_idle();
  EXPECT_EQ(GetActiveWindow(), a);
  EXPECT_EQ(GetFocus(), a);
  // Window 0 makes Seq take messages of both windows in one order. `a` is asked first, then the
  // old window is deactivated, the new one activated, the focus moved, and only then does the
  // press arrive.
  auto seq = Seq(0, {WM_MOUSEACTIVATE, WM_NCACTIVATE, WM_ACTIVATE, WM_SETFOCUS, WM_KILLFOCUS, WM_LBUTTONDOWN});
  EXPECT_EQ(seq, (Msgs{WM_MOUSEACTIVATE, WM_NCACTIVATE, WM_ACTIVATE, WM_NCACTIVATE, WM_ACTIVATE, WM_KILLFOCUS,
                       WM_SETFOCUS, WM_LBUTTONDOWN}));
  // The two WM_ACTIVATE messages look alike in the sequence, so their receivers and reasons are
  // checked here: `b` goes inactive, then `a` becomes active by a click.
  auto act = Of(WM_ACTIVATE);
  EXPECT_EQ(act[0].hwnd, b);
  EXPECT_EQ(act[0].wp, WA_INACTIVE);
  EXPECT_EQ(act[1].hwnd, a);
  EXPECT_EQ(act[1].wp, WA_CLICKACTIVE);
  // The desktop's first child is the topmost window, so this shows that activation also raised
  // `a`.
  EXPECT_EQ(GetWindow(GetDesktopWindow(), GW_CHILD), a);
}

TEST_F(UserTest, MouseMessagesCarryKeysAndClientPoints) {
  HWND top = Top(100, 100, 200, 200);
  HWND c = Child(top, 10, 20, 50, 50);
  w16_run_until_idle();
  log.clear();
  w16_key_down(VK_SHIFT, 0, 0);
  // The child's client origin is (110, 120) on the screen, its parent's (100, 100) plus (10, 20).
  // The press at (115, 125) is thus (5, 5) in the child.
  w16_mouse_down(115, 125);
  w16_mouse_up(116, 125);
  // Shift is released only after the button, so both button messages must carry MK_SHIFT.
  w16_key_up(VK_SHIFT, 0);
  w16_run_until_idle();
  auto down = Of(WM_LBUTTONDOWN);
  ASSERT_EQ(down.size(), 1u);
  EXPECT_EQ(down[0].hwnd, c);
  EXPECT_EQ(down[0].wp, MK_LBUTTON | MK_SHIFT);
  EXPECT_EQ(down[0].lp, MAKELPARAM(5, 5));
  auto up = Of(WM_LBUTTONUP);
  ASSERT_EQ(up.size(), 1u);
  // The flags describe the state after the event: the released left button is no longer among
  // them, while Shift still is.
  EXPECT_EQ(up[0].wp, MK_SHIFT);
  auto sc = Of(WM_SETCURSOR);
  ASSERT_FALSE(sc.empty());
  // The low word of the WM_SETCURSOR lParam holds the hit-test code, here the client area.
  EXPECT_EQ(LOWORD(sc[0].lp), HTCLIENT);
  EXPECT_EQ(GetKeyState(VK_SHIFT) & 0x8000, 0);
}

// A press over a child tells its parent and each ancestor first, with the point in
// the receiver's client; WS_EX_NOPARENTNOTIFY stops the chain.
TEST_F(UserTest, ButtonPressesNotifyTheAncestors) {
  HWND top = Top(100, 100, 200, 200);
  HWND mid = Child(top, 10, 20, 100, 100);
  // The client origins are (100, 100) for `top`, (110, 120) for `mid` and (140, 160) for `leaf`.
  // The press at (145, 165) is therefore (35, 45) in `mid` and (45, 65) in `top`.
  HWND leaf = Child(mid, 30, 40, 20, 20);
  w16_run_until_idle();
  log.clear();
  w16_mouse_down(145, 165);
  w16_mouse_up(145, 165);
  w16_run_until_idle();
  // The notices climb from the direct parent outwards, and the pressed window gets its own message
  // last.
  EXPECT_EQ(Seq(0, {WM_PARENTNOTIFY, WM_LBUTTONDOWN}), (Msgs{WM_PARENTNOTIFY, WM_PARENTNOTIFY, WM_LBUTTONDOWN}));
  auto pn = Of(WM_PARENTNOTIFY);
  ASSERT_EQ(pn.size(), 2u);
  EXPECT_EQ(pn[0].hwnd, mid);
  EXPECT_EQ(pn[0].wp, WM_LBUTTONDOWN);
  EXPECT_EQ(pn[0].lp, MAKELPARAM(35, 45));
  EXPECT_EQ(pn[1].hwnd, top);
  EXPECT_EQ(pn[1].lp, MAKELPARAM(45, 65));
  EXPECT_EQ(Of(WM_LBUTTONDOWN)[0].hwnd, leaf);

  // The style sits on `mid`, not on `leaf`, so `mid` is still told about the press in its child,
  // but the chain ends there and `top` hears nothing. The right button shows that wParam names the
  // button pressed.
  SetWindowLong(mid, GWL_EXSTYLE, WS_EX_NOPARENTNOTIFY);
  log.clear();
  w16_mouse_button(W16_BUTTON_RIGHT, TRUE, 145, 165);
  w16_mouse_button(W16_BUTTON_RIGHT, FALSE, 145, 165);
  w16_run_until_idle();
  pn = Of(WM_PARENTNOTIFY);
  ASSERT_EQ(pn.size(), 1u);
  EXPECT_EQ(pn[0].hwnd, mid);
  EXPECT_EQ(pn[0].wp, WM_RBUTTONDOWN);
}

TEST_F(UserTest, CaptureCrossesWindowsWithNegativeCoordinates) {
  HWND top = Top(0, 0, 400, 300);
  HWND a = Child(top, 100, 100, 50, 50, WS_CHILD | WS_VISIBLE, 1);
  HWND b = Child(top, 250, 100, 50, 50, WS_CHILD | WS_VISIBLE, 2);
  w16_run_until_idle();
  // Capture taken inside the press handler must already hold for the moves that follow, wherever
  // they land.
  on[WM_LBUTTONDOWN] = [](HWND h, WPARAM, LPARAM) -> LRESULT {
    SetCapture(h);
    return 0;
  };
  log.clear();
  w16_mouse_down(110, 110);
  // With the client origin of `a` at (100, 100), this point becomes (-80, -70).
  w16_mouse_move(20, 30);   // left of and above `a`
  w16_mouse_move(260, 110); // over `b`
  w16_mouse_up(260, 110);
  w16_run_until_idle();
  // Letting the button go does not end a capture the program took itself; it lasts until
  // ReleaseCapture.
  EXPECT_EQ(GetCapture(), a);
  EXPECT_TRUE(Seq(b, {WM_MOUSEMOVE, WM_LBUTTONUP}).empty());
  auto moves = Of(WM_MOUSEMOVE);
  std::vector<std::pair<int, int>> pts;
  // Each half of lParam is a signed 16-bit number. Without the casts -80 would read as 65456.
  for (auto& m : moves)
    if (m.hwnd == a) pts.push_back({int16_t(LOWORD(m.lp)), int16_t(HIWORD(m.lp))});
  // The point is searched for rather than expected at a fixed place, so other moves in the log do
  // no harm.
  EXPECT_NE(std::find(pts.begin(), pts.end(), std::make_pair(-80, -70)), pts.end());
  auto up = Of(WM_LBUTTONUP);
  ASSERT_EQ(up.size(), 1u);
  EXPECT_EQ(up[0].hwnd, a);
  // The release at screen x 260 is 260 - 100 = 160 in `a`, although the pointer is over `b`.
  EXPECT_EQ(int16_t(LOWORD(up[0].lp)), 160);
  ReleaseCapture();
  EXPECT_EQ(GetCapture(), 0);
}

TEST_F(UserTest, DoubleClicksOnlyForDblClkClasses) {
  HWND top = Top(0, 0, 400, 200);
  HWND plain = Child(top, 0, 0, 100, 100, WS_CHILD | WS_VISIBLE, 1);
  HWND dbl = Child(top, 200, 0, 100, 100, WS_CHILD | WS_VISIBLE, 2, "RecDbl");
  w16_run_until_idle();
  log.clear();
  w16_mouse_click(10, 10);
  w16_mouse_click(10, 10);
  // The second click is one pixel off in both directions, which is still near enough for a double
  // click.
  w16_mouse_click(210, 10);
  w16_mouse_click(211, 11);
  w16_run_until_idle();
  EXPECT_EQ(Seq(plain, {WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}), (Msgs{WM_LBUTTONDOWN, WM_LBUTTONDOWN}));
  EXPECT_EQ(Seq(dbl, {WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}), (Msgs{WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}));
  // Too late, or too far, is two single clicks.
  log.clear();
  // This follows a double click at nearly the same spot, yet it is expected as a plain press: a
  // finished double click is not the first half of another.
  w16_mouse_click(210, 10);
  // One millisecond past the limit makes the second click too late. The third follows at once but
  // lies 20 pixels to the right, so it is too far.
  w16_advance_time(GetDoubleClickTime() + 1);
  w16_mouse_click(210, 10);
  w16_mouse_click(230, 10);
  w16_run_until_idle();
  EXPECT_EQ(Seq(dbl, {WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}), (Msgs{WM_LBUTTONDOWN, WM_LBUTTONDOWN, WM_LBUTTONDOWN}));
}

// A client press and a quick caption press are two presses of different kinds, not
// a double click on the caption (which would maximise the window).
TEST_F(UserTest, AClientPressAndACaptionPressMakeNoDoubleClick) {
  HWND t = Top(20, 20, 300, 150, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  w16_run_until_idle();
  POINT client{40, 0};  // the client area's top row, one pixel below the caption
  ClientToScreen(t, &client);
  log.clear();
  w16_mouse_click(client.x, client.y);
  // Only one pixel and no waiting time separate the clicks, so the change from client area to
  // caption is all that keeps them from pairing.
  w16_mouse_click(client.x, client.y - 1);
  w16_run_until_idle();
  EXPECT_EQ(Seq(t, {WM_LBUTTONDOWN, WM_NCLBUTTONDOWN, WM_NCLBUTTONDBLCLK}), (Msgs{WM_LBUTTONDOWN, WM_NCLBUTTONDOWN}));
  EXPECT_FALSE(IsZoomed(t));
}

TEST_F(UserTest, KeysBecomeMessagesAndCharacters) {
  HWND w = Top(0, 0, 100, 100, WS_OVERLAPPED | WS_VISIBLE);
  SetFocus(w);
  w16_run_until_idle();
  log.clear();
  w16_type_text("aB");
  // While Alt is down, keys arrive as WM_SYSKEYDOWN and WM_SYSCHAR instead of the plain messages,
  // and Alt's own press counts as one of them.
  w16_key_down(VK_MENU, 0, 0);
  w16_key_char('x');
  w16_key_up(VK_MENU, 0);
  w16_run_until_idle();
  std::vector<std::pair<UINT, WPARAM>> got;
  // WM_KEYDOWN is left out of this list and checked separately below. The wanted pairs also show
  // that a key message carries the key code 'X' while the character message keeps the lower case
  // 'x'.
  for (auto& l : log)
    if (l.msg == WM_CHAR || l.msg == WM_SYSCHAR || l.msg == WM_SYSKEYDOWN) got.push_back({l.msg, l.wp});
  std::vector<std::pair<UINT, WPARAM>> want = {{WM_CHAR, 'a'}, {WM_CHAR, 'B'}, {WM_SYSKEYDOWN, VK_MENU},
                                               {WM_SYSKEYDOWN, 'X'}, {WM_SYSCHAR, 'x'}};
  EXPECT_EQ(got, want);
  auto downs = Of(WM_KEYDOWN);
  ASSERT_FALSE(downs.empty());
  EXPECT_EQ(downs[0].wp, 'A');
  // Bits 16 to 23 of lParam hold the scan code.
  EXPECT_EQ((downs[0].lp >> 16) & 0xFF, 30);  // the scan code of A
  auto ups = Of(WM_KEYUP);
  ASSERT_FALSE(ups.empty());
  // Bits 30 and 31 belong to a key-up: the key was down before, and it is now being released. The
  // DWORD cast keeps the top bit from being read as a sign.
  EXPECT_TRUE(DWORD(ups[0].lp) & 0xC0000000u);
  EXPECT_EQ(GetKeyState(VK_MENU) & 0x8000, 0);
}

// Every printable character has one key on the US layout, and that key, pressed
// with Shift as the layout says and no character given, types it again.
TEST_F(UserTest, TheUsLayoutTypesEveryPrintableCharacter) {
  HWND w = Top(0, 0, 100, 100, WS_OVERLAPPED | WS_VISIBLE);
  SetFocus(w);
  w16_run_until_idle();
  log.clear();
  std::string all;
  // The range from space to tilde is 95 characters. The end value fits a signed char with room for
  // the last increment, so the loop ends.
  for (char c = ' '; c <= '~'; ++c) {
    all += c;
    UINT vk = 0;
    BOOL shift = FALSE;
    ASSERT_TRUE(w16_layout_key(c, &vk, &shift)) << c;
    // The layout is checked in both directions: the key found for a character must give back that
    // same character.
    EXPECT_EQ(w16_layout_char(vk, shift), c);
    // Shift is pressed and released around each key that needs it, so it cannot leak into the next
    // character.
    if (shift) w16_key_down(VK_SHIFT, 0, 0);
    w16_key_press(vk);
    if (shift) w16_key_up(VK_SHIFT, 0);
  }
  w16_run_until_idle();
  std::string typed;
  for (auto& l : log)
    if (l.msg == WM_CHAR) typed += char(l.wp);
  EXPECT_EQ(typed, all);
  // Control characters and codes beyond ASCII have no key, so the lookup answers FALSE; the null
  // outputs go with that answer.
  EXPECT_FALSE(w16_layout_key('\0', nullptr, nullptr));
  EXPECT_FALSE(w16_layout_key('\x1b', nullptr, nullptr));
  EXPECT_FALSE(w16_layout_key(char(0xE9), nullptr, nullptr));
  EXPECT_EQ(w16_layout_char(VK_F1, FALSE), 0);
}

TEST_F(UserTest, TimersReplaceTickAndDieWithTheirWindow) {
  HWND w = Top(0, 0, 10, 10);
  w16_run_until_idle();
  log.clear();
  EXPECT_EQ(SetTimer(w, 5, 100, nullptr), 5);
  EXPECT_EQ(SetTimer(w, 5, 30, nullptr), 5);  // replaces the 100 ms one
  // The 30 ms timer ticks at 30, 60 and 90, which makes three. Had the 100 ms period stayed, 95 ms
  // would bring none.
  w16_advance_time(95);
  EXPECT_EQ(Of(WM_TIMER).size(), 3u);
  EXPECT_EQ(Of(WM_TIMER)[0].wp, 5);
  EXPECT_TRUE(KillTimer(w, 5));
  // The timer is already gone, so killing it again reports failure.
  EXPECT_FALSE(KillTimer(w, 5));

  // A 0 ms timer runs, but input and posted messages still get through.
  log.clear();
  SetTimer(w, 1, 0, nullptr);
  PostMessage(w, WM_USER, 0, 0);
  w16_advance_time(3);
  // The number of 0 ms ticks is not fixed, so only the first two messages are compared. The posted
  // one must come ahead of the timer.
  auto seq = Seq(w, {WM_USER, WM_TIMER});
  ASSERT_GE(seq.size(), 2u);
  EXPECT_EQ(seq[0], WM_USER);
  EXPECT_EQ(seq[1], WM_TIMER);
  KillTimer(w, 1);

  // Callbacks, and timers of a destroyed window never fire.
  static int calls = 0;
  // The callback is a plain function pointer and cannot capture, hence the static counter, set
  // back here for repeated runs.
  calls = 0;
  SetTimer(w, 2, 10, [](HWND, UINT, UINT, DWORD) { ++calls; });
  // Ticks fall at 10 and 20 ms, so 25 ms give two calls. The 50 ms after DestroyWindow would give
  // five more if the timer lived on.
  w16_advance_time(25);
  EXPECT_EQ(calls, 2);
  DestroyWindow(w);
  w16_advance_time(50);
  EXPECT_EQ(calls, 2);

  // Ticks missed while the program was busy arrive as one.
  HWND v = Top(0, 0, 10, 10);
  w16_run_until_idle();
  log.clear();
  SetTimer(v, 9, 10, nullptr);
  // This moves the clock without delivering anything on the way, unlike w16_advance_time above.
  // Ten periods have passed when the queue is next served, and one WM_TIMER stands for them.
  w16::clock_advance_ms(100);
  w16_run_until_idle();
  EXPECT_EQ(Of(WM_TIMER).size(), 1u);
  // The next SetTimer is made to fail, to see that it answers 0.
  w16_fail_next("SetTimer", 1);
  EXPECT_EQ(SetTimer(v, 10, 10, nullptr), 0);
}

TEST_F(UserTest, CaptionAndFrameDragMoveAndSize) {
  HWND w = Top(10, 10, 200, 150, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  w16_run_until_idle();
  w16_mouse_down(100, 20);  // the caption
  // The window moves by the distance from grab to release, (150, 70) less (100, 20). That takes
  // left and top from 10 to 60 and right from 210 to 260, with the size kept.
  w16_mouse_move(130, 40);
  w16_mouse_move(150, 70);
  w16_mouse_up(150, 70);
  w16_run_until_idle();
  RECT r;
  GetWindowRect(w, &r);
  EXPECT_EQ(r.left, 60);
  EXPECT_EQ(r.top, 60);
  EXPECT_EQ(r.right, 260);
  log.clear();
  // Right and bottom are exclusive, so after the move the last pixel of the window is (259, 209).
  // Dragging it by 41 both ways gives 301 and 251.
  w16_mouse_down(259, 209);  // the bottom-right corner of the sizing frame
  w16_mouse_move(300, 250);
  w16_mouse_up(300, 250);
  w16_run_until_idle();
  GetWindowRect(w, &r);
  EXPECT_EQ(r.right, 301);
  EXPECT_EQ(r.bottom, 251);
  EXPECT_EQ(r.left, 60);
  // One WM_SIZE in the log means the drag resized the window once.
  EXPECT_EQ(Of(WM_SIZE).size(), 1u);
  EXPECT_EQ(GetCapture(), 0);
  // Escape during a drag leaves the window where it was.
  w16_mouse_down(100, 70);
  w16_mouse_move(200, 200);
  // Escape must come while the button is still down; after the release the move would already be
  // done.
  w16_key_press(VK_ESCAPE);
  w16_mouse_up(200, 200);
  w16_run_until_idle();
  GetWindowRect(w, &r);
  EXPECT_EQ(r.left, 60);
}

TEST_F(UserTest, CursorFollowsClassAndFrame) {
  WNDCLASS wc{};
  wc.lpfnWndProc = Proc;
  wc.hCursor = LoadCursor(0, IDC_IBEAM);
  wc.lpszClassName = "Beam";
  ASSERT_TRUE(RegisterClass(&wc));
  ASSERT_TRUE(wc.hCursor);
  HWND w = CreateWindow("Beam", "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 200, 0, 0, 0, nullptr);
  ASSERT_TRUE(w);
  w16_mouse_move(100, 100);
  w16_run_until_idle();
  EXPECT_EQ(w16_current_cursor(), wc.hCursor);
  // Over the frame the cursor comes from the hit-test, not from the class, so the I-beam has to
  // give way.
  w16_mouse_move(1, 100);  // the left sizing border
  w16_run_until_idle();
  EXPECT_EQ(w16_current_cursor(), LoadCursor(0, IDC_SIZEWE));
  const LPCSTR all[] = {IDC_ARROW, IDC_IBEAM,    IDC_WAIT,     IDC_CROSS,  IDC_UPARROW, IDC_SIZE,
                        IDC_ICON,  IDC_SIZENWSE, IDC_SIZENESW, IDC_SIZEWE, IDC_SIZENS};
  // These names are small integers dressed as string pointers. Printing them as text would read
  // from invalid addresses, so a failure shows the number.
  for (LPCSTR c : all) EXPECT_TRUE(LoadCursor(0, c)) << uintptr_t(c);
  EXPECT_EQ(LoadCursor(0, MAKEINTRESOURCE(1)), 0);
  EXPECT_TRUE(LoadIcon(0, IDI_HAND));
}

// Icons and cursors of the program's own resources: found by name in any case or by
// number, loaded once, drawn with their masks, and shown as a class cursor.
TEST_F(UserTest, IconsAndCursorsFromTheModuleResources) {
  HINSTANCE self = w16_start_program(W16_MODULE_RESOURCES, "");
  HICON icon = LoadIcon(self, "box");
  ASSERT_TRUE(icon);
  // The same handle comes back, so a second load does not create another icon.
  EXPECT_EQ(LoadIcon(self, "BOX"), icon);
  EXPECT_TRUE(LoadIcon(self, MAKEINTRESOURCE(7)));
  HCURSOR cur = LoadCursor(self, "Pointer");
  ASSERT_TRUE(cur);
  // The handle is resolved to its stored image to check the size and hotspot read from the
  // resource.
  const w16::IconImage* ci = w16::gdi_icon(cur);
  ASSERT_TRUE(ci);
  EXPECT_EQ(ci->width, 4);
  EXPECT_EQ(ci->hotspot_x, 1);
  EXPECT_EQ(ci->hotspot_y, 2);
  // The wrong kind, an unknown name, a bad instance.
  EXPECT_EQ(LoadIcon(self, "POINTER"), 0);
  EXPECT_EQ(LoadCursor(self, "BOX"), 0);
  EXPECT_EQ(LoadIcon(self, "NONE"), 0);
  EXPECT_EQ(LoadCursor(HINSTANCE(0x7777), "POINTER"), 0);

  HDC dc = GetDC(0);
  // The blue ground lies under the place where the icon is drawn, so a transparent pixel can be
  // told from a black or red one.
  RECT r{0, 0, 20, 20};
  HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
  FillRect(dc, &r, blue);
  DeleteObject(blue);
  EXPECT_TRUE(DrawIcon(dc, 10, 10, icon));
  ReleaseDC(0, dc);
  w16::Surface& s = w16::gdi_screen();
  // Pixels are stored row by row. The mask drops the top byte so that the rest compares with an
  // RGB value.
  auto px = [&](int x, int y) { return s.pixels[size_t(y) * size_t(s.width) + size_t(x)] & 0xFFFFFF; };
  EXPECT_EQ(px(10, 10), RGB(0, 0, 0));
  EXPECT_EQ(px(11, 11), RGB(255, 0, 0));
  EXPECT_EQ(px(12, 11), RGB(0, 0, 255));  // transparent

  WNDCLASS wc{};
  wc.lpfnWndProc = Proc;
  wc.hCursor = cur;
  wc.lpszClassName = "OwnCursor";
  ASSERT_TRUE(RegisterClass(&wc));
  ASSERT_TRUE(CreateWindow("OwnCursor", "", WS_POPUP | WS_VISIBLE, 100, 100, 50, 50, 0, 0, 0, nullptr));
  w16_mouse_move(120, 120);
  w16_run_until_idle();
  EXPECT_EQ(w16_current_cursor(), cur);

  // Destroyed, it is loaded afresh.
  EXPECT_TRUE(DestroyIcon(icon));
  // Only validity is checked, not that the handle differs from the old one.
  HICON again = LoadIcon(self, "BOX");
  EXPECT_TRUE(again);
  EXPECT_TRUE(w16::gdi_icon(again));
}
