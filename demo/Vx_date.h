// The date-calendar demonstration.
#pragma once

#include <classlib/classlib.h>

#include <string>

namespace demo {

class Tw_vxdate_demo : public cl::Form {
 public:
  explicit Tw_vxdate_demo(cl::Application& app, cl::Form* owner = nullptr);

  // "Sunday Jan. 1 / 1995": weekday and month names outside 1 to 7 and 1 to 12 are empty.
  static std::string date_text(int dow, int day, int month, int year);
  // "March 23 / 1995", "???" for a month outside 1 to 12.
  static std::string long_date_text(int day, int month, int year);
};

}  // namespace demo
