// The cell drawn inside the border, the background for a cell the grid does
// not hold, icons, and the repaints that setters cause.
#include "fixture.h"

namespace clip_test {
namespace {

TEST_F(ClipTest, DrawsTheActiveCell) {
  set(CP_BORDERTYPE, 0);
  set(CP_BORDERCOLOR, RGB(0, 0, 255));
  set_grid(3, 2, 33, 20);  // 99 by 40, plus a spare column below
  set(CP_PICCOLS, 3);
  set(CP_PICROWS, 2);
  ASSERT_EQ(window_size().cx, 35);
  for (int n = 1; n <= 6; ++n) {
    set(CP_ACTIVEPICTURE, n);
    EXPECT_EQ(pixel(1, 1), cell_colour(n)) << n;
    EXPECT_EQ(pixel(33, 20), cell_colour(n)) << n;
    EXPECT_EQ(pixel(0, 0), RGB(0, 0, 255)) << n;
    EXPECT_EQ(pixel(34, 21), RGB(0, 0, 255)) << n;
  }
}

TEST_F(ClipTest, CellOutsideTheGridShowsTheParentsBackground) {
  set(CP_BACKCOLOR, RGB(0, 128, 0));
  set_grid(2, 2, 10, 10);
  set(CP_PICCOLS, 2);
  set(CP_PICROWS, 2);
  set(CP_BORDERTYPE, 0);
  set(CP_ACTIVEPICTURE, 4);
  ASSERT_EQ(pixel(5, 5), cell_colour(4));
  // Repainted without an erase: only the control's own fill replaces the cell.
  for (int n : {0, 5}) {
    set(CP_ACTIVEPICTURE, 4);
    set(CP_ACTIVEPICTURE, n);
    EXPECT_EQ(read_pixel(hwnd(), 5, 5), RGB(0, 128, 0)) << n;
    EXPECT_EQ(read_pixel(hwnd(), 0, 0), 0u) << n;  // the border is drawn over it
  }
}

TEST_F(ClipTest, SameActivePictureDoesNotRepaint) {
  set_grid(2, 1, 20, 20);
  set(CP_PICCOLS, 2);
  repaint();
  auto smear = [this] {
    HDC dc = GetDC(hwnd());
    SetPixel(dc, 5, 5, RGB(9, 9, 9));
    ReleaseDC(hwnd(), dc);
  };
  smear();
  set(CP_ACTIVEPICTURE, 1);
  idle();
  EXPECT_EQ(read_pixel(hwnd(), 5, 5), RGB(9, 9, 9));
  set(CP_ACTIVEPICTURE, 2);
  EXPECT_EQ(read_pixel(hwnd(), 5, 5), cell_colour(2));  // at once, without waiting for idle
}

TEST_F(ClipTest, IconDrawnInsideTheBorder) {
  set(CP_BORDERTYPE, 2);
  set_icon();
  repaint();
  // The Raised border's outer white and grey lines, and the icon at (2, 2).
  EXPECT_EQ(pixel(0, 0), RGB(255, 255, 255));
  EXPECT_EQ(pixel(35, 35), RGB(128, 128, 128));
  HICON icon = LoadIcon(GetModuleHandle("VXCLIP.VBX"), "MAIN");
  ASSERT_NE(icon, 0);
  HDC dc = CreateCompatibleDC(0);
  HBITMAP bmp = CreateCompatibleBitmap(GetDC(0), 32, 32);
  HGDIOBJ old = SelectObject(dc, bmp);
  RECT rc{0, 0, 32, 32};
  HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
  FillRect(dc, &rc, white);
  DrawIcon(dc, 0, 0, icon);
  int same = 0;
  for (int y = 0; y < 32; y += 3)
    for (int x = 0; x < 32; x += 3) same += (GetPixel(dc, x, y) & 0xFFFFFF) == pixel(x + 2, y + 2);
  EXPECT_EQ(same, 11 * 11);
  SelectObject(dc, old);
  DeleteObject(bmp);
  DeleteObject(white);
  DeleteDC(dc);
}

TEST_F(ClipTest, BorderColoursFollowTheirProperties) {
  set_grid(1, 1, 20, 20);
  set(CP_BORDERTYPE, 4);
  set(CP_BORDERCOLOR, RGB(200, 0, 0));
  set(CP_SHADOWCOLOR, RGB(0, 0, 200));
  EXPECT_EQ(pixel(0, 0), RGB(200, 0, 0));
  EXPECT_EQ(pixel(23, 23), RGB(0, 0, 200));
  set(CP_BORDERTYPE, 5);
  set(CP_SHADOWCOLOR, 0x80000000u | COLOR_HIGHLIGHT);
  EXPECT_EQ(pixel(0, 0), GetSysColor(COLOR_HIGHLIGHT) & 0xFFFFFF);
}

}  // namespace
}  // namespace clip_test
