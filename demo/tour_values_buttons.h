// The headless tour's steps for the slider, meter and gauge, schedule-bars,
// push-button, standard-controls and miscellaneous-controls demonstrations.
#pragma once

#include "demo.h"
#include "tour_lists_tabs.h"  // TourStep

#include <vector>

namespace demo {

std::vector<TourStep> values_buttons_tour(cl::Application& app, Tw_mdi_main& main);

}  // namespace demo
