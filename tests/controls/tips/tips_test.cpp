// The help tips: the AddTip list, where the text comes from, Delay, the
// tip's place on the screen, ItemOver, hiding, and the library's tip class.
#include <vxtest/control_test.h>
#include <win16/ext_dialog.h>

#include "tips.h"

namespace tips_test {
namespace {

class Tips : public vxtest::ControlTest {
 protected:
  Tips() : ControlTest({.library = "VXTIPS.VBX", .cls = "vxTIPS", .name = "tips", .w = 10, .h = 10}) {}
  void SetUp() override {
    ControlTest::SetUp();
    load("VXSIZE.VBX");
    a_ = make_control("vxSIZE", "a", 40, 40, 100, 40);
    b_ = make_control("vxSIZE", "b", 200, 40, 100, 40);
    set(TP_DELAY, 3);
    idle();
    events();
  }
  TipsData* data() { return static_cast<TipsData*>(vbx::control_data(control())); }
  HWND tip() { return data()->tip; }
  // Puts the pointer at a client point of w and lets n ticks pass.
  void rest(HWND w, int x, int y, int n) {
    POINT p{static_cast<int16_t>(x), static_cast<int16_t>(y)};
    ClientToScreen(w, &p);
    w16_mouse_move(p.x, p.y);
    ticks(n);
  }
  void ticks(int n) {
    for (int i = 0; i < n; ++i) w16_advance_time(100);
    idle();
  }
  // The tip's text when it shows, "" otherwise.
  std::string shown() {
    if (!IsWindowVisible(tip())) return "";
    char buf[600] = {};
    GetWindowText(tip(), buf, sizeof buf);
    return buf;
  }
  void tag(HCTL c, const std::string& s) {
    vbx::Status st = vbx::set_property(c, 11, vbx::Value::of(s));
    EXPECT_TRUE(st) << st.text;
  }
  static std::string number(HWND w) { return std::to_string(static_cast<unsigned>(w)); }
  HCTL a_ = 0, b_ = 0;
};

TEST_F(Tips, AddTipParsesTheWindowNumberBeforeTheBar) {
  const struct {
    const char* text;
    int window;  // 0: nothing added
  } cases[] = {{"1234|Hello", 1234}, {"12a3|x", 123}, {"|x", 0}, {"no bar", 0}, {"0|x", 0}, {"00|x", 0}};
  for (auto c : cases) {
    const int before = data()->tipCount;
    set_text(TP_ADDTIP, c.text);
    EXPECT_EQ(data()->tipCount, before + (c.window ? 1 : 0)) << c.text;
    if (c.window) {
      EXPECT_EQ(data()->tipWindows[before], c.window) << c.text;
    }
  }
  EXPECT_EQ(get_text(TP_ADDTIP), "");
  while (data()->tipCount < 128) set_text(TP_ADDTIP, "7|x");
  set_text(TP_ADDTIP, "8|x");  // the 129th pair
  EXPECT_EQ(data()->tipCount, 128);
  EXPECT_EQ(data()->tipWindows[127], 7);
}

TEST_F(Tips, TheTipComesFromTheHandlerTheTagOrTheList) {
  set_text(TP_ADDTIP, number(hwnd(a_)) + "|from the list");
  rest(hwnd(a_), 10, 10, 3);
  EXPECT_EQ(shown(), "from the list");
  // b has no tip: its empty text hides the tip, and a counts Delay again
  tag(a_, "Sizer;Holds the panes");
  rest(hwnd(b_), 10, 10, 1);
  rest(hwnd(a_), 10, 10, 3);
  EXPECT_EQ(shown(), "Sizer;Holds the panes");
  set_text(TP_BREAKCHAR, ";");
  rest(hwnd(b_), 10, 10, 1);
  rest(hwnd(a_), 10, 10, 3);
  EXPECT_EQ(shown(), "Holds the panes");
  tag(a_, "no separator");  // no text from the Tag: the list
  rest(hwnd(b_), 10, 10, 1);
  rest(hwnd(a_), 10, 10, 3);
  EXPECT_EQ(shown(), "from the list");
  on_event = [this](vbx::Event& ev) {
    if (ev.name == "ItemCheck") set_text(TP_TEXT, "handler; wins");
  };
  rest(hwnd(b_), 10, 10, 1);
  rest(hwnd(a_), 10, 10, 3);
  EXPECT_EQ(shown(), "handler; wins");  // and BreakChar leaves it whole
  EXPECT_NE(std::find(events_.begin(), events_.end(), "ItemCheck(" + std::to_string(static_cast<int16_t>(hwnd(a_))) + ")"),
            events_.end());
}

TEST_F(Tips, TheTipIsDrawnInItsColours) {
  tag(a_, "MMMM");
  set(TP_BACKCOLOR, 0x0080FFFF);
  set(TP_FORECOLOR, 0x000000FF);
  rest(hwnd(a_), 10, 10, 3);
  ASSERT_EQ(shown(), "MMMM");
  idle();
  EXPECT_EQ(vxtest::read_pixel(tip(), 1, 1), 0x0080FFFFu);
  int red = 0;
  RECT r;
  GetClientRect(tip(), &r);
  for (int y = 0; y < r.bottom; ++y)
    for (int x = 0; x < r.right; ++x) red += vxtest::read_pixel(tip(), x, y) == 0x000000FFu;
  EXPECT_GT(red, 0);
}

TEST_F(Tips, LongTextsAreCutAt511Characters) {
  tag(a_, std::string(600, 'x'));
  rest(hwnd(a_), 10, 10, 3);
  EXPECT_EQ(shown(), std::string(511, 'x'));
}

TEST_F(Tips, DelayCountsTicksOnOneWindow) {
  tag(a_, "A");
  tag(b_, "B");
  rest(hwnd(a_), 10, 10, 2);
  EXPECT_EQ(shown(), "");
  rest(hwnd(b_), 10, 10, 2);  // the count starts again on b
  EXPECT_EQ(shown(), "");
  ticks(1);
  EXPECT_EQ(shown(), "B");
  rest(hwnd(a_), 10, 10, 1);  // while a tip shows, the next window's tip comes at once
  EXPECT_EQ(shown(), "A");
  set(TP_DELAY, -4);
  EXPECT_EQ(get(TP_DELAY), 0);
  rest(hwnd(), 0, 0, 0);
  w16_mouse_down(0, 0);  // a press hides
  ticks(1);
  EXPECT_EQ(shown(), "");
  w16_mouse_up(0, 0);
  rest(hwnd(b_), 10, 10, 1);  // Delay 0: the first tick
  EXPECT_EQ(shown(), "B");
}

TEST_F(Tips, ItemOverAndHiding) {
  tag(a_, "A");
  rest(hwnd(a_), 10, 10, 3);
  events();
  rest(hwnd(b_), 10, 10, 1);  // b has no tip: an empty text hides it
  const std::vector<std::string> seen = events();
  EXPECT_NE(std::find(seen.begin(), seen.end(),
                      "ItemOver(" + std::to_string(static_cast<int16_t>(hwnd(b_))) + "," +
                          std::to_string(static_cast<int16_t>(hwnd(a_))) + ")"),
            seen.end());
  EXPECT_EQ(shown(), "");
  rest(hwnd(a_), 10, 10, 3);
  ASSERT_EQ(shown(), "A");
  RECT t;
  GetWindowRect(tip(), &t);
  w16_mouse_move(t.left + 2, t.top + 2);  // onto the tip
  ticks(1);
  EXPECT_EQ(shown(), "");
  rest(hwnd(a_), 10, 10, 3);
  set(TP_ACTIVE, 0);
  EXPECT_EQ(shown(), "");
  rest(hwnd(a_), 10, 10, 5);
  EXPECT_EQ(shown(), "");
}

TEST_F(Tips, PlacementByThePointerByTheControlAndAtTheScreenEdges) {
  tag(a_, "A tip");
  rest(hwnd(a_), 30, 20, 3);
  POINT p;
  GetCursorPos(&p);
  RECT t;
  GetWindowRect(tip(), &t);
  EXPECT_EQ(t.left, p.x - 2);
  EXPECT_EQ(t.top, p.y + GetSystemMetrics(SM_CYCURSOR) - 10);
  const int w = t.right - t.left, h = t.bottom - t.top;

  set(TP_ALIGNMENT, 1);  // centred under the control
  rest(hwnd(b_), 10, 10, 3);
  rest(hwnd(a_), 30, 20, 3);
  RECT c;
  GetWindowRect(hwnd(a_), &c);
  GetWindowRect(tip(), &t);
  EXPECT_EQ(t.left, c.left + 50 - w / 2);
  EXPECT_EQ(t.top, c.bottom + 5);

  // A control in the bottom right corner of the screen: the tip moves left and up.
  set(TP_ALIGNMENT, 0);
  const int cx = GetSystemMetrics(SM_CXSCREEN), cy = GetSystemMetrics(SM_CYSCREEN);
  RECT f;
  GetWindowRect(form_, &f);
  SetWindowPos(form_, 0, cx - (f.right - f.left), cy - (f.bottom - f.top), 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  MoveWindow(hwnd(a_), 380, 280, 20, 20, TRUE);
  idle();
  rest(hwnd(b_), 10, 10, 1);
  rest(hwnd(a_), 15, 15, 3);
  GetCursorPos(&p);
  GetWindowRect(tip(), &t);
  EXPECT_EQ(t.right, cx);
  EXPECT_EQ(t.top, p.y + GetSystemMetrics(SM_CYCURSOR) - 10 - h + 10);
  // Never past the left or top edge.
  set(TP_ALIGNMENT, 1);
  data()->target = RECT{-300, -300, -100, -250};
  SendMessage(tip(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("edge"));
  GetWindowRect(tip(), &t);
  EXPECT_EQ(t.left, 0);
  EXPECT_EQ(t.top, 0);
}

TEST_F(Tips, NoTimerNoTipsAndNoneAtDesignTime) {
  w16_fail_next("SetTimer", 5);  // ids 4100 to 4104 all refused
  HCTL second = make(0, 0, 10, 10, "second");
  EXPECT_EQ(get(TP_TIMERID, second), 0);
  EXPECT_NE(get(TP_TIMERID), 0);
  vbx::destroy_control(control());
  control_ = second;
  tag(a_, "A");
  rest(hwnd(a_), 10, 10, 20);
  EXPECT_EQ(shown(), "");
  vbx::set_mode(HOSTMODE_DESIGN);
  HCTL design = make(0, 0, 10, 10, "design");
  EXPECT_EQ(get(TP_TIMERID, design), 0);
  EXPECT_EQ(static_cast<TipsData*>(vbx::control_data(design))->tip, 0);
  vbx::set_mode(HOSTMODE_RUN);
}

TEST_F(Tips, TheTipClassIsTheLibrarysOwnBesideTheModelsClass) {
  const HINSTANCE lib = GetModuleHandle("VXTIPS.VBX");
  WNDCLASS wc{};
  ASSERT_TRUE(GetClassInfo(lib, VX_TIPS_CLASS, &wc));
  EXPECT_EQ(wc.hInstance, lib);
  EXPECT_EQ(wc.lpfnWndProc, reinterpret_cast<WNDPROC>(GetProcAddress(lib, "TIPSCTRLWNDPROC")));
  EXPECT_EQ(wc.style, 0x0803u);
  char cls[32] = {};
  GetClassName(tip(), cls, sizeof cls);
  EXPECT_STREQ(cls, VX_TIPS_CLASS);
  GetClassName(hwnd(), cls, sizeof cls);
  EXPECT_STREQ(cls, VX_TIPS_CLASS);
  EXPECT_NE(GetWindowLong(tip(), GWL_WNDPROC), GetWindowLong(hwnd(), GWL_WNDPROC));

  // A second start registers nothing more; the class goes with the last end.
  using Init = WORD (*)(WORD, WORD);
  using Term = void (*)();
  const auto init = reinterpret_cast<Init>(GetProcAddress(lib, "VBINITCC"));
  const auto term = reinterpret_cast<Term>(GetProcAddress(lib, "VBTERMCC"));
  w16_fail_next("RegisterClass", 1);  // would fail a second registration
  init(0x300, 1);
  term();
  EXPECT_TRUE(GetClassInfo(lib, VX_TIPS_CLASS, &wc));
}

TEST(TipsLibrary, AFailedTipClassShowsAMessageAndRegistersNoModel) {
  vxtest::start_host();
  w16_msgbox_set_auto(TRUE);
  w16_msgbox_clear();
  w16_fail_next("RegisterClass", 1);
  std::string error;
  EXPECT_FALSE(vbx::load_library("VXTIPS.VBX", &error));
  ASSERT_EQ(w16_msgbox_count(), 1);
  W16MSGBOXRECORD r;
  w16_msgbox_record(0, &r);
  EXPECT_STREQ(r.text, "Tips Creation Error");
  EXPECT_STREQ(r.caption, "Create Error!");
  EXPECT_EQ(vbx::find_model("vxTIPS"), nullptr);
  w16_msgbox_set_auto(FALSE);
  vxtest::stop_host(0);
}

}  // namespace
}  // namespace tips_test
