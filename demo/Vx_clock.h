// The clock demonstration.
#pragma once

#include <classlib/classlib.h>

#include <string>

namespace demo {

class Tw_vxclock_demo : public cl::Form {
 public:
  explicit Tw_vxclock_demo(cl::Application& app, cl::Form* owner = nullptr);

  struct Time {
    int hour, minute, second;
  };
  // Three seconds after t, across the minute, the hour and midnight.
  static Time alarm_after(Time t);
  // "1:05", "12:30" (hour 0 shows as 12).
  static std::string mouse_time_text(int hour, int minute);
};

}  // namespace demo
