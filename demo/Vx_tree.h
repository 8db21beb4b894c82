// The tree demonstration: six tabs of a folder, each loading the tree anew.
#pragma once

#include <classlib/classlib.h>

namespace demo {

class Tw_vxTree_demo : public cl::Form {
 public:
  explicit Tw_vxTree_demo(cl::Application& app, cl::Form* owner = nullptr);

  // The loaders of the six tabs.
  void Load_Tree_Tab();
  void Load_Nodes_Tab();
  void Load_Virtual_Tab();
  void Load_Info_Tab();
  void Load_Drag_Tab();
  void Load_Etc_Tab();

 private:
  // Empties the tree and writes its settings in the loaders' order.
  void reset(uint8_t load_type, uint8_t picture_type, bool tree_lines, bool multi_select);
  void add(const std::string& text);
  void vxFold1TabChange(int nNewTab);
};

}  // namespace demo
