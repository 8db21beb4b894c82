// Shared set-up of the list tests: the host with VXLIST.VBX loaded, one list
// on a form, its Change and Click events recorded as text, and a GetText
// handler that the test fills in.
#pragma once

#include <vxtest/control_test.h>
#include <vxtest/files.h>

#include "list.h"

namespace list_test {

using vxtest::write_bmp;

class ListTest : public vxtest::ControlTest {
 protected:
  // The fixture's own list is 200 by 202 at 10, 10: ten rows of 20 pixels in
  // the system font.
  ListTest()
      : ControlTest({.library = "VXLIST.VBX", .cls = "vxLIST", .name = "l", .w = 200, .h = 202,
                     .form = "list test"}) {}

  ListData* data(HCTL c = 0) { return static_cast<ListData*>(vbx::control_data(control(c))); }

  // Events as "Change()", "GetText(1,\"\",0,0,16777215,0)": Change and Click,
  // and GetText only when keep_gettext is set.
  bool keep_gettext = false;
  // Runs for each GetText before it is recorded; the default leaves the row as prepared.
  std::function<void(vbx::Event&)> on_gettext;
  // on_event runs for every other event.
  void handle_event(vbx::Event& ev) override;

  // Repaints the list now and answers the pixel at a client point.
  COLORREF pixel(int x, int y, HCTL c = 0) {
    repaint(c);
    return vxtest::read_pixel(hwnd(c), x, y);
  }
  void vscroll(WORD code, int pos = 0);
  void hscroll(WORD code, int pos = 0);

  HCTL& list_ = control_;
};

}  // namespace list_test
