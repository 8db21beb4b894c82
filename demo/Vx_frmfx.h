// The form-effects demonstration.
#pragma once

#include <classlib/classlib.h>

namespace demo {

class Tw_frmfx_demo : public cl::Form {
 public:
  explicit Tw_frmfx_demo(cl::Application& app, cl::Form* owner = nullptr);
};

}  // namespace demo
