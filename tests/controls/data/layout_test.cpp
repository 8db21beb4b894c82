// Button widths that share their border columns, and the picture places.
#include "fixture.h"

namespace data_test {
namespace {

// Columns from l up to but not including r, so where neighbours share a column the next l equals
// this r - 1.
struct Box {
  int l, r;
  bool operator==(const Box&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Box& b) { return os << "(" << b.l << ", " << b.r << ")"; }

TEST_F(DataTest, WidthSnapsAndNeighboursShareAColumn) {
  struct Case {
    int buttons, width, snapped;
    std::vector<Box> boxes;  // left, [centre,] right
  };
  // Sharing makes n buttons of width w take n * w - (n - 1) columns: 3 * 34 - 2 = 100 and 2 * 30 -
  // 1 = 59. Widths in between snap down, so 101 and 102 become 100.
  const Case cases[] = {
      {1, 100, 100, {{0, 34}, {33, 67}, {66, 100}}},
      {1, 101, 100, {{0, 34}, {33, 67}, {66, 100}}},
      {1, 102, 100, {{0, 34}, {33, 67}, {66, 100}}},
      {1, 31, 31, {{0, 11}, {10, 21}, {20, 31}}},
      {0, 60, 59, {{0, 30}, {29, 59}}},
      {0, 61, 61, {{0, 31}, {30, 61}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.buttons << " " << c.width);
    set(DP_AMOUNTBUTTONS, c.buttons);
    MoveWindow(hwnd(), 10, 10, c.width, 25, TRUE);
    idle();
    EXPECT_EQ(size().cx, c.snapped);
    EXPECT_EQ(size().cy, 25);
    std::vector<Box> got;
    for (int n : c.buttons ? std::vector<int>{0, 1, 2} : std::vector<int>{0, 2})
      got.push_back({data()->button[n].left, data()->button[n].right});
    EXPECT_EQ(got, c.boxes);
    EXPECT_EQ(int(data()->button[0].top), 0);
    EXPECT_EQ(int(data()->button[0].bottom), 25);
  }
}

TEST_F(DataTest, PicturesCentredOrFittedWithoutChangingTheirShape) {
  struct Case {
    const char* what;
    int w, h;  // bitmap size; 0 for the icon
    bool fitted;
    int x, y, pw, ph;  // in the centre button (33..67 by 25), relative to its left
  };
  // A fitted picture goes into a box inset by 5 on each side, 24 by 15. Width limits the 64 by 32
  // bitmap to 24 by 12, at y 5 + (15 - 12) / 2 = 6; height limits the 20 by 40 one to 7 by 15, at
  // x 5 + (24 - 7) / 2 = 13. Unfitted ones are centred on the whole button and may start outside
  // it: (34 - 64) / 2 = -15.
  const Case cases[] = {
      {"wide bitmap fitted", 64, 32, true, 5, 6, 24, 12},
      {"tall bitmap fitted", 20, 40, true, 13, 5, 7, 15},
      {"bitmap at its size", 10, 8, false, 12, 8, 10, 8},
      {"large bitmap at its size", 64, 32, false, -15, -3, 64, 32},
      {"icon", 0, 0, false, 1, -3, 32, 32},
      {"icon fitted: still 32 by 32 centred", 0, 0, true, 1, -3, 32, 32},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    set(DP_SIZEPICTURECENTER, c.fitted);
    set_picture(DP_PICTURECENTER, c.w ? bitmap(c.w, c.h) : icon());
    const NavPicture& p = data()->center;
    EXPECT_EQ(int(p.x), 33 + c.x);
    EXPECT_EQ(int(p.y), c.y);
    EXPECT_EQ(int(p.w), c.pw);
    EXPECT_EQ(int(p.h), c.ph);
    if (c.w) {
      EXPECT_EQ(int(p.bitmapWidth), c.w);
      EXPECT_EQ(int(p.bitmapHeight), c.h);
    }
  }
  // removing the picture clears its size; its place stays
  set(DP_PICTURECENTER, 0);
  EXPECT_EQ(int(data()->center.w), 0);
  EXPECT_EQ(int(data()->center.h), 0);
  EXPECT_EQ(int(data()->center.x), 33 + 1);
  // a new BevelSize keeps the box of the last layout until the next one
  set(DP_SIZEPICTURELEFT, 1);
  set_picture(DP_PICTURELEFT, bitmap(64, 32));
  set(DP_BEVELSIZE, 4);
  EXPECT_EQ(int(data()->left.x), 5);
  MoveWindow(hwnd(), 10, 10, 103, 25, TRUE);
  idle();
  // Width 103 makes the buttons 35 wide, and the inset grows with the bevel from 5 to 7. The box
  // is then 21 by 11, so the 2 to 1 bitmap takes 21 by 10.
  EXPECT_EQ(int(data()->left.x), 7);
  EXPECT_EQ(int(data()->left.w), 21);
  EXPECT_EQ(int(data()->left.h), 10);
}

}  // namespace
}  // namespace data_test
