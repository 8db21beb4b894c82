// The static-text demonstration.
#pragma once

#include <classlib/classlib.h>

namespace demo {

class Tw_vxtext_demo : public cl::Form {
 public:
  explicit Tw_vxtext_demo(cl::Application& app, cl::Form* owner = nullptr);
};

}  // namespace demo
