// Shared set-up of the folder tests: the host with VXFOLD.VBX loaded, one
// folder on a form, and its TabChange events recorded as text.
#pragma once

#include <gtest/gtest.h>
#include <vbxhost/vbxhost.h>
#include <win16.h>
#include <win16/ext_kernel.h>
#include <win16/ext_user.h>

#include <functional>
#include <string>
#include <vector>

#include "fold.h"

namespace fold_test {

// A 24-bit BMP file of w by h pixels coloured by colour(x, y); answers its path.
std::string write_bmp(int w, int h, const std::function<COLORREF(int, int)>& colour);

class FoldTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A folder of the given size on the form (the fixture's own is 200 by 150 at 10, 10).
  HCTL make(int x, int y, int w, int h, const char* name = "f");

  void set(int prop, int64_t v, HCTL c = 0);
  void set_text(int prop, const std::string& s, HCTL c = 0);
  vbx::Status try_set(int prop, int64_t v, HCTL c = 0);
  int64_t get(int prop, HCTL c = 0);
  std::string get_text(int prop, HCTL c = 0);

  FoldData* data(HCTL c = 0) { return static_cast<FoldData*>(vbx::control_data(c ? c : fold_)); }
  HWND hwnd(HCTL c = 0) { return vbx::control_window(c ? c : fold_); }

  // TabChange events since the last call, as "TabChange(2,1)".
  std::vector<std::string> events();
  // Runs for every event before it is recorded.
  std::function<void(vbx::Event&)> on_event;

  // An exported routine of the loaded library.
  void* entry(const char* name);

  void idle() { w16_run_until_idle(); }
  void repaint(HCTL c = 0);
  // The pixel at a client point as the last paint left it.
  COLORREF at(int x, int y, HCTL c = 0);
  void click(int x, int y);
  void key(UINT vk);

  HWND form_ = 0;
  HCTL fold_ = 0;
  std::vector<std::string> events_;
};

}  // namespace fold_test
