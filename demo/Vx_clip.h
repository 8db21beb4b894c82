// The picture-clip demonstration.
#pragma once

#include <classlib/classlib.h>

#include <cstdint>

namespace demo {

class Tw_vxclip_demo : public cl::Form {
 public:
  explicit Tw_vxclip_demo(cl::Application& app, cl::Form* owner = nullptr);

  int16_t FaceNo = 1;  // the face (1 to 12) that the face button shows when it is up
};

}  // namespace demo
