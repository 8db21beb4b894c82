// The month day-timer demonstration.
#pragma once

#include <classlib/classlib.h>

namespace demo {

class Tw_vxmonth_demo : public cl::Form {
 public:
  explicit Tw_vxmonth_demo(cl::Application& app, cl::Form* owner = nullptr);
};

}  // namespace demo
