// The standard-controls demonstration: the check, radio, group and frame
// controls on show; the buttons work on their own.
#pragma once

#include <classlib/classlib.h>

namespace demo {

class Tw_vxctrl_demo : public cl::Form {
 public:
  explicit Tw_vxctrl_demo(cl::Application& app, cl::Form* owner = nullptr);
};

}  // namespace demo
