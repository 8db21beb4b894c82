// The node store: levels, parents, sibling flags, expand and collapse,
// removal, limits, virtual-mode levels and failed allocations.
#include <random>

#include "fixture.h"

namespace tree_test {
namespace {

using NodesTest = TreeTest;

struct Shape {
  int level, parent, last, children;
};

void expect_shape(const std::vector<TREENODE>& n, const std::vector<Shape>& want) {
  ASSERT_EQ(n.size(), want.size());
  for (size_t i = 0; i < n.size(); ++i) {
    SCOPED_TRACE("node " + std::to_string(i));
    EXPECT_EQ(n[i].level, want[i].level);
    EXPECT_EQ(n[i].parent, want[i].parent);
    EXPECT_EQ(n[i].lastSibling, want[i].last);
    EXPECT_EQ(n[i].hasChildren, want[i].children);
  }
}

TEST_F(NodesTest, AppendedNodesAndTheirSiblingFlags) {
  set_text(TP_ADDNODE, "a");
  expect_shape(nodes(), {{1, -1, 1, 0}});
  set_text(TP_ADDNODE, "b");
  expect_shape(nodes(), {{1, -1, 0, 0}, {1, -1, 1, 0}});
  EXPECT_EQ(data()->current, 1);
  EXPECT_EQ(data()->displayed, 2);
  TREENODE n = nodes()[1];
  EXPECT_EQ(n.picture, -1);
  EXPECT_EQ(n.picExpand, -1);
  EXPECT_EQ(n.picSelect, -1);
  EXPECT_EQ(n.fore, 0xFFFFFFFFu);
  EXPECT_EQ(n.back, 0xFFFFFFFFu);
  EXPECT_TRUE(events().empty());
}

TEST_F(NodesTest, LevelsBuildAHierarchy) {
  add({"a", ">b", ">c", ">>d", "e", ">f"});
  expect_shape(nodes(), {{1, -1, 0, 1}, {2, 0, 0, 0}, {2, 0, 1, 1}, {3, 2, 1, 0}, {1, -1, 1, 1}, {2, 4, 1, 0}});
  EXPECT_EQ(data()->displayed, 2);  // children start collapsed
  EXPECT_TRUE(events().empty());
  for (int i = 0; i < 6; ++i) set(TP_GETNODE, i);
  EXPECT_EQ(events(), (std::vector<std::string>{
                          "NodeInfo(0,\"a\",1,-1)", "NodeInfo(1,\"b\",2,0)", "NodeInfo(2,\"c\",2,0)",
                          "NodeInfo(3,\"d\",3,2)", "NodeInfo(4,\"e\",1,-1)", "NodeInfo(5,\"f\",2,4)"}));
}

TEST_F(NodesTest, LevelsThePositionDoesNotAllow) {
  set_text(TP_ADDNODE, "a");
  set(TP_LEVEL, 2);
  EXPECT_EQ(events(), std::vector<std::string>{"Error(32001,1)"});
  set_text(TP_ADDNODE, "b");
  set(TP_LEVEL, 3);
  EXPECT_EQ(events(), std::vector<std::string>{"Error(32001,2)"});
  set(TP_LEVEL, 0);
  EXPECT_EQ(events(), std::vector<std::string>{"Error(32001,2)"});
  expect_shape(nodes(), {{1, -1, 0, 0}, {1, -1, 1, 0}});
  // A refused level on a node in the middle names that node.
  set_text(TP_ADDNODE, "c");
  set(TP_SELECTED, 1);
  events();
  set(TP_LEVEL, 3);
  EXPECT_EQ(events(), std::vector<std::string>{"Error(32001,1)"});
}

TEST_F(NodesTest, RelevellingTheLastNodeTwiceKeepsTheDisplayedCount) {
  add({"a", "b"});
  set(TP_LEVEL, 2);
  EXPECT_EQ(data()->displayed, 1);
  set(TP_LEVEL, 2);
  EXPECT_EQ(data()->displayed, 1);
  set(TP_LEVEL, 1);
  EXPECT_EQ(data()->displayed, 2);
  // "a" lost its only child: no box is left on it.
  expect_shape(nodes(), {{1, -1, 0, 0}, {1, -1, 1, 0}});
}

// Re-levelling keeps the sibling flags behind the tree lines, the children
// flags behind the boxes and the displayed count true to the new shape.
TEST_F(NodesTest, RelevellingKeepsFlagsAndCounts) {
  // The last child of several leaves: its previous sibling closes the group.
  add({"a", ">b", ">c"});
  set(TP_LEVEL, 1);
  expect_shape(nodes(), {{1, -1, 0, 1}, {2, 0, 1, 0}, {1, -1, 1, 0}});
  EXPECT_EQ(data()->displayed, 2);

  // In the middle: a node whose children become its next siblings keeps none.
  set(TP_CLEARNODES, 1);
  add({"a", "b", ">c"});
  set(TP_SELECTED, 1);
  set(TP_NODEEXPAND, 1);
  ASSERT_EQ(data()->displayed, 3);
  events();
  set(TP_LEVEL, 2);
  EXPECT_TRUE(events().empty());
  expect_shape(nodes(), {{1, -1, 1, 1}, {2, 0, 0, 0}, {2, 0, 1, 0}});
  EXPECT_FALSE(nodes()[1].expanded);
  EXPECT_EQ(data()->displayed, 1);

  // Moving the last node of a group down closes the group at the node before.
  set(TP_CLEARNODES, 1);
  add({"a", ">a1", ">>a1a", ">b", "c"});
  set(TP_SELECTED, 3);
  set(TP_LEVEL, 4);
  expect_shape(nodes(), {{1, -1, 0, 1}, {2, 0, 1, 1}, {3, 1, 1, 1}, {4, 2, 1, 0}, {1, -1, 1, 0}});

  // Moving an only child up: the search for an earlier sibling fails and
  // reports it, the move goes on, and the parent loses its box.
  set(TP_CLEARNODES, 1);
  add({"a", ">b", ">>c", "d"});
  set(TP_SELECTED, 2);
  events();
  set(TP_LEVEL, 2);
  EXPECT_EQ(events(), std::vector<std::string>{"Error(32001,2)"});
  expect_shape(nodes(), {{1, -1, 0, 1}, {2, 0, 0, 0}, {2, 0, 1, 0}, {1, -1, 1, 0}});
}

TEST_F(NodesTest, MiddleInsertion) {
  add({"a", "b", "c"});
  set(TP_SELECTED, 0);  // the current node follows the selection
  events();
  set_text(TP_ADDNODE, "x");  // a sibling before "b"
  expect_shape(nodes(), {{1, -1, 0, 0}, {1, -1, 0, 0}, {1, -1, 0, 0}, {1, -1, 1, 0}});
  EXPECT_EQ(data()->current, 1);
  EXPECT_EQ(data()->selected, 0);
  // After a node with children the insertion makes its first child.
  set(TP_REMOVENODE, 1);
  set(TP_CLEARNODES, 1);
  add({"p", ">q", "r"});
  set(TP_SELECTED, 0);
  set(TP_NODEEXPAND, 1);
  events();
  set_text(TP_ADDNODE, "new");
  expect_shape(nodes(), {{1, -1, 0, 1}, {2, 0, 0, 0}, {2, 0, 1, 0}, {1, -1, 1, 0}});
  EXPECT_EQ(data()->displayed, 4);
  for (int i = 0; i < 4; ++i) set(TP_GETNODE, i);
  EXPECT_EQ(events(), (std::vector<std::string>{"NodeInfo(0,\"p\",1,-1)", "NodeInfo(1,\"new\",2,0)",
                                                "NodeInfo(2,\"q\",2,0)", "NodeInfo(3,\"r\",1,-1)"}));
}

TEST_F(NodesTest, InsertionBeforeTheSelectionKeepsTheSelectedNode) {
  add({"a", "b", "c"});
  set(TP_SELECTED, 2);
  set(TP_SELECTED, 0);
  set(TP_SELECTED, 2);
  TreeData* d = data();
  d->current = 0;  // insert after node 0, before the selection
  set_text(TP_ADDNODE, "x");
  EXPECT_EQ(data()->selected, 3);
  events();
  set(TP_GETNODE, 3);
  EXPECT_EQ(events(), std::vector<std::string>{"NodeInfo(3,\"c\",1,-1)"});
}

// A node inserted after the current one: every other record moves up a place
// with its level, flags and text, parent indices at or after the insertion
// point follow, and the selection and the view keep their nodes. Also when the
// insertion fills the tree to its limit, after which one more changes nothing.
TEST_F(NodesTest, InsertAfterTheCurrentNodeMovesTheRestIntact) {
  auto texts = [&] {
    std::vector<std::string> out;
    TreeData* d = data();
    const char* t = static_cast<const char*>(GlobalLock(d->hText));
    for (const TREENODE& r : nodes()) out.push_back(t + r.textOffset);
    GlobalUnlock(d->hText);
    return out;
  };
  struct Case {
    int count, after, selected, top;
  };
  for (const Case& k : {Case{40, 5, 30, 12}, Case{40, 0, 39, 0}, Case{TREE_MAX_NODES - 1, 0, 20000, 19000}}) {
    SCOPED_TRACE("count " + std::to_string(k.count) + " after " + std::to_string(k.after));
    set(TP_CLEARNODES, 1);
    for (int i = 0; i < k.count; ++i) {
      const int level = i % 4 + 1;  // a comb: each node the child of the one before, then back to the top
      set_text(TP_ADDNODE, "n" + std::to_string(i));
      if (level > 1) set(TP_LEVEL, level);
    }
    for (int i = 0; i < k.count; i += 4) {
      data()->current = static_cast<int16_t>(i);
      set(TP_NODEEXPAND, 1);
    }
    set(TP_SELECTED, k.selected);
    idle();
    scroll(SB_THUMBPOSITION, k.top);
    events();
    const std::vector<TREENODE> before = nodes();
    const std::vector<std::string> before_text = texts();
    const int top = data()->topNode, displayed = data()->displayed;
    data()->current = static_cast<int16_t>(k.after);
    set_text(TP_ADDNODE, "new");
    const std::vector<TREENODE> after = nodes();
    const std::vector<std::string> after_text = texts();
    ASSERT_EQ(after.size(), before.size() + 1);
    const int at = k.after + 1;
    int differ = 0;
    for (int i = 0; i < static_cast<int>(after.size()); ++i) {
      if (i == at) continue;
      const TREENODE& was = before[static_cast<size_t>(i < at ? i : i - 1)];
      const TREENODE& now = after[static_cast<size_t>(i)];
      const int parent = was.parent >= at ? was.parent + 1 : was.parent;
      differ += now.level != was.level || now.parent != parent || now.lastSibling != was.lastSibling ||
                now.hasChildren != was.hasChildren || now.expanded != was.expanded ||
                after_text[static_cast<size_t>(i)] != before_text[static_cast<size_t>(i < at ? i : i - 1)];
    }
    EXPECT_EQ(differ, 0);
    EXPECT_EQ(after_text[static_cast<size_t>(at)], "new");
    EXPECT_EQ(after[static_cast<size_t>(at)].level, before[static_cast<size_t>(at)].level);
    EXPECT_EQ(after[static_cast<size_t>(at)].parent, before[static_cast<size_t>(at)].parent);
    EXPECT_EQ(data()->current, at);
    EXPECT_EQ(data()->selected, k.selected >= at ? k.selected + 1 : k.selected);
    EXPECT_EQ(data()->topNode, top >= at && top > 0 ? top + 1 : top);
    const TREENODE& added = after[static_cast<size_t>(at)];
    const bool shown = added.level == 1 || after[static_cast<size_t>(added.parent)].expanded;
    EXPECT_EQ(data()->displayed, displayed + (shown ? 1 : 0));
    if (k.count + 1 == TREE_MAX_NODES) {
      events();
      data()->current = 0;
      set_text(TP_ADDNODE, "one more");
      EXPECT_EQ(events(), std::vector<std::string>{"Error(32006,32000)"});
      EXPECT_EQ(nodes().size(), after.size());
    }
  }
}

TEST_F(NodesTest, ExpandAndCollapseTheCurrentNode) {
  add({"a", ">b", ">c", ">d", "e"});
  set(TP_SELECTED, 4);  // selected "e", current node 0 below
  data()->current = 0;
  events();
  set(TP_NODEEXPAND, 1);
  EXPECT_EQ(events(), std::vector<std::string>{"Expand(0)"});
  EXPECT_EQ(data()->displayed, 5);
  EXPECT_TRUE(nodes()[0].expanded);
  EXPECT_FALSE(nodes()[4].expanded);
  set(TP_NODEEXPAND, 0);
  EXPECT_EQ(events(), std::vector<std::string>{"Collapse(0)"});
  EXPECT_EQ(data()->displayed, 2);
  set(TP_NODEEXPAND, 0);
  EXPECT_TRUE(events().empty());
}

TEST_F(NodesTest, CollapseCountsNestedDisplayedNodes) {
  add({"a", ">b", ">>c", ">>d", ">e", "f"});
  set(TP_SELECTED, 0);
  set(TP_NODEEXPAND, 1);
  set(TP_SELECTED, 1);
  set(TP_NODEEXPAND, 1);
  EXPECT_EQ(data()->displayed, 6);
  set(TP_SELECTED, 0);
  set(TP_NODEEXPAND, 0);
  EXPECT_EQ(data()->displayed, 2);
  for (const TREENODE& n : nodes()) EXPECT_FALSE(n.expanded);
}

TEST_F(NodesTest, NodeExpandOnAHiddenNode) {
  add({"a", ">b", ">>c"});
  events();
  set(TP_NODEEXPAND, 1);  // current node "c", its parent collapsed
  EXPECT_EQ(events(), std::vector<std::string>{"Error(32004,2)"});
}

// Random insertions, levels, expansions and removals: after each step the
// records describe a well-formed outline and the displayed count is exact.
TEST_F(NodesTest, RandomEditsKeepTheStoreConsistent) {
  std::mt19937 rng(7);
  for (int step = 0; step < 3000; ++step) {
    const int count = data()->listCount;
    const unsigned op = rng() % 10;
    if (op < 4 || count == 0) set_text(TP_ADDNODE, "n" + std::to_string(step));
    else if (op < 6) set(TP_LEVEL, 1 + rng() % 4);
    else if (op == 6) set(TP_SELECTED, rng() % count);
    else if (op == 7) set(TP_NODEEXPAND, rng() % 2);
    else if (op == 8) set(TP_REMOVENODE, rng() % count);
    else data()->current = static_cast<int16_t>(rng() % count);  // insert or re-level in the middle
    const std::vector<TREENODE> n = nodes();
    const int size = static_cast<int>(n.size());
    int shown = 0;
    for (int i = 0; i < size; ++i) {
      SCOPED_TRACE("step " + std::to_string(step) + " op " + std::to_string(op) + " node " + std::to_string(i));
      const int p = n[i].parent;
      if (n[i].level == 1) {
        ASSERT_EQ(p, -1);
      } else {
        ASSERT_TRUE(p >= 0 && p < i);
        ASSERT_EQ(n[p].level, n[i].level - 1);
      }
      shown += n[i].level == 1 || (p >= 0 && n[p].expanded);
      bool later = false;  // a later sibling before the group ends
      for (int j = i + 1; j < size && n[j].level >= n[i].level && !later; ++j) later = n[j].level == n[i].level;
      ASSERT_EQ(n[i].lastSibling != 0, !later);
      ASSERT_EQ(n[i].hasChildren != 0, i + 1 < size && n[i + 1].level == n[i].level + 1);
    }
    ASSERT_EQ(shown, data()->displayed) << "step " << step;
    if (size > 60) set(TP_CLEARNODES, 1);
  }
}

TEST_F(NodesTest, CurrentNodeFields) {
  add({"a", "b"});
  set(TP_NODEPICTURE, 3);
  set(TP_NODEPICEXPAND, 4);
  set(TP_NODEPICSELECT, 5);
  set(TP_NODEFORE, 0x0000FF);
  set(TP_NODEBACK, 0x00FF00);
  set(TP_NODEINDEX, 77);
  TREENODE n = nodes()[1];
  EXPECT_EQ(n.picture, 3);
  EXPECT_EQ(n.picExpand, 4);
  EXPECT_EQ(n.picSelect, 5);
  EXPECT_EQ(n.fore, 0x0000FFu);
  EXPECT_EQ(n.back, 0x00FF00u);
  EXPECT_EQ(n.nodeIndex, 77);
  EXPECT_EQ(nodes()[0].picture, -1);
  // Change copies them back into the current-node properties.
  set(TP_SELECTED, 0);
  set(TP_SELECTED, 1);
  EXPECT_EQ(get(TP_NODEINDEX), 77);
  EXPECT_EQ(get(TP_NODEPICSELECT), 5);
  EXPECT_EQ(get(TP_NODEBACK), 0x00FF00);
}

TEST_F(NodesTest, RemovalOfASubtree) {
  add({"a", ">b", ">>c", "d", ">e", "f"});
  events();
  set(TP_REMOVENODE, 3);  // "d" and "e"
  EXPECT_EQ(events(), std::vector<std::string>{"Change(3,\"f\")"});
  expect_shape(nodes(), {{1, -1, 0, 1}, {2, 0, 1, 1}, {3, 1, 1, 0}, {1, -1, 1, 0}});
  EXPECT_EQ(data()->listCount, 4);
  EXPECT_EQ(data()->displayed, 2);
  for (int i = 0; i < 4; ++i) set(TP_GETNODE, i);
  EXPECT_EQ(events(), (std::vector<std::string>{"NodeInfo(0,\"a\",1,-1)", "NodeInfo(1,\"b\",2,0)",
                                                "NodeInfo(2,\"c\",3,1)", "NodeInfo(3,\"f\",1,-1)"}));
  EXPECT_EQ(uint32_t{data()->textUsed}, 8u);  // "a b c f" with terminators
}

TEST_F(NodesTest, RemovalEdgeCases) {
  add({"a", ">b", "c"});
  set(TP_SELECTED, 0);
  set(TP_NODEEXPAND, 1);
  events();
  // The only child: the parent loses its children flags.
  set(TP_REMOVENODE, 1);
  EXPECT_EQ(events(), std::vector<std::string>{"Change(1,\"c\")"});
  EXPECT_FALSE(nodes()[0].hasChildren);
  EXPECT_FALSE(nodes()[0].expanded);
  // The last top-level node: the selection moves to the previous displayed node.
  set(TP_REMOVENODE, 1);
  EXPECT_EQ(events(), std::vector<std::string>{"Change(0,\"a\")"});
  EXPECT_EQ(nodes()[0].lastSibling, 1);
  // Out of range: nothing.
  set(TP_REMOVENODE, 1);
  set(TP_REMOVENODE, -1);
  EXPECT_TRUE(events().empty());
  // Everything: no blocks, no selection.
  set(TP_REMOVENODE, 0);
  EXPECT_EQ(events(), std::vector<std::string>{"Change(-1,\"\")"});
  TreeData* d = data();
  EXPECT_EQ(d->listCount, 0);
  EXPECT_EQ(d->selected, -1);
  EXPECT_EQ(d->current, -1);
  EXPECT_EQ(d->hNodes, 0);
  EXPECT_EQ(d->hText, 0);
}

TEST_F(NodesTest, ClearEmptiesTheTree) {
  add({"a", "b"});
  events();
  set(TP_CLEARNODES, 0);
  EXPECT_TRUE(events().empty());
  set(TP_CLEARNODES, 1);
  EXPECT_EQ(events(), std::vector<std::string>{"Change(-1,\"\")"});
  add({"a"});
  EXPECT_TRUE(vbx::call_method(tree_, HMETHOD_CLEAR, vbx::Value::of(0)));
  EXPECT_EQ(events(), std::vector<std::string>{"Change(-1,\"\")"});
  EXPECT_EQ(get(TP_LISTCOUNT), 0);
  // A change of LoadType empties the tree without Change.
  add({"a"});
  set(TP_LOADTYPE, 1);
  EXPECT_TRUE(events().empty());
  EXPECT_EQ(get(TP_LISTCOUNT), 0);
  EXPECT_EQ(data()->hNodes, 0);
}

TEST_F(NodesTest, AddNodeAndAddItemTexts) {
  set_text(TP_ADDNODE, "");
  EXPECT_EQ(get(TP_LISTCOUNT), 0);
  EXPECT_TRUE(vbx::call_method(tree_, HMETHOD_ADDITEM, vbx::Value::of(std::string())));
  EXPECT_EQ(get(TP_LISTCOUNT), 1);
  set_text(TP_ADDNODE, std::string(300, 'x'));
  EXPECT_TRUE(vbx::call_method(tree_, HMETHOD_REMOVEITEM, vbx::Value::of(0)));
  events();
  set(TP_GETNODE, 0);
  EXPECT_EQ(events(), std::vector<std::string>{"NodeInfo(0,\"" + std::string(255, 'x') + "\",1,-1)"});
}

TEST_F(NodesTest, SelectedRules) {
  add({"a", "b"});
  set(TP_SELECTED, -1);  // nothing selected yet: an unchanged value
  EXPECT_TRUE(events().empty());
  set(TP_SELECTED, 1);
  EXPECT_EQ(events(), std::vector<std::string>{"Change(1,\"b\")"});
  EXPECT_EQ(data()->current, 1);
  set(TP_SELECTED, 1);
  EXPECT_TRUE(events().empty());
  for (int v : {-1, 2, 500}) {
    set(TP_SELECTED, v);
    EXPECT_EQ(events(), std::vector<std::string>{"Error(32005," + std::to_string(v) + ")"});
    EXPECT_EQ(get(TP_SELECTED), 1);
  }
  set(TP_GETNODE, 2);
  EXPECT_EQ(events(), std::vector<std::string>{"Error(32005,2)"});
  set(TP_GETINFO, 0);
  set(TP_GETINFO, 5);
  EXPECT_TRUE(events().empty());
}

TEST_F(NodesTest, TheNodeLimit) {
  for (int i = 0; i < TREE_MAX_NODES; ++i) vbx::call_method(tree_, HMETHOD_ADDITEM, vbx::Value::of(std::string("n")));
  EXPECT_EQ(get(TP_LISTCOUNT), TREE_MAX_NODES);
  events();
  set_text(TP_ADDNODE, "one more");
  EXPECT_EQ(events(), std::vector<std::string>{"Error(32006,32000)"});
  vbx::call_method(tree_, HMETHOD_ADDITEM, vbx::Value::of(std::string("one more")));
  EXPECT_EQ(events(), std::vector<std::string>{"Error(32006,32000)"});
  EXPECT_EQ(get(TP_LISTCOUNT), TREE_MAX_NODES);
  EXPECT_EQ(data()->displayed, TREE_MAX_NODES);
}

TEST_F(NodesTest, VirtualModeLevelsFromTheText) {
  set(TP_LOADTYPE, 1);
  struct Case {
    const char* text;
    int level;
  };
  const Case cases[] = {{"2", 2}, {"02", 2}, {"1", 1}, {"100", 1}, {"x", 1}, {"2a", 1}, {"", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    set(TP_CLEARNODES, 1);
    set_text(TP_ADDNODE, "top");
    if (!c.level) continue;
    set_text(TP_ADDNODE, c.text);
    ASSERT_EQ(nodes().size(), 2u);
    EXPECT_EQ(nodes()[1].level, c.level);
    EXPECT_EQ(nodes()[1].textOffset, 0u);
  }
  // In the middle the text gives no level.
  set(TP_CLEARNODES, 1);
  set_text(TP_ADDNODE, "a");
  set_text(TP_ADDNODE, "b");
  set(TP_SELECTED, 0);
  set_text(TP_ADDNODE, "2");
  EXPECT_EQ(nodes()[1].level, 1);
  EXPECT_EQ(data()->hText, 0);
}

TEST_F(NodesTest, FailedAllocationsChangeNothing) {
  add({"a", "b"});
  events();
  const HGLOBAL nodesBefore = data()->hNodes;
  w16_fail_next("GlobalReAlloc", 1);
  set_text(TP_ADDNODE, "c");
  EXPECT_EQ(events(), std::vector<std::string>{"Error(32002,2)"});
  EXPECT_EQ(get(TP_LISTCOUNT), 2);
  EXPECT_EQ(data()->hNodes, nodesBefore);
  w16_fail_next("GlobalLock", 1);
  set_text(TP_ADDNODE, "c");
  EXPECT_EQ(events(), std::vector<std::string>{"Error(32003,2)"});
  EXPECT_EQ(get(TP_LISTCOUNT), 2);
  set_text(TP_ADDNODE, "c");
  EXPECT_TRUE(events().empty());
  for (int i = 0; i < 3; ++i) set(TP_GETNODE, i);
  EXPECT_EQ(events(), (std::vector<std::string>{"NodeInfo(0,\"a\",1,-1)", "NodeInfo(1,\"b\",1,-1)",
                                                "NodeInfo(2,\"c\",1,-1)"}));
  // The first insertion: nothing is left allocated.
  set(TP_CLEARNODES, 1);
  events();
  w16_fail_next("GlobalAlloc", 1);
  set_text(TP_ADDNODE, "a");
  EXPECT_EQ(events(), std::vector<std::string>{"Error(32002,0)"});
  EXPECT_EQ(data()->hNodes, 0);
  EXPECT_EQ(data()->hText, 0);
  // A failed shrink after a removal is no error.
  add({"a", "b"});
  events();
  w16_fail_next("GlobalReAlloc", 2);
  set(TP_REMOVENODE, 0);
  EXPECT_EQ(events(), std::vector<std::string>{"Change(0,\"b\")"});
  EXPECT_EQ(get(TP_LISTCOUNT), 1);
}

}  // namespace
}  // namespace tree_test
