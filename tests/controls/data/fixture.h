// Shared set-up of the data-navigation bar tests: the host with VXDATA.VBX
// and the bound data control VXBOUND.VBX loaded, one 100 by 25 bar on a form,
// its click events recorded with the clock time at which each came.
#pragma once

#include <vxtest/control_test.h>
#include <vxtest/files.h>

#include <functional>
#include <string>
#include <vector>

#include "bound.h"
#include "data.h"

namespace data_test {

constexpr COLORREF kLightGrey = 0x00C0C0C0;
constexpr COLORREF kGrey = 0x00808080;
constexpr COLORREF kWhite = 0x00FFFFFF;
// Client points in the left, centre and right buttons of the 100 by 25 bar.
constexpr int kLeftX = 10, kCenterX = 50, kRightX = 90;

struct Click {
  int button;
  DWORD ms;  // from the last press
  bool operator==(const Click&) const = default;
};

class DataTest : public vxtest::ControlTest {
 protected:
  DataTest()
      : ControlTest({.library = "VXDATA.VBX", .cls = "vxDATA", .name = "bar", .w = 100, .h = 25,
                     .form = "data test", .form_w = 300, .form_h = 200}) {}

  void SetUp() override;
  void handle_event(vbx::Event& ev) override;

  NavBarData* data(HCTL c = 0) { return static_cast<NavBarData*>(vbx::control_data(control(c))); }
  SIZE size(HCTL c = 0);
  // A bound data control named "db", and the bar's DataSource naming it.
  HCTL bind();
  BoundData* bound() { return static_cast<BoundData*>(vbx::control_data(db_)); }

  // A press at a client point, marking the time; release and other input.
  void press(int x, int y);
  // Click events and the other events of the bar since the last call.
  std::vector<Click> clicks();
  std::vector<std::string> others();

  // A picture of w by h pixels of one colour, or the library's icon.
  HPIC bitmap(int w, int h, COLORREF colour = 0x000000FF);
  HPIC icon();
  void set_picture(int prop, HPIC pic);
  COLORREF pixel(int x, int y, HCTL c = 0) {
    repaint(c);
    return vxtest::read_pixel(hwnd(c), x, y);
  }

  HCTL db_ = 0;
  DWORD mark_ = 0;
  std::vector<Click> clicks_;
  std::vector<std::string> others_;
};

}  // namespace data_test
