// Painting: the built-in glyphs, user pictures, the caption's place and colour,
// the focus rectangle.
#include "fixture.h"

namespace radiocheck_test {
namespace {

constexpr COLORREF kFace = 0x00C0C0C0;
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

class PaintTest : public ButtonTest {
 protected:
  void SetUp() override {
    ButtonTest::SetUp();
    r = make("vxRADIO", "r", 10, 10, 120, 24);  // glyph rows 4 to 18
    SetWindowText(hwnd(r), "Option");
    idle();
  }
  HPIC bitmap(int w, int h, COLORREF c) {
    std::string error;
    HPIC p = vbx::load_picture(write_bmp(w, h, c), &error);
    EXPECT_NE(p, 0) << error;
    pics.push_back(p);
    return p;
  }
  void TearDown() override {
    for (HPIC p : pics) vbx::free_picture(p);
    ButtonTest::TearDown();
  }
  // Whether column x holds anything but the face colour.
  bool column_marked(int x) {
    repaint(r);
    for (int y = 0; y < 24; ++y)
      if (screen_pixel(r, x, y) != kFace) return true;
    return false;
  }
  int count(COLORREF c, int from) {
    repaint(r);
    int n = 0;
    for (int y = 0; y < 24; ++y)
      for (int x = from; x < 120; ++x) n += screen_pixel(r, x, y) == c;
    return n;
  }
  HCTL r = 0;
  std::vector<HPIC> pics;
};

TEST_F(PaintTest, BuiltInGlyphFollowsValuePressAndAlignment) {
  // The top corner of the diamond: light when raised, grey when sunken.
  EXPECT_EQ(pixel(r, 8, 4), RGB(255, 255, 255));  // Up
  EXPECT_EQ(pixel(r, 8, 11), kFace);
  down(r, 60, 10);
  EXPECT_EQ(screen_pixel(r, 8, 4), RGB(128, 128, 128));  // UpD
  up(r, 60, 10);
  EXPECT_EQ(pixel(r, 8, 4), RGB(128, 128, 128));  // Dn
  EXPECT_EQ(pixel(r, 8, 11), kBlue);
  set(r, RP_ALIGNMENT, 1);
  EXPECT_EQ(pixel(r, 104 + 7, 11), kBlue);
  EXPECT_EQ(pixel(r, 8, 11), kFace);
  set(r, RP_PICSTYLE, 2);
  EXPECT_EQ(pixel(r, 104 + 7, 11), RGB(0, 0, 0));  // the dot in the well
  set(r, RP_PICSTYLE, 3);
  EXPECT_EQ(pixel(r, 104 + 7, 11), kBlue);  // the filled disc
  set(r, RP_VALUE, 0);
  EXPECT_EQ(pixel(r, 104 + 7, 11), kFace);
}

TEST_F(PaintTest, FocusRectangleFollowsTheGlyphWidth) {
  struct Case {
    int picStyle, trueWidth, falseWidth, alignment;
    bool showFocus;
    int edge, outside;  // a column the rectangle marks, and its clear neighbour
  };
  const Case cases[] = {
      {1, 0, 0, 0, true, 18, 17},     // g = 15: from g + 3
      {0, 20, 16, 0, true, 23, 22},   // the wider picture: the caption at 24
      {0, 16, 20, 0, false, 23, 22},  // ShowFocus does not govern it
      {0, 0, 0, 0, true, 3, 2},       // no pictures: no glyph, caption at 4
      {1, 0, 0, 1, true, 101, 102},   // right: up to W - g - 3, exclusive
  };
  SetFocus(hwnd(r));
  idle();
  for (const Case& c : cases) {
    set(r, RP_PICTURETRUE, c.trueWidth ? bitmap(c.trueWidth, 10, kRed) : 0);
    set(r, RP_PICTUREFALSE, c.falseWidth ? bitmap(c.falseWidth, 10, kRed) : 0);
    set(r, RP_PICSTYLE, c.picStyle);
    set(r, RP_ALIGNMENT, c.alignment);
    set(r, RP_SHOWFOCUS, c.showFocus);
    EXPECT_TRUE(column_marked(c.edge)) << c.picStyle << " " << c.trueWidth << " " << c.alignment;
    EXPECT_FALSE(column_marked(c.outside)) << c.picStyle << " " << c.trueWidth << " " << c.alignment;
  }
  // Without the focus only the glyph column remains (none here: no pictures).
  set(r, RP_PICTURETRUE, 0);
  set(r, RP_PICTUREFALSE, 0);
  set(r, RP_PICSTYLE, 0);
  set(r, RP_ALIGNMENT, 0);
  SetFocus(form_);
  idle();
  EXPECT_FALSE(column_marked(3));
}

TEST_F(PaintTest, UserPictureAndItsPressedBox) {
  set(r, RP_PICSTYLE, 0);
  set(r, RP_PICTUREFALSE, bitmap(16, 16, kRed));
  set(r, RP_PICTURETRUE, bitmap(16, 16, kBlue));
  EXPECT_EQ(pixel(r, 1, 4), kRed);  // y = (24 - 16) / 2
  EXPECT_EQ(pixel(r, 0, 4), kFace);
  for (bool showFocus : {true, false}) {
    set(r, RP_SHOWFOCUS, showFocus);
    down(r, 60, 10);
    COLORREF corner = showFocus ? RGB(0, 0, 0) : kRed;
    EXPECT_EQ(screen_pixel(r, 1, 4), corner) << showFocus;
    EXPECT_EQ(screen_pixel(r, 16, 19), corner) << showFocus;
    EXPECT_EQ(screen_pixel(r, 2, 5), kRed);
    move(r, 60, 60);
    EXPECT_EQ(screen_pixel(r, 1, 4), kRed);
    up(r, 60, 60);
  }
  set(r, RP_VALUE, 1);
  EXPECT_EQ(pixel(r, 1, 4), kBlue);
  set(r, RP_ALIGNMENT, 1);
  EXPECT_EQ(pixel(r, 120 - 16 - 1, 4), kBlue);
  EXPECT_EQ(pixel(r, 1, 4), kFace);
}

TEST_F(PaintTest, CaptionAndBackgroundColours) {
  SetWindowText(hwnd(r), "WWWW");
  set(r, RP_DISABLECOLOR, kRed);
  EXPECT_GT(count(RGB(0, 0, 0), 19), 0);
  EXPECT_EQ(count(kRed, 19), 0);
  set(r, RP_ENABLED, 0);
  EXPECT_EQ(count(RGB(0, 0, 0), 19), 0);
  EXPECT_GT(count(kRed, 19), 0);
  set(r, RP_ENABLED, 1);
  set(r, RP_FORECOLOR, kBlue);
  EXPECT_GT(count(kBlue, 19), 0);
  set(r, RP_BACKCOLOR, 0x80000000 | COLOR_WINDOW);
  EXPECT_EQ(pixel(r, 100, 1), GetSysColor(COLOR_WINDOW));
  // The glyph keeps its own face colour.
  EXPECT_EQ(pixel(r, 8, 11), kFace);
}

}  // namespace
}  // namespace radiocheck_test
