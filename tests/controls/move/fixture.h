// Shared set-up of the animated picture tests: the host with VXMOVE.VBX
// loaded, one animated picture on a form, picture grids whose cells have
// colours of their own, and runs stepped on the clock.
#pragma once

#include <vxtest/control_test.h>
#include <vxtest/files.h>

#include <vector>

#include "move.h"

namespace move_test {

// The colour of cell n of the grids that set_grid makes.
COLORREF cell_colour(int n);

class MoveTest : public vxtest::ControlTest {
 protected:
  // The fixture's own control is 100 by 80 at 10, 10.
  MoveTest()
      : ControlTest({.library = "VXMOVE.VBX", .cls = "vxMOVE", .name = "m", .w = 100, .h = 80,
                     .form = "move test"}) {}

  MoveData* data(HCTL c = 0) { return static_cast<MoveData*>(vbx::control_data(control(c))); }

  // A cols by rows grid of cw by ch cells as the Picture, with PicCols and PicRows set.
  void set_grid(int cols, int rows, int cw = 10, int ch = 10);
  void set_icon();

  // Starts a run with Action and steps it on the clock (RepeatRate 10) until
  // it ends or `limit` steps have passed; answers ActivePicture after each
  // step, the start's step first. ended() counts the EndSequence events.
  std::vector<int> run(int limit = 40);
  int ended();
};

}  // namespace move_test
