#include "fixture.h"

#include <algorithm>

namespace clip_test {

COLORREF cell_colour(int n) { return RGB(20 * n, 255 - 20 * n, 40 + 10 * n); }

void ClipTest::set_grid(int cols, int rows, int cw, int ch) {
  std::string path = vxtest::write_bmp(cols * cw, rows * ch, [&](int x, int y) {
    int col = std::min(x / cw, cols - 1), row = std::min(y / ch, rows - 1);
    return cell_colour(row * cols + col + 1);
  });
  std::string error;
  HPIC p = vbx::load_picture(path, &error);
  ASSERT_NE(p, 0) << error;
  set(CP_PICTURE, p);
  vbx::free_picture(p);
}

int ClipTest::clicks() {
  int n = 0;
  for (const std::string& e : events())
    if (e == "Click()") ++n;
  return n;
}

}  // namespace clip_test
