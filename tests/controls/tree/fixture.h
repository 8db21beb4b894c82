// Shared set-up of the tree tests: the host with VXTREE.VBX loaded, one tree
// on a form, every event recorded as text, and access to the node records.
#pragma once

#include <gtest/gtest.h>
#include <vbxhost/vbxhost.h>
#include <win16.h>
#include <win16/ext_kernel.h>
#include <win16/ext_user.h>

#include <functional>
#include <string>
#include <vector>

#include "tree.h"

namespace tree_test {

class TreeTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A tree of the given size on the form (the fixture's own is 200 by 200 at 10, 10).
  HCTL make(int x, int y, int w, int h, const char* name = "t");

  void set(int prop, int64_t v, HCTL c = 0);
  void set_text(int prop, const std::string& s, HCTL c = 0);
  int64_t get(int prop, HCTL c = 0);
  std::string get_text(int prop, HCTL c = 0);
  // Appends nodes: "a", ">b" (level 2), ">>c" (level 3): the leading '>' give Level.
  void add(const std::vector<std::string>& texts);

  TreeData* data(HCTL c = 0) { return static_cast<TreeData*>(vbx::control_data(c ? c : tree_)); }
  std::vector<TREENODE> nodes(HCTL c = 0);
  HWND hwnd(HCTL c = 0) { return vbx::control_window(c ? c : tree_); }

  // Events since the last call, as "Change(0,\"a\")", "Click()".
  std::vector<std::string> events();
  void clear_events() { events_.clear(); }
  // Runs a handler for each event before it is recorded.
  std::function<void(vbx::Event&)> on_event;

  void idle() { w16_run_until_idle(); }
  COLORREF pixel(int x, int y, HCTL c = 0);
  // Mouse and keys on the tree, in client coordinates.
  void click(int x, int y, UINT modifier = 0);
  void dblclick(int x, int y);
  void key(UINT vk);
  void scroll(WORD code, int pos = 0);

  HWND form_ = 0;
  HCTL tree_ = 0;
  std::vector<std::string> events_;
};

}  // namespace tree_test
