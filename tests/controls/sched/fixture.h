// Shared set-up of the scheduling-bar tests: the host with VXSCHED.VBX
// loaded and one control on a form, its record, the exported routines,
// presses that stay down, and bitmap pictures.
#pragma once

#include <dlfcn.h>
#include <vxtest/control_test.h>
#include <win16/ext_gdi.h>
#include <win16/ext_user.h>

#include <functional>
#include <string>
#include <vector>

#include "schedbar.h"

namespace sched_test {

constexpr COLORREF kWhite = 0x00FFFFFF, kBlack = 0, kRed = 0x000000FF, kGreen = 0x0000FF00, kBlue = 0x00FF0000;

class SchedTest : public vxtest::ControlTest {
 protected:
  // The fixture's own control is 200 by 40 at 10, 10.
  SchedTest()
      : ControlTest({.library = "VXSCHED.VBX", .cls = "vxSCHED", .name = "b", .w = 200, .h = 40,
                     .form = "sched test"}) {}

  SchedData* data(HCTL c = 0) { return static_cast<SchedData*>(vbx::control_data(control(c))); }

  template <typename F>
  F* routine(const char* name) {
    void* lib = dlopen("VXSCHED.VBX", RTLD_NOW | RTLD_NOLOAD);
    void* f = lib ? dlsym(lib, name) : nullptr;
    if (lib) dlclose(lib);
    return reinterpret_cast<F*>(f);
  }
  int rect_posn(int v, int width = 200) {
    return routine<int(HCTL, int, int)>("GETRECTPOSN")(control(), v, width);
  }
  int bar_posn(int x) { return routine<int(HWND, HCTL, int)>("BARPOSN")(hwnd(), control(), x); }
  int zone_at(int x, int y = 20) {
    return routine<int(HWND, HCTL, DWORD)>("CLICKINBAR")(hwnd(), control(), MAKELONG(x, y));
  }

  // Presses the left button at a client point and keeps it down.
  void press(int x, int y = 20) {
    POINT pt = {static_cast<int16_t>(x), static_cast<int16_t>(y)};
    ClientToScreen(hwnd(), &pt);
    w16_mouse_down(pt.x, pt.y);
    idle();
  }
  void bar(int start, int end) {
    data()->barStart = static_cast<int16_t>(start);
    data()->barEnd = static_cast<int16_t>(end);
  }
  std::pair<int, int> ends() { return {get(HP_BARSTART), get(HP_BAREND)}; }
  // The BarChange events since the last call.
  std::vector<std::string> changes() {
    std::vector<std::string> out;
    for (const std::string& e : events())
      if (e.rfind("BarChange(", 0) == 0) out.push_back(e);
    return out;
  }
};

// A bitmap picture of w by h pixels in one colour; the caller holds one reference.
inline HPIC solid_bmp(int w, int h, COLORREF c) {
  std::string error;
  const HPIC pic = vxtest::load_bmp(w, h, [c](int, int) { return c; }, &error);
  EXPECT_NE(pic, 0) << error;
  return pic;
}

}  // namespace sched_test
