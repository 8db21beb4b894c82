// Painting: bevel rings, the pressed look, corners and focus frame, pictures
// by state and position, and the caption.
#include <algorithm>

#include "fixture.h"

namespace push_test {
namespace {

constexpr COLORREF kBack = 0xC0C0C0, kWhite = 0xFFFFFF, kGrey = 0x808080, kBlack = 0;

class PushPaintTest : public PushTest {
 protected:
  void SetUp() override {
    PushTest::SetUp();
    MoveWindow(hwnd(), 10, 10, 40, 30, TRUE);
  }
};

TEST_F(PushPaintTest, RaisedBevelRings) {
  EXPECT_EQ(pixel(0, 0), kBack);  // round corners
  EXPECT_EQ(pixel(39, 29), kBack);
  EXPECT_EQ(pixel(0, 10), kBlack);
  EXPECT_EQ(pixel(39, 10), kBlack);
  EXPECT_EQ(pixel(10, 29), kBlack);
  EXPECT_EQ(pixel(1, 10), kWhite);
  EXPECT_EQ(pixel(2, 10), kWhite);
  EXPECT_EQ(pixel(10, 1), kWhite);
  EXPECT_EQ(pixel(10, 2), kWhite);
  EXPECT_EQ(pixel(3, 10), kBack);
  EXPECT_EQ(pixel(38, 10), kGrey);
  EXPECT_EQ(pixel(37, 10), kGrey);
  EXPECT_EQ(pixel(36, 10), kBack);
  EXPECT_EQ(pixel(10, 28), kGrey);
  EXPECT_EQ(pixel(10, 27), kGrey);
  EXPECT_EQ(pixel(38, 1), kGrey);  // the shade overdraws the light's end
  // A deep bevel stops at min(40, 30) / 4 + 1 = 8 rings.
  set(PP_BEVELSIZE, 20);
  EXPECT_EQ(pixel(8, 15), kWhite);
  EXPECT_EQ(pixel(9, 15), kBack);
  EXPECT_EQ(pixel(31, 15), kGrey);
  EXPECT_EQ(pixel(30, 15), kBack);
  set(PP_BEVELSIZE, 0);
  EXPECT_EQ(pixel(1, 10), kBack);
}

TEST_F(PushPaintTest, PressedLookIsFlatAndShifted) {
  set_bitmap(PP_PICTURE, 4, 4, RGB(255, 0, 0));  // Top: at (18, 5)
  EXPECT_EQ(pixel(18, 5), 0x0000FF);
  EXPECT_EQ(pixel(18, 4), kBack);
  set(PP_STATE, 0);
  EXPECT_EQ(pixel(1, 10), kGrey);
  EXPECT_EQ(pixel(10, 1), kGrey);
  EXPECT_EQ(pixel(2, 2), kBack);
  EXPECT_EQ(pixel(38, 10), kBack);
  EXPECT_EQ(pixel(10, 28), kBack);
  EXPECT_EQ(pixel(18, 5), kBack);
  EXPECT_EQ(pixel(19, 6), 0x0000FF);
}

TEST_F(PushPaintTest, RoundCornersAndFocusFrame) {
  set(PP_FOCUSBORDER, 1);
  SetFocus(hwnd());
  idle();
  EXPECT_EQ(pixel(0, 0), kBack);
  EXPECT_EQ(pixel(39, 0), kBack);
  EXPECT_EQ(pixel(1, 1), kBlack);  // the focus frame keeps its corners
  EXPECT_EQ(pixel(38, 28), kBlack);
  EXPECT_EQ(pixel(2, 10), kWhite);  // the bevel moves inside it
  EXPECT_EQ(pixel(37, 10), kGrey);
  set(PP_ROUNDCORNERS, 0);
  EXPECT_EQ(pixel(0, 0), kBlack);
  SetFocus(0);
  idle();
  EXPECT_EQ(pixel(1, 10), kWhite);
}

TEST_F(PushPaintTest, PictureForTheState) {
  set_bitmap(PP_PICTURE, 4, 4, RGB(255, 0, 0));
  set_bitmap(PP_PICTUREDOWN, 4, 4, RGB(0, 0, 255));
  set(PP_PICPOSITION, 3);  // Left: at (8, 13)
  EXPECT_EQ(pixel(8, 13), 0x0000FF);
  set(PP_STATE, 0);
  EXPECT_EQ(pixel(9, 14), 0xFF0000);
  // Disabled without PictureDisabled: Picture, not PictureDown.
  set(PP_ENABLED, 0);
  EXPECT_EQ(pixel(9, 14), 0x0000FF);
  set_bitmap(PP_PICTUREDISABLED, 4, 4, RGB(0, 255, 0));
  EXPECT_EQ(pixel(9, 14), 0x00FF00);
}

TEST_F(PushPaintTest, PicturePositions) {
  set_bitmap(PP_PICTURE, 4, 2, RGB(255, 0, 0));
  struct Case {
    int position, x, y;
  };
  for (Case c : {Case{1, 18, 6}, Case{2, 18, 20}, Case{3, 8, 14}, Case{4, 28, 14}}) {
    set(PP_PICPOSITION, c.position);
    EXPECT_EQ(pixel(c.x, c.y), 0x0000FF) << c.position;
    EXPECT_EQ(pixel(c.x - 1, c.y - 1), kBack) << c.position;
    EXPECT_EQ(pixel(c.x + 4, c.y + 2), kBack) << c.position;
  }
  set(PP_PICXOFFSET, 3);
  set(PP_PICYOFFSET, -2);
  EXPECT_EQ(pixel(31, 12), 0x0000FF);
  EXPECT_EQ(pixel(30, 11), kBack);
}

TEST_F(PushPaintTest, PicOnlyAndPicExpand) {
  set_bitmap(PP_PICTURE, 6, 6, RGB(255, 0, 0));
  set(PP_PICONLY, 1);  // 2 * (2 + 1 + 1) + 6 = 14 square, picture at (4, 4)
  EXPECT_EQ(window_size().cx, 14);
  EXPECT_EQ(pixel(4, 4), 0x0000FF);
  EXPECT_EQ(pixel(9, 9), 0x0000FF);
  EXPECT_EQ(pixel(3, 4), kBack);
  set(PP_PICONLY, 0);
  set(PP_PICEXPAND, 1);  // stretched to (2, 2) .. (36, 26)
  EXPECT_EQ(pixel(3, 3), 0x0000FF);
  EXPECT_EQ(pixel(35, 25), 0x0000FF);
  EXPECT_EQ(pixel(36, 26), kBack);
}

// The leftmost and lowest pixel of a colour in the control, by scanning.
struct Ink {
  int left = 1000, bottom = -1;
};
Ink ink_of(HWND w, COLORREF colour, int width, int height) {
  Ink ink;
  HDC dc = GetDC(w);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if ((GetPixel(dc, x, y) & 0xFFFFFF) == colour) {
        ink.left = std::min(ink.left, x);
        ink.bottom = std::max(ink.bottom, y);
      }
  ReleaseDC(w, dc);
  return ink;
}

TEST_F(PushPaintTest, CaptionIsMeasuredWithoutItsAmpersand) {
  MoveWindow(hwnd(), 10, 10, 80, 40, TRUE);
  set(PP_FORECOLOR, RGB(0, 0, 255));
  vbx::set_property(button_, PP_CAPTION, vbx::Value::of(std::string("OK")));
  repaint();
  Ink plain = ink_of(hwnd(), 0xFF0000, 80, 40);
  vbx::set_property(button_, PP_CAPTION, vbx::Value::of(std::string("&OK")));
  repaint();
  Ink marked = ink_of(hwnd(), 0xFF0000, 80, 40);
  ASSERT_LT(plain.left, 80);
  EXPECT_EQ(marked.left, plain.left);
  EXPECT_GT(marked.bottom, plain.bottom);  // the underlined access key
  // Disabled: the caption in DisableColor.
  set(PP_DISABLECOLOR, RGB(0, 255, 0));
  set(PP_ENABLED, 0);
  repaint();
  EXPECT_EQ(ink_of(hwnd(), 0xFF0000, 80, 40).left, 1000);
  EXPECT_EQ(ink_of(hwnd(), 0x00FF00, 80, 40).left, plain.left);
}

TEST_F(PushPaintTest, CaptionFollowsThePicturePosition) {
  MoveWindow(hwnd(), 10, 10, 100, 60, TRUE);
  set(PP_FORECOLOR, RGB(0, 0, 255));
  vbx::set_property(button_, PP_CAPTION, vbx::Value::of(std::string("Hi")));
  repaint();
  Ink none = ink_of(hwnd(), 0xFF0000, 100, 60);
  set(PP_PICPOSITION, 1);  // centred on trunc(0.75 * 60) = 45 instead of 30
  repaint();
  Ink top = ink_of(hwnd(), 0xFF0000, 100, 60);
  EXPECT_EQ(top.left, none.left);
  EXPECT_EQ(top.bottom, none.bottom + 15);
  set(PP_PICPOSITION, 3);  // centred on trunc(100 x 0.7) = 69 instead of 50
  repaint();
  EXPECT_EQ(ink_of(hwnd(), 0xFF0000, 100, 60).left, none.left + 19);
  set(PP_TEXTXOFFSET, -5);
  repaint();
  EXPECT_EQ(ink_of(hwnd(), 0xFF0000, 100, 60).left, none.left + 14);
}

// The caption box's centre is trunc(size x share) with the share a double and
// the product extended: at sizes that are multiples of 10, 0.3 and 0.7 fall a
// pixel short of the exact tenths; 0.25 and 0.75 are exact.
TEST_F(PushPaintTest, CaptionCentreAtWidthsThatAreMultiplesOfTen) {
  struct Case {
    int w, h, position, dx, dy;  // the caption's shift from the centred one
  } const cases[] = {
      {40, 40, 3, 27 - 20, 0},  {50, 40, 3, 34 - 25, 0},  {100, 40, 3, 69 - 50, 0}, {120, 40, 3, 83 - 60, 0},
      {40, 40, 4, 11 - 20, 0},  {50, 40, 4, 14 - 25, 0},  {100, 40, 4, 29 - 50, 0}, {120, 40, 4, 35 - 60, 0},
      {100, 40, 1, 0, 30 - 20}, {100, 60, 1, 0, 45 - 30}, {100, 40, 2, 0, 10 - 20}, {100, 60, 2, 0, 15 - 30},
  };
  set(PP_FORECOLOR, RGB(0, 0, 255));
  vbx::set_property(button_, PP_CAPTION, vbx::Value::of(std::string("Hi")));
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << " x " << c.h << ", PicPosition " << c.position);
    MoveWindow(hwnd(), 10, 10, c.w, c.h, TRUE);
    set(PP_PICPOSITION, 0);
    repaint();
    const Ink centred = ink_of(hwnd(), 0xFF0000, c.w, c.h);
    ASSERT_LT(centred.left, c.w);
    set(PP_PICPOSITION, c.position);
    repaint();
    const Ink moved = ink_of(hwnd(), 0xFF0000, c.w, c.h);
    EXPECT_EQ(moved.left, centred.left + c.dx);
    EXPECT_EQ(moved.bottom, centred.bottom + c.dy);
  }
}

TEST_F(PushPaintTest, WrappedCaptionInItsBox) {
  MoveWindow(hwnd(), 10, 10, 100, 60, TRUE);
  set(PP_FORECOLOR, RGB(0, 0, 255));
  vbx::set_property(button_, PP_CAPTION, vbx::Value::of(std::string("one two three four")));
  set(PP_MULTILINE, 3);
  set(PP_PICPOSITION, 3);  // the box runs from 50 + 2 to 100 + 2
  repaint();
  Ink ink = ink_of(hwnd(), 0xFF0000, 100, 60);
  EXPECT_GE(ink.left, 52);
  set(PP_MULTILINE, 1);
  set(PP_PICPOSITION, 0);
  repaint();
  EXPECT_LT(ink_of(hwnd(), 0xFF0000, 100, 60).left, 8);
}

}  // namespace
}  // namespace push_test
