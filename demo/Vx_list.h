// The virtual-list demonstration: rows supplied while the lists paint.
#pragma once

#include <classlib/classlib.h>

#include <array>

namespace demo {

class Tw_vxlist_demo : public cl::Form {
 public:
  explicit Tw_vxlist_demo(cl::Application& app, cl::Form* owner = nullptr);

  // Indexed from 1 (element 0 unused).
  std::array<std::string, 21> PicName;
  std::array<int16_t, 21> RowPic{};

 private:
  void vxList2GetText(int i);
  void vxList2DblClick();
};

}  // namespace demo
