/*
 * Builds node outlines from short texts, copies the node records out of the control's global
 * memory and drives its scroll bar.
 */
#include "fixture.h"

namespace tree_test {

void TreeTest::add(const std::vector<std::string>& texts) {
  for (const std::string& t : texts) {
    size_t depth = t.find_first_not_of('>');
    set_text(TP_ADDNODE, t.substr(depth));
    // With ">>c" depth is 2, giving Level 3; without a '>' no Level is set.
    if (depth) set(TP_LEVEL, static_cast<int64_t>(depth + 1));
  }
}

std::vector<TREENODE> TreeTest::nodes(HCTL c) {
  TreeData* d = data(c);
  std::vector<TREENODE> out;
  if (!d->hNodes) return out;
  auto* n = static_cast<TREENODE*>(GlobalLock(d->hNodes));
  if (!n) return out;
  out.assign(n, n + d->listCount);
  GlobalUnlock(d->hNodes);
  return out;
}

void TreeTest::scroll(WORD code, int pos) {
  TreeData* d = data();
  SendMessage(hwnd(), WM_VSCROLL, code, MAKELPARAM(pos, d->scrollBar));
  idle();
}

}  // namespace tree_test
