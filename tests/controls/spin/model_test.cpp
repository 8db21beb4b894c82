// The model: names and numbers, start values, property rules and the layout.
#include <string>
#include <vector>

#include "fixture.h"

namespace spin_test {
namespace {

// Turns a RECT into a vector, so that one expectation compares and prints all four edges.
std::vector<int> rect(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }

TEST_F(SpinTest, ModelAndStartValues) {
  const CONTROLMODEL* m = vbx::find_model("vxSPIN");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->flags, 0x03u);
  EXPECT_EQ(m->classStyle, 3u);
  EXPECT_EQ(m->windowStyle, 0u);
  EXPECT_EQ(m->dataSize, 48u);
  EXPECT_STREQ(m->defaultName, "vxSpin");
  EXPECT_EQ(m->defaultProperty, SP_ARROWCOLOR);
  EXPECT_EQ(m->valueProperty, SP_ARROWCOLOR);
  EXPECT_EQ(m->defaultEvent, SE_CLICK);
  EXPECT_EQ(vbx::events(m), (std::vector<std::string>{"Click", "DblClick", "MouseMove", "MouseDown", "MouseUp"}));
  EXPECT_STREQ(m->events[0]->paramText, "nButton as Integer");
  const char* names[] = {"BackColor",   "(About)",      "ArrowColor",   "BevelSize", "BorderColor",
                         "DisableColor", "RepeatRate",  "InitialDelay", "SpinStyle", "ArrowSize"};
  // Runs parallel to names. Each number is used twice: the name must resolve to it, and it indexes
  // the model's property table, so an entry moved in that table fails here.
  const int numbers[] = {2, 17, 18, 19, 20, 21, 22, 23, 24, 25};
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(vbx::property_number(spin_, names[i]), numbers[i]) << names[i];
    DWORD flags = m->properties[numbers[i]]->flags;
    // (About) must carry neither the save nor the store flag; the other nine must carry both.
    bool about = numbers[i] == SP_ABOUT;
    EXPECT_EQ((flags & PROPF_SAVE) != 0, !about) << names[i];
    EXPECT_EQ((flags & PROPF_STOREDATA) != 0, !about) << names[i];
    EXPECT_EQ(flags & PROPF_DEFAULT, 0u) << names[i];
  }
  EXPECT_EQ(vbx::property_number(spin_, "Enabled"), SP_ENABLED);
  EXPECT_EQ(vbx::property_text(spin_, SP_ABOUT), "Click on '...' for the About box");
  EXPECT_EQ(vbx::property_text(spin_, SP_ARROWCOLOR), "");

  SpinData* d = data();
  EXPECT_EQ(d->bevelSize, 2);
  EXPECT_EQ(d->spinStyle, 0);
  EXPECT_EQ(d->repeatRate, 50);
  EXPECT_EQ(d->initialDelay, 200);
  EXPECT_EQ(d->pressed, 0);
  EXPECT_EQ(d->arrowSize, 0);
  EXPECT_EQ(d->enabled, 1);
  EXPECT_EQ(get(SP_BACKCOLOR), 0x00C0C0C0);
  EXPECT_EQ(get(SP_BORDERCOLOR), 0);
  EXPECT_EQ(get(SP_ARROWCOLOR), 0);
  EXPECT_EQ(get(SP_DISABLECOLOR), 0x00808080);
}

TEST_F(SpinTest, SettersClampTheirValues) {
  struct Case {
    int prop, value, stored;
  };
  // The cases run in order on one control, so the last value set for each property stays behind:
  // 5, 7 and 750, which the checks after the loop read from the record itself.
  const Case cases[] = {
      {SP_BEVELSIZE, -3, 0},    {SP_BEVELSIZE, 5, 5},       {SP_REPEATRATE, 0, 1},  {SP_REPEATRATE, -20, 1},
      {SP_REPEATRATE, 7, 7},    {SP_INITIALDELAY, -1, 0},   {SP_INITIALDELAY, 750, 750},
  };
  for (const Case& c : cases) {
    set(c.prop, c.value);
    EXPECT_EQ(get(c.prop), c.stored) << "property " << c.prop << " set to " << c.value;
  }
  EXPECT_EQ(data()->bevelSize, 5);
  EXPECT_EQ(data()->repeatRate, 7);
  EXPECT_EQ(data()->initialDelay, 750);

  // Enabled keeps its absolute value in the record; the window follows it.
  set(SP_ENABLED, 0);
  EXPECT_EQ(data()->enabled, 0);
  EXPECT_FALSE(IsWindowEnabled(hwnd()));
  set(SP_ENABLED, -1);
  EXPECT_EQ(data()->enabled, 1);
  EXPECT_TRUE(IsWindowEnabled(hwnd()));
  // EnableWindow from outside reaches the property as well.
  EnableWindow(hwnd(), FALSE);
  // The window was enabled again just above, so this zero can only come from the EnableWindow
  // call.
  EXPECT_EQ(data()->enabled, 0);
  EXPECT_EQ(get(SP_ENABLED), 0);
}

TEST_F(SpinTest, SizeAndButtonLayout) {
  struct Case {
    int style, w, h;
    int wantW, wantH;
    std::vector<int> one, two;
  };
  // The split dimension is raised to at least 23 and an even one loses a pixel, so that both
  // buttons are equal and share the middle row or column. Stacked, 40 becomes 39: the buttons
  // cover rows 0 to 19 and 19 to 38, as right and bottom edges are exclusive. The other dimension
  // is left as asked.
  const Case cases[] = {
      {0, 20, 40, 20, 39, {0, 0, 20, 20}, {0, 19, 20, 39}},
      {0, 20, 10, 20, 23, {0, 0, 20, 12}, {0, 11, 20, 23}},
      {0, 20, 23, 20, 23, {0, 0, 20, 12}, {0, 11, 20, 23}},
      {0, 15, 24, 15, 23, {0, 0, 15, 12}, {0, 11, 15, 23}},
      {1, 31, 15, 31, 15, {0, 0, 16, 15}, {15, 0, 31, 15}},
      {1, 30, 15, 29, 15, {0, 0, 15, 15}, {14, 0, 29, 15}},
      {1, 8, 40, 23, 40, {0, 0, 12, 40}, {11, 0, 23, 40}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "style " << c.style << ", " << c.w << " by " << c.h);
    HCTL s = make(100, 50, c.w, c.h, "sized");
    set(SP_SPINSTYLE, c.style, s);
    // A new control starts stacked, where a height of 15 would grow to 23. Asking for the size
    // again once the style is set tests the case's own numbers under the right rule.
    MoveWindow(hwnd(s), 100, 50, c.w, c.h, TRUE);
    idle();
    RECT wr = window_rect(s);
    EXPECT_EQ(rect(wr), (std::vector<int>{100, 50, 100 + c.wantW, 50 + c.wantH}));
    EXPECT_EQ(rect(data(s)->button[0]), c.one);
    EXPECT_EQ(rect(data(s)->button[1]), c.two);
    vbx::destroy_control(s);
  }
}

TEST_F(SpinTest, SpinStyleLaysOutAgain) {
  // 20 by 39 stacked; side by side it needs an odd width of at least 23.
  set(SP_SPINSTYLE, 1);
  idle();
  // The width grows from 20 to 23 with the top left corner fixed at 10, 10, so the right edge
  // lands on 33.
  EXPECT_EQ(rect(window_rect()), (std::vector<int>{10, 10, 33, 49}));
  EXPECT_EQ(rect(data()->button[0]), (std::vector<int>{0, 0, 12, 39}));
  EXPECT_EQ(rect(data()->button[1]), (std::vector<int>{11, 0, 23, 39}));
  set(SP_SPINSTYLE, 0);
  idle();
  // Going back does not restore the old width: 23 stays, and the height of 39 is already odd, so
  // row 19 is shared again.
  EXPECT_EQ(rect(data()->button[0]), (std::vector<int>{0, 0, 23, 20}));
  EXPECT_EQ(rect(data()->button[1]), (std::vector<int>{0, 19, 23, 39}));
}

}  // namespace
}  // namespace spin_test
