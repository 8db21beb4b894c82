// Shared set-up of the page tabs tests: the host with VXTABS.VBX loaded and
// one strip, 200 by 30, on a form; TabChange recorded as
// text, and DrawTab when keep_drawtab is set.
#pragma once

#include <vxtest/control_test.h>

#include <string>

#include "tabs.h"

namespace tabs_test {

class TabsTest : public vxtest::ControlTest {
 protected:
  TabsTest() : ControlTest({.library = "VXTABS.VBX", .cls = "vxTABS", .name = "t", .w = 200, .h = 30}) {}

  TabsData* data(HCTL c = 0) { return static_cast<TabsData*>(vbx::control_data(control(c))); }

  void handle_event(vbx::Event& ev) override {
    if (on_event) on_event(ev);
    if (ev.name == "TabChange" || (ev.name == "DrawTab" && keep_drawtab)) record(ev);
  }
  bool keep_drawtab = false;

  void set_caption(const std::string& s) { SetWindowText(hwnd(), s.c_str()); }
  // Repaints now and answers the pixel at a client point.
  COLORREF at(int x, int y) {
    repaint();
    return vxtest::read_pixel(hwnd(), x, y);
  }
};

using Events = std::vector<std::string>;

}  // namespace tabs_test
