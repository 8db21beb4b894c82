// Shared set-up of the meter tests: the host with VXMETER.VBX loaded and one
// meter on a form, with access to its pixels.
#pragma once

#include <gtest/gtest.h>
#include <vbxhost/vbxhost.h>
#include <win16.h>
#include <win16/ext_kernel.h>
#include <win16/ext_user.h>

#include <string>
#include <vector>

#include "meter.h"

namespace meter_test {

class MeterTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A meter on the form (the fixture's own is 200 by 40 at 10, 10).
  HCTL make(int x, int y, int w, int h, const char* name = "m");

  void set(int prop, int64_t v, HCTL c = 0);
  int64_t get(int prop, HCTL c = 0);
  MeterData* data(HCTL c = 0) { return static_cast<MeterData*>(vbx::control_data(c ? c : meter_)); }
  HWND hwnd(HCTL c = 0) { return vbx::control_window(c ? c : meter_); }

  void idle() { w16_run_until_idle(); }
  // The window's client pixels after the pending paints, row by row.
  std::vector<COLORREF> pixels(HCTL c = 0);
  COLORREF pixel(int x, int y, HCTL c = 0);

  HWND form_ = 0;
  HCTL meter_ = 0;
};

// Counts the pixels of colour c in the rectangle [x0, x1) x [y0, y1) of an image w wide.
int count(const std::vector<COLORREF>& img, int w, int x0, int y0, int x1, int y1, COLORREF c);

}  // namespace meter_test
