// The animated-picture demonstration.
#pragma once

#include <classlib/classlib.h>

#include <cstdint>

namespace demo {

class Tw_vxmove_demo : public cl::Form {
 public:
  explicit Tw_vxmove_demo(cl::Application& app, cl::Form* owner = nullptr);

  int16_t MailTarget = 0;  // the mailbox (1 to 3) that the mail sequence delivers to
};

}  // namespace demo
