// Shared set-up of the push button tests: the host with VXPUSH.VBX loaded, one
// 80 by 40 button on a form, and its Click events counted.
#pragma once

#include <vxtest/control_test.h>
#include <vxtest/files.h>

#include <string>

#include "push.h"

namespace push_test {

using vxtest::write_bmp;

class PushTest : public vxtest::ControlTest {
 protected:
  PushTest()
      : ControlTest({.library = "VXPUSH.VBX", .cls = "vxPUSH", .name = "b", .w = 80, .h = 40,
                     .form = "push test"}) {}

  void SetUp() override {
    ControlTest::SetUp();
    clicks_ = 0;
  }
  void handle_event(vbx::Event& ev) override {
    if (ev.name == "Click") ++clicks_;
  }

  // A bitmap picture of one colour, set as prop; the host keeps the only reference.
  void set_bitmap(int prop, int w, int h, COLORREF colour);

  PushData* data(HCTL c = 0) { return static_cast<PushData*>(vbx::control_data(control(c))); }

  // Click events since the last call.
  int clicks() {
    int n = clicks_;
    clicks_ = 0;
    return n;
  }

  COLORREF pixel(int x, int y, HCTL c = 0);  // repaints first
  // The button pressed (and held) at a client point.
  void press(int x, int y);
  // Keys pressed and released with the queue run between.
  void key(UINT vk);

  HCTL& button_ = control_;
  int clicks_ = 0;
};

}  // namespace push_test
