// CHECKPICTURE through the property road, and the routines that measure a
// picture property: RECALCPICTURE with the cell addressing, PICTURESIZE, CLOCK_SIZE.
#include "fixture.h"

#include <vxtest/pictures.h>

namespace frame_test {
namespace {

using CalcFn = void (*)(HCTL);
using CellFn = BOOL (*)(HCTL, int16_t, POINT*);

class PictureTest : public HostTest {
 protected:
  HPIC bitmap(int w, int h, bool palette = false) {
    return picture(vxtest::write_bmp("b" + std::to_string(w) + "x" + std::to_string(h) + (palette ? "p" : "") + ".bmp",
                                     w, h, palette ? 8 : 24, 0x00336699));
  }
  // 16 by 16, white above blue
  HPIC icon() { return picture(vxtest::write_ico("i.ico", 16, [](int, int y) { return y < 8 ? 0x00FFFFFFu : 0x00FF0000u; })); }
  HPIC metafile() { return picture(vxtest::write_wmf("m.wmf")); }
  vbx::Status set_picture(HCTL c, HPIC p) { return vbx::set_property(c, TESTPROP_PICTURE, vbx::Value::of(p)); }
};

TEST_F(PictureTest, CheckByKindFormAndHostVersion) {
  load(kBitmapLib);
  load(kIconLib);
  enum Kind { NONE, BITMAP, PALETTE_BITMAP, ICON, METAFILE };
  struct Row {
    Kind kind;
    bool icon_form;
    WORD answer;
    DWORD flags;     // at 0x200: HOSTSETCONTROLFLAGS bits afterwards
    unsigned calls;  // at 0x200: HOSTSETCONTROLFLAGS calls
  };
  const Row rows[] = {
      {NONE, false, 0, 0, 2},         {NONE, true, 0, 0, 2},
      {BITMAP, false, 0, 4, 2},       {BITMAP, true, 0, 4, 2},
      {PALETTE_BITMAP, false, 0, 5, 2}, {PALETTE_BITMAP, true, 0, 5, 2},
      {ICON, false, 32000, 0, 1},     {ICON, true, 0, 4, 2},  // mask 8 keeps the old bitmap bit, mask 1 clears 1
      {METAFILE, false, 32000, 0, 1}, {METAFILE, true, 32000, 0, 1},
  };
  const HPIC pics[] = {0, bitmap(8, 8), bitmap(8, 8, true), icon(), metafile()};
  for (WORD version : {WORD(0x100), WORD(0x200)}) {
    ASSERT_TRUE(vbx::set_version(version));
    for (const Row& row : rows) {
      SCOPED_TRACE(testing::Message() << "version " << std::hex << version << std::dec << " kind " << row.kind
                                      << (row.icon_form ? " icon form" : " bitmap form"));
      HCTL c = make(row.icon_form ? "vxTESTI" : "vxTEST", 0, 0, 20, 20);
      // A bitmap first, so that a refusal shows the old picture kept; one with
      // a palette (flags 5) unless the new one has one, so that mask 1 is seen
      // both setting and clearing the palette bit.
      const bool old_palette = row.kind != PALETTE_BITMAP;
      const HPIC old = pics[old_palette ? PALETTE_BITMAP : BITMAP];
      ASSERT_TRUE(set_picture(c, old));
      if (version >= 0x200) {
        ASSERT_EQ(vbx::control_flags(c), old_palette ? 5u : 4u);
      }
      const unsigned calls_before = vbx::control_flag_calls(c);
      vbx::Status st = set_picture(c, pics[row.kind]);
      EXPECT_EQ(st.error, row.answer);
      if (row.answer) {
        EXPECT_EQ(st.text, "Picture format not supported.");
        EXPECT_EQ(data(c)->picture, old);
      } else {
        EXPECT_EQ(data(c)->picture, pics[row.kind]);
      }
      if (version < 0x200) {
        EXPECT_EQ(vbx::control_flag_calls(c), 0u);
      } else {
        EXPECT_EQ(vbx::control_flag_calls(c) - calls_before, row.calls);
        if (row.answer == 0) {
          EXPECT_EQ(vbx::control_flags(c), row.flags);
        }
      }
      vbx::destroy_control(c);
    }
  }
}

TEST_F(PictureTest, GridCellSizesAndAddressing) {
  load(kBitmapLib);
  HCTL c = make("vxTEST", 0, 0, 50, 50);
  auto recalc = entry<CalcFn>(kBitmapLib, "RECALCPICTURE");
  auto cell = entry<CellFn>(kBitmapLib, "TESTCELLORIGIN");
  ASSERT_TRUE(recalc && cell);
  const HPIC pic = bitmap(100, 40);
  ASSERT_TRUE(set_picture(c, pic));
  ASSERT_TRUE(vbx::set_property(c, TESTPROP_PICCOLS, vbx::Value::of(3)));
  ASSERT_TRUE(vbx::set_property(c, TESTPROP_PICROWS, vbx::Value::of(2)));
  for (int pass = 0; pass < 2; ++pass) {  // the same picture again recomputes the same values
    recalc(c);
    const TestCtlData* d = data(c);
    EXPECT_EQ(d->bitmapWidth, 100);
    EXPECT_EQ(d->bitmapHeight, 40);
    EXPECT_EQ(d->cellWidth, 33);
    EXPECT_EQ(d->cellHeight, 20);
    ASSERT_TRUE(set_picture(c, pic));
  }
  struct At {
    int16_t n;
    bool valid;
    int16_t x, y;
  };
  for (const At& at : {At{1, true, 0, 0}, At{2, true, 33, 0}, At{3, true, 66, 0}, At{4, true, 0, 20},
                       At{6, true, 66, 20}, At{0, false, 0, 0}, At{7, false, 0, 0}, At{-1, false, 0, 0}}) {
    POINT p = {-99, -99};
    EXPECT_EQ(cell(c, at.n, &p) != 0, at.valid) << "cell " << at.n;
    if (at.valid) {
      EXPECT_TRUE(p.x == at.x && p.y == at.y) << "cell " << at.n << ": " << p.x << "," << p.y;
    }
  }

  // A bitmap narrower than PicCols gives empty cells; no picture clears everything.
  ASSERT_TRUE(set_picture(c, bitmap(2, 1)));
  recalc(c);
  EXPECT_EQ(data(c)->cellWidth, 0);
  EXPECT_EQ(data(c)->cellHeight, 0);
  EXPECT_EQ(data(c)->bitmapWidth, 2);
  ASSERT_TRUE(set_picture(c, 0));
  recalc(c);
  const TestCtlData* d = data(c);
  EXPECT_TRUE(d->bitmapWidth == 0 && d->bitmapHeight == 0 && d->cellWidth == 0 && d->cellHeight == 0);
}

TEST_F(PictureTest, GridOfAnIconIsEmptyAtBothVersions) {
  load(kIconLib);
  auto recalc = entry<CalcFn>(kIconLib, "RECALCPICTURE");
  ASSERT_NE(recalc, nullptr);
  for (WORD version : {WORD(0x100), WORD(0x300)}) {
    vbx::set_version(version);
    HCTL c = make("vxTESTI", 0, 0, 50, 50);
    ASSERT_TRUE(set_picture(c, bitmap(30, 30)));
    recalc(c);
    EXPECT_EQ(data(c)->cellWidth, 30);
    ASSERT_TRUE(set_picture(c, icon()));
    recalc(c);
    const TestCtlData* d = data(c);
    EXPECT_TRUE(d->bitmapWidth == 0 && d->bitmapHeight == 0 && d->cellWidth == 0 && d->cellHeight == 0)
        << std::hex << version;
    vbx::destroy_control(c);
  }
}

TEST_F(PictureTest, PictureSizeByKind) {
  load(kIconLib);
  auto size = entry<CalcFn>(kIconLib, "PICTURESIZE");
  ASSERT_NE(size, nullptr);
  HCTL c = make("vxTESTI", 0, 0, 50, 50);
  struct Row {
    HPIC pic;
    int16_t w, h;
  };
  for (const Row& row : {Row{bitmap(40, 25, true), 40, 25}, Row{icon(), 32, 32}, Row{0, 0, 0}}) {
    ASSERT_TRUE(set_picture(c, row.pic));
    size(c);
    EXPECT_EQ(data(c)->pictureWidth, row.w);
    EXPECT_EQ(data(c)->pictureHeight, row.h);
  }

  // A metafile measures 0 by 0. The property refuses one, so its handle goes
  // into the data block directly, over a measured bitmap's size.
  ASSERT_TRUE(set_picture(c, bitmap(40, 25, true)));
  size(c);
  ASSERT_EQ(data(c)->pictureWidth, 40);
  const HPIC kept = data(c)->picture;
  data(c)->picture = metafile();
  size(c);
  EXPECT_EQ(data(c)->pictureWidth, 0);
  EXPECT_EQ(data(c)->pictureHeight, 0);
  data(c)->picture = kept;  // back to the value the host set
}

TEST_F(PictureTest, ClockSizeFitsTheWindowToBitmapAndBorder) {
  load(kIconLib);
  auto clock_size = entry<CalcFn>(kIconLib, "CLOCK_SIZE");
  ASSERT_NE(clock_size, nullptr);
  HCTL c = make("vxTESTI", 12, 17, 50, 40);
  HWND w = vbx::control_window(c);
  ASSERT_TRUE(vbx::set_property(c, TESTPROP_BORDERTYPE, vbx::Value::of(2)));  // Raised: 2 on every side
  ASSERT_TRUE(set_picture(c, bitmap(64, 64)));
  clock_size(c);
  RECT r;
  GetWindowRect(w, &r);
  POINT origin = {0, 0};
  ClientToScreen(form_, &origin);
  EXPECT_EQ(r.right - r.left, 68);
  EXPECT_EQ(r.bottom - r.top, 68);
  EXPECT_EQ(r.left - origin.x, 12);
  EXPECT_EQ(r.top - origin.y, 17);
  const TestCtlData* d = data(c);
  EXPECT_TRUE(d->pictureWidth == 64 && d->pictureHeight == 64);
  EXPECT_TRUE(d->widthTop == 2 && d->widthBottom == 2 && d->widthLeft == 2 && d->widthRight == 2);

  // Drop Shadow widths (1, 3, 1, 3) with a 20 x 10 bitmap.
  ASSERT_TRUE(vbx::set_property(c, TESTPROP_BORDERTYPE, vbx::Value::of(4)));
  ASSERT_TRUE(set_picture(c, bitmap(20, 10)));
  clock_size(c);
  GetWindowRect(w, &r);
  EXPECT_EQ(r.right - r.left, 24);
  EXPECT_EQ(r.bottom - r.top, 14);

  // An icon or no picture: size 0 by 0, the window keeps its size.
  for (HPIC p : {icon(), HPIC(0)}) {
    ASSERT_TRUE(set_picture(c, p));
    clock_size(c);
    GetWindowRect(w, &r);
    EXPECT_EQ(r.right - r.left, 24);
    EXPECT_EQ(r.bottom - r.top, 14);
    EXPECT_TRUE(data(c)->pictureWidth == 0 && data(c)->pictureHeight == 0);
  }
}

}  // namespace
}  // namespace frame_test
