// Presses and their click events, the record-move requests, the repeat on the
// clock, hover events, and the ends of a press.
#include <dlfcn.h>

#include "fixture.h"

namespace data_test {
namespace {

using Clicks = std::vector<Click>;
using Names = std::vector<std::string>;

TEST_F(DataTest, EachButtonSendsItsMoveToTheBoundControl) {
  bind();
  struct Case {
    int style, buttons, x;
    const char* event;
    int button, action, count;
  };
  // Style 0 carries the backward moves and Style 1 the forward ones. The centre button repeats a
  // one-record move SkipValue times, so ten DataMove events follow one ClickCenter.
  const Case cases[] = {
      {0, 1, kLeftX, "ClickLeft", 1, DATAMOVE_FIRST, 1},
      {0, 1, kCenterX, "ClickCenter", 2, DATAMOVE_PREVIOUS, 10},
      {0, 1, kRightX, "ClickRight", 3, DATAMOVE_PREVIOUS, 1},
      {1, 1, kLeftX, "ClickLeft", 1, DATAMOVE_NEXT, 1},
      {1, 1, kCenterX, "ClickCenter", 2, DATAMOVE_NEXT, 10},
      {1, 1, kRightX, "ClickRight", 3, DATAMOVE_LAST, 1},
      {0, 0, kLeftX, "ClickLeft", 1, DATAMOVE_FIRST, 1},
      {0, 0, 70, "ClickRight", 3, DATAMOVE_PREVIOUS, 1},  // no centre button to hit
      {1, 0, 40, "ClickLeft", 1, DATAMOVE_NEXT, 1},
  };
  set(DP_SKIPVALUE, 10);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "style " << c.style << ", buttons " << c.buttons << ", x " << c.x);
    set(DP_STYLE, c.style);
    set(DP_AMOUNTBUTTONS, c.buttons);
    bound()->moves = 0;
    press(c.x, 12);
    vxtest::mouse_up(hwnd(), c.x, 12);
    Names want = {c.event};
    for (int i = 0; i < c.count; ++i) want.push_back("DataMove");
    Names got;
    // Drops hover and button events by their Mouse prefix, leaving the click event and the
    // DataMove events in order. Click itself is absent because handle_event() keeps it in clicks_.
    for (const std::string& n : others())
      if (n != "MouseDown" && n != "MouseUp" && n.rfind("Mouse", 0) != 0) got.push_back(n);
    EXPECT_EQ(got, want);
    EXPECT_EQ(clicks(), (Clicks{{c.button, 0}}));
    EXPECT_EQ(bound()->moves, c.count);
    EXPECT_EQ(bound()->action, c.action);
    EXPECT_EQ(bound()->dataControl, db_);
    EXPECT_EQ(bound()->sender, control());
    EXPECT_EQ(bound()->fixed, 1);
  }
}

TEST_F(DataTest, WithoutABoundControlTheEventsStillFire) {
  const std::string path = vbx::library_dir() + "/VXDATA.VBX";
  // RTLD_NOLOAD gives a handle only if the library is already loaded, so the function called below
  // belongs to the instance that runs the bar. dlclose() gives back this extra reference.
  void* lib = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
  ASSERT_NE(lib, nullptr) << path;
  auto move_record = reinterpret_cast<WORD (*)(HCTL, WORD)>(dlsym(lib, "MOVERECORD"));
  ASSERT_NE(move_record, nullptr);
  press(kCenterX, 12);
  vxtest::mouse_up(hwnd(), kCenterX, 12);
  EXPECT_EQ(clicks(), (Clicks{{2, 0}}));
  EXPECT_EQ(move_record(control(), 2), 0);
  // A DataSource that names no existing control counts like none at all: the answer is 0, as for
  // the invalid handle further down.
  set_text(DP_DATASOURCE, "nobody");
  EXPECT_EQ(move_record(control(), 1), 0);
  bind();
  EXPECT_EQ(move_record(control(), 1), 1);  // the bound control's answer
  EXPECT_EQ(move_record(0xDEADBEEF, 1), 0);
  dlclose(lib);
}

TEST_F(DataTest, RepeatTiming) {
  struct Case {
    int rate, x, button, repeat_prop, repeat;
    DWORD hold;
    std::vector<DWORD> times;
  };
  // The gap between ticks is 1000 / RepeatRate ms, but the first wait in these rows is at least
  // 200 ms: rate 20 gives gaps of 50, yet its clicks come at 0, 200, 250 and 300. Each hold ends
  // between two ticks, for example 650 between 600 and 800, so no tick coincides with the release.
  const Case cases[] = {
      {5, kLeftX, 1, DP_REPEATLEFT, 1, 650, {0, 200, 400, 600}},
      {20, kCenterX, 2, DP_REPEATCENTER, 1, 320, {0, 200, 250, 300}},
      {0, kRightX, 3, DP_REPEATRIGHT, 1, 2100, {0, 1000, 2000}},  // stored as 1
      {5, kLeftX, 1, DP_REPEATLEFT, 0, 650, {0}},  // a Repeat flag of 0: once, at the press
      {5, kCenterX, 2, DP_REPEATCENTER, 0, 650, {0}},
      {5, kRightX, 3, DP_REPEATRIGHT, 0, 650, {0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "RepeatRate " << c.rate << ", button " << c.button << ", repeat " << c.repeat);
    set(DP_REPEATRATE, c.rate);
    set(c.repeat_prop, c.repeat);
    press(c.x, 12);
    vxtest::mouse_move(hwnd(), 250, 150);  // the ticks do not follow the mouse
    w16_advance_time(c.hold);
    vxtest::mouse_up(hwnd(), 250, 150);
    // Longer than the slowest gap of 1000 ms, so a timer that outlived the release would add
    // clicks and fail the comparison.
    w16_advance_time(3000);
    Clicks want;
    for (DWORD t : c.times) want.push_back({c.button, t});
    EXPECT_EQ(clicks(), want);
    EXPECT_EQ(int(data()->pressed), 0);
  }
}

TEST_F(DataTest, DisabledButtonsNeitherHoverNorPress) {
  set(DP_DISABLERIGHT, 1);
  for (int x : {kLeftX, kCenterX, kRightX}) vxtest::mouse_move(hwnd(), x, 12);
  EXPECT_EQ(others(), (Names{"MouseLeft", "MouseCenter"}));
  press(kRightX, 12);
  EXPECT_EQ(int(data()->pressed), 0);
  EXPECT_EQ(GetCapture(), 0);
  vxtest::mouse_up(hwnd(), kRightX, 12);
  EXPECT_TRUE(clicks().empty());
  // the shared column goes to the lower number: x 33 is the left button's
  vxtest::mouse_move(hwnd(), 33, 12);
  // The left box ends with column 33, so one pixel further belongs to the centre alone.
  vxtest::mouse_move(hwnd(), 34, 12);
  EXPECT_EQ(others(), (Names{"MouseLeft", "MouseCenter"}));
  set(DP_DISABLELEFT, 1);
  // Disabling the left button hands the shared column to the centre: the hit test passes over a
  // disabled button instead of stopping at it.
  vxtest::mouse_move(hwnd(), 33, 12);
  EXPECT_EQ(others(), (Names{"MouseCenter"}));
  // a two-button bar has no centre to hover
  set(DP_DISABLELEFT, 0);
  set(DP_AMOUNTBUTTONS, 0);
  vxtest::mouse_move(hwnd(), 40, 12);
  EXPECT_EQ(others(), (Names{"MouseLeft"}));
}

TEST_F(DataTest, APressEndsAtReleaseKeyUpOrFocusLoss) {
  struct Case {
    const char* what;
    std::function<void()> end;
  };
  HWND other = vbx::control_window(make(150, 60, 100, 25, "other"));
  const Case cases[] = {
      {"button up", [&] { vxtest::mouse_up(hwnd(), kLeftX, 12); }},
      {"key up", [&] { SendMessage(hwnd(), WM_KEYUP, VK_SPACE, 0); }},
      {"focus loss", [&] { SetFocus(other); idle(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The focus-loss round moves the focus away, and only a bar that holds it can lose it, so each
    // round takes it back first.
    SetFocus(hwnd());
    press(kLeftX, 12);
    EXPECT_EQ(int(data()->pressed), 1);
    EXPECT_EQ(GetCapture(), hwnd());
    c.end();
    EXPECT_EQ(int(data()->pressed), 0);
    EXPECT_EQ(GetCapture(), 0);
    // At the start values, RepeatRate 5 and RepeatLeft 1, a live timer would tick several times in
    // this span.
    w16_advance_time(1000);
    EXPECT_EQ(clicks(), (Clicks{{1, 0}}));  // the timer died with the press
  }
  ReleaseCapture();
}

TEST_F(DataTest, ARefusedTimerDropsThePress) {
  bind();
  // The press depends on its timer: when SetTimer fails, no click event or record move may go out,
  // and the capture must not stay with the bar.
  w16_fail_next("SetTimer", 1);
  press(kCenterX, 12);
  EXPECT_EQ(int(data()->pressed), 0);
  EXPECT_EQ(GetCapture(), 0);
  EXPECT_TRUE(clicks().empty());
  EXPECT_EQ(bound()->moves, 0);
  Names names = others();
  EXPECT_EQ(std::count(names.begin(), names.end(), "ClickCenter"), 0);
}

}  // namespace
}  // namespace data_test
