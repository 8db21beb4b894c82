// The push-button demonstration: a picture push button's modes, and three
// toggle buttons of which at most one stays down.
#pragma once

#include <classlib/classlib.h>

namespace demo {

class Tw_vxpush_demo : public cl::Form {
 public:
  explicit Tw_vxpush_demo(cl::Application& app, cl::Form* owner = nullptr);

 private:
  void toggle_clicked(int k);
};

}  // namespace demo
