// The page-tabs demonstration: a telephone directory by letter ranges.
#pragma once

#include <classlib/classlib.h>

namespace demo {

class Tw_vxtabs_demo : public cl::Form {
 public:
  explicit Tw_vxtabs_demo(cl::Application& app, cl::Form* owner = nullptr);

 private:
  void vxTabs1TabChange(int nNewTab);
  void scrBarChange();
};

}  // namespace demo
