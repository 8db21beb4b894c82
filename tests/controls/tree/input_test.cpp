// Mouse, keys, focus, the scroll bar and the multiple selection.
#include <random>

#include "fixture.h"

namespace tree_test {
namespace {

using Ev = std::vector<std::string>;

class InputTest : public TreeTest {
 protected:
  // y in the middle of row r (19-pixel rows below a 1-pixel border).
  static int row(int r) { return 1 + r * 19 + 9; }
  // Only the tree's own events: no standard mouse, key and focus events.
  Ev own() {
    Ev out;
    for (const std::string& e : events())
      if (e.rfind("Mouse", 0) && e.rfind("Key", 0) && e.rfind("GotFocus", 0) && e.rfind("LostFocus", 0) &&
          e.rfind("DblClick", 0))
        out.push_back(e);
    return out;
  }
  std::vector<int> flags() {
    std::vector<int> out;
    for (const TREENODE& n : nodes()) out.push_back(n.selected);
    return out;
  }
};

TEST_F(InputTest, ClickSelectsAndFiresChangeBeforeClick) {
  add({"a", "b", "c"});
  click(60, row(1));
  EXPECT_EQ(own(), (Ev{"Change(1,\"b\")", "Click()"}));
  EXPECT_EQ(get(TP_SELECTED), 1);
  EXPECT_EQ(data()->current, 1);
  click(60, row(1));  // the selected node
  EXPECT_EQ(own(), Ev{"Click()"});
  click(60, row(7));  // an empty row
  EXPECT_EQ(own(), Ev{"Click()"});
  EXPECT_EQ(get(TP_SELECTED), 1);
  // Just above the first row, inside the border: row 0.
  click(60, 0);
  EXPECT_EQ(own(), (Ev{"Change(0,\"a\")", "Click()"}));
}

TEST_F(InputTest, DoubleClickAndKeysExpandAndCollapse) {
  add({"a", ">b", ">c", "d"});
  dblclick(60, row(0));
  // The first press selects the node, the second (a double click) opens it.
  EXPECT_EQ(own(), (Ev{"Change(0,\"a\")", "Click()", "Expand(0)"}));
  EXPECT_TRUE(nodes()[0].expanded);
  EXPECT_EQ(data()->displayed, 4);
  key(VK_SPACE);
  EXPECT_EQ(own(), Ev{"Collapse(0)"});
  key(VK_RETURN);
  EXPECT_EQ(own(), Ev{"Expand(0)"});
  set(TP_SELECTED, 3);
  own();
  key(VK_SPACE);  // a leaf
  EXPECT_TRUE(own().empty());
}

TEST_F(InputTest, ArrowKeysHomeAndEnd) {
  add({"a", ">b", "c", "d"});
  key(VK_DOWN);  // nothing selected: nothing happens
  EXPECT_TRUE(own().empty());
  EXPECT_EQ(get(TP_SELECTED), -1);
  key(VK_HOME);
  EXPECT_EQ(own(), Ev{"Change(0,\"a\")"});
  key(VK_HOME);
  EXPECT_TRUE(own().empty());
  data()->current = 3;
  key(VK_UP);  // at the top: nothing moves, but the current node is the selected one again
  EXPECT_TRUE(own().empty());
  EXPECT_EQ(data()->current, 0);
  key(VK_DOWN);  // the hidden child is passed over
  EXPECT_EQ(own(), Ev{"Change(2,\"c\")"});
  key(VK_END);
  EXPECT_EQ(own(), Ev{"Change(3,\"d\")"});
  key(VK_DOWN);
  EXPECT_TRUE(own().empty());
  key(VK_UP);
  EXPECT_EQ(own(), Ev{"Change(2,\"c\")"});
  key(VK_LEFT);
  key(VK_RIGHT);
  EXPECT_TRUE(own().empty());
}

TEST_F(InputTest, EndOnAHiddenLastNodeSelectsTheLastDisplayed) {
  add({"a", "b", ">c"});
  key(VK_END);
  EXPECT_EQ(own(), Ev{"Change(1,\"b\")"});
}

TEST_F(InputTest, PagingAndScrollingIntoView) {
  std::vector<std::string> t;
  for (int i = 0; i < 40; ++i) t.push_back("n" + std::to_string(i));
  add(t);
  key(VK_HOME);
  own();
  key(VK_NEXT);  // to the node on the last filled row
  EXPECT_EQ(own(), Ev{"Change(10,\"n10\")"});
  key(VK_NEXT);  // nine more, scrolled into view
  EXPECT_EQ(own(), Ev{"Change(19,\"n19\")"});
  idle();
  TreeData* d = data();
  EXPECT_GT(d->topNode, 0);
  EXPECT_EQ(GetScrollPos(d->scrollBar, SB_CTL), d->topNode);
  key(VK_PRIOR);  // to the top row
  EXPECT_EQ(own(), Ev{"Change(" + std::to_string(data()->topNode) + ",\"n" + std::to_string(data()->topNode) + "\")"});
  key(VK_END);
  EXPECT_EQ(own(), Ev{"Change(39,\"n39\")"});
  d = data();
  EXPECT_EQ(GetScrollPos(d->scrollBar, SB_CTL), d->scrollMax);
  // A selection set off screen is first only brought into view.
  set(TP_SELECTED, 2);
  own();
  key(VK_DOWN);
  EXPECT_TRUE(own().empty());
  EXPECT_EQ(data()->topNode, 2);
  key(VK_DOWN);
  EXPECT_EQ(own(), Ev{"Change(3,\"n3\")"});
}

TEST_F(InputTest, ScrollBarMessages) {
  std::vector<std::string> t(30, "n");
  add(t);
  idle();
  TreeData* d = data();
  const int m = d->scrollMax;
  EXPECT_EQ(m, 20);
  auto pos = [&] { return GetScrollPos(data()->scrollBar, SB_CTL); };
  scroll(SB_LINEUP);
  EXPECT_EQ(data()->topNode, 0);
  scroll(SB_LINEDOWN);
  EXPECT_EQ(data()->topNode, 1);
  EXPECT_EQ(pos(), 1);
  scroll(SB_PAGEDOWN);
  EXPECT_EQ(data()->topNode, 10);  // last row index - 1 steps
  EXPECT_EQ(pos(), 10);
  scroll(SB_THUMBPOSITION, 3);
  EXPECT_EQ(data()->topNode, 10);
  scroll(SB_PAGEUP);
  EXPECT_EQ(data()->topNode, 1);
  scroll(SB_THUMBTRACK, 25);  // stops at the maximum
  EXPECT_EQ(data()->topNode, 20);
  EXPECT_EQ(pos(), 20);
  EXPECT_EQ(data()->scrollUsed, 1);
  scroll(SB_LINEDOWN);
  EXPECT_EQ(data()->topNode, 20);
  scroll(SB_THUMBTRACK, 5);
  EXPECT_EQ(data()->topNode, 5);
  EXPECT_EQ(pos(), 5);
  scroll(SB_THUMBTRACK, 0);
  EXPECT_EQ(data()->topNode, 0);
  EXPECT_EQ(pos(), 0);
  // The next press in the tree ends the scroll box's use.
  click(60, row(0));
  EXPECT_EQ(data()->scrollUsed, 0);
  EXPECT_TRUE(own().size() >= 1);
}

TEST_F(InputTest, RemovalAboveTheViewKeepsTheView) {
  std::vector<std::string> t;
  for (int i = 0; i < 30; ++i) t.push_back("n" + std::to_string(i));
  add(t);
  scroll(SB_THUMBTRACK, 10);
  ASSERT_EQ(data()->topNode, 10);
  set(TP_REMOVENODE, 3);
  EXPECT_EQ(data()->topNode, 9);  // still "n10"
  EXPECT_EQ(GetScrollPos(data()->scrollBar, SB_CTL), 9);
  idle();
  EXPECT_EQ(data()->rows[0], 9);
  own();
  set(TP_GETNODE, 9);
  EXPECT_EQ(own(), Ev{"NodeInfo(9,\"n10\",1,-1)"});
}

TEST_F(InputTest, CollapsingRefillsTheRows) {
  add({"a", ">b", ">c", ">d", ">e", ">f", ">g", ">h", ">i", ">j", ">k", ">l", "m", "n"});
  set(TP_SELECTED, 0);
  set(TP_NODEEXPAND, 1);
  scroll(SB_THUMBTRACK, 3);
  ASSERT_EQ(data()->topNode, 3);
  set(TP_SELECTED, 0);
  set(TP_NODEEXPAND, 0);
  EXPECT_EQ(data()->topNode, 0);
  EXPECT_EQ(data()->displayed, 3);
}

TEST_F(InputTest, MultipleSelection) {
  std::vector<std::string> t;
  for (int i = 0; i < 8; ++i) t.push_back(std::string(1, 'a' + i));
  add(t);
  set(TP_MULTISELECT, 1);
  click(60, row(2));
  EXPECT_EQ(flags(), (std::vector<int>{0, 0, 1, 0, 0, 0, 0, 0}));
  click(60, row(5), VK_SHIFT);  // extends the range
  EXPECT_EQ(flags(), (std::vector<int>{0, 0, 1, 1, 1, 1, 0, 0}));
  click(60, row(3), VK_SHIFT);  // inside the range: shrinks it
  EXPECT_EQ(flags(), (std::vector<int>{0, 0, 1, 1, 0, 0, 0, 0}));
  click(60, row(7), VK_CONTROL);  // adds one
  EXPECT_EQ(flags(), (std::vector<int>{0, 0, 1, 1, 0, 0, 0, 1}));
  click(60, row(2), VK_CONTROL);  // never removes
  EXPECT_EQ(flags(), (std::vector<int>{0, 0, 1, 1, 0, 0, 0, 1}));
  own();
  for (int i : {0, 2, 7}) {
    vbx::Value v;
    EXPECT_TRUE(vbx::get_property_element(tree_, TP_NODESELECTED, i, &v));
    EXPECT_EQ(v.number != 0, i != 0) << i;
  }
  set(TP_GETINFO, 1);
  EXPECT_EQ(own(), (Ev{"NodeInfo(2,\"c\",1,-1)", "NodeInfo(3,\"d\",1,-1)", "NodeInfo(7,\"h\",1,-1)"}));
  click(60, row(4));  // a plain click keeps only the clicked node
  EXPECT_EQ(flags(), (std::vector<int>{0, 0, 0, 0, 1, 0, 0, 0}));
  // Every selected node is painted as selected.
  click(60, row(6), VK_CONTROL);
  idle();
  EXPECT_EQ(pixel(190, 1 + 4 * 19 + 2), 0x00800000u);
  EXPECT_EQ(pixel(190, 1 + 6 * 19 + 2), 0x00800000u);
  EXPECT_EQ(pixel(190, 1 + 5 * 19 + 2), 0x00FFFFFFu);
}

TEST_F(InputTest, NodeSelectedReadsOutOfRange) {
  add({"a"});
  for (int i : {1, 7}) {
    vbx::Value v;
    EXPECT_TRUE(vbx::get_property_element(tree_, TP_NODESELECTED, i, &v));
    EXPECT_EQ(v.number, 0);
    EXPECT_EQ(own(), Ev{"Error(32005," + std::to_string(i) + ")"});
  }
  // A negative index, which the host's own road does not pass, straight to the control.
  PROPARRAYREQUEST req{};
  req.indexCount = 1;
  req.indexType = 2;
  req.index = 0xFFFF;
  EXPECT_EQ(SendMessage(hwnd(), HM_GETPROPERTY, TP_NODESELECTED, reinterpret_cast<LPARAM>(&req)), 0);
  EXPECT_EQ(req.value, 0);
  EXPECT_EQ(own(), Ev{"Error(32005,-1)"});
  EXPECT_EQ(SendMessage(hwnd(), HM_GETPROPERTY, TP_NODESELECTED, 0), 0);
  EXPECT_TRUE(own().empty());
}

TEST_F(InputTest, ReDrawBringsTheSelectionIntoView) {
  std::vector<std::string> t(30, "n");
  add(t);
  set(TP_REDRAW, 1);  // nothing selected: the view stays
  EXPECT_EQ(data()->topNode, 0);
  set(TP_SELECTED, 25);
  idle();
  EXPECT_EQ(data()->topNode, 0);
  set(TP_REDRAW, 1);
  idle();
  EXPECT_GT(data()->topNode, 0);
  const TreeData* d = data();
  bool shown = false;
  for (int r = 0; r <= d->lastRow && r < TREE_ROWS; ++r) shown |= d->rows[r] == 25;
  EXPECT_TRUE(shown);
  // Refilled before any paint: the rows of the emptied tree show nothing.
  set(TP_CLEARNODES, 1);
  add(t);
  set(TP_SELECTED, 25);
  set(TP_REDRAW, 1);
  EXPECT_GT(data()->topNode, 0);
}

// Random edits, keys, clicks and scroll messages: the top node is always a
// displayed node, and the scroll position counts the displayed nodes above it.
TEST_F(InputTest, RandomUseKeepsTheViewConsistent) {
  std::mt19937 rng(2);
  const UINT keys[] = {VK_UP, VK_DOWN, VK_PRIOR, VK_NEXT, VK_HOME, VK_END, VK_SPACE};
  for (int step = 0; step < 1500; ++step) {
    const int count = data()->listCount;
    const unsigned op = rng() % 13;
    if (op < 3 || count == 0) {
      set_text(TP_ADDNODE, "n");
      if (rng() % 2) set(TP_LEVEL, 1 + rng() % 3);
    } else if (op == 3) {
      set(TP_SELECTED, rng() % count);  // hidden nodes too
    } else if (op == 4) {
      set(TP_NODEEXPAND, rng() % 2);
    } else if (op == 5) {
      set(TP_REMOVENODE, rng() % count);
    } else if (op == 6) {
      key(keys[rng() % 7]);
    } else if (op == 7) {
      const WORD code = rng() % 6;
      scroll(code, rng() % 40);
    } else if (op == 8) {
      click(60, rng() % 200);
    } else if (op == 9) {
      set(TP_REDRAW, 1);
    } else if (op == 10) {
      data()->current = static_cast<int16_t>(rng() % count);  // insert or re-level in the middle
    } else {
      set(TP_NODEDRAGOVER, rng() % 200);
    }
    idle();
    SCOPED_TRACE("step " + std::to_string(step) + " op " + std::to_string(op));
    const TreeData* d = data();
    const std::vector<TREENODE> n = nodes();
    if (n.empty()) {
      ASSERT_EQ(d->topNode, 0);
      continue;
    }
    auto shown = [&](int i) { return n[i].level == 1 || (n[i].parent >= 0 && n[n[i].parent].expanded); };
    ASSERT_LT(d->topNode, n.size());
    ASSERT_TRUE(shown(d->topNode)) << "top " << d->topNode;
    int above = 0;
    for (int i = 0; i < d->topNode; ++i) above += shown(i);
    if (IsWindowVisible(d->scrollBar)) {
      ASSERT_EQ(GetScrollPos(d->scrollBar, SB_CTL), std::min<int>(above, d->scrollMax)) << "top " << d->topNode;
    }
    if (n.size() > 50) set(TP_CLEARNODES, 1);
  }
}

TEST_F(InputTest, EnabledReachesTheScrollBar) {
  set(TP_ENABLED, 0);
  EXPECT_FALSE(IsWindowEnabled(data()->scrollBar));
  set(TP_ENABLED, -1);
  EXPECT_TRUE(IsWindowEnabled(data()->scrollBar));
}

TEST_F(InputTest, FocusAndCapture) {
  add({"a"});
  SetFocus(hwnd());
  idle();
  EXPECT_EQ(data()->hasFocus, 1);
  key(VK_HOME);
  EXPECT_EQ(GetCapture(), 0);  // released at key up
  SetFocus(form_);
  idle();
  EXPECT_EQ(data()->hasFocus, 0);
}

}  // namespace
}  // namespace tree_test
