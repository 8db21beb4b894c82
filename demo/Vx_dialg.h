// The common-dialog demonstration.
#pragma once

#include <classlib/classlib.h>

namespace demo {

class Tw_common_dialog : public cl::Form {
 public:
  explicit Tw_common_dialog(cl::Application& app, cl::Form* owner = nullptr);
};

}  // namespace demo
