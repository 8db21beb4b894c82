// Painting: update regions, paint order, DC clipping, scrolling; scroll bars
// driven by injected mouse input.
#include "user_fixture.h"

#include "gdi_internal.h"

using Msgs = std::vector<UINT>;

// Reads straight from the screen surface, so it sees what was really drawn whatever the clipping
// of a DC. The index is row times width plus column, and the point must lie on the screen. The top
// byte is masked off to compare with RGB values.
static COLORREF ScreenPixel(int x, int y) {
  w16::Surface& s = w16::gdi_screen();
  return s.pixels[size_t(y) * size_t(s.width) + size_t(x)] & 0xFFFFFF;
}

// Right and bottom are exclusive, as FillRect takes them, and the coordinates must fit 16 bits.
// The brush lives only for this call.
static void Fill(HDC dc, int l, int t, int r, int b, COLORREF c) {
  RECT rc{int16_t(l), int16_t(t), int16_t(r), int16_t(b)};
  HBRUSH br = CreateSolidBrush(c);
  FillRect(dc, &rc, br);
  DeleteObject(br);
}

TEST_F(UserTest, ParentWithoutClipChildrenPaintsFirst) {
  HWND top = Top(0, 0, 200, 200);
  HWND c = Child(top, 10, 10, 50, 50);
  w16_run_until_idle();
  log.clear();
  // Only the parent is invalidated. Its erase covers the child, so the child has to be painted
  // again after it.
  InvalidateRect(top, nullptr, TRUE);
  w16_run_until_idle();
  std::vector<HWND> painted;
  for (auto& l : log)
    if (l.msg == WM_PAINT) painted.push_back(l.hwnd);
  EXPECT_EQ(painted, (std::vector<HWND>{top, c}));

  // With WS_CLIPCHILDREN the child is left alone.
  SetWindowLong(top, GWL_STYLE, GetWindowLong(top, GWL_STYLE) | WS_CLIPCHILDREN);
  log.clear();
  InvalidateRect(top, nullptr, TRUE);
  w16_run_until_idle();
  // Window 0 counts paints in both windows, so a single WM_PAINT means that the child got none.
  EXPECT_EQ(Seq(0, {WM_PAINT}), (Msgs{WM_PAINT}));
}

// The parent paints over its grandchild too, though the child between them has
// WS_CLIPCHILDREN: the grandchild must paint again after it, also when it was
// painted on its own while the parent's paint was still due.
TEST_F(UserTest, ParentWithoutClipChildrenRepaintsEveryDescendantAfterItself) {
  const COLORREF red = RGB(255, 0, 0);
  HWND top = Top(0, 0, 200, 200);
  HWND mid = Child(top, 10, 10, 150, 150, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN);
  HWND grand = Child(mid, 100, 0, 20, 150);
  // Only the grandchild draws something. The other two are erased by BeginPaint, which also clears
  // their update regions so that the run can finish.
  on[WM_PAINT] = [&](HWND h, WPARAM, LPARAM) -> LRESULT {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(h, &ps);
    if (h == grand) Fill(dc, 0, 0, 20, 150, red);
    EndPaint(h, &ps);
    return 0;
  };
  w16_run_until_idle();
  // The grandchild begins at screen x 10 + 100 = 110 and is 20 wide, so x 115 lies inside it. This
  // confirms the picture before the cases disturb it.
  ASSERT_EQ(ScreenPixel(115, 50), red);

  struct Case {
    const char* name;
    bool grand_first;  // UpdateWindow(grand) before the parent paints
  } cases[] = {{"parent invalidated", false}, {"grandchild painted before the parent", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    InvalidateRect(top, nullptr, TRUE);
    // The early paint validates the grandchild while the parent's paint is still waiting. If
    // nothing marked it again, the parent would then wipe out the red.
    if (c.grand_first) {
      InvalidateRect(grand, nullptr, TRUE);
      UpdateWindow(grand);
    }
    w16_run_until_idle();
    std::vector<HWND> painted;
    for (auto& l : log)
      if (l.msg == WM_PAINT) painted.push_back(l.hwnd);
    ASSERT_GE(painted.size(), 3u);
    // Only the last three paints are compared, because the second case logs an extra early one for
    // the grandchild.
    EXPECT_EQ(std::vector<HWND>(painted.end() - 3, painted.end()), (std::vector<HWND>{top, mid, grand}));
    EXPECT_EQ(ScreenPixel(115, 50), red);
    // This point is in the middle window but left of the grandchild, so it must show the window
    // background.
    EXPECT_EQ(ScreenPixel(50, 50), GetSysColor(COLOR_WINDOW));
  }
}

// An iconic window shows its icon, never its children: they are not painted, their
// DCs draw nothing, and they come back with the restored window.
TEST_F(UserTest, ChildrenOfAnIconAreNotShown) {
  const COLORREF red = RGB(255, 0, 0);
  HWND top = Top(100, 100, 200, 150, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  HWND c = Child(top, 0, 0, 200, 150);
  on[WM_PAINT] = [&](HWND h, WPARAM, LPARAM) -> LRESULT {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(h, &ps);
    if (h == c) Fill(dc, 0, 0, 200, 150, red);
    EndPaint(h, &ps);
    return 0;
  };
  w16_run_until_idle();
  // The log is cleared after minimising, so only paints that come while the window is an icon are
  // judged.
  ShowWindow(top, SW_MINIMIZE);
  log.clear();
  w16_run_until_idle();
  EXPECT_TRUE(Seq(c, {WM_PAINT}).empty());
  RECT r;
  GetWindowRect(top, &r);
  // Each pixel of the icon's rectangle is tested, as a child drawing by mistake could leave red
  // anywhere in it.
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) ASSERT_NE(ScreenPixel(x, y), red) << x << "," << y;
  HDC dc = GetDC(c);
  RECT box;
  // A null clip region means that drawing through this DC has no effect.
  EXPECT_EQ(GetClipBox(dc, &box), NULLREGION);
  ReleaseDC(c, dc);
  EXPECT_TRUE(IsWindowVisible(c));  // only hidden by the icon

  ShowWindow(top, SW_RESTORE);
  w16_run_until_idle();
  // The frame and caption shift the client area, so the point is converted rather than computed by
  // hand.
  POINT p{50, 50};
  ClientToScreen(c, &p);
  EXPECT_EQ(ScreenPixel(p.x, p.y), red);
}

TEST_F(UserTest, BeginPaintErasesThroughTheCurrentProcedure) {
  HWND w = Top(0, 0, 100, 100);
  w16_run_until_idle();
  static int erased_by_sub = 0;
  // The replacement procedure is a plain function and cannot capture, so the old procedure and the
  // counter are static.
  static WNDPROC prev;
  erased_by_sub = 0;
  // The plus sign turns the lambda into a function pointer that fits in the window long. Messages
  // are passed on through CallWindowProc, so the old procedure still logs and handles them.
  prev = reinterpret_cast<WNDPROC>(SetWindowLong(w, GWL_WNDPROC, LONG_PTR(+[](HWND h, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
    if (m == WM_ERASEBKGND) ++erased_by_sub;
    return CallWindowProc(prev, h, m, wp, lp);
  })));
  RECT r{10, 20, 30, 40};
  InvalidateRect(w, &r, TRUE);
  RECT u;
  // FALSE asks for the rectangle without erasing. With TRUE an erase could be counted here, before
  // BeginPaint is tested.
  EXPECT_TRUE(GetUpdateRect(w, &u, FALSE));
  EXPECT_EQ(u.left, 10);
  EXPECT_EQ(u.bottom, 40);
  PAINTSTRUCT ps;
  // `ps` is captured from outside so that its fields can be checked once UpdateWindow has
  // returned.
  on[WM_PAINT] = [&](HWND h, WPARAM, LPARAM) -> LRESULT {
    BeginPaint(h, &ps);
    EndPaint(h, &ps);
    return 0;
  };
  UpdateWindow(w);  // synchronous
  EXPECT_EQ(erased_by_sub, 1);
  EXPECT_EQ(ps.rcPaint.left, 10);
  EXPECT_EQ(ps.rcPaint.top, 20);
  EXPECT_FALSE(ps.fErase);  // the class brush erased it
  // The BeginPaint in the handler has validated the window, so no update region is left.
  EXPECT_FALSE(GetUpdateRect(w, &u, FALSE));
  log.clear();
  UpdateWindow(w);  // nothing to paint
  EXPECT_TRUE(Seq(w, {WM_PAINT}).empty());
  InvalidateRect(w, nullptr, FALSE);
  // A null rectangle means the whole client area, and validating it cancels the paint that was
  // due.
  ValidateRect(w, nullptr);
  EXPECT_FALSE(GetUpdateRect(w, nullptr, FALSE));
}

TEST_F(UserTest, GetDCIsClippedToWhatIsVisible) {
  HWND below = Top(0, 0, 200, 200);
  HWND above = Top(100, 100, 200, 200);
  HWND child = Child(below, 10, 10, 30, 30);
  w16_run_until_idle();
  const COLORREF red = RGB(255, 0, 0), blue = RGB(0, 0, 255);
  HDC dc = GetDC(below);
  // The fill covers the whole client area, so what stays free of red shows the clipping. The upper
  // window begins at (100, 100) and therefore hides (150, 150).
  Fill(dc, 0, 0, 200, 200, red);
  ReleaseDC(below, dc);
  EXPECT_EQ(ScreenPixel(50, 50), red);
  EXPECT_EQ(ScreenPixel(20, 20), red);    // no WS_CLIPCHILDREN: over the child
  EXPECT_NE(ScreenPixel(150, 150), red);  // the window above is spared
  SetWindowLong(below, GWL_STYLE, GetWindowLong(below, GWL_STYLE) | WS_CLIPCHILDREN);
  // The DC is fetched again after the style change, so that its clipping follows the new style.
  dc = GetDC(below);
  Fill(dc, 0, 0, 200, 200, blue);
  ReleaseDC(below, dc);
  // The red is left from the first fill: the blue one went around the child.
  EXPECT_EQ(ScreenPixel(20, 20), red);
  EXPECT_EQ(ScreenPixel(50, 50), blue);
  // GetDC(NULL) draws over everything, XOR included.
  dc = GetDC(0);
  // (150, 150) belongs to the upper window, which clipped the earlier fills. The screen DC ignores
  // that.
  Fill(dc, 140, 140, 160, 160, blue);
  EXPECT_EQ(ScreenPixel(150, 150), blue);
  SetROP2(dc, R2_XORPEN);
  // DSTINVERT flips the pixel already there, so the blue turns into its complement.
  PatBlt(dc, 140, 140, 1, 1, DSTINVERT);
  EXPECT_EQ(ScreenPixel(140, 140), blue ^ 0xFFFFFF);
  ReleaseDC(0, dc);
  (void)child;
  (void)above;
}

TEST_F(UserTest, MovingAWindowRepaintsWhatItUncovers) {
  HWND below = Top(0, 0, 200, 200);
  HWND above = Top(50, 50, 100, 100);
  w16_run_until_idle();
  log.clear();
  // The move from (50, 50) to (300, 300) uncovers the middle of the lower window and shows the
  // upper one in a new place. Each is expected to paint once.
  MoveWindow(above, 300, 300, 100, 100, TRUE);
  w16_run_until_idle();
  EXPECT_EQ(Seq(below, {WM_PAINT}).size(), 1u);
  EXPECT_EQ(Seq(above, {WM_PAINT}).size(), 1u);
  // The desktop shows again where nothing covers it.
  EXPECT_EQ(ScreenPixel(260, 260), GetSysColor(COLOR_BACKGROUND));
}

TEST_F(UserTest, ScrollWindowMovesPixelsAndExposes) {
  HWND w = Top(0, 0, 100, 100);
  w16_run_until_idle();
  HDC dc = GetDC(w);
  Fill(dc, 0, 0, 10, 10, RGB(0, 255, 0));
  ReleaseDC(w, dc);
  // The green square at x 0 to 10 moves to 20 to 30, so x 25 is green. The strip from 0 to 20 has
  // nothing to show and becomes the update region.
  ScrollWindow(w, 20, 0, nullptr, nullptr);
  EXPECT_EQ(ScreenPixel(25, 5), RGB(0, 255, 0));
  RECT u;
  // This is asked before the queue runs, since a paint would clear the region.
  ASSERT_TRUE(GetUpdateRect(w, &u, FALSE));
  EXPECT_EQ(u.left, 0);
  EXPECT_EQ(u.right, 20);
}

TEST_F(UserTest, DefaultControlColours) {
  HWND w = Top(0, 0, 10, 10);
  HDC dc = GetDC(w);
  // The DC goes in wParam, and lParam packs the control's handle with its kind. The default answer
  // sets the colours in the DC and returns the background brush.
  HBRUSH b = HBRUSH(DefWindowProc(w, WM_CTLCOLOR, dc, MAKELPARAM(w, CTLCOLOR_STATIC)));
  EXPECT_TRUE(b);
  EXPECT_EQ(GetTextColor(dc), GetSysColor(COLOR_WINDOWTEXT));
  EXPECT_EQ(GetBkColor(dc), GetSysColor(COLOR_WINDOW));
  // The same DC is used again, so the white background must come from this second call and not
  // from the static control's colours checked before.
  HBRUSH sb = HBRUSH(DefWindowProc(w, WM_CTLCOLOR, dc, MAKELPARAM(w, CTLCOLOR_SCROLLBAR)));
  EXPECT_TRUE(sb);
  EXPECT_EQ(GetBkColor(dc), RGB(255, 255, 255));
  ReleaseDC(w, dc);
}

// A vertical scroll bar control at (100, 50) in its parent's client, 17 by 200.
class ScrollBarTest : public UserTest {
 protected:
  HWND parent = 0, bar = 0;
  int sx = 0, sy = 0;  // screen position of the bar
  // The base set-up has to run first, as the windows are made with its helpers. The queue is
  // drained and the log cleared at the end, so each test starts with only its own messages.
  void SetUp() override {
    UserTest::SetUp();
    parent = Top(0, 0, 400, 400);
    bar = CreateWindow("SCROLLBAR", "", WS_CHILD | WS_VISIBLE | SBS_VERT, 100, 50, 17, 200, parent, HMENU(9), 0,
                       nullptr);
    ASSERT_TRUE(bar);
    // The range is set before the position, so that 50 is a valid place in it, halfway.
    SetScrollRange(bar, SB_CTL, 0, 100, FALSE);
    SetScrollPos(bar, SB_CTL, 50, FALSE);
    // The parent moves the thumb only when a drag ends. Line and page codes leave it alone, which
    // is why the tests keep seeing position 50.
    on[WM_VSCROLL] = [this](HWND, WPARAM wp, LPARAM lp) -> LRESULT {
      if (wp == SB_THUMBPOSITION) SetScrollPos(bar, SB_CTL, int16_t(LOWORD(lp)), TRUE);
      return 0;
    };
    w16_run_until_idle();
    POINT p{0, 0};
    ClientToScreen(bar, &p);
    sx = p.x;
    sy = p.y;
    log.clear();
  }
  // Turns the logged WM_VSCROLL messages into pairs of scroll code and position. The position is
  // the signed low word of lParam; the high word must name the bar and is checked for each
  // message.
  std::vector<std::pair<int, int>> Codes() const {
    std::vector<std::pair<int, int>> out;
    for (auto& l : log)
      if (l.msg == WM_VSCROLL) {
        EXPECT_EQ(HIWORD(l.lp), bar);
        out.push_back({int(l.wp), int16_t(LOWORD(l.lp))});
      }
    return out;
  }
};

TEST_F(ScrollBarTest, ArrowClickAndRepeat) {
  // The arrows take 16 pixels at each end of the 200, so y 190 is in the lower one.
  w16_mouse_click(sx + 8, sy + 190);
  w16_run_until_idle();
  EXPECT_EQ(Codes(), (std::vector<std::pair<int, int>>{{SB_LINEDOWN, 50}, {SB_ENDSCROLL, 0}}));
  // Held down, the arrow repeats after a delay until the button comes up.
  log.clear();
  w16_mouse_down(sx + 8, sy + 5);
  // The release comes from a timer callback, because the test itself is inside the run while the
  // button is held. At 650 ms it falls between the repeats due at 600 and 700.
  SetTimer(0, 0, 650, [](HWND, UINT, UINT, DWORD) { w16_mouse_button(W16_BUTTON_LEFT, FALSE, 0, 0); });
  w16_run_until_idle();
  auto codes = Codes();
  ASSERT_GE(codes.size(), 3u);
  EXPECT_EQ(codes.front().first, SB_LINEUP);
  EXPECT_EQ(codes.back().first, SB_ENDSCROLL);
  EXPECT_EQ(int(codes.size()), 1 + 3 + 1);  // first, repeats at 400, 500, 600, end
}

TEST_F(ScrollBarTest, PageAreasAndThumbDrag) {
  // The thumb sits in the middle (pos 50 of 100); above it is the page-up area.
  w16_mouse_click(sx + 8, sy + 30);
  // y 170 is below the thumb but still above the lower arrow, which begins at 184, so this is the
  // page-down area.
  w16_mouse_click(sx + 8, sy + 170);
  w16_run_until_idle();
  EXPECT_EQ(Codes(), (std::vector<std::pair<int, int>>{
                         {SB_PAGEUP, 50}, {SB_ENDSCROLL, 0}, {SB_PAGEDOWN, 50}, {SB_ENDSCROLL, 0}}));
  log.clear();
  // The track is 200 - 32 = 168 long. Less the thumb of 17 and with rounding this gives 153 / 2 =
  // 76, so the thumb starts at 16 + 76 = 92, and 8 more grabs it near its middle, at y 100.
  int thumb_y = sy + 16 + (200 - 32 - 17 + 2) / 2 + 8;
  w16_mouse_down(sx + 8, thumb_y);
  w16_mouse_move(sx + 8, thumb_y - 1000);  // far above: the top
  w16_mouse_up(sx + 8, thumb_y - 1000);
  w16_run_until_idle();
  auto codes = Codes();
  // The move and the release are at the same point, so there is one track message, then the final
  // position and the end.
  ASSERT_EQ(codes.size(), 3u);
  EXPECT_EQ(codes[0], std::make_pair(int(SB_THUMBTRACK), 0));
  EXPECT_EQ(codes[1], std::make_pair(int(SB_THUMBPOSITION), 0));
  EXPECT_EQ(codes[2].first, SB_ENDSCROLL);
  // The bar sits at 0 because the parent's handler set it there on SB_THUMBPOSITION.
  EXPECT_EQ(GetScrollPos(bar, SB_CTL), 0);
  EXPECT_EQ(GetCapture(), 0);
}

TEST_F(UserTest, WindowScrollBarsFollowTheirRange) {
  HWND w = Top(0, 0, 200, 200, WS_OVERLAPPED | WS_VISIBLE | WS_VSCROLL);
  RECT c;
  GetClientRect(w, &c);
  // The width is kept as the reference: hiding the bar must add 16 pixels, and a range that is not
  // empty must take them away again.
  int with_bar = c.right;
  int lo, hi;
  GetScrollRange(w, SB_VERT, &lo, &hi);
  EXPECT_EQ(hi, 100);  // the default range of a window scroll bar
  SetScrollRange(w, SB_VERT, 0, 0, TRUE);  // an empty range hides it
  GetClientRect(w, &c);
  EXPECT_EQ(c.right, with_bar + 16);
  SetScrollRange(w, SB_VERT, 0, 20, TRUE);
  // SetScrollPos returns the former position, 0, not the new one. The request for 50 ends up as
  // 20.
  EXPECT_EQ(SetScrollPos(w, SB_VERT, 50, TRUE), 0);
  EXPECT_EQ(GetScrollPos(w, SB_VERT), 20);  // clamped to the range
  GetClientRect(w, &c);
  EXPECT_EQ(c.right, with_bar);
  // Clicking its down arrow tells the window itself, with no control in lParam.
  RECT wr;
  GetWindowRect(w, &wr);
  log.clear();
  // The point is measured from the window's outer right and bottom edges, where the bar's lower
  // arrow lies.
  w16_mouse_click(wr.right - 8, wr.bottom - 10);
  w16_run_until_idle();
  auto v = Of(WM_VSCROLL);
  // One click gives two messages, the line step and the end of scrolling.
  ASSERT_EQ(v.size(), 2u);
  EXPECT_EQ(v[0].wp, SB_LINEDOWN);
  EXPECT_EQ(HIWORD(v[0].lp), 0);
}

TEST_F(ScrollBarTest, DisabledArrowsSendNothing) {
  // The result tells whether the state changed, so the same call a second time answers FALSE.
  EXPECT_TRUE(EnableScrollBar(bar, SB_CTL, ESB_DISABLE_DOWN));
  EXPECT_FALSE(EnableScrollBar(bar, SB_CTL, ESB_DISABLE_DOWN));  // no change
  // The disabled arrow sends neither a line step nor an end message. The click on the upper arrow
  // proves that the rest of the bar still works.
  w16_mouse_click(sx + 8, sy + 190);
  w16_mouse_click(sx + 8, sy + 5);
  w16_run_until_idle();
  EXPECT_EQ(Codes(), (std::vector<std::pair<int, int>>{{SB_LINEUP, 50}, {SB_ENDSCROLL, 0}}));
}

TEST_F(UserTest, CreateIconFromMonochromeBits) {
  w16_run_until_idle();
  // One bit per pixel makes two bytes for a row of 16, and 16 rows make 32 bytes in each mask.
  BYTE andbits[32] = {}, xorbits[32];
  for (BYTE& b : xorbits) b = 0xFF;
  // The highest bit is the leftmost pixel. AND 1 with XOR 0 keeps the screen, while AND 0 with XOR
  // 1, as in the other pixels, gives white.
  andbits[0] = 0x80;  // the first pixel lets the screen through
  xorbits[0] = 0x7F;
  HICON icon = CreateIcon(0, 16, 16, 1, 1, andbits, xorbits);
  ASSERT_TRUE(icon);
  HDC dc = GetDC(0);
  // On a black ground the transparent first pixel stays black. The ground reaches past the icon,
  // so (116, 116) shows that drawing stops after 16 pixels.
  Fill(dc, 100, 100, 120, 120, RGB(0, 0, 0));
  EXPECT_TRUE(DrawIcon(dc, 100, 100, icon));
  ReleaseDC(0, dc);
  EXPECT_EQ(ScreenPixel(100, 100), RGB(0, 0, 0));
  EXPECT_EQ(ScreenPixel(101, 100), RGB(255, 255, 255));
  EXPECT_EQ(ScreenPixel(115, 115), RGB(255, 255, 255));
  EXPECT_EQ(ScreenPixel(116, 116), RGB(0, 0, 0));
  EXPECT_TRUE(DestroyIcon(icon));
  // The handle is no longer valid after the first call, so destroying it again must fail.
  EXPECT_FALSE(DestroyIcon(icon));
  EXPECT_EQ(CreateIcon(0, 16, 16, 1, 3, andbits, xorbits), 0);  // no such depth
  // Without an AND mask no icon can be made, and the call answers 0.
  EXPECT_EQ(CreateIcon(0, 16, 16, 1, 1, nullptr, xorbits), 0);
}

TEST_F(UserTest, ResizingRepaintsAllOnlyForRedrawClasses) {
  WNDCLASS wc{};
  wc.style = CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = Proc;
  wc.lpszClassName = "Redraw";
  ASSERT_TRUE(RegisterClass(&wc));
  HWND plain = Top(0, 0, 100, 100);
  HWND redraw = CreateWindow("Redraw", "", WS_POPUP | WS_VISIBLE, 200, 0, 100, 100, 0, 0, 0, nullptr);
  w16_run_until_idle();
  RECT u;
  // The flags make the call ignore the position and order arguments, so only the width changes,
  // from 100 to 150.
  SetWindowPos(plain, 0, 0, 0, 150, 100, SWP_NOMOVE | SWP_NOZORDER);
  // The update rectangle is read before the queue runs, because painting would empty it.
  ASSERT_TRUE(GetUpdateRect(plain, &u, FALSE));
  EXPECT_EQ(u.left, 100);  // only the strip it gained
  EXPECT_EQ(u.right, 150);
  SetWindowPos(redraw, 0, 0, 0, 150, 100, SWP_NOMOVE | SWP_NOZORDER);
  ASSERT_TRUE(GetUpdateRect(redraw, &u, FALSE));
  // A left edge of 0 shows that the old part of the window is due for painting too, not just the
  // new strip.
  EXPECT_EQ(u.left, 0);
  // The pending paints are finished here; otherwise the strip from the earlier growth could still
  // be in the region tested after shrinking.
  w16_run_until_idle();
  SetWindowPos(plain, 0, 0, 0, 120, 100, SWP_NOMOVE | SWP_NOZORDER);  // shrinking paints nothing inside
  EXPECT_FALSE(GetUpdateRect(plain, &u, FALSE));
}
