// Shared set-up of the host tests: the platform and the host started once,
// VXHOSTT.VBX loaded, a form per test, and picture files written on demand.
#pragma once

#include <gtest/gtest.h>
#include <vbxhost/vbxhost.h>
#include <vxtest/files.h>
#include <win16.h>

#include <string>
#include <vector>

#include "hostctl/hostctl.h"

namespace host_test {

constexpr const char* kLib = "VXHOSTT.VBX";
constexpr const char* kClass = "vxHOSTT";

using vxtest::scratch_dir;
using vxtest::write_wmf;
// Files in the scratch directory.
inline std::string write_file(const std::string& name, const std::string& bytes) {
  return vxtest::write_scratch(name, bytes);
}
// A BMP of w x h pixels at 1, 4, 8 or 24 bits, all `rgb` (colour 1 of its table).
std::string write_bmp(const std::string& name, int w, int h, int bits, COLORREF rgb = 0x00336699);
// A 16 x 16 icon, all red.
std::string write_ico(const std::string& name);

class HostTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  HCTL make(const std::string& name, int x = 10, int y = 10, int w = 50, int h = 20);
  // Runs posted and input messages (paints too).
  void pump();
  std::string log();
  void clear_log();
  HostTData* data(HCTL c) { return static_cast<HostTData*>(vbx::control_data(c)); }
  vbx::Value get(HCTL c, int prop);
  WORD set(HCTL c, int prop, const vbx::Value& v) { return vbx::set_property(c, prop, v).error; }

  HWND form_ = 0;
  std::vector<std::string> events_;               // "Name.Event(p1,p2)"
  std::function<void(vbx::Event&)> on_event_;     // extra work inside the handler
  std::vector<HPIC> pictures_;                    // released at TearDown
};

}  // namespace host_test
