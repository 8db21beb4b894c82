// The events the tree fires. Integer parameters point at copies that the
// handler may change; String parameters are host texts made for the call.
#include <cstring>

#include <vxmodel.h>

#include "tree.h"

namespace tree {

namespace {

// One event parameter; isText tells which of the two values counts.
struct Arg {
  bool isText;
  int16_t number;
  const char* text;
};

// Arguments come in their declared order and are stored reversed: of four, args[0] goes to
// params[3] and args[3] to params[0]. The arrays set the limit of four. Their zeros matter too, as
// the last loop frees only the texts that were created.
void fire(HCTL hctl, WORD event, const Arg* args, int count) {
  int16_t numbers[4] = {};
  HOSTTEXT texts[4] = {};
  EVENTPARAM params[4] = {};
  for (int i = 0; i < count; ++i) {
    EVENTPARAM& slot = params[count - 1 - i];  // last parameter first
    if (args[i].isText) {
      // A null text is sent as an empty one.
      const char* t = args[i].text ? args[i].text : "";
      texts[i] = HOSTCREATETEXT(t, static_cast<WORD>(std::strlen(t)));
      slot = static_cast<EVENTPARAM>(texts[i]);
    } else {
      numbers[i] = args[i].number;
      // The pointer leads into this function's own array, so it is valid only during the call.
      // What a handler writes there is not read back.
      slot = reinterpret_cast<EVENTPARAM>(&numbers[i]);
    }
  }
  HOSTFIREEVENT(hctl, event, params);
  for (int i = 0; i < count; ++i)
    if (texts[i]) HOSTFREETEXT(texts[i]);
}

Arg num(int v) { return Arg{false, static_cast<int16_t>(v), nullptr}; }
Arg txt(const char* t) { return Arg{true, 0, t}; }

}  // namespace

// Before the event goes out, the node's values are loaded into the block, so a handler that reads
// Level or NodePicture gets those of the reported node. An index of -1, or one past the end, skips
// this and leaves the fields as they were.
void fire_change(HCTL hctl, int index) {
  char buf[TREE_TEXT_MAX + 1] = "";
  TreeData* d = data(hctl);
  if (d && d->hNodes && index >= 0 && index < d->listCount) {
    vx::free_string(hctl, kTextField);
    d = data(hctl);
    if (const NodeLock n(d); n) {
      // A copy, so the fields can still be read after the string has been replaced and the block
      // looked up again.
      const TREENODE node = n[index];
      if (!virtual_mode(d)) {
        node_text(d, n.get(), index, buf, sizeof buf);
        vx::replace_string(hctl, kTextField, buf);
        d = data(hctl);
      }
      d->level = node.level;
      d->nodeIndex = node.nodeIndex;
      d->nodePicture = node.picture;
      d->nodePicSelect = node.picSelect;
      d->nodePicExpand = node.picExpand;
      d->nodeExpand = node.expanded;
      d->nodeBack = node.back;
      d->nodeFore = node.fore;
    }
  }
  Arg args[] = {num(index), txt(buf)};
  fire(hctl, TE_CHANGE, args, 2);
}

void fire_error(HCTL hctl, int index, int error) {
  // The error number is the event's first parameter, the reverse of this function's own order.
  Arg args[] = {num(error), num(index)};
  fire(hctl, TE_ERROR, args, 2);
}

void fire_index(HCTL hctl, WORD event, int index) {
  Arg args[] = {num(index)};
  fire(hctl, event, args, 1);
}

void fire_node_info(HCTL hctl, int index, const char* text, int level, int parent) {
  Arg args[] = {num(index), txt(text), num(level), num(parent)};
  fire(hctl, TE_NODEINFO, args, 4);
}

void fire_get_info(HCTL hctl, int index) {
  char buf[TREE_TEXT_MAX + 1] = "";
  // A missing node is still reported, with an empty text, level 0 and parent 0. In virtual mode
  // the text is empty, but level and parent are the node's own.
  int level = 0, parent = 0;
  TreeData* d = data(hctl);
  if (d && d->hNodes && index >= 0 && index < d->listCount) {
    if (const NodeLock n(d); n) {
      if (!virtual_mode(d)) node_text(d, n.get(), index, buf, sizeof buf);
      level = n[index].level;
      parent = n[index].parent;
    }
  }
  fire_node_info(hctl, index, buf, level, parent);
}

void fire_drop_node(HCTL hctl, int index) {
  // Stays empty in virtual mode and for an index out of range; the event is fired all the same.
  char buf[TREE_TEXT_MAX + 1] = "";
  TreeData* d = data(hctl);
  if (d && !virtual_mode(d) && d->hNodes && index >= 0 && index < d->listCount) {
    vx::free_string(hctl, kTextField);
    d = data(hctl);
    if (const NodeLock n(d); n) {
      node_text(d, n.get(), index, buf, sizeof buf);
      if (d->hText) vx::replace_string(hctl, kTextField, buf);
    }
  }
  Arg args[] = {num(index), txt(buf)};
  fire(hctl, TE_DROPNODE, args, 2);
}

}  // namespace tree
