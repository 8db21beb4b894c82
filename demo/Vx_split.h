// The splitter and sizing demonstration.
#pragma once

#include <classlib/classlib.h>

namespace demo {

class Tw_vxsplit_demo : public cl::Form {
 public:
  explicit Tw_vxsplit_demo(cl::Application& app, cl::Form* owner = nullptr);
};

}  // namespace demo
