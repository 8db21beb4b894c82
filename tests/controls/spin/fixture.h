// Shared set-up of the spin button tests: the host with VXSPIN.VBX loaded, one
// spin button on a form, and its Click events recorded with the clock time at
// which each came.
#pragma once

#include <vxtest/control_test.h>

#include <string>
#include <vector>

#include "spin.h"

namespace spin_test {

struct Click {
  int button;
  DWORD ms;  // GetTickCount when it was fired, from the fixture's mark
  bool operator==(const Click&) const = default;
};

class SpinTest : public vxtest::ControlTest {
 protected:
  // The fixture's own spin button is 20 by 40 at 10, 10, laid out to 20 by 39.
  SpinTest()
      : ControlTest({.library = "VXSPIN.VBX", .cls = "vxSPIN", .name = "s", .w = 20, .h = 40,
                     .form = "spin test", .form_w = 300, .form_h = 200}) {}

  void SetUp() override {
    ControlTest::SetUp();
    clicks_.clear();
    others_.clear();
  }
  void handle_event(vbx::Event& ev) override {
    if (ev.name == "Click" && ev.params.size() == 1 && ev.params[0].integer)
      clicks_.push_back({*ev.params[0].integer, GetTickCount() - mark_});
    else
      others_.push_back(ev.name);
  }

  SpinData* data(HCTL c = 0) { return static_cast<SpinData*>(vbx::control_data(control(c))); }
  RECT window_rect(HCTL c = 0);  // in the form's client coordinates

  // Click events since the last call; the times count from the last mark().
  std::vector<Click> clicks();
  void mark() { mark_ = GetTickCount(); }
  // Names of the other events since the last call.
  std::vector<std::string> others();

  // Mouse input at a client point of the control; press marks the time.
  void press(int x, int y, HCTL c = 0);
  void release(int x, int y, HCTL c = 0) { vxtest::mouse_up(hwnd(c), x, y); }
  void move(int x, int y, HCTL c = 0) { vxtest::mouse_move(hwnd(c), x, y); }
  // Repaints the control now and answers the pixel at a client point.
  COLORREF pixel(int x, int y, HCTL c = 0) {
    repaint(c);
    return screen_pixel(x, y, c);
  }
  // The pixel without repainting first.
  COLORREF screen_pixel(int x, int y, HCTL c = 0) { return ControlTest::pixel(x, y, c); }

  HCTL& spin_ = control_;
  DWORD mark_ = 0;
  std::vector<Click> clicks_;
  std::vector<std::string> others_;
};

}  // namespace spin_test
