// The sizing control on the splitter bar: the panes it asks for, the
// re-alignment messages, the busy flag and the partner test by class name.
#include "fixture.h"

namespace size_test {
namespace {

class OnSplitter : public SizeTest {
 protected:
  void SetUp() override {
    SizeTest::SetUp();
    splitter_ = make_control("vxSPLIT", "s", 0, 0, 400, 300);
    idle();
  }
  HCTL pane_control(const char* name, int align) {
    std::string error;
    HCTL c = vxtest::make_control("vxSIZE", name, vbx::control_window(splitter_), 0, 0, 50, 50, true, &error);
    EXPECT_NE(c, 0u) << error;
    set(ZP_ALIGN, align, c);
    idle();
    return c;
  }
  HCTL splitter_ = 0;
};

TEST_F(OnSplitter, PanesFollowTheBarAndReSizeOffset) {
  HCTL one = pane_control("one", ALIGN_SPLIT1), two = pane_control("two", ALIGN_SPLIT2);
  EXPECT_EQ(xywh(placed(hwnd(one))), "0,0 199x300");
  EXPECT_EQ(xywh(placed(hwnd(two))), "202,0 198x300");
  set(31, 3, splitter_);  // ReSizeOffset
  idle();
  EXPECT_EQ(xywh(placed(hwnd(one))), "0,0 196x300");
  EXPECT_EQ(xywh(placed(hwnd(two))), "205,0 195x300");
  set(17, 250, splitter_);  // BarPosition: the bar from 98 to 103
  idle();
  EXPECT_EQ(xywh(placed(hwnd(one))), "0,0 96x300");
  EXPECT_EQ(xywh(placed(hwnd(two))), "105,0 295x300");
}

TEST_F(OnSplitter, TheSecondPaneMessageMovesOnlyAlign7) {
  HCTL one = pane_control("one", ALIGN_SPLIT1), two = pane_control("two", ALIGN_SPLIT2);
  data(one)->busy = data(two)->busy = 1;  // keep them where they are put
  MoveWindow(hwnd(one), 5, 5, 20, 20, FALSE);
  MoveWindow(hwnd(two), 5, 5, 20, 20, FALSE);
  EXPECT_EQ(SendMessage(hwnd(one), SIZE_REALIGNPANE2, 0, 0), 1);
  EXPECT_EQ(SendMessage(hwnd(two), SIZE_REALIGNPANE2, 0, 0), 1);  // no busy test
  EXPECT_EQ(xywh(placed(hwnd(one))), "5,5 20x20");
  EXPECT_EQ(xywh(placed(hwnd(two))), "202,0 198x300");
}

TEST_F(OnSplitter, ARealignWhileBusyChangesNothing) {
  HCTL one = pane_control("one", ALIGN_SPLIT1);
  data(one)->busy = 1;
  MoveWindow(hwnd(one), 5, 5, 20, 20, FALSE);
  const RECT last = data(one)->last;
  EXPECT_EQ(SendMessage(hwnd(one), SIZE_REALIGN, 0, 0), 1);
  EXPECT_EQ(xywh(placed(hwnd(one))), "5,5 20x20");
  EXPECT_EQ(xywh(data(one)->last), xywh(last));
  data(one)->busy = 0;
  EXPECT_EQ(SendMessage(hwnd(one), SIZE_REALIGN, 0, 0), 1);
  EXPECT_EQ(xywh(data(one)->last), "0,0 20x20");  // the size before the move
  EXPECT_EQ(xywh(placed(hwnd(one))), "0,0 199x300");
}

TEST_F(OnSplitter, NestedSizingControlsAndClassNamesInAnyCase) {
  // A sizing control inside a sizing control on the splitter is reached too.
  HCTL outer = pane_control("outer", ALIGN_SPLIT2);
  std::string error;
  HCTL inner = vxtest::make_control("vxSIZE", "inner", hwnd(outer), 0, 0, 10, 10, true, &error);
  set(ZP_ALIGN, ALIGN_FILL, inner);
  set(17, 700, splitter_);  // bar from 278 to 283
  idle();
  EXPECT_EQ(xywh(placed(hwnd(inner))), "0,0 118x300");

  static int realigns = 0;
  WNDCLASS wc{};
  wc.lpfnWndProc = [](HWND w, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
    if (m == SIZE_REALIGN) ++realigns;
    return DefWindowProc(w, m, wp, lp);
  };
  wc.lpszClassName = "my.vxsize.pane";
  RegisterClass(&wc);
  CreateWindow("my.vxsize.pane", "", WS_CHILD, 0, 0, 5, 5, vbx::control_window(splitter_), 0, 0, nullptr);
  realigns = 0;
  set(17, 600, splitter_);
  EXPECT_GT(realigns, 0);
}

}  // namespace
}  // namespace size_test
