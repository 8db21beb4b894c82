/*
 * Tracks each picture a test loads so that TearDown can free them all, and finds a library's
 * models by comparing the host's list before and after the load.
 */
#include "fixture.h"

#include <algorithm>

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
  // A failed load leaves no handle to free later.
  if (p) pictures_.push_back(p);
  return p;
}

std::vector<std::string> HostTest::load_models(const char* file) {
  const std::vector<std::string> before = vbx::model_names();
  load(file);
  std::vector<std::string> added;
  for (const std::string& cls : vbx::model_names())
    if (std::find(before.begin(), before.end(), cls) == before.end()) added.push_back(cls);
  return added;
}

}  // namespace frame_test
