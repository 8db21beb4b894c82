// The help-tips demonstration.
#pragma once

#include <classlib/classlib.h>

namespace demo {

class Tw_vxtips_demo : public cl::Form {
 public:
  explicit Tw_vxtips_demo(cl::Application& app, cl::Form* owner = nullptr);
};

}  // namespace demo
