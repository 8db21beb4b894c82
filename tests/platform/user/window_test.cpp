// Windows: creation and destruction orders, the tree, positions, enumeration,
// hit testing, subclassing, data words, bad handles.
#include "user_fixture.h"

#include <win16/ext_kernel.h>

// Drives the USER window calls and checks return values against the messages that the recording
// class logs. A typical test creates its windows, clears the log so that creation traffic is gone,
// makes a call, then reads the log back whole, per window or per message. The window procedure is
// static and finds the running test through this pointer. SetUp sets it before any window exists,
// and TearDown clears it only after the reset, because the procedure uses it without a null check.
UserTest* UserTest::current = nullptr;

using Msgs = std::vector<UINT>;

TEST_F(UserTest, CreationSendsWindowsOrder) {
  HWND parent = Top(10, 10, 200, 150, WS_OVERLAPPEDWINDOW);
  ASSERT_TRUE(parent);
  // No filter is given, so one additional message to the parent fails this check. The window is
  // created without WS_VISIBLE, which keeps show and activation messages out of the list.
  EXPECT_EQ(Seq(parent), (Msgs{WM_GETMINMAXINFO, WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE}));
  log.clear();
  HWND child = Child(parent, 5, 6, 50, 40);
  ASSERT_TRUE(child);
  // No WM_GETMINMAXINFO for an unframed child; the parent is told after WM_MOVE.
  EXPECT_EQ(Seq(0, {WM_GETMINMAXINFO, WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE, WM_PARENTNOTIFY,
                    WM_SHOWWINDOW}),
            (Msgs{WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE, WM_PARENTNOTIFY, WM_SHOWWINDOW}));
  auto pn = Of(WM_PARENTNOTIFY);
  ASSERT_EQ(pn.size(), 1u);
  EXPECT_EQ(pn[0].hwnd, parent);
  EXPECT_EQ(pn[0].wp, WM_CREATE);
  // The low word carries the child's handle and the high word its id, which is 1 by the default of
  // Child().
  EXPECT_EQ(pn[0].lp, MAKELPARAM(child, 1));
  auto size = Of(WM_SIZE);
  EXPECT_EQ(size[0].lp, MAKELPARAM(50, 40));
  // The position is relative to the parent's client area, not the screen: the framed parent stands
  // at 10,10, yet the child reports 5,6. The child has no frame, so its client size above equals
  // the 50 by 40 it was created with.
  EXPECT_EQ(Of(WM_MOVE)[0].lp, MAKELPARAM(5, 6));

  log.clear();
  Child(parent, 0, 0, 10, 10, WS_CHILD, 2);
  HWND quiet = CreateWindowEx(WS_EX_NOPARENTNOTIFY, "Rec", "", WS_CHILD, 0, 0, 5, 5, parent, HMENU(3), 0, nullptr);
  ASSERT_TRUE(quiet);
  EXPECT_EQ(Of(WM_PARENTNOTIFY).size(), 1u);  // only the first of the two
  EXPECT_TRUE(Of(WM_SHOWWINDOW).empty());      // neither was visible
}

TEST_F(UserTest, CreationFailsWhenAskedTo) {
  on[WM_CREATE] = [](HWND, WPARAM, LPARAM) -> LRESULT { return -1; };
  EXPECT_EQ(Top(0, 0, 10, 10), 0);
  // Hooks stay in force until cleared. One left over would make the later creations fail by itself
  // and hide whether the unknown class or the missing parent was refused.
  on.clear();
  on[WM_NCCREATE] = [](HWND, WPARAM, LPARAM) -> LRESULT { return 0; };
  EXPECT_EQ(Top(0, 0, 10, 10), 0);
  on.clear();
  EXPECT_EQ(CreateWindow("NoSuchClass", "", 0, 0, 0, 1, 1, 0, 0, 0, nullptr), 0);
  EXPECT_EQ(CreateWindow("Rec", "", WS_CHILD, 0, 0, 1, 1, 0, 0, 0, nullptr), 0);  // a child needs a parent
}

TEST_F(UserTest, DestructionOrderAndRelease) {
  HWND top = Top(0, 0, 200, 200);
  HWND a = Child(top, 0, 0, 50, 50, WS_CHILD | WS_VISIBLE, 1);
  HWND a1 = Child(a, 0, 0, 10, 10, WS_CHILD | WS_VISIBLE, 11);
  HWND b = Child(top, 60, 0, 50, 50, WS_CHILD | WS_VISIBLE, 2);
  // The owner passed is a1, a child window. Ownership moves up to its top-level ancestor, which is
  // why the popup must die with `top`.
  HWND popup = CreateWindow("Rec", "", WS_POPUP, 0, 0, 20, 20, a1, 0, 0, nullptr);  // owned by `top`
  EXPECT_EQ(GetWindow(popup, GW_OWNER), top);
  // Property, timer, capture and focus are attached to windows below `top`, so that the checks
  // after the destruction can show that each was released along with its window.
  SetProp(a, "P", 0x1234);
  SetTimer(a, 7, 10, nullptr);
  SetCapture(a1);
  SetFocus(a1);
  log.clear();
  ASSERT_TRUE(DestroyWindow(top));
  std::vector<std::pair<HWND, UINT>> seq;
  for (auto& l : log)
    if (l.msg == WM_DESTROY || l.msg == WM_NCDESTROY) seq.push_back({l.hwnd, l.msg});
  // The owned popup is finished completely before its owner starts. In the tree WM_DESTROY goes
  // down from parent to child, and WM_NCDESTROY comes back up: a, a1, then a1, a. The whole
  // subtree of a is done before its sibling b begins, and `top` gets its WM_NCDESTROY last of all.
  std::vector<std::pair<HWND, UINT>> want = {
      {popup, WM_DESTROY}, {popup, WM_NCDESTROY}, {top, WM_DESTROY}, {a, WM_DESTROY}, {a1, WM_DESTROY},
      {a1, WM_NCDESTROY},  {a, WM_NCDESTROY},     {b, WM_DESTROY},   {b, WM_NCDESTROY}, {top, WM_NCDESTROY}};
  EXPECT_EQ(seq, want);
  for (HWND h : {top, a, a1, b, popup}) EXPECT_FALSE(IsWindow(h));
  EXPECT_EQ(GetCapture(), 0);
  EXPECT_EQ(GetFocus(), 0);
  EXPECT_EQ(GetProp(a, "P"), 0);
  EXPECT_FALSE(KillTimer(a, 7));

  // A child's destruction is told to its parent first.
  HWND p = Top(0, 0, 100, 100);
  HWND c = Child(p, 0, 0, 10, 10);
  // The next check takes the first entry of the whole log, whichever window it belongs to, so the
  // creation messages must be gone.
  log.clear();
  DestroyWindow(c);
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log[0].msg, UINT(WM_PARENTNOTIFY));  // before it is hidden
  auto pn = Of(WM_PARENTNOTIFY);
  ASSERT_EQ(pn.size(), 1u);
  EXPECT_EQ(pn[0].wp, WM_DESTROY);
  EXPECT_EQ(Seq(c, {WM_DESTROY, WM_NCDESTROY}), (Msgs{WM_DESTROY, WM_NCDESTROY}));
}

TEST_F(UserTest, TreeQueriesAndOwnership) {
  HWND top = Top(0, 0, 300, 300);
  HWND c1 = Child(top, 0, 0, 10, 10, WS_CHILD | WS_VISIBLE, 1);
  HWND c2 = Child(top, 0, 0, 10, 10, WS_CHILD | WS_VISIBLE, 2);
  HWND g = Child(c1, 0, 0, 5, 5, WS_CHILD | WS_VISIBLE, 3);
  // Children are created at the bottom of the z-order, so GW_CHILD is the first created.
  EXPECT_EQ(GetWindow(top, GW_CHILD), c1);
  EXPECT_EQ(GetWindow(c1, GW_HWNDNEXT), c2);
  EXPECT_EQ(GetWindow(c2, GW_HWNDPREV), c1);
  EXPECT_EQ(GetWindow(c1, GW_HWNDLAST), c2);
  EXPECT_EQ(GetParent(g), c1);
  EXPECT_TRUE(IsChild(top, g));
  EXPECT_FALSE(IsChild(c2, g));
  EXPECT_EQ(GetWindowWord(c2, GWW_ID), 2);
  EXPECT_EQ(GetWindowWord(g, GWW_HWNDPARENT), c1);
  EXPECT_EQ(GetParent(top), 0);
  // The two flags make the call ignore the zero position and size, so only the z-order changes and
  // c2 moves ahead of c1.
  SetWindowPos(c2, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(GetWindow(top, GW_CHILD), c2);
  HWND other = Top(0, 0, 50, 50);
  // SetParent returns the previous parent, here c1.
  EXPECT_EQ(SetParent(g, other), c1);
  EXPECT_EQ(GetParent(g), other);
  EXPECT_EQ(SetParent(top, c1), 0);  // no cycles
  // A new top-level window goes to the top of the z-order, unlike a new child, so the later
  // `other` comes before `top`.
  EXPECT_EQ(GetWindow(GetDesktopWindow(), GW_CHILD), other);
}

TEST_F(UserTest, MoveWindowSendsSizeOnlyOnChange) {
  HWND top = Top(0, 0, 200, 200);
  HWND c = Child(top, 10, 10, 50, 50);
  log.clear();
  // Only x changes, from 10 to 20, so a move is reported without a size. The same call repeated
  // below changes nothing and reports neither.
  MoveWindow(c, 20, 10, 50, 50, TRUE);
  EXPECT_EQ(Seq(c, {WM_MOVE, WM_SIZE}), (Msgs{WM_MOVE}));
  log.clear();
  MoveWindow(c, 20, 10, 50, 50, TRUE);
  EXPECT_TRUE(Seq(c, {WM_MOVE, WM_SIZE}).empty());
  log.clear();
  // SWP_NOMOVE keeps the window at 20,10 and discards the two zeros; only the size 60 by -5 is
  // applied.
  SetWindowPos(c, 0, 0, 0, 60, -5, SWP_NOMOVE | SWP_NOZORDER);
  EXPECT_EQ(Seq(c, {WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_MOVE, WM_SIZE}),
            (Msgs{WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_SIZE}));
  EXPECT_EQ(Of(WM_SIZE)[0].lp, MAKELPARAM(60, 0));  // a negative size becomes 0
  RECT r;
  GetWindowRect(c, &r);
  EXPECT_EQ(r.left, 20);
  // 20 + 60 = 80. GetWindowRect gives screen coordinates, which equal the parent's client
  // coordinates here because the parent is a frameless popup at 0,0.
  EXPECT_EQ(r.right, 80);
  EXPECT_EQ(r.bottom, r.top);
}

TEST_F(UserTest, EnableWindowSendsEnableOnlyOnChange) {
  HWND w = Top(0, 0, 50, 50);
  log.clear();
  // EnableWindow returns whether the window was disabled before the call. The four results follow
  // from the states enabled, enabled, disabled, disabled; just the second and the fourth call
  // change the state, which gives the two WM_ENABLE messages.
  EXPECT_FALSE(EnableWindow(w, TRUE));
  EXPECT_FALSE(EnableWindow(w, FALSE));
  EXPECT_TRUE(EnableWindow(w, FALSE));
  EXPECT_TRUE(EnableWindow(w, TRUE));
  auto en = Of(WM_ENABLE);
  ASSERT_EQ(en.size(), 2u);
  EXPECT_EQ(en[0].wp, FALSE);
  EXPECT_EQ(en[1].wp, TRUE);
}

TEST_F(UserTest, ShowWindowCommands) {
  HWND a = Top(0, 0, 100, 100, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  HWND b = Top(50, 50, 100, 100, WS_OVERLAPPEDWINDOW);
  EXPECT_EQ(GetActiveWindow(), a);
  // This command makes b visible but leaves the activation with a; SW_SHOW afterwards activates b
  // although it is visible already.
  ShowWindow(b, SW_SHOWNOACTIVATE);
  EXPECT_TRUE(IsWindowVisible(b));
  EXPECT_EQ(GetActiveWindow(), a);
  ShowWindow(b, SW_SHOW);
  EXPECT_EQ(GetActiveWindow(), b);
  log.clear();
  ShowWindow(b, SW_SHOWMAXIMIZED);
  EXPECT_TRUE(IsZoomed(b));
  // The last WM_SIZE since the log was cleared counts, in case maximizing sends more than one.
  EXPECT_EQ(Of(WM_SIZE).back().wp, SIZE_MAXIMIZED);
  ShowWindow(b, SW_MINIMIZE);
  EXPECT_TRUE(IsIconic(b));
  EXPECT_FALSE(IsZoomed(b));
  EXPECT_EQ(GetActiveWindow(), a);  // the next window takes the activation
  ShowWindow(b, SW_RESTORE);
  EXPECT_FALSE(IsIconic(b));
  EXPECT_EQ(GetActiveWindow(), b);
  RECT r;
  GetWindowRect(b, &r);
  // Restoring brings back the rectangle from creation, not the maximized one: left 50, and 50 +
  // 100 = 150 on the right.
  EXPECT_EQ(r.left, 50);
  EXPECT_EQ(r.right, 150);
  ShowWindow(b, SW_HIDE);
  EXPECT_FALSE(IsWindowVisible(b));
  EXPECT_EQ(GetActiveWindow(), a);
}

TEST_F(UserTest, EnumChildWindowsSurvivesDestruction) {
  HWND top = Top(0, 0, 100, 100);
  HWND a = Child(top, 0, 0, 10, 10, WS_CHILD, 1);
  HWND a1 = Child(a, 0, 0, 5, 5, WS_CHILD, 11);
  HWND b = Child(top, 0, 0, 10, 10, WS_CHILD, 2);
  // A lambda without captures is needed to convert to a callback pointer, so the state of the walk
  // travels through the LPARAM as the address of this struct.
  struct Walk {
    std::vector<HWND> seen;
    HWND kill;
  } walk{{}, a};
  EnumChildWindows(
      top,
      [](HWND h, LPARAM lp) -> BOOL {
        auto* wk = reinterpret_cast<Walk*>(lp);
        wk->seen.push_back(h);
        if (h == wk->kill) DestroyWindow(h);  // takes its child with it
        return TRUE;
      },
      LPARAM(&walk));
  // Destroying a during its own visit also destroys a1, which was next in depth-first order. The
  // walk must skip the dead handle and still reach the sibling b.
  EXPECT_EQ(walk.seen, (std::vector<HWND>{a, b}));
  EXPECT_FALSE(IsWindow(a1));
  // A window moved out of the tree before its turn is not visited.
  HWND other = Top(0, 0, 10, 10);
  // The new child is placed after b, so the callback for b runs while d is still waiting for its
  // turn.
  HWND d = Child(top, 0, 0, 10, 10, WS_CHILD, 4);
  struct Move {
    std::vector<HWND> seen;
    HWND d, to;
  } mv{{}, d, other};
  EnumChildWindows(
      top,
      [](HWND h, LPARAM lp) -> BOOL {
        auto* m = reinterpret_cast<Move*>(lp);
        m->seen.push_back(h);
        // The callback for b moves d under another top-level window. If d were visited all the
        // same, it would show up in `seen` and fail the comparison.
        if (h != m->d) SetParent(m->d, m->to);
        return TRUE;
      },
      LPARAM(&mv));
  EXPECT_EQ(mv.seen, (std::vector<HWND>{b}));
  // Puts d back and destroys it, so that b is the only child of `top` for the walks that follow.
  SetParent(d, top);
  DestroyWindow(d);
  // Every descendant, depth first, and a FALSE answer stops the walk.
  HWND c = Child(b, 0, 0, 1, 1, WS_CHILD, 3);
  // Empties the list and sets no window to destroy; the next callback only records.
  walk = {{}, 0};
  EXPECT_TRUE(EnumChildWindows(top, [](HWND h, LPARAM lp) -> BOOL {
    reinterpret_cast<Walk*>(lp)->seen.push_back(h);
    return TRUE;
  }, LPARAM(&walk)));
  EXPECT_EQ(walk.seen, (std::vector<HWND>{b, c}));
  EXPECT_FALSE(EnumChildWindows(top, [](HWND, LPARAM) -> BOOL { return FALSE; }, 0));
  // The parent itself destroyed by the first callback: the walk ends there.
  walk = {{}, top};
  EnumChildWindows(
      top,
      [](HWND h, LPARAM lp) -> BOOL {
        auto* wk = reinterpret_cast<Walk*>(lp);
        wk->seen.push_back(h);
        // Destroying `top` takes b, the window being visited, and its child c as well. The walk
        // has to end without visiting c.
        DestroyWindow(wk->kill);
        return TRUE;
      },
      LPARAM(&walk));
  EXPECT_EQ(walk.seen, (std::vector<HWND>{b}));
  EXPECT_FALSE(IsWindow(top));
}

TEST_F(UserTest, WindowFromPointSeesPopupsAndSkipsHidden) {
  HWND top = Top(0, 0, 300, 300);
  HWND child = Child(top, 10, 10, 100, 100);
  // Relative to the child at 10,10 this window covers 10 to 60 on the screen in both directions,
  // so the point 20,20 lies inside it and only its missing WS_VISIBLE keeps it from being hit.
  HWND hidden = Child(child, 0, 0, 50, 50, WS_CHILD, 2);
  HWND popup = CreateWindow("Rec", "", WS_POPUP | WS_VISIBLE, 50, 50, 40, 40, top, 0, 0, nullptr);
  EXPECT_EQ(WindowFromPoint(POINT{20, 20}), child);  // the hidden grandchild is skipped
  // The point 60,60 lies in both the child (10 to 110) and the popup (50 to 90); the popup is
  // above its owner and so above the owner's children.
  EXPECT_EQ(WindowFromPoint(POINT{60, 60}), popup);
  EXPECT_EQ(WindowFromPoint(POINT{200, 200}), top);
  EXPECT_EQ(WindowFromPoint(POINT{400, 400}), 0);
  ShowWindow(hidden, SW_SHOW);
  EXPECT_EQ(WindowFromPoint(POINT{20, 20}), hidden);
  // Only direct children are considered, so this gives the child even though the grandchild under
  // the same point is now visible. A point in the client area with no child gives the parent
  // itself, and a point outside gives 0.
  EXPECT_EQ(ChildWindowFromPoint(top, POINT{20, 20}), child);
  EXPECT_EQ(ChildWindowFromPoint(top, POINT{200, 200}), top);
  EXPECT_EQ(ChildWindowFromPoint(top, POINT{-1, 5}), 0);
}

// Names of the subclass procedures in the order they ran. It has to point to a vector before
// WM_USER reaches either of them.
static std::vector<std::string>* g_chain;
// The procedure that each subclass hands on to. Both are filled from the result of SetWindowLong,
// thus after the installation, so no message may reach the window between the two.
static WNDPROC g_prev1, g_prev2;
// Notes WM_USER and passes every message on, whatever it is; otherwise the recording procedure
// underneath would not log it.
static LRESULT CALLBACK Sub1(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_USER) g_chain->push_back("sub1");
  return CallWindowProc(g_prev1, h, m, w, l);
}
// Installed last and therefore called first; g_prev2 leads to Sub1.
static LRESULT CALLBACK Sub2(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_USER) g_chain->push_back("sub2");
  return CallWindowProc(g_prev2, h, m, w, l);
}

TEST_F(UserTest, SubclassChainsInstallAndRemoveInReverse) {
  std::vector<std::string> chain;
  g_chain = &chain;
  HWND w = Top(0, 0, 10, 10);
  WNDPROC base = reinterpret_cast<WNDPROC>(GetWindowLong(w, GWL_WNDPROC));
  EXPECT_EQ(base, &UserTest::Proc);
  g_prev1 = reinterpret_cast<WNDPROC>(SetWindowLong(w, GWL_WNDPROC, LONG_PTR(Sub1)));
  g_prev2 = reinterpret_cast<WNDPROC>(SetWindowLong(w, GWL_WNDPROC, LONG_PTR(Sub2)));
  EXPECT_EQ(g_prev1, base);
  EXPECT_EQ(g_prev2, &Sub1);
  log.clear();
  SendMessage(w, WM_USER, 0, 0);
  // The newest subclass runs first, and the message still arrives at the base procedure exactly
  // once, as the log shows.
  EXPECT_EQ(chain, (std::vector<std::string>{"sub2", "sub1"}));
  EXPECT_EQ(Seq(w, {WM_USER}).size(), 1u);
  // Removal goes from the newest to the oldest. Putting g_prev2 back returns Sub2 and leaves Sub1
  // on top; then g_prev1 returns Sub1 and leaves the base. Restoring g_prev1 first would drop both
  // subclasses at once.
  EXPECT_EQ(SetWindowLong(w, GWL_WNDPROC, LONG_PTR(g_prev2)), LONG_PTR(Sub2));
  EXPECT_EQ(SetWindowLong(w, GWL_WNDPROC, LONG_PTR(g_prev1)), LONG_PTR(Sub1));
  EXPECT_EQ(GetWindowLong(w, GWL_WNDPROC), LONG_PTR(base));
}

TEST_F(UserTest, ClassesAndExtraBytes) {
  WNDCLASS wc{};
  wc.lpfnWndProc = Proc;
  wc.cbClsExtra = 4;
  // Six bytes per window: the long at offset 0 takes bytes 0 to 3 and the word at offset 4 takes
  // bytes 4 and 5. A word at offset 6 is the first one outside.
  wc.cbWndExtra = 6;
  wc.hInstance = 0x40;
  wc.lpszClassName = "Extra";
  ATOM atom = RegisterClass(&wc);
  ASSERT_TRUE(atom);
  EXPECT_EQ(RegisterClass(&wc), 0);  // twice from one module
  HWND w = CreateWindow("Extra", "t", WS_POPUP, 0, 0, 5, 5, 0, 0, 0x40, nullptr);
  ASSERT_TRUE(w);
  EXPECT_EQ(SetWindowWord(w, 4, 0xBEEF), 0);
  EXPECT_EQ(GetWindowWord(w, 4), 0xBEEF);
  EXPECT_EQ(SetWindowLong(w, 0, 0x12345678), 0);
  EXPECT_EQ(GetWindowLong(w, 0), 0x12345678);
  EXPECT_EQ(GetWindowWord(w, 6), 0);  // past the end
  // The class has four extra bytes of its own, and this word fills bytes 2 and 3 of them.
  SetClassWord(w, 2, 0x55AA);
  EXPECT_EQ(GetClassWord(w, 2), 0x55AA);
  EXPECT_EQ(GetClassWord(w, GCW_ATOM), atom);
  EXPECT_EQ(GetClassWord(w, GCW_CBWNDEXTRA), 6);
  EXPECT_EQ(GetClassLong(w, GCL_WNDPROC), LONG_PTR(&UserTest::Proc));
  char name[16];
  // The result is the number of characters copied, without the terminating zero.
  EXPECT_EQ(GetClassName(w, name, sizeof name), 5);
  EXPECT_STREQ(name, "Extra");
  WNDCLASS info{};
  // The lookup ignores case: the class was registered as "Extra".
  ASSERT_TRUE(GetClassInfo(0x40, "EXTRA", &info));
  EXPECT_EQ(info.cbWndExtra, 6);
  EXPECT_TRUE(GetClassInfo(0, "ScrollBar", &info));  // a system class
  EXPECT_FALSE(UnregisterClass("Extra", 0x40));       // a window still uses it
  DestroyWindow(w);
  EXPECT_TRUE(UnregisterClass("Extra", 0x40));
  // The induced failure covers one call. The same registration succeeds right after it, so the
  // failed attempt left no class of that name behind.
  w16_fail_next("RegisterClass", 1);
  EXPECT_EQ(RegisterClass(&wc), 0);
  EXPECT_TRUE(RegisterClass(&wc));
}

TEST_F(UserTest, TextAndProperties) {
  HWND w = Top(0, 0, 10, 10);
  SetWindowText(w, "Hello");
  char buf[4];
  // A buffer of 4 holds three characters and the terminator, and the result counts only the
  // characters. The length call below still reports all 5.
  EXPECT_EQ(GetWindowText(w, buf, sizeof buf), 3);
  EXPECT_STREQ(buf, "Hel");
  EXPECT_EQ(GetWindowTextLength(w), 5);
  EXPECT_TRUE(SetProp(w, "One", 1));
  EXPECT_TRUE(SetProp(w, "Two", 2));
  EXPECT_TRUE(SetProp(w, "one", 3));  // names ignore case
  EXPECT_EQ(GetProp(w, "ONE"), 3);
  // Static, so that the callback can reach it without a capture; cleared because it would outlive
  // one run of the test.
  static std::vector<std::string> names;
  names.clear();
  EnumProps(w, [](HWND, LPCSTR name, HANDLE) -> BOOL {
    names.push_back(name);
    return TRUE;
  });
  // "one" replaced the value of "One" instead of adding an entry, so three SetProp calls leave two
  // properties.
  EXPECT_EQ(names.size(), 2u);
  EXPECT_EQ(RemoveProp(w, "Two"), 2);
  EXPECT_EQ(GetProp(w, "Two"), 0);
}

TEST_F(UserTest, BadHandlesFailQuietly) {
  const HWND bad[] = {0, 0x1F, 0xFFFF, 0x4321};
  for (HWND h : bad) {
    SCOPED_TRACE(h);
    EXPECT_FALSE(IsWindow(h));
    EXPECT_FALSE(DestroyWindow(h));
    EXPECT_EQ(SendMessage(h, WM_USER, 0, 0), 0);
    EXPECT_EQ(GetWindowLong(h, GWL_WNDPROC), 0);
    EXPECT_EQ(SetWindowLong(h, GWL_STYLE, 1), 0);
    EXPECT_EQ(GetWindowWord(h, GWW_ID), 0);
    EXPECT_EQ(GetParent(h), 0);
    EXPECT_FALSE(SetWindowPos(h, 0, 0, 0, 1, 1, 0));
    if (h) {  // a null window means the screen, or a timer without a window
      EXPECT_EQ(GetDC(h), 0);
      EXPECT_EQ(SetTimer(h, 1, 10, nullptr), 0);
    }
    EXPECT_FALSE(SetProp(h, "x", 1));
    EXPECT_EQ(GetScrollPos(h, SB_VERT), 0);
    // Filled beforehand, so that an unchanged left edge shows that the failing call did not write
    // to the rectangle.
    RECT r{1, 2, 3, 4};
    GetWindowRect(h, &r);
    EXPECT_EQ(r.left, 1);
  }
  // A freed handle is refused like any other.
  HWND w = Top(0, 0, 10, 10);
  DestroyWindow(w);
  EXPECT_FALSE(IsWindow(w));
  EXPECT_EQ(SendMessage(w, WM_USER, 0, 0), 0);
}

TEST_F(UserTest, SystemMetricsOfVga) {
  struct {
    int index, value;
  } table[] = {{SM_CXVSCROLL, 17}, {SM_CYHSCROLL, 17}, {SM_CYCAPTION, 20}, {SM_CXBORDER, 1}, {SM_CXFRAME, 4},
               {SM_CXDLGFRAME, 4}, {SM_CXICON, 32},    {SM_CYCURSOR, 32},  {SM_CXSCREEN, 640}, {SM_CYSCREEN, 480}};
  // The index is added to the failure text, since the loop would not otherwise tell which row was
  // wrong.
  for (auto& e : table) EXPECT_EQ(GetSystemMetrics(e.index), e.value) << e.index;
}

TEST_F(UserTest, NonClientLayoutMatchesAdjustWindowRect) {
  const DWORD styles[] = {WS_OVERLAPPEDWINDOW, WS_POPUP | WS_BORDER, WS_POPUP | WS_CAPTION | WS_SYSMENU,
                          WS_POPUP | WS_DLGFRAME, WS_CHILD | WS_BORDER | WS_VSCROLL | WS_HSCROLL};
  HWND parent = Top(0, 0, 400, 400);
  // For each style the client area is mapped to the screen and grown by AdjustWindowRect; the
  // result must be the window's real rectangle. This ties the two calculations of the frame to
  // each other.
  for (DWORD st : styles) {
    SCOPED_TRACE(st);
    HWND w = CreateWindow("Rec", "", st, 10, 10, 200, 150, (st & WS_CHILD) ? parent : 0, 0, 0, nullptr);
    ASSERT_TRUE(w);
    RECT wr, cr;
    GetWindowRect(w, &wr);
    GetClientRect(w, &cr);
    POINT o{0, 0};
    ClientToScreen(w, &o);
    // The sums are int, and initialization in braces does not narrow them to 16-bit coordinates
    // without a cast.
    RECT adj{o.x, o.y, int16_t(o.x + cr.right), int16_t(o.y + cr.bottom)};
    // AdjustWindowRect takes no account of scroll bars, so their styles are removed here and their
    // space is added by hand. A bar adds 16 and not the 17 of SM_CXVSCROLL, because it shares one
    // pixel with the border.
    AdjustWindowRect(&adj, st & ~(WS_VSCROLL | WS_HSCROLL), FALSE);
    if (st & WS_VSCROLL) adj.right = int16_t(adj.right + 16);
    if (st & WS_HSCROLL) adj.bottom = int16_t(adj.bottom + 16);
    EXPECT_EQ(adj.left, wr.left);
    EXPECT_EQ(adj.top, wr.top);
    EXPECT_EQ(adj.right, wr.right);
    EXPECT_EQ(adj.bottom, wr.bottom);
  }
  // The caption of an overlapped window: 4 of frame and 19 of caption above the client.
  HWND w = Top(0, 0, 200, 100, WS_OVERLAPPEDWINDOW);
  POINT o{0, 0};
  ClientToScreen(w, &o);
  EXPECT_EQ(o.x, 4);
  EXPECT_EQ(o.y, 23);
  // Hit tests take screen coordinates, which match window coordinates for this 200 by 100 window
  // at 0,0. Row 10 runs through the caption between the frame (0 to 3) and the client area (from
  // 23); x = 1 is in the left frame, and 199,99 is the last pixel of the corner.
  EXPECT_EQ(SendMessage(w, WM_NCHITTEST, 0, MAKELPARAM(100, 10)), HTCAPTION);
  EXPECT_EQ(SendMessage(w, WM_NCHITTEST, 0, MAKELPARAM(10, 10)), HTSYSMENU);
  EXPECT_EQ(SendMessage(w, WM_NCHITTEST, 0, MAKELPARAM(190, 10)), HTMAXBUTTON);
  EXPECT_EQ(SendMessage(w, WM_NCHITTEST, 0, MAKELPARAM(170, 10)), HTMINBUTTON);
  EXPECT_EQ(SendMessage(w, WM_NCHITTEST, 0, MAKELPARAM(1, 50)), HTLEFT);
  EXPECT_EQ(SendMessage(w, WM_NCHITTEST, 0, MAKELPARAM(199, 99)), HTBOTTOMRIGHT);
  EXPECT_EQ(SendMessage(w, WM_NCHITTEST, 0, MAKELPARAM(100, 50)), HTCLIENT);
}

TEST_F(UserTest, OwnedPopupsFollowTheirOwner) {
  HWND owner = Top(0, 0, 200, 200, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  HWND popup = CreateWindow("Rec", "", WS_POPUP | WS_VISIBLE, 50, 50, 50, 50, owner, 0, 0, nullptr);
  HWND other = Top(100, 100, 200, 200, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  EXPECT_EQ(GetActiveWindow(), other);
  SetActiveWindow(owner);
  // Activating the owner raises it above `other`, and its popup has to come along and stay
  // directly above it.
  EXPECT_EQ(GetWindow(GetDesktopWindow(), GW_CHILD), popup);
  EXPECT_EQ(GetWindow(popup, GW_HWNDNEXT), owner);
  // A hidden owned popup also goes above its owner, so that it shows above it
  // when later shown without a z-order change.
  HWND tip = CreateWindow("Rec", "", WS_POPUP, 60, 60, 20, 20, owner, 0, 0, nullptr);
  // Activating `other` and then the owner again makes the z-order move while `tip` is hidden.
  SetActiveWindow(other);
  SetActiveWindow(owner);
  // Neither this call nor the show after it raises the window, so the hit at 65,65, a point also
  // inside popup and owner, depends on the place `tip` got while hidden.
  SetWindowPos(tip, 0, 60, 60, 20, 20, SWP_NOZORDER | SWP_NOACTIVATE);
  ShowWindow(tip, SW_SHOWNOACTIVATE);
  EXPECT_EQ(WindowFromPoint(POINT{65, 65}), tip);
  DestroyWindow(tip);
  ShowWindow(owner, SW_MINIMIZE);
  EXPECT_FALSE(IsWindowVisible(popup));
  ShowWindow(owner, SW_RESTORE);
  EXPECT_TRUE(IsWindowVisible(popup));
  // A popup hidden on purpose stays hidden.
  ShowWindow(popup, SW_HIDE);
  // Restoring the owner may show again only the popups that its minimizing hid; this one was
  // hidden before that.
  ShowWindow(owner, SW_MINIMIZE);
  ShowWindow(owner, SW_RESTORE);
  EXPECT_FALSE(IsWindowVisible(popup));
}
