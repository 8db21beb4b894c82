// Shared set-up of the sizing control tests: the host with VXSIZE.VBX and
// VXSPLIT.VBX loaded, a 200 by 100 sizing control at 10, 10 of the form,
// and plain child windows to lay out.
#pragma once

#include <vxtest/control_test.h>

#include "size.h"

namespace size_test {

class SizeTest : public vxtest::ControlTest {
 protected:
  SizeTest()
      : ControlTest({.library = "VXSIZE.VBX", .cls = "vxSIZE", .name = "z", .w = 200, .h = 100, .form_w = 400,
                     .form_h = 300}) {}
  void SetUp() override {
    ControlTest::SetUp();
    load("VXSPLIT.VBX");
  }

  SizeData* data(HCTL c = 0) { return static_cast<SizeData*>(vbx::control_data(control(c))); }
  // A static child window of parent (the fixture's control for 0).
  HWND child(int x, int y, int w, int h, HWND parent = 0, DWORD style = 0) {
    return CreateWindow("STATIC", "", WS_CHILD | WS_VISIBLE | style, x, y, w, h, parent ? parent : hwnd(), 0, 0,
                        nullptr);
  }
  // A window's rectangle in its parent's client coordinates.
  static RECT placed(HWND w) {
    RECT r;
    GetWindowRect(w, &r);
    MapWindowPoints(0, GetParent(w), reinterpret_cast<POINT*>(&r), 2);
    return r;
  }
  std::vector<HWND> listed(HCTL c = 0) {
    const SizeData* d = data(c);
    return std::vector<HWND>(d->children, d->children + d->childCount);
  }
};

// RECT as x, y, w, h for messages.
std::string xywh(const RECT& r);

}  // namespace size_test
