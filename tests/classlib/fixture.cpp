/*
 * Starts the host and a fresh application for each test, loads forms into it and turns positions
 * in a control into screen clicks. Forms are built on app_, so TearDown empties forms_ before it
 * drops app_, and stops the host last.
 */
#include "fixture.h"

#include <vxtest/host.h>

namespace cltest {

void ClassLibTest::SetUp() {
  vxtest::start_host();
  w16_msgbox_set_auto(TRUE);
  w16_msgbox_clear();
  app_ = std::make_unique<cl::Application>();
  app_->set_resources(w16_start_program(W16_MODULE_RESOURCES, ""));
  app_->set_title("Test");
}

void ClassLibTest::TearDown() {
  forms_.clear();
  app_.reset();
  w16_msgbox_set_auto(FALSE);
  vxtest::stop_host(0);
}

cl::Form* ClassLibTest::load(const std::string& text, const std::map<std::string, cl::Handler>& handlers) {
  auto f = std::make_unique<cl::Form>(*app_);
  for (auto& [name, h] : handlers) f->bind(name, h);
  f->load_text(text);
  // A refused description throws before this line, so the form is freed with f and does not enter
  // forms_.
  forms_.push_back(std::move(f));
  return forms_.back().get();
}

std::vector<std::string> ClassLibTest::boxes() const {
  std::vector<std::string> out;
  for (int i = 0; i < w16_msgbox_count(); ++i) {
    W16MSGBOXRECORD r;
    w16_msgbox_record(i, &r);
    out.push_back(r.text);
  }
  return out;
}

POINT ClassLibTest::screen(cl::WinControl& w, int x, int y) const {
  POINT p{static_cast<int16_t>(x), static_cast<int16_t>(y)};
  ClientToScreen(w.handle(), &p);
  return p;
}

void ClassLibTest::click(cl::WinControl& w, int x, int y) {
  POINT p = screen(w, x, y);
  w16_clock_advance(1000);  // never a double click
  w16_mouse_click(p.x, p.y);
  pump();
}

}  // namespace cltest
