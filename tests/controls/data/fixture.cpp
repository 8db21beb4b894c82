/*
 * Drives the bar with simulated mouse input on a clock the tests advance, and collects what it
 * fires for comparison. press() sets mark_, handle_event() stamps each Click relative to it, and
 * clicks() and others() hand over their lists by swapping them empty, so each call reports only
 * what came since the previous one. bind() must run before bound() is used, because db_ is 0 until
 * then.
 */
#include "fixture.h"

namespace data_test {

void DataTest::SetUp() {
  ControlTest::SetUp();
  load("VXBOUND.VBX");
  clicks_.clear();
  others_.clear();
}

void DataTest::handle_event(vbx::Event& ev) {
  if (ev.name == "Click" && ev.params.size() == 1 && ev.params[0].integer)
    clicks_.push_back({*ev.params[0].integer, GetTickCount() - mark_});
  else if (ev.name != "MouseMove")
    others_.push_back(ev.name);
}

SIZE DataTest::size(HCTL c) {
  RECT r{};
  GetWindowRect(hwnd(c), &r);
  return SIZE{static_cast<int16_t>(r.right - r.left), static_cast<int16_t>(r.bottom - r.top)};
}

HCTL DataTest::bind() {
  db_ = make_control("vxBOUND", "db", 200, 10, 20, 20);
  set_text(DP_DATASOURCE, "db");
  return db_;
}

void DataTest::press(int x, int y) {
  w16_advance_time(1000);  // never a double click with the press before
  POINT pt = {static_cast<int16_t>(x), static_cast<int16_t>(y)};
  ClientToScreen(hwnd(), &pt);
  w16_mouse_move(pt.x, pt.y);
  idle();
  // Cleared after the move, so that hover events from getting there do not count as part of the
  // press.
  others_.clear();
  mark_ = GetTickCount();
  w16_mouse_down(pt.x, pt.y);
  idle();
}

std::vector<Click> DataTest::clicks() {
  std::vector<Click> out;
  out.swap(clicks_);
  return out;
}

std::vector<std::string> DataTest::others() {
  std::vector<std::string> out;
  out.swap(others_);
  return out;
}

HPIC DataTest::bitmap(int w, int h, COLORREF colour) {
  std::string error;
  const HPIC pic = vbx::load_picture(vxtest::write_bmp(w, h, [&](int, int) { return colour; }), &error);
  EXPECT_NE(pic, 0) << error;
  return pic;
}

HPIC DataTest::icon() {
  const HPIC pic = vbx::picture_from_resource(GetModuleHandle("VXDATA.VBX"), "MAIN", true);
  EXPECT_NE(pic, 0);
  return pic;
}

void DataTest::set_picture(int prop, HPIC pic) {
  set(prop, pic);
  vbx::free_picture(pic);
}

}  // namespace data_test
