// Shared set-up of the folder tests: the host with VXFOLD.VBX loaded, one
// folder on a form, and its TabChange events recorded as text.
#pragma once

#include <vxtest/control_test.h>
#include <vxtest/files.h>

#include "fold.h"

namespace fold_test {

using vxtest::write_bmp;

class FoldTest : public vxtest::ControlTest {
 protected:
  // The fixture's own folder is 200 by 150 at 10, 10.
  FoldTest()
      : ControlTest({.library = "VXFOLD.VBX", .cls = "vxFOLD", .name = "f", .w = 200, .h = 150,
                     .form = "fold test"}) {}

  // Only TabChange events are recorded, as "TabChange(2,1)".
  void handle_event(vbx::Event& ev) override {
    if (on_event) on_event(ev);
    if (ev.name == "TabChange") record(ev);
  }

  FoldData* data(HCTL c = 0) { return static_cast<FoldData*>(vbx::control_data(control(c))); }

  // An exported routine of the loaded library.
  void* entry(const char* name);

  // The pixel at a client point as the last paint left it.
  COLORREF at(int x, int y, HCTL c = 0) { return vxtest::read_pixel(hwnd(c), x, y); }

  HCTL& fold_ = control_;
};

}  // namespace fold_test
