#include "fixture.h"

namespace frame_test {

void HostTest::TearDown() {
  for (HPIC p : pictures_) vbx::free_picture(p);
  pictures_.clear();
  ControlTest::TearDown();
}

HPIC HostTest::picture(const std::string& path) {
  std::string error;
  HPIC p = vbx::load_picture(path, &error);
  EXPECT_NE(p, 0) << path << ": " << error;
  if (p) pictures_.push_back(p);
  return p;
}

}  // namespace frame_test
