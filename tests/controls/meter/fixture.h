// Shared set-up of the meter tests: the host with VXMETER.VBX loaded and one
// meter on a form, with access to its pixels.
#pragma once

#include <vxtest/control_test.h>

#include <vector>

#include "meter.h"

namespace meter_test {

class MeterTest : public vxtest::ControlTest {
 protected:
  // The fixture's own meter is 200 by 40 at 10, 10.
  MeterTest()
      : ControlTest({.library = "VXMETER.VBX", .cls = "vxMETER", .name = "m", .w = 200, .h = 40,
                     .form = "meter test"}) {}

  MeterData* data(HCTL c = 0) { return static_cast<MeterData*>(vbx::control_data(control(c))); }

  // The window's client pixels after the pending paints, row by row.
  std::vector<COLORREF> pixels(HCTL c = 0);

  HCTL& meter_ = control_;
};

// Counts the pixels of colour c in the rectangle [x0, x1) x [y0, y1) of an image w wide.
int count(const std::vector<COLORREF>& img, int w, int x0, int y0, int x1, int y1, COLORREF c);

}  // namespace meter_test
