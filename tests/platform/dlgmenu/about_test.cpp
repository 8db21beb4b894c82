// A library "ABOUT"-like dialog: a template in dialog units with an 8 point
// "MS Sans Serif" font, centred by its procedure, closed by OK and Enter.

#include "dlgtest.h"

#include <cstring>

using namespace dlgtest;

namespace {

RECT g_initial;  // the window rectangle WM_INITDIALOG saw
HFONT g_font;
HWND g_about;

BOOL CALLBACK about_proc(HWND h, UINT m, WPARAM wp, LPARAM) {
  switch (m) {
    case WM_INITDIALOG: {
      g_about = h;
      GetWindowRect(h, &g_initial);
      g_font = HFONT(SendMessage(h, WM_GETFONT, 0, 0));
      int w = g_initial.right - g_initial.left, hgt = g_initial.bottom - g_initial.top;
      MoveWindow(h, int16_t((GetSystemMetrics(SM_CXSCREEN) - w) / 2), int16_t((GetSystemMetrics(SM_CYSCREEN) - hgt) / 3),
                 w, hgt, FALSE);
      return TRUE;
    }
    case WM_COMMAND:
      if (wp == 1) {
        EndDialog(h, 1);
        return TRUE;
      }
      return FALSE;
  }
  return FALSE;
}

class About : public ::testing::Test {
 protected:
  void SetUp() override {
    register_test_classes();
    const DWORD vis = WS_CHILD | WS_VISIBLE;
    std::vector<Item> items = {
        {0, 8, 190, 8, 0, vis | SS_CENTER, "TSTATIC", "vxTREE Custom Control"},
        {1, 18, 190, 8, 0, vis | SS_CENTER, "TSTATIC", "credit"},
        {0, 59, 190, 8, 0, vis | SS_CENTER, "TSTATIC", "Version 1.4"},
        {74, 102, 45, 15, 1, vis | WS_TABSTOP, "TBUTTON", "OK"},
    };
    tmpl_ = build_template(0x80C000C0, 41, 45, 192, 125, "About vxTREE.vbx Custom Control", items, 8, "MS Sans Serif");
    g_ = GlobalAlloc(GMEM_MOVEABLE, DWORD(tmpl_.size()));
    std::memcpy(GlobalLock(g_), tmpl_.data(), tmpl_.size());
    GlobalUnlock(g_);
  }
  void TearDown() override {
    GlobalFree(g_);
    w16_user_reset();
  }
  std::vector<BYTE> tmpl_;
  HGLOBAL g_ = 0;
};

TEST_F(About, SizedInDialogUnitsOfItsFontAndCentredByItsProcedure) {
  // The expected base units: the font's average width and height.
  HFONT f = CreateFont(-11, 0, 0, 0, 700, 0, 0, 0, 0, 0, 0, 0, 0, "MS Sans Serif");
  HDC dc = GetDC(0);
  HGDIOBJ old = SelectObject(dc, f);
  TEXTMETRIC tm{};
  ASSERT_TRUE(GetTextMetrics(dc, &tm));
  SelectObject(dc, old);
  ReleaseDC(0, dc);
  DeleteObject(f);
  int bx = tm.tmAveCharWidth, by = tm.tmHeight;
  ASSERT_GT(bx, 0);

  w16_key_press(VK_RETURN);  // Enter answers the default command, id 1
  EXPECT_EQ(DialogBoxIndirect(0, g_, 0, about_proc), 1);

  // The window: client of 192 x 125 units inside a modal frame and caption.
  RECT want{int16_t(41 * bx / 4), int16_t(45 * by / 8), int16_t(41 * bx / 4 + 192 * bx / 4),
            int16_t(45 * by / 8 + 125 * by / 8)};
  AdjustWindowRectEx(&want, WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_SETFONT, FALSE, WS_EX_DLGMODALFRAME);
  EXPECT_EQ(g_initial.right - g_initial.left, want.right - want.left);
  EXPECT_EQ(g_initial.bottom - g_initial.top, want.bottom - want.top);
  EXPECT_EQ(g_initial.left, want.left);
  EXPECT_TRUE(g_font);
  EXPECT_FALSE(IsWindow(g_about));
}

TEST_F(About, ControlsSitAtTheirUnitsAndEscapeLeavesItOpen) {
  HWND d = CreateDialogIndirect(0, tmpl_.data(), 0, about_proc);
  ASSERT_TRUE(d);
  RECT r{74, 102, 45, 15};  // position and size map separately
  MapDialogRect(d, &r);
  HWND ok = GetDlgItem(d, 1);
  RECT wr;
  GetWindowRect(ok, &wr);
  POINT p{wr.left, wr.top};
  ScreenToClient(d, &p);
  EXPECT_EQ(p.x, r.left);
  EXPECT_EQ(p.y, r.top);
  EXPECT_EQ(wr.right - wr.left, r.right);
  EXPECT_EQ(wr.bottom - wr.top, r.bottom);
  // The procedure moved it to the horizontal centre.
  RECT dr;
  GetWindowRect(d, &dr);
  EXPECT_EQ(dr.left, (GetSystemMetrics(SM_CXSCREEN) - (dr.right - dr.left)) / 2);
  // Escape sends IDCANCEL, which the procedure ignores.
  w16_key_press(VK_ESCAPE);
  MSG m;
  while (PeekMessage(&m, 0, 0, 0, PM_REMOVE))
    if (!IsDialogMessage(d, &m)) DispatchMessage(&m);
  EXPECT_TRUE(IsWindow(d));
  DestroyWindow(d);
}

}  // namespace
