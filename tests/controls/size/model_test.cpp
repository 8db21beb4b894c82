// The sizing control's model: start values, the size rules, FormHandle, the
// subclass of the form, and the child list.
#include "fixture.h"

namespace size_test {
namespace {

using SizeModel = SizeTest;

TEST_F(SizeModel, StartValues) {
  const SizeData* d = data();
  EXPECT_EQ(d->childSpacing, 8);
  EXPECT_EQ(d->spaceBottom + d->spaceTop + d->spaceLeft + d->spaceRight, 40);
  EXPECT_EQ(d->borderBottom + d->borderTop + d->borderLeft + d->borderRight, 4);
  EXPECT_EQ(d->sizeWidth, 200);
  EXPECT_EQ(d->sizeHeight, 100);
  EXPECT_EQ(d->needsSort, 1);
  EXPECT_EQ(uint32_t{d->backColor}, 0x00FFFFFFu);
  EXPECT_EQ(d->subclassed, form_);  // its parent, at WM_CREATE
}

TEST_F(SizeModel, SizeRules) {
  MoveWindow(hwnd(), 10, 10, 2, 50, TRUE);  // 2 pixels or less: no change
  EXPECT_EQ(data()->sizeWidth, 200);
  MoveWindow(hwnd(), 10, 10, 120, 60, TRUE);
  EXPECT_EQ(data()->sizeWidth, 120);
  EXPECT_EQ(data()->sizeHeight, 60);
  set(ZP_ALIGN, ALIGN_TOP);  // (0, 0, 400, 60)
  MoveWindow(hwnd(), 0, 0, 400, 70, TRUE);
  EXPECT_EQ(data()->sizeHeight, 70);
  EXPECT_EQ(data()->sizeWidth, 120);
  EXPECT_EQ(xywh(placed(hwnd())), "0,0 400x70");
}

TEST_F(SizeModel, FormHandleAboveTenThatIsAWindowMovesTheSubclass) {
  HWND other = vxtest::make_form("other", 100, 100, false);
  const LONG_PTR otherProc = GetWindowLong(other, GWL_WNDPROC);
  for (int v : {0, 5, 10, 0x7ABC}) {  // nothing for these
    set(ZP_FORMHANDLE, v);
    EXPECT_EQ(data()->subclassed, form_) << v;
  }
  set(ZP_FORMHANDLE, static_cast<int16_t>(other));
  EXPECT_EQ(data()->subclassed, other);
  EXPECT_NE(GetWindowLong(other, GWL_WNDPROC), otherProc);
  EXPECT_EQ(get(ZP_FORMHANDLE), 0);
  DestroyWindow(other);

  // Handles are given out in turn: run them on past 0x8000, where the
  // Integer property carries the window as a negative number.
  for (HGDIOBJ b = 0; static_cast<WORD>(b) < 0x8000;) {
    b = CreateSolidBrush(0);
    DeleteObject(b);
  }
  HWND high = vxtest::make_form("high", 100, 100, false);
  ASSERT_GE(static_cast<WORD>(high), 0x8000);
  set(ZP_FORMHANDLE, static_cast<int16_t>(high));
  EXPECT_EQ(data()->subclassed, high);
  DestroyWindow(high);
}

TEST_F(SizeModel, TwoSizingControlsOnOneFormBothHearItsSizeAfterTheFirstGoes) {
  HCTL second = make(10, 150, 100, 50, "z2");
  set(ZP_ALIGN, ALIGN_BOTTOM, second);
  set(ZP_SIZEHEIGHT, 40, second);
  const WNDPROC saved = data(second)->savedProc;
  EXPECT_EQ(saved, nullptr);  // the form is subclassed once
  SetWindowPos(form_, 0, 0, 0, 500, 400, SWP_NOMOVE | SWP_NOZORDER);
  RECT client;
  GetClientRect(form_, &client);
  EXPECT_EQ(xywh(placed(hwnd(second))), "0," + std::to_string(client.bottom - 40) + " " +
                                            std::to_string(client.right) + "x40");
  vbx::destroy_control(control());
  control_ = 0;
  SetWindowPos(form_, 0, 0, 0, 450, 350, SWP_NOMOVE | SWP_NOZORDER);
  GetClientRect(form_, &client);
  EXPECT_EQ(placed(hwnd(second)).right, client.right);
}

TEST_F(SizeModel, ChildListTakesDirectChildrenOnly) {
  HWND a = child(10, 10, 20, 20);
  std::string error;
  HCTL inner = vxtest::make_control("vxSIZE", "inner", hwnd(), 50, 10, 100, 80, true, &error);
  HWND grand = child(5, 5, 10, 10, hwnd(inner));  // notified to both, listed by the inner one only
  HWND b = child(160, 10, 20, 20);
  EXPECT_EQ(listed(), (std::vector<HWND>{a, b}));
  EXPECT_EQ(listed(inner), std::vector<HWND>{grand});
  set(ZP_RESET, 1);
  set(ZP_RESET, 1);  // twice: the same list, not a doubled one
  EXPECT_EQ(listed(), (std::vector<HWND>{a, b}));
  EXPECT_EQ(get(ZP_RESET), 0);  // never stored
}

TEST_F(SizeModel, ChildRemovalSearchesTheWholeListAndEmptiesTheFreedEnd) {
  std::vector<HWND> kids;
  for (int i = 0; i < 129; ++i) kids.push_back(child(i, 0, 1, 1));
  EXPECT_EQ(data()->childCount, 128);  // the 129th is not tracked
  HWND stray = kids[128];
  DestroyWindow(stray);                // not listed: nothing changes
  EXPECT_EQ(data()->childCount, 128);
  DestroyWindow(kids[127]);            // the last entry
  EXPECT_EQ(data()->childCount, 127);
  EXPECT_EQ(data()->children[127], 0);
  for (int i = 0; i < 128; ++i) data()->keys[i] = static_cast<int16_t>(1000 + i);
  data()->baseHeights[4] = 44;
  DestroyWindow(kids[3]);
  EXPECT_EQ(data()->childCount, 126);
  EXPECT_EQ(data()->children[3], kids[4]);
  EXPECT_EQ(data()->baseHeights[3], 44);  // the entry's fields close up with it
  EXPECT_EQ(data()->keys[3], 1003);       // the sort keys do not move
  EXPECT_EQ(data()->keys[127], 1127);
  EXPECT_EQ(data()->children[126], 0);
  for (int i = 0; i < 127; ++i)
    if (i != 3) DestroyWindow(kids[i]);
  EXPECT_EQ(data()->childCount, 0);
}

TEST_F(SizeModel, TheFirstPaintListsTheChildrenWhenTheListIsEmpty) {
  HWND a = child(1, 1, 5, 5);
  data()->childCount = 0;  // as if it had been made before the control listened
  data()->children[0] = 0;
  repaint();
  EXPECT_EQ(listed(), std::vector<HWND>{a});
}

}  // namespace
}  // namespace size_test
