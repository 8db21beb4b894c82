// Shared set-up of the group box tests: the host with VXGROUP.VBX loaded and
// one group box of 200 by 100 on a form.
#pragma once

#include <gtest/gtest.h>
#include <vbxhost/vbxhost.h>
#include <win16.h>
#include <win16/ext_kernel.h>
#include <win16/ext_user.h>

#include <string>

#include "group.h"

namespace group_test {

constexpr COLORREF kBlack = 0x000000, kWhite = 0xFFFFFF, kGrey = 0x808080, kLight = 0xC0C0C0;

class GroupTest : public ::testing::Test {
 protected:
  static constexpr int kW = 200, kH = 100;

  void SetUp() override;
  void TearDown() override;

  void set(int prop, int64_t v);
  int64_t get(int prop);
  GroupData* data() { return static_cast<GroupData*>(vbx::control_data(group_)); }
  HWND hwnd() { return vbx::control_window(group_); }
  void idle() { w16_run_until_idle(); }
  // Repaints the group box now and answers the pixel at a client point.
  COLORREF pixel(int x, int y);
  void set_text(int prop, const std::string& s);
  std::string get_text(int prop);
  // Width of a text in the control's font, and the height of the caption band
  // (the text height + 2).
  int width(const char* text);
  int band(const char* text = "Group");
  // Client pixels of the given colour in the rectangle.
  int count(COLORREF c, int l, int t, int r, int b);

  HWND form_ = 0;
  HCTL group_ = 0;
};

}  // namespace group_test
