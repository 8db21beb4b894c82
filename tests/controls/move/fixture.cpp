/*
 * Builds the picture a test needs and steps the control's animation. set_grid and set_icon hand a
 * picture to the control and free their own reference; run then starts the sequence and records
 * the cell, and ended counts the logged ends, so a test clears the events before run.
 */
#include "fixture.h"

namespace move_test {

COLORREF cell_colour(int n) { return vxtest::grid_cell_colour(n); }

void MoveTest::set_grid(int cols, int rows, int cw, int ch) {
  const std::string path = vxtest::write_grid_bmp(cols, rows, cw, ch);
  std::string error;
  HPIC p = vbx::load_picture(path, &error);
  ASSERT_NE(p, 0) << error;
  set(MP_PICTURE, p);
  vbx::free_picture(p);
  set(MP_PICCOLS, cols);
  set(MP_PICROWS, rows);
}

void MoveTest::set_icon() {
  HPIC icon = vbx::picture_from_resource(GetModuleHandle("VXMOVE.VBX"), "MAIN", true);
  ASSERT_NE(icon, 0);
  set(MP_PICTURE, icon);
  vbx::free_picture(icon);
}

std::vector<int> MoveTest::run(int limit) {
  std::vector<int> cells;
  set(MP_REPEATRATE, 10);
  set(MP_ACTION, 1);
  cells.push_back(data()->activePicture);
  // The start's cell already counts towards limit, so limit 40 means at most 39 ticks; RepeatRate
  // 10 makes each tick 100 ms.
  for (int i = 1; i < limit && data()->running; ++i) {
    w16_advance_time(100);
    cells.push_back(data()->activePicture);
  }
  return cells;
}

int MoveTest::ended() {
  int n = 0;
  for (const std::string& e : events())
    if (e == "EndSequence()") ++n;
  return n;
}

}  // namespace move_test
