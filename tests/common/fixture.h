// Shared set-up of the frame and routine tests: the platform and the host
// started once, the test control libraries loaded through the host, and small
// picture files written for the picture routines.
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

// Picture files, written to the scratch directory.
// A w x h 24-bit BMP (no colour table) or 8-bit BMP (with one), filled with colour.
std::string write_bmp(const std::string& name, int w, int h, bool with_palette, COLORREF colour = 0x00336699);
// A 16 x 16 icon file.
std::string write_ico(const std::string& name);
// A placeable metafile with one rectangle.
std::string write_wmf(const std::string& name);

// The host on a hidden form, no library loaded.
class HostTest : public vxtest::ControlTest {
 protected:
  HostTest() : ControlTest({.form = "frame test", .form_w = 320, .form_h = 240, .show = false}) {}
  void TearDown() override;

  // A control of the library's class on the test form.
  // Controls take generated names, unique on the form.
  HCTL make(const char* cls, int x, int y, int w, int h) { return make_control(cls, "", x, y, w, h); }
  // A picture from a file, freed at the end of the test; fails the test on error.
  HPIC picture(const std::string& path);

  template <typename F>
  F entry(const char* file, const char* name) {
    HINSTANCE inst = GetModuleHandle(file);
    return inst ? reinterpret_cast<F>(GetProcAddress(inst, name)) : nullptr;
  }
  TestCtlData* data(HCTL c) { return static_cast<TestCtlData*>(vbx::control_data(c)); }

  std::vector<HPIC> pictures_;
};

}  // namespace frame_test
