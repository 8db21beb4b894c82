// The scheduling bars' hit zones and cursors, the drag of each zone with its
// pins and events, the release, the keys, and the capture they hold.
#include <algorithm>

#include "fixture.h"

namespace sched_test {
namespace {

class InputTest : public SchedTest {
 protected:
  // No border: value v stands at x = 2v on the 200-pixel control.
  void SetUp() override {
    SchedTest::SetUp();
    set(HP_BORDERTYPE, 1);
    idle();
    clear_events();
  }
  HCURSOR cursor(LPCSTR id) { return LoadCursor(0, id); }
  // Holds Shift down or lets it go (its own key messages go to the focus).
  void shift(bool down) {
    if (down) w16_key_down(VK_SHIFT, 0, 0);
    else w16_key_up(VK_SHIFT, 0);
    idle();
  }
};

TEST_F(InputTest, NewBarFromPressAndDrag) {
  press(50);
  EXPECT_EQ(ends(), (std::pair{25, 25}));
  EXPECT_EQ(data()->zone, ZONE_NEW);
  EXPECT_EQ(w16_current_cursor(), cursor(IDC_SIZEWE));
  for (int x : {100, 100, 101, 150}) drag_to(x, 20);
  EXPECT_EQ(changes(), (std::vector<std::string>{"BarChange(25,50)", "BarChange(25,75)"}));
  release(150, 20);
  EXPECT_EQ(ends(), (std::pair{25, 75}));
  EXPECT_TRUE(changes().empty());
  // A press and release without a move leaves equal ends: the bar goes.
  bar(0, 0);
  press(60);
  release(60, 20);
  EXPECT_EQ(ends(), (std::pair{0, 0}));
  // Drawn leftwards: kept reversed, or put right at the release without AllowReversal.
  for (bool reversal : {true, false}) {
    set(HP_ALLOWREVERSAL, reversal);
    bar(0, 0);
    press(150);
    drag_to(50, 20);
    EXPECT_EQ(ends(), (std::pair{75, 25}));
    clear_events();
    release(50, 20);
    EXPECT_EQ(ends(), (reversal ? std::pair{75, 25} : std::pair{25, 75}));
    EXPECT_TRUE(changes().empty());
  }
}

TEST_F(InputTest, HitZonesAndTheirCursors) {
  const struct {
    int start, end, tip, ext, x, zone;
  } cases[] = {
      // bar 20..60 is x 40..120; tips of 4 pixels inside the ends
      {20, 60, 4, 0, 40, ZONE_START},  {20, 60, 4, 0, 43, ZONE_START}, {20, 60, 4, 0, 44, ZONE_MOVE},
      {20, 60, 4, 0, 80, ZONE_MOVE},   {20, 60, 4, 0, 115, ZONE_MOVE}, {20, 60, 4, 0, 116, ZONE_END},
      {20, 60, 4, 0, 119, ZONE_END},   {20, 60, 4, 0, 120, ZONE_NONE}, {20, 60, 4, 0, 39, ZONE_NONE},
      // TipExtension reaches out beyond the ends
      {20, 60, 4, 3, 37, ZONE_START},  {20, 60, 4, 3, 36, ZONE_NONE},  {20, 60, 4, 3, 122, ZONE_END},
      {20, 60, 4, 3, 123, ZONE_NONE},
      // overlapping tips of a short bar: the end tip wins
      {20, 22, 4, 0, 40, ZONE_END},    {20, 22, 4, 0, 43, ZONE_END},
      // reversed: the start tip is on the right and wins
      {60, 20, 4, 0, 40, ZONE_END},    {60, 20, 4, 0, 119, ZONE_START}, {60, 20, 4, 0, 80, ZONE_MOVE},
      {22, 20, 4, 0, 41, ZONE_START},
      // no bar: anywhere in the control draws a new one; outside nothing
      {0, 0, 4, 0, 150, ZONE_NEW},     {0, 0, 4, 0, 200, ZONE_NONE},
  };
  for (const auto& c : cases) {
    bar(c.start, c.end);
    set(HP_TIPSIZE, c.tip);
    set(HP_TIPEXTENSION, c.ext);
    SetCursor(cursor(IDC_ARROW));
    data()->savedCursor = 0;
    EXPECT_EQ(zone_at(c.x), c.zone) << c.start << ".." << c.end << " tip " << c.tip << "+" << c.ext << " at " << c.x;
    const HCURSOR expected = c.zone == ZONE_NONE                           ? cursor(IDC_ARROW)
                             : c.zone == ZONE_START || c.zone == ZONE_END ? cursor(IDC_CROSS)
                                                                           : cursor(IDC_SIZEWE);
    EXPECT_EQ(w16_current_cursor(), expected) << c.x;
  }
  EXPECT_EQ(zone_at(50, -1), ZONE_NONE);
  EXPECT_EQ(zone_at(50, 40), ZONE_NONE);
}

TEST_F(InputTest, ReleaseRestoresTheCursorFromBeforeThePress) {
  bar(20, 60);
  SetCursor(cursor(IDC_ARROW));
  press(41);
  EXPECT_EQ(w16_current_cursor(), cursor(IDC_CROSS));
  // A second hit test while pressed keeps the first saved cursor.
  zone_at(80);
  release(41, 20);
  EXPECT_EQ(w16_current_cursor(), cursor(IDC_ARROW));
  EXPECT_EQ(data()->savedCursor, 0);
  EXPECT_EQ(data()->zone, ZONE_NONE);
}

TEST_F(InputTest, EachZoneDragsWithItsPins) {
  const struct {
    const char* what;
    bool overlap, reversal;
    int start, end, pressX;
    std::vector<int> moves;
    std::pair<int, int> after;
    int events;
    int min = 0, max = 100;
  } cases[] = {
      {"end tip", false, true, 20, 60, 118, {130}, {20, 66}, 1},
      // pinned at MaxValue with the anchor kept: a step back still lies beyond
      {"end tip pinned at MaxValue", false, true, 20, 60, 118, {210, 190}, {20, 100}, 1},
      {"end tip passes the start", false, true, 20, 60, 118, {20}, {20, 11}, 1},
      {"end tip collapses", false, false, 20, 60, 118, {20, 10}, {20, 20}, 0},
      {"end tip overlaps", true, true, 20, 60, 118, {199, 200, 240}, {20, 101}, 2},
      {"start tip", false, true, 20, 60, 41, {61}, {30, 60}, 1},
      {"start tip pinned at MinValue", false, true, 20, 60, 41, {0, -30}, {0, 60}, 1},
      {"start tip collapses", false, false, 20, 60, 41, {150}, {60, 60}, 0},
      {"move", false, true, 20, 60, 80, {100}, {30, 70}, 1},
      {"move pinned at MaxValue", false, true, 20, 60, 80, {180, 190, 198}, {60, 100}, 1},
      {"move pinned at MinValue", false, true, 20, 60, 80, {10, 0}, {0, 40}, 1},
      {"reversed move pinned at MaxValue", false, true, 60, 20, 80, {190}, {100, 60}, 1},
      {"reversed move pinned at MinValue", false, true, 60, 20, 80, {0}, {40, 0}, 1},
      {"move overlaps", true, true, 20, 60, 80, {180}, {70, 110}, 1},
      // MinValue above MaxValue: every end lies beyond one limit; the end tip
      // snaps to MaxValue first, the start tip to MinValue first
      {"end tip, MinValue above MaxValue", false, true, 80, 40, 118, {100}, {80, 0}, 1, 100, 0},
      {"start tip, MinValue above MaxValue", false, true, 80, 40, 41, {61}, {100, 40}, 1, 100, 0},
  };
  for (const auto& c : cases) {
    set(HP_ALLOWOVERLAP, c.overlap);
    set(HP_ALLOWREVERSAL, c.reversal);
    set(HP_MINVALUE, c.min);
    set(HP_MAXVALUE, c.max);
    bar(c.start, c.end);
    press(c.pressX);
    clear_events();
    for (int x : c.moves) drag_to(x, 20);
    EXPECT_EQ(ends(), c.after) << c.what;
    EXPECT_EQ(changes().size(), static_cast<size_t>(c.events)) << c.what;
    release(c.moves.back(), 20);
  }
}

TEST_F(InputTest, ReleaseAfterCollapseRemovesTheBar) {
  set(HP_ALLOWREVERSAL, false);
  bar(20, 60);
  press(118);
  drag_to(10, 20);
  EXPECT_EQ(ends(), (std::pair{20, 20}));
  release(10, 20);
  EXPECT_EQ(ends(), (std::pair{0, 0}));
  EXPECT_TRUE(changes().empty());
}

TEST_F(InputTest, OnlyTheControlsOwnPressDrags) {
  bar(20, 60);
  // A press outside the bar: Click, no capture, nothing moves.
  press(160);
  EXPECT_NE(GetCapture(), hwnd());
  drag_to(60, 20);
  release(60, 20);
  EXPECT_EQ(ends(), (std::pair{20, 60}));
  // After a release the zone of the last press is gone.
  press(80);
  release(80, 20);
  SendMessage(hwnd(), WM_MOUSEMOVE, MK_LBUTTON, MAKELONG(100, 20));
  EXPECT_EQ(ends(), (std::pair{20, 60}));
  // A press whose capture another window took over drags no more.
  press(80);
  SetCapture(form_);
  SendMessage(hwnd(), WM_MOUSEMOVE, MK_LBUTTON, MAKELONG(100, 20));
  EXPECT_EQ(ends(), (std::pair{20, 60}));
  ReleaseCapture();
  release(80, 20);
  // A key's capture is no press either.
  SendMessage(hwnd(), WM_KEYDOWN, VK_SPACE, 0);
  EXPECT_EQ(GetCapture(), hwnd());
  SendMessage(hwnd(), WM_MOUSEMOVE, MK_LBUTTON, MAKELONG(100, 20));
  EXPECT_EQ(ends(), (std::pair{20, 60}));
  SendMessage(hwnd(), WM_KEYUP, VK_SPACE, 0);
  EXPECT_TRUE(changes().empty());
}

TEST_F(InputTest, KeysMoveAndStretch) {
  const struct {
    bool overlap, reversal;
    int start, end;
    UINT vk;
    bool shift;
    std::pair<int, int> after;
  } cases[] = {
      {false, true, 20, 60, VK_RIGHT, false, {21, 61}},  {false, true, 20, 60, VK_RIGHT, true, {20, 61}},
      {false, true, 20, 60, VK_LEFT, false, {19, 59}},   {false, true, 20, 60, VK_LEFT, true, {20, 59}},
      {false, true, 0, 60, VK_LEFT, false, {0, 60}},     // at MinValue: nothing
      {false, true, 60, 0, VK_LEFT, false, {60, 0}},
      {false, true, 20, 100, VK_RIGHT, false, {20, 100}},
      {false, true, 20, 100, VK_RIGHT, true, {20, 100}},
      {false, true, 20, 0, VK_LEFT, true, {20, 0}},
      {false, true, 20, 20, VK_LEFT, true, {20, 19}},    // reversal allowed: the end passes the start
      {false, false, 20, 21, VK_LEFT, true, {20, 20}},
      {false, false, 20, 20, VK_LEFT, true, {20, 20}},   // no reversal: not past the start
      {true, true, 0, 60, VK_LEFT, false, {-1, 59}},     // AllowOverlap lifts the limits
      {true, true, 20, 100, VK_RIGHT, true, {20, 101}},
      {true, false, 20, 20, VK_LEFT, true, {20, 20}},    // ... but not the start on Shift+Left
      {false, true, 0, 0, VK_RIGHT, false, {1, 1}},      // no bar: the two zero ends move
      {false, true, 20, 60, VK_UP, false, {20, 60}},
  };
  for (const auto& c : cases) {
    set(HP_ALLOWOVERLAP, c.overlap);
    set(HP_ALLOWREVERSAL, c.reversal);
    if (c.shift) shift(true);
    bar(c.start, c.end);
    clear_events();
    SendMessage(hwnd(), WM_KEYDOWN, c.vk, 0);
    EXPECT_EQ(ends(), c.after) << c.start << ".." << c.end << " key " << c.vk << (c.shift ? "+shift" : "");
    const bool changed = c.after != std::pair{c.start, c.end};
    EXPECT_EQ(changes().size(), changed ? 1u : 0u) << c.start << ".." << c.end << " key " << c.vk;
    if (c.shift) shift(false);
    SendMessage(hwnd(), WM_KEYUP, c.vk, 0);
  }
  // The key-up runs the release: 20 to 20 is no bar.
  set(HP_ALLOWREVERSAL, false);
  bar(20, 21);
  shift(true);
  key(VK_LEFT);
  EXPECT_EQ(ends(), (std::pair{0, 0}));
  shift(false);
  EXPECT_TRUE(changes().size() == 1);
}

TEST_F(InputTest, KeyCaptureEndsWhenTheFocusLeaves) {
  const HCTL other = make(10, 100, 200, 40, "other");
  idle();
  set(HP_ALLOWREVERSAL, false);
  bar(20, 21);
  shift(true);
  // A KeyDown handler moves the focus: the key's release runs at once.
  HCTL captured = 0;
  on_event = [&](vbx::Event& ev) {
    if (ev.control != control() || ev.name != "KeyDown" || ev.params.empty() || *ev.params[0].integer != VK_LEFT)
      return;
    if (GetCapture() == hwnd()) captured = control();
    SetFocus(hwnd(other));
  };
  SendMessage(hwnd(), WM_KEYDOWN, VK_LEFT, 0);
  on_event = nullptr;
  idle();
  EXPECT_EQ(captured, control());
  EXPECT_EQ(GetCapture(), 0);
  EXPECT_EQ(ends(), (std::pair{0, 0}));
  shift(false);
  // The next click reaches the window under it.
  clear_events();
  vxtest::click(hwnd(other), 50, 20);
  const std::vector<std::string> ev = events();
  EXPECT_EQ(std::count(ev.begin(), ev.end(), "Click()"), 1);
  EXPECT_EQ(vbx::window_control(GetFocus()), other);
  // A mouse drag keeps its capture through a focus change.
  bar(20, 60);
  press(80);
  SetFocus(hwnd(other));
  idle();
  EXPECT_EQ(GetCapture(), hwnd());
  drag_to(100, 20);
  EXPECT_EQ(ends(), (std::pair{30, 70}));
  release(100, 20);
  EXPECT_EQ(GetCapture(), 0);
}

}  // namespace
}  // namespace sched_test
