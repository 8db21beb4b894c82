// Locking of the node and text blocks, and a node's text read through them.
#include "tree.h"

namespace tree {

// Each pointer handed out here belongs to a moveable global block, so it holds only between a lock
// and its matching unlock; a missing block gives null.
TREENODE* lock_nodes(TreeData* d) {
  return d && d->hNodes ? static_cast<TREENODE*>(GlobalLock(d->hNodes)) : nullptr;
}
void unlock_nodes(TreeData* d) {
  if (d && d->hNodes) GlobalUnlock(d->hNodes);
}
char* lock_text(TreeData* d) { return d && d->hText ? static_cast<char*>(GlobalLock(d->hText)) : nullptr; }
void unlock_text(TreeData* d) {
  if (d && d->hText) GlobalUnlock(d->hText);
}

void node_text(TreeData* d, const TREENODE* nodes, int i, char* out, int size) {
  out[0] = 0;
  // Virtual mode stores no texts, so the result stays the empty string set above.
  if (!nodes || i < 0 || i >= d->listCount || virtual_mode(d)) return;
  char* text = lock_text(d);
  if (!text) return;
  DWORD blockSize = GlobalSize(d->hText);
  uint32_t off = nodes[i].textOffset;
  int limit = size - 1 < TREE_TEXT_MAX ? size - 1 : TREE_TEXT_MAX;
  int n = 0;
  // Both block bounds are checked before the byte is read; a 16-byte buffer takes at most 15
  // characters.
  while (n < limit && off + n < blockSize && off + n < d->textUsed && text[off + n]) {
    out[n] = text[off + n];
    ++n;
  }
  out[n] = 0;
  unlock_text(d);
}

}  // namespace tree
