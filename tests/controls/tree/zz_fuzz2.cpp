/*
 * Runs one tree control through 1500 pseudo-random steps and checks its view after each. Every
 * step applies one operation, lets the control idle, then rebuilds the expected view from the node
 * array. The top node must be a displayed one, and a visible scroll bar must stand at the number
 * of displayed nodes above it. The seed is fixed, so the sequence repeats from run to run.
 */
#include <random>
#include "fixture.h"
namespace tree_test {
namespace {
using Fuzz2 = TreeTest;
TEST_F(Fuzz2, View) {
  std::mt19937 rng(2);
  UINT last = 0; int sc = 0, sp = 0;
  std::vector<TREENODE> prevn; int prevTop = 0, prevSel = 0;
  for (int step = 0; step < 1500; ++step) {
    prevn = nodes(); prevTop = data()->topNode; prevSel = data()->selected;
    int count = data()->listCount;
    unsigned op = rng() % 14;
    // An empty list forces an add whatever op was drawn, so the later branches never take a
    // remainder by a count of zero.
    if (op < 3 || count == 0) { set_text(TP_ADDNODE, "n"); if (rng() % 2) set(TP_LEVEL, 1 + rng() % 3); }
    else if (op == 3) set(TP_SELECTED, rng() % count);
    else if (op == 4) set(TP_NODEEXPAND, rng() % 2);
    else if (op == 5) set(TP_REMOVENODE, rng() % count);
    else if (op == 6) { const UINT keys[] = {VK_UP, VK_DOWN, VK_PRIOR, VK_NEXT, VK_HOME, VK_END, VK_SPACE}; UINT k = keys[rng() % 7]; last = k; key(k); }
    else if (op == 7) { sc = rng() % 6; sp = rng() % 40; scroll(sc, sp); }
    else if (op == 8) click(60, rng() % 200);
    else if (op == 9) set(TP_REDRAW, 1);
    else if (op == 10) data()->current = static_cast<int16_t>(rng() % count);
    else if (op == 11) idle();
    else if (op == 12) set(TP_GETINFO, 1 + rng() % 4);
    else set(TP_NODEDRAGOVER, rng() % 200);
    idle();
    TreeData* d = data();
    std::vector<TREENODE> n = nodes();
    SCOPED_TRACE("step " + std::to_string(step) + " op " + std::to_string(op));
    if (d->listCount == 0) { ASSERT_EQ(d->topNode, 0); continue; }
    ASSERT_LT(d->topNode, d->listCount);
    int before = 0;
    // A node counts when it is at level 1 or its direct parent is expanded: with top 3 and node 1
    // hidden, before is 2.
    for (int i = 0; i < d->topNode; ++i) before += n[i].level == 1 || (n[i].parent >= 0 && n[n[i].parent].expanded);
    int top = d->topNode;
    bool topShown = n[top].level == 1 || (n[top].parent >= 0 && n[n[top].parent].expanded);
    EXPECT_TRUE(topShown) << "top " << top << " key " << last << " prevTop " << prevTop << " prevSel " << prevSel << " sel " << d->selected;
    if (false) { for (size_t i=0;i<prevn.size();++i) printf("%zu L%d P%d e%d c%d\n", i, prevn[i].level, prevn[i].parent, prevn[i].expanded, prevn[i].hasChildren); }
    if (IsWindowVisible(d->scrollBar)) EXPECT_EQ(GetScrollPos(d->scrollBar, SB_CTL), std::min<int>(before, d->scrollMax)) << "top " << top << " code " << sc << " pos " << sp << " prevTop " << prevTop << " max " << d->scrollMax << " displayed " << d->displayed << " last " << d->lastRow;
    if (::testing::Test::HasFailure()) return;
    // Clearing above 50 nodes also brings the run back to the empty list.
    if (n.size() > 50) set(TP_CLEARNODES, 1);
  }
}
}
}
