// The meter and gauge demonstration: one scroll bar drives whichever of two
// meters or the gauge is active.
#pragma once

#include <classlib/classlib.h>

namespace demo {

class Tw_vxmeter_demo : public cl::Form {
 public:
  explicit Tw_vxmeter_demo(cl::Application& app, cl::Form* owner = nullptr);

 private:
  enum class Active { HorzMeter, VertMeter, Gauge };
  Active active();  // read anew from the radio buttons each time
  void select_border(int type);
  void meter_chosen(const char* meter);
};

}  // namespace demo
