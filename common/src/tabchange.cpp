// The tab-change event shared by the tab controls.
#include <tabchange.h>

namespace vx {

void fire_tab_change(const TabChangeBinding& b, HCTL hctl) {
  void* block = HOSTDEREFCONTROL(hctl);
  if (!block) return;
  int16_t oldTab = field16(block, b.reportedTab);
  int16_t newTab = field16(block, b.selectedTab);
  set_field16(block, b.reportedTab, newTab);
  EVENTPARAMS params = {reinterpret_cast<EVENTPARAM>(&oldTab), reinterpret_cast<EVENTPARAM>(&newTab)};
  HOSTFIREEVENT(hctl, b.event, params);
}

}  // namespace vx
