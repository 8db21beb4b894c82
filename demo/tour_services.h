// The headless tour's steps for the splitter, form-effects, help-tips and
// common-dialog demonstrations.
#pragma once

#include "tour_lists_tabs.h"  // TourStep

#include <vector>

namespace demo {

std::vector<TourStep> services_tour(cl::Application& app, Tw_mdi_main& main);

}  // namespace demo
