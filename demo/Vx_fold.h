// The tab-folder demonstration.
#pragma once

#include <classlib/classlib.h>

namespace demo {

class Tw_vxfold_demo : public cl::Form {
 public:
  explicit Tw_vxfold_demo(cl::Application& app, cl::Form* owner = nullptr);

  // The disable text of the six "Tab #" boxes: "0," for a ticked box, "1," for a cleared one.
  std::string Disabled_Tabs() const;
};

}  // namespace demo
