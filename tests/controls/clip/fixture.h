// Shared set-up of the picture clip tests: the host with VXCLIP.VBX loaded,
// one clip on a form, its Click events counted, and grid pictures.
#pragma once

#include <vxtest/control_test.h>
#include <vxtest/files.h>

#include "clip.h"

namespace clip_test {

using vxtest::read_pixel;

// The colour of cell n of the test grids.
COLORREF cell_colour(int n);

class ClipTest : public vxtest::ControlTest {
 protected:
  ClipTest() : ControlTest({.library = "VXCLIP.VBX", .cls = "vxCLIP", .name = "clip", .w = 60, .h = 60}) {}

  ClipData* data(HCTL c = 0) { return static_cast<ClipData*>(vbx::control_data(control(c))); }

  // A bitmap of cols by rows cells of cw by ch pixels, cell n in cell_colour(n),
  // set as the Picture; the host keeps the only reference.
  void set_grid(int cols, int rows, int cw, int ch);
  void set_icon() { ControlTest::set_icon(CP_PICTURE); }

  // Click events since the last call.
  int clicks();
  void press(int x, int y) {
    w16_advance_time(1000);  // never a double click with the press before
    vxtest::mouse_move(hwnd(), x, y);
    POINT pt{static_cast<int16_t>(x), static_cast<int16_t>(y)};
    ClientToScreen(hwnd(), &pt);
    w16_mouse_down(pt.x, pt.y);
    idle();
  }
};

}  // namespace clip_test
