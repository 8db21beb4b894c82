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
// Checks and actions of the steps: the form in front is the active window
// with this caption; the main window is active and enabled again; a click
// on a tool-bar button.
std::function<std::string()> is_open(const char* caption);
std::function<std::string()> closed(Tw_mdi_main* m);
std::function<void()> tool(Tw_mdi_main* m, const char* button);
}  // namespace tour

std::vector<TourStep> lists_tabs_tour(cl::Application& app, Tw_mdi_main& main);

}  // namespace demo
