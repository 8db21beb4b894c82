// Shared set-up of the frame and routine tests: the platform and the host
// started once, the test control libraries loaded through the host, and small
// picture files written for the picture routines.
#pragma once

#include <gtest/gtest.h>
#include <vbxhost/vbxhost.h>
#include <win16.h>
#include <win16/ext_gdi.h>
#include <win16/ext_kernel.h>
#include <win16/ext_user.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../controls/testctl/testctl.h"

namespace frame_test {

constexpr const char* kBitmapLib = "VXTEST.VBX";  // bitmap-form pictures, popup class "vxABOUT"
constexpr const char* kIconLib = "VXTESTI.VBX";   // icon-form pictures, popup class "vxPOPUP"

// A directory of picture files made for the tests.
std::string picture_dir();
// A w x h 24-bit BMP (no colour table) or 8-bit BMP (with one), filled with colour.
std::string write_bmp(const std::string& name, int w, int h, bool with_palette, COLORREF colour = 0x00336699);
// A 16 x 16 icon file.
std::string write_ico(const std::string& name);
// A placeable metafile with one rectangle.
std::string write_wmf(const std::string& name);

class HostTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Loads a library through the host (in the current mode); fails the test on error.
  HINSTANCE load(const char* file);
  // A control of the library's class on the test form.
  HCTL make(const char* cls, int x, int y, int w, int h);
  HPIC picture(const std::string& path);

  template <typename F>
  F entry(const char* file, const char* name) {
    HINSTANCE inst = GetModuleHandle(file);
    return inst ? reinterpret_cast<F>(GetProcAddress(inst, name)) : nullptr;
  }
  TestCtlData* data(HCTL c) { return static_cast<TestCtlData*>(vbx::control_data(c)); }

  HWND form_ = 0;
  std::vector<HPIC> pictures_;
};

}  // namespace frame_test
