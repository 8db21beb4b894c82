// Shared set-up of the list tests: the host with VXLIST.VBX loaded, one list
// on a form, every event recorded as text, and a GetText handler that the
// test fills in.
#pragma once

#include <gtest/gtest.h>
#include <vbxhost/vbxhost.h>
#include <win16.h>
#include <win16/ext_kernel.h>
#include <win16/ext_user.h>

#include <functional>
#include <string>
#include <vector>

#include "list.h"

namespace list_test {

// A 24-bit BMP file of w by h pixels coloured by colour(x, y); answers its path.
std::string write_bmp(int w, int h, const std::function<COLORREF(int, int)>& colour);

class ListTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A list of the given size on the form (the fixture's own is 200 by 202 at
  // 10, 10: ten rows of 20 pixels in the system font).
  HCTL make(int x, int y, int w, int h, const char* name = "l");

  void set(int prop, int64_t v, HCTL c = 0);
  void set_text(int prop, const std::string& s, HCTL c = 0);
  vbx::Status try_set(int prop, int64_t v, HCTL c = 0);
  int64_t get(int prop, HCTL c = 0);
  std::string get_text(int prop, HCTL c = 0);

  ListData* data(HCTL c = 0) { return static_cast<ListData*>(vbx::control_data(c ? c : list_)); }
  HWND hwnd(HCTL c = 0) { return vbx::control_window(c ? c : list_); }

  // The list's own events since the last call, as "Change()",
  // "GetText(1,\"\",0,0,16777215,0)"; GetText only when keep_gettext is set.
  std::vector<std::string> events();
  bool keep_gettext = false;
  // Runs for each GetText before it is recorded; the default leaves the row as prepared.
  std::function<void(vbx::Event&)> on_gettext;
  // Runs for every other event.
  std::function<void(vbx::Event&)> on_event;

  void idle() { w16_run_until_idle(); }
  // Repaints the list now and answers the pixel at a client point.
  COLORREF pixel(int x, int y, HCTL c = 0);
  void repaint(HCTL c = 0);
  void click(int x, int y);
  void drag_to(int x, int y);  // a mouse move with the left button down
  void release(int x, int y);
  void key(UINT vk);
  void vscroll(WORD code, int pos = 0);
  void hscroll(WORD code, int pos = 0);

  HWND form_ = 0;
  HCTL list_ = 0;
  std::vector<std::string> events_;
};

}  // namespace list_test
