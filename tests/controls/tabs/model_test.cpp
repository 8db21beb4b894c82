// The model: start values, the clamping setters, TabChange, the caption and the hit test.
#include <cstring>
#include <tuple>

#include "fixture.h"

namespace tabs_test {
namespace {

TEST_F(TabsTest, StartValuesAndModel) {
  const TabsData* d = data();
  EXPECT_EQ(d->distanceApart, 55);
  EXPECT_EQ(d->tabWidth, 65);
  EXPECT_EQ(d->tabIndentation, 10);
  EXPECT_EQ(d->selectedTab, 1);
  EXPECT_EQ(d->reportedTab, 1);
  EXPECT_EQ(d->amount, 1);
  EXPECT_EQ(d->selectedStyle, 1);
  EXPECT_EQ(d->selFontBold, 1);
  EXPECT_EQ(d->client.right, 200);
  EXPECT_EQ(d->client.bottom, 30);
  EXPECT_EQ(get(TP_BACKCOLOR), 0x00FFFFFF);
  EXPECT_EQ(get(TP_TEXTCOLOR), 0x00808080);
  EXPECT_EQ(get(TP_SELECTEDTABCOLOR), 0x00C0C0C0);
  EXPECT_EQ(get(TP_AMOUNT), 1);

  const CONTROLMODEL* m = vbx::find_model("vxTABS");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->flags, 0u);
  EXPECT_EQ(m->defaultProperty, TP_SELECTEDTAB);
  EXPECT_EQ(m->valueProperty, TP_SELECTEDTAB);
  EXPECT_EQ(m->defaultEvent, TE_TABCHANGE);
  EXPECT_STREQ(m->defaultName, "vxTabs");
  std::vector<std::string> ev = vbx::events(m);
  ASSERT_EQ(ev.size(), 5u);
  EXPECT_EQ(ev[TE_TABCHANGE], "TabChange");
  EXPECT_EQ(ev[TE_DRAWTAB], "DrawTab");
  // Integer parameters travel as far pointers of two words each.
  const std::tuple<int, int, int, const char*> shapes[] = {
      {TE_TABCHANGE, 2, 4, "nNewTab as Integer, nOldTab as Integer"}, {TE_DRAWTAB, 1, 2, "nDrawTab as Integer"}};
  for (auto [e, count, words, text] : shapes) {
    EXPECT_EQ(m->events[e]->paramCount, count) << e;
    EXPECT_EQ(m->events[e]->paramWords, words) << e;
    EXPECT_STREQ(m->events[e]->paramText, text) << e;
  }
  // Names and numbers bind host programs; the flags bind saved forms.
  const std::pair<const char*, int> numbers[] = {
      {"TabStyle", TP_TABSTYLE}, {"Amount", TP_AMOUNT},     {"Caption", TP_CAPTION}, {"ThreeD", TP_THREED},
      {"(About)", TP_ABOUT},     {"HelpContextID", 39},     {"TabTextColor", TP_TABTEXTCOLOR}};
  for (auto [name, n] : numbers) EXPECT_EQ(vbx::property_number(control(), name), n) << name;
  const std::pair<int, DWORD> flags[] = {{TP_BACKCOLOR, 0x12605},  {TP_TABBACKCOLOR, 0x12E05},
                                         {TP_DISTANCEAPART, 0x12602}, {TP_BASELINE, 0x12604},
                                         {TP_SELECTEDSTYLE, 0x12606}, {TP_OFFSET, 0x12402}};
  for (auto [p, f] : flags) EXPECT_EQ(m->properties[p]->flags, f) << "property " << p;
  EXPECT_EQ(m->properties[TP_AMOUNT]->defaultValue, 1u);
}

TEST_F(TabsTest, AmountPullsOffsetAndSelectionDown) {
  set(TP_AMOUNT, 6);
  set(TP_SELECTEDTAB, 5);
  set(TP_OFFSET, 4);
  clear_events();
  set(TP_AMOUNT, 3);
  EXPECT_EQ(get(TP_SELECTEDTAB), 3);
  EXPECT_EQ(get(TP_OFFSET), 2);
  EXPECT_TRUE(events().empty());  // reported at the next paint
  repaint();
  EXPECT_EQ(events(), (Events{"TabChange(3,5)"}));
  set(TP_AMOUNT, -4);
  EXPECT_EQ(get(TP_AMOUNT), 1);
  EXPECT_EQ(get(TP_OFFSET), 0);
}

TEST_F(TabsTest, WidthAndIndentationClamp) {
  set(TP_TABWIDTH, 30);
  EXPECT_EQ(get(TP_TABINDENTATION), 10);  // 2 x 10 fits in 30
  set(TP_TABINDENTATION, 20);
  EXPECT_EQ(get(TP_TABINDENTATION), 15);
  set(TP_TABWIDTH, 65);
  set(TP_TABINDENTATION, 40);
  EXPECT_EQ(get(TP_TABINDENTATION), 32);
  set(TP_TABWIDTH, 21);  // halving truncates
  EXPECT_EQ(get(TP_TABINDENTATION), 10);
  set(TP_TABWIDTH, -5);
  EXPECT_EQ(get(TP_TABINDENTATION), -2);
}

TEST_F(TabsTest, SelectedTabFiresAtOnce) {
  set(TP_AMOUNT, 4);
  set(TP_SELECTEDTAB, 9);
  EXPECT_EQ(get(TP_SELECTEDTAB), 4);
  EXPECT_EQ(events(), (Events{"TabChange(4,1)"}));
  set(TP_SELECTEDTAB, 4);
  EXPECT_TRUE(events().empty());
  set(TP_SELECTEDTAB, 9);  // differs from 4 before clamping
  EXPECT_EQ(events(), (Events{"TabChange(4,4)"}));
  repaint();
  EXPECT_TRUE(events().empty());
  set(TP_SELECTEDTAB, -3);  // no lower bound
  EXPECT_EQ(get(TP_SELECTEDTAB), -3);
  EXPECT_EQ(events(), (Events{"TabChange(-3,4)"}));
}

TEST_F(TabsTest, OffsetHasNoLowerBound) {
  set(TP_AMOUNT, 5);
  set(TP_OFFSET, -2);
  EXPECT_EQ(get(TP_OFFSET), -2);
  set(TP_OFFSET, 7);
  EXPECT_EQ(get(TP_OFFSET), 4);
}

TEST_F(TabsTest, CaptionText) {
  char buf[16];
  EXPECT_EQ(SendMessage(hwnd(), WM_GETTEXTLENGTH, 0, 0), 0);
  std::memset(buf, 'x', sizeof buf);
  EXPECT_EQ(SendMessage(hwnd(), WM_GETTEXT, sizeof buf, reinterpret_cast<LPARAM>(buf)), 0);
  EXPECT_EQ(buf[0], 0);

  set_caption("One;Two");
  EXPECT_EQ(SendMessage(hwnd(), WM_GETTEXTLENGTH, 0, 0), 7);
  std::memset(buf, 'x', sizeof buf);
  EXPECT_EQ(SendMessage(hwnd(), WM_GETTEXT, 4, reinterpret_cast<LPARAM>(buf)), 3);
  EXPECT_STREQ(buf, "One");
  EXPECT_EQ(buf[4], 'x');
  std::memset(buf, 'x', sizeof buf);
  EXPECT_EQ(SendMessage(hwnd(), WM_GETTEXT, 0, reinterpret_cast<LPARAM>(buf)), 0);
  EXPECT_EQ(buf[0], 'x');
  EXPECT_EQ(get_text(TP_CAPTION), "One;Two");


  // Each caption replaces the one before; the last goes with the control.
  const size_t before = vbx::counts().strings;
  set_caption("Three");
  EXPECT_EQ(vbx::counts().strings, before);
  EXPECT_TRUE(vbx::destroy_control(control()));
  control_ = 0;
  EXPECT_EQ(vbx::counts().strings, before - 1);
}

TEST_F(TabsTest, ClickHitTest) {
  // Four tabs at 0, 55, 110 and 165, 65 wide, slanted 10 over the 30 rows:
  // at y = 15 each covers xs + 5 to xs + 60.
  struct Case {
    int style, offset, selected, x, y, want;
  };
  const Case cases[] = {
      {0, 0, 1, 62, 15, 2},  // right of tab 1's slant, inside tab 2's
      {0, 0, 1, 60, 15, 1},  // tab 1's slanted edge still counts
      {0, 0, 2, 60, 15, 2},  // tab 1 covers it too, but the selected tab lies on top
      {0, 0, 2, 2, 0, 1},    // the full width counts on the page edge
      {0, 0, 2, 2, 15, 2},   // between the slants: nothing
      {0, 0, 1, 199, 0, 4},
      {1, 0, 2, 3, 29, 1},   // Top: the wide edge is at the bottom
      {1, 0, 2, 3, 0, 2},
      {0, 1, 1, 5, 0, 2},    // a selected tab scrolled off is not drawn and not hit
  };
  set(TP_AMOUNT, 5);
  for (const Case& c : cases) {
    set(TP_TABSTYLE, c.style);
    set(TP_OFFSET, c.offset);
    set(TP_SELECTEDTAB, c.selected);
    repaint();
    clear_events();
    click(c.x, c.y);
    EXPECT_EQ(get(TP_SELECTEDTAB), c.want) << c.x << "," << c.y;
    repaint();
    Events want;
    if (c.want != c.selected) want.push_back("TabChange(" + std::to_string(c.want) + "," + std::to_string(c.selected) + ")");
    EXPECT_EQ(events(), want) << c.x << "," << c.y;
  }
}

TEST_F(TabsTest, ClickReportsAtTheNextPaint) {
  set(TP_AMOUNT, 3);
  clear_events();
  SendMessage(hwnd(), WM_LBUTTONDOWN, 0, MAKELPARAM(100, 15));
  EXPECT_EQ(get(TP_SELECTEDTAB), 2);
  EXPECT_TRUE(events().empty());
  idle();
  EXPECT_EQ(events(), (Events{"TabChange(2,1)"}));
}

TEST_F(TabsTest, ClickOnAControlOfNoHeight) {
  set(TP_AMOUNT, 3);
  MoveWindow(hwnd(), 10, 10, 200, 0, TRUE);
  idle();
  EXPECT_EQ(data()->client.bottom, 0);
  SendMessage(hwnd(), WM_LBUTTONDOWN, 0, MAKELPARAM(120, 5));
  EXPECT_EQ(get(TP_SELECTEDTAB), 2);
}

}  // namespace
}  // namespace tabs_test
