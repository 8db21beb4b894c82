// The slider's thumb position, the drag and its mapping, the keys in both
// styles, and the capture that a key or a drag holds.
#include <algorithm>

#include "fixture.h"

namespace slide_test {
namespace {

class InputTest : public SlideTest {
 protected:
  void SetUp() override {
    SlideTest::SetUp();
    set(SP_SLIDERSTYLE, SLIDE_HORZ);
    repaint();
    clear_events();
  }
  // The thumb's stored corner after a paint.
  std::pair<int, int> thumb_at() {
    repaint();
    return {data()->thumbX, data()->thumbY};
  }
};

TEST_F(InputTest, ThumbStandsAtTheValuesPlace) {
  // The 100-pixel track runs from 10 to 110; 120 by 60 with the inner margins of 10.
  const struct {
    int style, min, max, value, horz, vert;
    std::pair<int, int> at;
  } cases[] = {
      {SLIDE_HORZ, 10, 20, 10, 0, 0, {10 - 6, 18}},   // the thumb's centre on lo
      {SLIDE_HORZ, 10, 20, 15, 0, 0, {60 - 6, 18}},
      {SLIDE_HORZ, 10, 20, 20, 0, 0, {110 - 6, 18}},  // and on hi
      {SLIDE_HORZ, 10, 20, 20, 3, -2, {113 - 6, 16}},  // ThumbHorz and ThumbVert move it
      {SLIDE_HORZ, 5, 5, 5, 3, 3, {0, 0}},             // an empty range: the corner
      {SLIDE_VERT, 10, 20, 20, 0, 0, {48, 10 - 6}},    // the top of a vertical track is MaxValue
      {SLIDE_VERT, 10, 20, 10, 0, 0, {48, 50 - 6}},
      {SLIDE_VERT, 10, 20, 15, -4, 1, {44, 31 - 6}},
      {SLIDE_VERT, 0, 0, 0, 0, 0, {0, 0}},
      {SLIDE_HORZ, -32768, 32767, 32767, 0, 0, {110 - 6, 18}},  // the widest range does not wrap
  };
  for (const auto& c : cases) {
    set(SP_SLIDERSTYLE, c.style);
    set(SP_MINVALUE, -32768);
    set(SP_MAXVALUE, c.max);
    set(SP_MINVALUE, c.min);
    set(SP_VALUE, c.value);
    set(SP_THUMBHORZ, c.horz);
    set(SP_THUMBVERT, c.vert);
    EXPECT_EQ(thumb_at(), c.at) << c.style << " " << c.min << ".." << c.max << " = " << c.value;
  }
}

TEST_F(InputTest, DragMapsTheMouseOntoTheRange) {
  set(SP_MINVALUE, 10);
  set(SP_MAXVALUE, 20);
  const struct {
    int style, pos, value;
  } cases[] = {
      {SLIDE_HORZ, 60, 15}, {SLIDE_HORZ, 59, 14}, {SLIDE_HORZ, 10, 10}, {SLIDE_HORZ, -40, 10},
      {SLIDE_HORZ, 110, 20}, {SLIDE_HORZ, 111, 20}, {SLIDE_HORZ, 400, 20}, {SLIDE_HORZ, 11, 10},
      // vertical: the track is 40 pixels from 10 to 50, top = MaxValue
      {SLIDE_VERT, 10, 20}, {SLIDE_VERT, 0, 20}, {SLIDE_VERT, 30, 15}, {SLIDE_VERT, 49, 11},
      {SLIDE_VERT, 50, 10}, {SLIDE_VERT, 51, 10}};
  for (const auto& c : cases) {
    set(SP_SLIDERSTYLE, c.style);
    set(SP_VALUE, 15);
    repaint();
    const POINT t = thumb_centre();
    press(t.x, t.y);
    EXPECT_EQ(data()->dragging, 1);
    EXPECT_EQ(GetCapture(), hwnd());
    if (c.style == SLIDE_HORZ) drag_to(c.pos, t.y);
    else drag_to(t.x, c.pos);
    EXPECT_EQ(get(SP_VALUE), c.value) << c.style << " at " << c.pos;
    release(t.x, t.y);
    EXPECT_EQ(data()->dragging, 0);
    EXPECT_EQ(GetCapture(), 0);
  }
}

TEST_F(InputTest, PressAndDragEvents) {
  repaint();
  POINT t = thumb_centre();
  // Beside the thumb: Click, no capture, no move.
  press(t.x + 30, t.y);
  EXPECT_EQ(count("ThumbClick()"), 0);
  EXPECT_NE(GetCapture(), hwnd());
  drag_to(t.x + 40, t.y);
  EXPECT_EQ(get(SP_VALUE), 0);
  release(t.x + 40, t.y);
  clear_events();
  // On the thumb: Click, then ThumbClick; each changed value one SlideChange.
  press(t.x, t.y);
  std::vector<std::string> ev = events();
  const auto click = std::find(ev.begin(), ev.end(), "Click()");
  const auto thumb = std::find(ev.begin(), ev.end(), "ThumbClick()");
  ASSERT_NE(click, ev.end());
  ASSERT_NE(thumb, ev.end());
  EXPECT_LT(click, thumb);
  for (int x : {30, 30, 31, 50, 50, 10})  // values 20, 20, 21, 40, 40, 0
    drag_to(x, t.y);
  EXPECT_EQ(count("SlideChange()"), 4);
  EXPECT_EQ(get(SP_VALUE), 0);
  release(10, t.y);
  // A thumb of no size cannot be pressed.
  set(SP_THUMBSTYLE, THUMB_USER);
  repaint();
  clear_events();
  t = thumb_centre();
  press(t.x, t.y);
  EXPECT_EQ(count("ThumbClick()"), 0);
  release(t.x, t.y);
}

TEST_F(InputTest, EmptyRangeAndEmptyTrackNeverDivide) {
  set(SP_MINVALUE, 7);
  set(SP_MAXVALUE, 7);
  set(SP_VALUE, 7);
  repaint();
  press(6, 12);  // the thumb at (0, 0)
  EXPECT_EQ(data()->dragging, 1);
  for (int x : {0, 60, 200}) {
    drag_to(x, 12);
    EXPECT_EQ(get(SP_VALUE), 7);
  }
  release(0, 12);
  // A track of no length: the low end up to lo, the high end past it.
  set(SP_MAXVALUE, 100);
  set(SP_INNERLEFT, 60);
  set(SP_INNERRIGHT, 60);
  set(SP_VALUE, 50);
  repaint();
  const POINT t = thumb_centre();
  press(t.x, t.y);
  drag_to(61, t.y);
  EXPECT_EQ(get(SP_VALUE), 100);
  drag_to(60, t.y);
  EXPECT_EQ(get(SP_VALUE), 7);
  release(60, t.y);
}

TEST_F(InputTest, KeysStepAndClampInBothStyles) {
  set(SP_KEYMOVE, 3);
  set(SP_PAGEMOVE, 20);
  const struct {
    int style, start;
    UINT vk;
    int value;
  } cases[] = {
      {SLIDE_HORZ, 50, VK_LEFT, 47},  {SLIDE_HORZ, 50, VK_UP, 47},     {SLIDE_HORZ, 50, VK_RIGHT, 53},
      {SLIDE_HORZ, 50, VK_DOWN, 53},  {SLIDE_HORZ, 50, VK_PRIOR, 30},  {SLIDE_HORZ, 50, VK_NEXT, 70},
      {SLIDE_HORZ, 50, VK_HOME, 0},   {SLIDE_HORZ, 50, VK_END, 100},   {SLIDE_HORZ, 1, VK_LEFT, 0},
      {SLIDE_HORZ, 99, VK_RIGHT, 100}, {SLIDE_HORZ, 95, VK_NEXT, 100}, {SLIDE_HORZ, 10, VK_PRIOR, 0},
      {SLIDE_VERT, 50, VK_LEFT, 53},  {SLIDE_VERT, 50, VK_UP, 53},     {SLIDE_VERT, 50, VK_RIGHT, 47},
      {SLIDE_VERT, 50, VK_DOWN, 47},  {SLIDE_VERT, 50, VK_PRIOR, 70},  {SLIDE_VERT, 50, VK_NEXT, 30},
      {SLIDE_VERT, 50, VK_HOME, 100}, {SLIDE_VERT, 50, VK_END, 0},     {SLIDE_VERT, 98, VK_UP, 100},
      {SLIDE_VERT, 2, VK_DOWN, 0},    {SLIDE_VERT, 90, VK_PRIOR, 100}, {SLIDE_VERT, 5, VK_NEXT, 0},
  };
  for (const auto& c : cases) {
    set(SP_SLIDERSTYLE, c.style);
    set(SP_VALUE, c.start);
    repaint();
    clear_events();
    key(c.vk);
    EXPECT_EQ(get(SP_VALUE), c.value) << c.style << " " << c.start << " key " << c.vk;
    EXPECT_EQ(count("SlideChange()"), 1) << c.style << " " << c.start << " key " << c.vk;
  }
  // At the limit in the key's direction, or another key: nothing moves, nothing fires.
  const struct {
    int style, start;
    UINT vk;
  } still[] = {{SLIDE_HORZ, 100, VK_RIGHT}, {SLIDE_HORZ, 0, VK_HOME},  {SLIDE_HORZ, 0, VK_PRIOR},
               {SLIDE_VERT, 100, VK_UP},    {SLIDE_VERT, 0, VK_NEXT},  {SLIDE_VERT, 0, VK_END},
               {SLIDE_HORZ, 40, VK_SPACE},  {SLIDE_VERT, 40, 'A'}};
  for (const auto& c : still) {
    set(SP_SLIDERSTYLE, c.style);
    set(SP_VALUE, c.start);
    clear_events();
    key(c.vk);
    EXPECT_EQ(get(SP_VALUE), c.start) << c.style << " key " << c.vk;
    EXPECT_EQ(count("SlideChange()"), 0) << c.style << " key " << c.vk;
  }
}

TEST_F(InputTest, KeyCaptureEndsWhenTheFocusLeaves) {
  const HCTL other = make(200, 10, 60, 60, "other");
  idle();
  // A key-down takes the capture until its key-up ...
  SendMessage(hwnd(), WM_KEYDOWN, VK_RIGHT, 0);
  EXPECT_EQ(GetCapture(), hwnd());
  SendMessage(hwnd(), WM_KEYUP, VK_RIGHT, 0);
  EXPECT_EQ(GetCapture(), 0);
  // ... or until the focus moves on before it.
  SendMessage(hwnd(), WM_KEYDOWN, VK_RIGHT, 0);
  SetFocus(hwnd(other));
  idle();
  EXPECT_EQ(GetCapture(), 0);
  // The next click elsewhere reaches its window.
  clear_events();
  vxtest::click(hwnd(other), 5, 5);
  EXPECT_EQ(count("Click()"), 1);

  // A mouse drag keeps its capture through a focus change, to its button-up.
  repaint();
  const POINT t = thumb_centre();
  press(t.x, t.y);
  SetFocus(hwnd(other));
  idle();
  EXPECT_EQ(GetCapture(), hwnd());
  drag_to(60, t.y);
  EXPECT_EQ(get(SP_VALUE), 50);
  release(60, t.y);
  EXPECT_EQ(GetCapture(), 0);
}

}  // namespace
}  // namespace slide_test
