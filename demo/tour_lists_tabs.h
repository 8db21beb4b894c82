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

std::vector<TourStep> lists_tabs_tour(cl::Application& app, Tw_mdi_main& main);

}  // namespace demo
