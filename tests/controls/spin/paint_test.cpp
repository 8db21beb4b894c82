// Painting: faces, borders and bevels, arrows, the pressed look, the disabled
// outline and buttons too small for an arrow.
#include <vector>

#include "fixture.h"

namespace spin_test {
namespace {

constexpr COLORREF kWhite = 0x00FFFFFF, kGrey = 0x00808080, kFace = 0x00C0C0C0, kBlack = 0;
constexpr COLORREF kArrow = 0x000000FF, kDisabled = 0x0000FF00;

class PaintTest : public SpinTest {
 protected:
  void SetUp() override {
    SpinTest::SetUp();
    set(SP_ARROWCOLOR, kArrow);
    set(SP_DISABLECOLOR, kDisabled);
    repaint();
  }
  // The pixels of the client rectangle as they are on the screen now.
  std::vector<COLORREF> grab(int w, int h) {
    idle();
    std::vector<COLORREF> px;
    HDC dc = GetDC(hwnd());
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) px.push_back(GetPixel(dc, x, y));
    ReleaseDC(hwnd(), dc);
    return px;
  }
};

TEST_F(PaintTest, RaisedButtons) {
  // Button 1 is 0,0-20,20 and button 2 0,19-20,39 on the default 20 by 39.
  struct Case {
    int x, y;
    COLORREF want;
  };
  const Case cases[] = {
      {0, 0, kBlack},  {19, 19, kBlack}, {0, 38, kBlack}, {10, 19, kBlack},  // borders, the shared row
      {1, 17, kWhite}, {1, 1, kWhite},   {17, 1, kWhite}, {2, 2, kWhite},    // white bevel, two wide
      {18, 1, kGrey},  {18, 18, kGrey},  {1, 18, kGrey},  {2, 17, kGrey},    // grey bevel over its ends
      {3, 3, kFace},   {16, 16, kFace},  {3, 20, kWhite}, {18, 37, kGrey},   // face; button 2 is raised too
      {10, 8, kArrow}, {10, 11, kArrow}, {6, 12, kArrow}, {14, 12, kArrow},  // up arrow (10,8) (6,12) (14,12)
      {10, 7, kFace},  {5, 12, kFace},   {10, 13, kFace},
      {10, 31, kArrow}, {6, 27, kArrow}, {14, 27, kArrow}, {10, 32, kFace},  // down arrow (10,31) (6,27) (14,27)
  };
  for (const Case& c : cases) EXPECT_EQ(pixel(c.x, c.y), c.want) << c.x << "," << c.y;

  // BevelSize 0 leaves the face flat; BorderColor and BackColor are used as set.
  set(SP_BEVELSIZE, 0);
  set(SP_BORDERCOLOR, 0x00112233);
  set(SP_BACKCOLOR, 0x00445566);
  EXPECT_EQ(pixel(1, 1), 0x00445566u);
  EXPECT_EQ(pixel(0, 0), 0x00112233u);
}

TEST_F(PaintTest, PressedButtonMovesItsArrow) {
  std::vector<COLORREF> up = grab(20, 39);
  press(10, 5);
  std::vector<COLORREF> down = grab(20, 39);
  auto at = [](const std::vector<COLORREF>& px, int x, int y) { return px[y * 20 + x]; };
  // Only the grey inner line of button 1 is left; no white.
  EXPECT_EQ(at(down, 1, 1), kGrey);
  EXPECT_EQ(at(down, 1, 18), kGrey);
  EXPECT_EQ(at(down, 18, 1), kGrey);
  EXPECT_EQ(at(down, 2, 2), kFace);
  EXPECT_EQ(at(down, 18, 18), kFace);
  // The arrow is the raised one moved one pixel right and down.
  int arrow = 0;
  for (int y = 2; y < 17; ++y)
    for (int x = 2; x < 17; ++x) {
      bool was = at(up, x, y) == kArrow;
      arrow += was;
      EXPECT_EQ(at(down, x + 1, y + 1) == kArrow, was) << x << "," << y;
    }
  EXPECT_GT(arrow, 10);
  // Button 2 stays raised.
  for (int y = 19; y < 39; ++y)
    for (int x = 0; x < 20; ++x) EXPECT_EQ(at(down, x, y), at(up, x, y)) << x << "," << y;
  release(10, 5);
  EXPECT_EQ(grab(20, 39), up);
}

TEST_F(PaintTest, DisabledArrowOutline) {
  set(SP_ENABLED, 0);
  EXPECT_EQ(pixel(10, 8), kDisabled);   // apex
  EXPECT_EQ(pixel(6, 12), kDisabled);   // base corner
  EXPECT_EQ(pixel(10, 11), kArrow);     // filled with ArrowColor
  EXPECT_EQ(pixel(10, 31), kDisabled);
  set(SP_ENABLED, 1);
  EXPECT_EQ(pixel(10, 8), kArrow);
}

TEST_F(PaintTest, SideBySideAndLargeArrows) {
  HCTL s = make(100, 50, 31, 15, "h");
  set(SP_SPINSTYLE, 1, s);
  MoveWindow(hwnd(s), 100, 50, 31, 15, TRUE);  // made stacked, it had grown to 23 high
  set(SP_ARROWCOLOR, kArrow, s);
  // Button 1 0,0-16,15: a = 13/4 = 3, y = 7, q = 5, d = 3, base column 8:
  // points (5,7) (8,4) (8,10). Button 2 15,0-31,15: base column 21, tip (24,7).
  struct Case {
    int x, y;
    COLORREF want;
  };
  for (const Case& c : {Case{5, 7, kArrow}, Case{8, 4, kArrow}, Case{8, 10, kArrow}, Case{4, 7, kFace},
                        Case{24, 7, kArrow}, Case{21, 4, kArrow}, Case{25, 7, kFace}, Case{15, 7, kBlack}})
    EXPECT_EQ(pixel(c.x, c.y, s), c.want) << c.x << "," << c.y;
  // Large: a = (13/8)*3 = 3 as well here; on the stacked 20 by 20 button a = (18/8)*3 = 6,
  // d = (6/6)*6 = 6, base row 13: (10,7) (4,13) (16,13).
  set(SP_ARROWSIZE, 1);
  EXPECT_EQ(pixel(4, 13), kArrow);
  EXPECT_EQ(pixel(16, 13), kArrow);
  EXPECT_EQ(pixel(10, 7), kArrow);
  EXPECT_EQ(pixel(10, 6), kFace);
}

TEST_F(PaintTest, NoRoomForAnArrow) {
  // A half-base of 0: the buttons are painted without arrows.
  HCTL thin = make(100, 50, 3, 23, "thin");
  set(SP_ARROWCOLOR, kArrow, thin);
  repaint(thin);
  for (int y = 0; y < 23; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_NE(screen_pixel(x, y, thin), kArrow) << x << "," << y;
  EXPECT_EQ(screen_pixel(1, 5, thin), kGrey);  // the grey bevel lies over the white one
  // A bevel wider than the button: a = (20 - 30) / 4 = -2, q = 6, d = (6 / -2) x -2 = 6,
  // base row 13: the upper arrow is (10,7) (12,13) (8,13), as with a half-base of 2.
  set(SP_BEVELSIZE, 30);
  repaint();
  std::vector<COLORREF> px = grab(20, 39);
  EXPECT_EQ(px[6 * 20 + 6], kWhite);  // the bevel stops at a quarter of the side: rows 1..6
  EXPECT_EQ(px[7 * 20 + 7], kFace);
  EXPECT_EQ(px[7 * 20 + 10], kArrow);
  EXPECT_EQ(px[13 * 20 + 8], kArrow);
  EXPECT_EQ(px[13 * 20 + 12], kArrow);
  EXPECT_NE(px[6 * 20 + 10], kArrow);
  EXPECT_NE(px[13 * 20 + 13], kArrow);
}

}  // namespace
}  // namespace spin_test
