// Cards, rows and selection: which tabs each card shows, where they stand,
// and what a click or a key selects.
#include "fixture.h"

namespace fold_test {
namespace {

using CheckTabs = int16_t (*)(HCTL, const RECT*, int16_t, LPARAM);

class FoldCardsTest : public FoldTest {
 protected:
  // Top tabs 30 high on a 300 by 200 folder without level offset: card i
  // spans the full width below row (i + 1) x 30.
  void SetUp() override {
    FoldTest::SetUp();
    MoveWindow(hwnd(), 10, 10, 300, 200, TRUE);
    set(FP_LEVELOFFSET, 0);
    check_ = reinterpret_cast<CheckTabs>(entry("CHECKTABS"));
    ASSERT_NE(check_, nullptr);
  }

  // The tab numbers that card i (0 = back) shows, left to right, probed with the hit test.
  std::vector<int> card_tabs(int i) {
    const int16_t top = static_cast<int16_t>((i + 1) * 30);
    const RECT card = {0, top, 300, static_cast<int16_t>(200 - (data()->levels - 1 - i) * 30)};
    std::vector<int> tabs;
    for (int x = 0; x < 300; ++x) {
      int t = check_(fold_, &card, static_cast<int16_t>(i + 1), MAKELONG(x, top - 15));
      if (t && (tabs.empty() || tabs.back() != t)) tabs.push_back(t);
    }
    return tabs;
  }

  CheckTabs check_ = nullptr;
};

TEST_F(FoldCardsTest, SelectedRowGoesToTheFrontCard) {
  struct Case {
    int levels, amount, selected;
    std::vector<std::vector<int>> frontToBack;
  };
  const Case cases[] = {
      {2, 5, 2, {{1, 2, 3}, {4, 5}}},
      {2, 5, 5, {{4, 5}, {1, 2, 3}}},
      {3, 9, 5, {{4, 5, 6}, {1, 2, 3}, {7, 8, 9}}},
      {3, 7, 7, {{7}, {4, 5, 6}, {1, 2, 3}}},
      {3, 7, 1, {{1, 2, 3}, {4, 5, 6}, {7}}},
      {1, 4, 3, {{1, 2, 3, 4}}},
  };
  for (const Case& k : cases) {
    set(FP_LEVELS, 1);
    set(FP_AMOUNT, k.amount);
    set(FP_LEVELS, k.levels);
    set(FP_SELECTEDTAB, k.selected);
    for (int c = 0; c < k.levels; ++c)
      EXPECT_EQ(card_tabs(k.levels - 1 - c), k.frontToBack[c])
          << "levels " << k.levels << " amount " << k.amount << " selected " << k.selected << " card " << c;
  }
}

TEST_F(FoldCardsTest, TabSpansAlongTheCard) {
  set(FP_AMOUNT, 3);
  const RECT card = {0, 30, 100, 200};
  // Spread: a step of 33, the last tab to the card's end; each tab's end column is outside it.
  const std::pair<int, int> spread[] = {{0, 1}, {31, 1}, {32, 0}, {33, 2}, {65, 0}, {66, 3}, {98, 3}, {99, 0}};
  for (auto [x, want] : spread) EXPECT_EQ(check_(fold_, &card, 1, MAKELONG(x, 10)), want) << "x " << x;
  EXPECT_EQ(check_(fold_, &card, 1, MAKELONG(10, 30)), 0);  // the card itself
  EXPECT_EQ(check_(fold_, &card, 1, MAKELONG(10, -1)), 0);
  // Fixed size 40: the third tab (80 to 119) passes the card's edge.
  set(FP_FIXEDSIZE, 1);
  set(FP_TABWIDTH, 40);
  const std::pair<int, int> fixed[] = {{0, 1}, {39, 0}, {40, 2}, {78, 2}, {85, 0}};
  for (auto [x, want] : fixed) EXPECT_EQ(check_(fold_, &card, 1, MAKELONG(x, 10)), want) << "fixed x " << x;
}

TEST_F(FoldCardsTest, TabRectanglesOnEverySide) {
  set(FP_AMOUNT, 2);
  const RECT card = {40, 40, 140, 140};
  struct Case {
    int side;
    int x, y, want;
  };
  // Tabs stand outside the card's edge on their side: 30 deep, split at the card's middle.
  const Case cases[] = {{0, 45, 15, 1}, {0, 95, 39, 2},  {0, 45, 40, 0},  {1, 45, 140, 1}, {1, 95, 169, 2},
                        {1, 45, 170, 0}, {2, 10, 45, 1}, {2, 39, 95, 2},  {2, 40, 45, 0},  {3, 140, 45, 1},
                        {3, 169, 95, 2}, {3, 170, 45, 0}};
  for (const Case& k : cases) {
    set(FP_TABSIDE, k.side);
    EXPECT_EQ(check_(fold_, &card, 1, MAKELONG(k.x, k.y)), k.want) << "side " << k.side << " at " << k.x << "," << k.y;
  }
}

TEST_F(FoldCardsTest, ClickSelectsOtherEnabledTabs) {
  set(FP_AMOUNT, 5);
  set(FP_LEVELS, 2);
  set(FP_SELECTEDTAB, 2);
  set_text(FP_DISABLESEQUENCE, "0,0,1");
  events();
  click(150, 45);  // front card, tab 2: the selected one
  click(250, 45);  // tab 3: disabled
  click(150, 100); // the card
  EXPECT_TRUE(events().empty());
  EXPECT_EQ(data()->hasFocus, 1);  // the press took the focus
  click(50, 15);   // back card, tab 4
  EXPECT_EQ(events(), (std::vector<std::string>{"TabChange(4,2)"}));
  EXPECT_EQ(get(FP_SELECTEDTAB), 4);
  // Row 1 moved to the front card; the back card shows row 0 now.
  click(50, 15);
  EXPECT_EQ(events(), (std::vector<std::string>{"TabChange(1,4)"}));
  // A disabled selected tab stays selected.
  set_text(FP_DISABLESEQUENCE, "1");
  EXPECT_EQ(get(FP_SELECTEDTAB), 1);
}

TEST_F(FoldCardsTest, KeysMoveToEnabledTabs) {
  set(FP_AMOUNT, 4);
  set_text(FP_DISABLESEQUENCE, "0,1,1");
  events();
  key(VK_RIGHT);
  EXPECT_EQ(get(FP_SELECTEDTAB), 4);
  key(VK_LEFT);
  EXPECT_EQ(get(FP_SELECTEDTAB), 1);
  key(VK_UP);  // wraps round to 4
  key(VK_DOWN);
  key(VK_END);
  key(VK_END);  // also when it is selected already
  key(VK_HOME);
  key(VK_TAB);  // no selection key
  EXPECT_EQ(events(), (std::vector<std::string>{"TabChange(4,1)", "TabChange(1,4)", "TabChange(4,1)",
                                                "TabChange(1,4)", "TabChange(4,1)", "TabChange(4,4)",
                                                "TabChange(1,4)"}));
  set_text(FP_DISABLESEQUENCE, "1,1,1,1");
  key(VK_HOME);
  key(VK_END);
  key(VK_RIGHT);  // every other tab disabled
  key(VK_LEFT);
  EXPECT_TRUE(events().empty());
  EXPECT_EQ(get(FP_SELECTEDTAB), 1);
}

TEST_F(FoldCardsTest, KeysFromASelectionOutsideTheTabs) {
  set(FP_AMOUNT, 4);
  set(FP_SELECTEDTAB, 0);
  events();
  key(VK_LEFT);  // starts at the far end
  EXPECT_EQ(events(), (std::vector<std::string>{"TabChange(4,0)"}));
  set(FP_SELECTEDTAB, 9);
  events();
  key(VK_RIGHT);
  EXPECT_EQ(events(), (std::vector<std::string>{"TabChange(1,9)"}));
  set(FP_SELECTEDTAB, 0);
  set_text(FP_DISABLESEQUENCE, "1,1,1,1");
  events();
  key(VK_RIGHT);  // one round over the tabs, then it gives up
  key(VK_LEFT);
  EXPECT_TRUE(events().empty());
  EXPECT_EQ(get(FP_SELECTEDTAB), 0);
}

}  // namespace
}  // namespace fold_test
