// The headless tour's steps for the tree, virtual-list, tab-folder and
// page-tabs demonstrations.
#pragma once

#include "demo.h"

#include <functional>
#include <string>
#include <vector>

namespace demo {

struct TourStep {
  const char* name;
  std::function<void()> act;
  std::function<std::string()> check;  // "" when the step did what it should
  UINT wait = 150;                     // ms before the check
};

// Input helpers of the tours: a client point of w on the screen; a click there
// a second after anything before (twice: a double click); the Controls menu's
// item at position i; a window's caption; "" when ok, else what.
namespace tour {
POINT at(HWND w, int x, int y);
void press(HWND w, int x, int y, bool twice = false);
void controls_item(int i);
std::string caption_of(HWND w);
std::string expect(bool ok, const std::string& what);
}  // namespace tour

std::vector<TourStep> lists_tabs_tour(cl::Application& app, Tw_mdi_main& main);

}  // namespace demo
