/*
 * Puts numbered grid pictures into the clip under test and counts its Click events; a count uses
 * up the fetched events, other names included.
 */
#include "fixture.h"

namespace clip_test {

COLORREF cell_colour(int n) { return vxtest::grid_cell_colour(n); }

void ClipTest::set_grid(int cols, int rows, int cw, int ch) {
  const std::string path = vxtest::write_grid_bmp(cols, rows, cw, ch);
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
