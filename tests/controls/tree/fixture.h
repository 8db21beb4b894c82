// Shared set-up of the tree tests: the host with VXTREE.VBX loaded, one tree
// on a form, every event recorded as text, and access to the node records.
#pragma once

#include <vxtest/control_test.h>

#include "tree.h"

namespace tree_test {

class TreeTest : public vxtest::ControlTest {
 protected:
  // The fixture's own tree is 200 by 200 at 10, 10.
  TreeTest()
      : ControlTest({.library = "VXTREE.VBX", .cls = "vxTREE", .name = "t", .w = 200, .h = 200,
                     .form = "tree test"}) {}

  // Appends nodes: "a", ">b" (level 2), ">>c" (level 3): the leading '>' give Level.
  void add(const std::vector<std::string>& texts);

  TreeData* data(HCTL c = 0) { return static_cast<TreeData*>(vbx::control_data(control(c))); }
  std::vector<TREENODE> nodes(HCTL c = 0);

  void scroll(WORD code, int pos = 0);

  HCTL& tree_ = control_;
};

}  // namespace tree_test
