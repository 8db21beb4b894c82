// Shared set-up of the frame tests: the host with VXFRAME.VBX loaded and one
// frame of 60 by 40 on a form.
#pragma once

#include <gtest/gtest.h>
#include <vbxhost/vbxhost.h>
#include <win16.h>
#include <win16/ext_kernel.h>
#include <win16/ext_user.h>

#include <string>

#include "frame.h"

namespace frame_test {

constexpr COLORREF kBlack = 0x000000, kWhite = 0xFFFFFF, kRed = 0x0000FF, kBlue = 0xFF0000,
                   kGreen = 0x00FF00;

class FrameTest : public ::testing::Test {
 protected:
  static constexpr int kW = 60, kH = 40;

  void SetUp() override;
  void TearDown() override;

  void set(int prop, int64_t v);
  int64_t get(int prop);
  FrameData* data() { return static_cast<FrameData*>(vbx::control_data(frame_)); }
  HWND hwnd() { return vbx::control_window(frame_); }
  void idle() { w16_run_until_idle(); }
  // Repaints the frame now and answers the pixel at a client point.
  COLORREF pixel(int x, int y);
  // Colours as the tests compare them: blue background, red border, green shadow.
  void distinct_colours();

  HWND form_ = 0;
  HCTL frame_ = 0;
};

}  // namespace frame_test
