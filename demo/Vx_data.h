// The miscellaneous-controls demonstration: record paging with two
// data-navigation bars, three spins and a dial.
#pragma once

#include <classlib/classlib.h>

#include <string>

namespace demo {

class Tw_vxdata_demo : public cl::Form {
 public:
  explicit Tw_vxdata_demo(cl::Application& app, cl::Form* owner = nullptr);

 private:
  int16_t RecNo = 1;      // current record, 1 to 100
  int16_t SpinCount = 0;  // the numeric spin's value, 0 to 15
  int16_t NameNo = 1;     // index into PicName, 1 to 12
  std::string PicName[12];
  void show_record();
  void page(void (*move)(int16_t&));
};

}  // namespace demo
