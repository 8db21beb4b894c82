// The schedule-bars demonstration, the one modeless MDI child of the main
// window: seven schedule bars under a time ruler.
#pragma once

#include <classlib/classlib.h>

namespace demo {

class Tw_vxsched_demo : public cl::Form {
 public:
  explicit Tw_vxsched_demo(cl::Application& app, cl::Form* owner = nullptr);

 private:
  void show_markers(int start, int end);
  void set_name_bold(int k, bool bold);
};

}  // namespace demo
