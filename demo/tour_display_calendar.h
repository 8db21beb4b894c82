// The headless tour's steps for the calendar, clock, static-text,
// animated-picture and picture-clip demonstrations.
#pragma once

#include "tour_lists_tabs.h"

namespace demo {

std::vector<TourStep> display_calendar_tour(cl::Application& app, Tw_mdi_main& main);

}  // namespace demo
