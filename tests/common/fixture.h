// Shared set-up of the frame and routine tests: the platform and the host
// started once and the test control libraries loaded through the host.
#pragma once

#include <vxtest/control_test.h>
#include <win16/ext_gdi.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../controls/testctl/testctl.h"

namespace frame_test {

constexpr const char* kBitmapLib = "VXTEST.VBX";  // bitmap-form pictures, popup class "vxABOUT"
constexpr const char* kIconLib = "VXTESTI.VBX";   // icon-form pictures, popup class "vxPOPUP"

// A control library of the build and the lines of its About box.
struct Library {
  const char* file;
  const char* caption;
  const char* title;
  const char* version;
};
// Every one of them, the test libraries too.
inline constexpr Library kLibraries[] = {
#include "libraries.inc"
};

// The host on a hidden form, no library loaded.
class HostTest : public vxtest::ControlTest {
 protected:
  HostTest() : ControlTest({.form = "frame test", .form_w = 320, .form_h = 240, .show = false}) {}
  void TearDown() override;

  // A control of the library's class on the test form.
  // Controls take generated names, unique on the form.
  HCTL make(const char* cls, int x, int y, int w, int h) { return make_control(cls, "", x, y, w, h); }
  // Loads a library and answers the classes of the models that its load added.
  std::vector<std::string> load_models(const char* file);
  // A picture from a file, freed at the end of the test; fails the test on error.
  HPIC picture(const std::string& path);
  // One control of each class of every library, made on the form (size by size):
  // check(library, class, control, the host's counts before it was made). Each
  // library is unloaded after, and its controls have freed every string they kept.
  template <typename F>
  void each_control(F&& check, int size = 40) {
    for (const Library& lib : kLibraries) {
      SCOPED_TRACE(lib.file);
      const size_t strings = vbx::counts().strings;
      for (const std::string& cls : load_models(lib.file)) {
        SCOPED_TRACE(cls);
        const vbx::Counts start = vbx::counts();
        HCTL c = make(cls.c_str(), 0, 0, size, size);
        ASSERT_NE(c, 0);
        check(lib, cls, c, start);
      }
      EXPECT_TRUE(vbx::unload_library(lib.file));
      EXPECT_EQ(vbx::counts().strings, strings);
    }
  }

  template <typename F>
  F entry(const char* file, const char* name) {
    HINSTANCE inst = GetModuleHandle(file);
    return inst ? reinterpret_cast<F>(GetProcAddress(inst, name)) : nullptr;
  }
  TestCtlData* data(HCTL c) { return static_cast<TestCtlData*>(vbx::control_data(c)); }

  std::vector<HPIC> pictures_;
};

}  // namespace frame_test
