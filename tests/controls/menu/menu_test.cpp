// MenuSelect from a real menu bar: items, popups and the close; Active.
#include "fixture.h"

namespace menu_test {
namespace {

enum { ID_NEW = 101, ID_OPEN = 102 };

class MenuSelect : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    bar_ = CreateMenu();
    file_ = CreatePopupMenu();
    AppendMenu(file_, MF_STRING, ID_NEW, "&New");
    AppendMenu(file_, MF_STRING, ID_OPEN, "&Open");
    AppendMenu(bar_, MF_POPUP, file_, "&File");
    SetMenu(form_, bar_);
    SetActiveWindow(form_);
    idle();
  }
  // Screen points on the bar's File item and on its popup's second item.
  POINT file_point() {
    POINT c{0, 0};
    ClientToScreen(form_, &c);
    // The bar lies just above the client area: with a menu height of 20 the point is 11 pixels
    // above the client's top.
    return POINT{static_cast<int16_t>(c.x + 10), static_cast<int16_t>(c.y - GetSystemMetrics(SM_CYMENU) / 2 - 1)};
  }
  POINT open_point() {
    POINT f = file_point();
    const int item = GetSystemMetrics(SM_CYMENU);
    // Goes down to 1 pixel inside the client area, then past one popup row and half the next: for
    // a height of 20, 31 pixels below the client's top.
    return POINT{static_cast<int16_t>(f.x + 10), static_cast<int16_t>(f.y + item / 2 + 2 + item + item / 2)};
  }
  // Opens File with the mouse and chooses Open.
  void choose_open() {
    w16_advance_time(1000);
    const POINT f = file_point(), o = open_point();
    w16_mouse_move(f.x, f.y);
    w16_mouse_down(f.x, f.y);
    w16_mouse_move(o.x, o.y);
    w16_mouse_up(o.x, o.y);
    idle();
  }
  std::string popup() const { return "m.MenuSelect(" + std::to_string(static_cast<int16_t>(file_)) + ")"; }

  HMENU bar_ = 0, file_ = 0;
};

TEST_F(MenuSelect, PopupItemAndCloseAreReportedAndTheCommandStillArrives) {
  // Installed before the control, the recorder lies under the library's subclass, so its counts
  // prove that messages are passed on.
  Recorder::install(form_);
  menu("m", form_);
  choose_open();
  // The pointer jumps straight to Open, so New is never selected.
  EXPECT_EQ(events(), (std::vector<std::string>{popup(), "m.MenuSelect(102)", "m.MenuSelect(0)"}));
  EXPECT_EQ(Recorder::commands, 1);
  EXPECT_EQ(Recorder::menuSelects, 3);
  Recorder::remove(form_);
}

TEST_F(MenuSelect, InactiveRaisesNothingAndLeavesTheMenuAlone) {
  HCTL m = menu("m", form_);
  set(MP_ACTIVE, 0, m);
  // Installed after the control, the recorder is on top, and removing it puts the library's
  // procedure back for the second half.
  Recorder::install(form_);
  choose_open();
  EXPECT_TRUE(events().empty());
  EXPECT_EQ(Recorder::commands, 1);
  Recorder::remove(form_);
  set(MP_ACTIVE, 1, m);
  choose_open();
  EXPECT_EQ(events().size(), 3u);
}

}  // namespace
}  // namespace menu_test
