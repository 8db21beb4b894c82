// The tab-change event of the tab controls: reports the selected tab together
// with the one reported before, and makes the two equal again.
#pragma once

#include <vxcommon.h>

namespace vx {

struct TabChangeBinding {
  WORD selectedTab;  // offset of the signed 16-bit selected tab
  WORD reportedTab;  // offset of the tab that the event last reported as new
  WORD event;        // number of TabChange in the model's event list
};

// Fires TabChange(nNewTab, nOldTab) with copies of the two values; what a
// handler writes into them is not read back.
void fire_tab_change(const TabChangeBinding& b, HCTL hctl);

}  // namespace vx
