// Start values, the setters' rules, the picture check and the window sized to one cell.
#include "fixture.h"

namespace clip_test {
namespace {

TEST_F(ClipTest, StartValues) {
  EXPECT_EQ(get(CP_ACTIVEPICTURE), 1);
  EXPECT_EQ(get(CP_PICCOLS), 1);
  EXPECT_EQ(get(CP_PICROWS), 1);
  EXPECT_EQ(get(CP_REPEATRATE), 0);
  EXPECT_EQ(get(CP_BORDERTYPE), 1);
  EXPECT_EQ(get(CP_BORDERCOLOR), 0);
  EXPECT_EQ(get(CP_SHADOWCOLOR), 0x00808080);
  EXPECT_EQ(get(CP_BACKCOLOR), 0x00FFFFFF);
  EXPECT_EQ(data()->repeating, 0);
  // Without a picture the window keeps the size it was made with.
  EXPECT_EQ(window_size().cx, 60);
  EXPECT_EQ(window_size().cy, 60);
}

TEST_F(ClipTest, SettersClamp) {
  struct Case {
    int prop, value, stored;
  };
  for (Case c : {Case{CP_PICCOLS, 0, 1}, Case{CP_PICCOLS, -4, 1}, Case{CP_PICCOLS, 5, 5}, Case{CP_PICROWS, 0, 1},
                 Case{CP_PICROWS, 3, 3}, Case{CP_ACTIVEPICTURE, -2, 0}, Case{CP_ACTIVEPICTURE, 40, 40},
                 Case{CP_REPEATRATE, -1, 0}, Case{CP_REPEATRATE, 7, 7}}) {
    set(c.prop, c.value);
    EXPECT_EQ(get(c.prop), c.stored) << c.prop << " " << c.value;
  }
}

TEST_F(ClipTest, WindowIsOneCellPlusTheBorder) {
  set_grid(2, 1, 24, 24);  // 48 by 24
  set(CP_PICCOLS, 2);
  struct Case {
    int border, cx, cy;
  };
  for (Case c : {Case{1, 24, 24}, Case{0, 26, 26}, Case{2, 28, 28}, Case{3, 28, 28}, Case{4, 28, 28},
                 Case{5, 28, 27}}) {
    set(CP_BORDERTYPE, c.border);
    EXPECT_EQ(window_size().cx, c.cx) << c.border;
    EXPECT_EQ(window_size().cy, c.cy) << c.border;
  }
  EXPECT_EQ(data()->picWidth, 48);
  EXPECT_EQ(data()->picHeight, 24);
  EXPECT_EQ(data()->insetTop, 2);
  EXPECT_EQ(data()->insetBottom, 1);
  // Any other size springs back to the cell, and the position stays.
  RECT before{};
  GetWindowRect(hwnd(), &before);
  MoveWindow(hwnd(), 10, 10, 100, 90, TRUE);
  EXPECT_EQ(window_size().cx, 28);
  EXPECT_EQ(window_size().cy, 27);
  // A grid change resizes at once; cells truncate.
  set(CP_BORDERTYPE, 1);
  set(CP_PICCOLS, 5);
  set(CP_PICROWS, 7);
  EXPECT_EQ(window_size().cx, 9);
  EXPECT_EQ(window_size().cy, 3);
}

TEST_F(ClipTest, IconsAreThirtyTwoSquareAndNoPictureKeepsTheSize) {
  set(CP_BORDERTYPE, 4);
  set_icon();
  EXPECT_EQ(window_size().cx, 36);
  EXPECT_EQ(window_size().cy, 36);
  EXPECT_EQ(data()->picWidth, 32);
  set(CP_PICTURE, 0);
  EXPECT_EQ(data()->picWidth, 0);
  EXPECT_EQ(data()->picHeight, 0);
  MoveWindow(hwnd(), 10, 10, 70, 50, TRUE);
  EXPECT_EQ(window_size().cx, 70);
  EXPECT_EQ(window_size().cy, 50);
}

TEST_F(ClipTest, PictureCheckAndRelease) {
  // None, bitmaps and icons are accepted; the control holds one reference.
  std::string error;
  HPIC p = vbx::load_picture(vxtest::write_bmp(8, 8, [](int, int) { return RGB(1, 2, 3); }), &error);
  ASSERT_NE(p, 0) << error;
  set(CP_PICTURE, p);
  EXPECT_EQ(data()->picture, p);
  EXPECT_EQ(vbx::picture_refs(p), 2);
  set_icon();
  EXPECT_EQ(vbx::picture_refs(p), 1);
  // A metafile is refused, and the bitmap stays.
  HPIC meta = vbx::load_picture(vxtest::write_wmf(), &error);
  ASSERT_NE(meta, 0) << error;
  set(CP_PICTURE, p);
  vbx::Status st = try_set(CP_PICTURE, meta);
  EXPECT_EQ(st.error, VX_ERR_PICTURE_FORMAT);
  EXPECT_EQ(st.text, "Picture format not supported.");
  EXPECT_EQ(data()->picture, p);
  vbx::free_picture(meta);
  vbx::destroy_control(control());
  control_ = 0;
  EXPECT_EQ(vbx::picture_refs(p), 1);
  vbx::free_picture(p);
}

TEST_F(ClipTest, AboutAndPropertyTexts) {
  EXPECT_EQ(vbx::property_text(control(), CP_ABOUT), "Click on '...' for the About box");
  EXPECT_EQ(SendMessage(hwnd(), HM_CHECKPROPERTY, CP_ACTIVEPICTURE, 12345), 0);
}

}  // namespace
}  // namespace clip_test
