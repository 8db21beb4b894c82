// The splitter, form-effects, help-tips and common-dialog demonstrations
// through the class library and the host.
#include <gtest/gtest.h>
#include <vxtest/host.h>
#include <win16/ext_dialog.h>
#include <win16/ext_kernel.h>
#include <win16/ext_user.h>

#include "Vx_frmfx.h"
#include "Vx_split.h"
#include "Vx_tips.h"
#include "demo.h"
#include "tips.h"

#include <string>

namespace {

class FormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    vxtest::start_host();
    w16_msgbox_set_auto(TRUE);
    w16_msgbox_clear();
    app_ = std::make_unique<cl::Application>();
    app_->set_resources(w16_start_program(W16_MODULE_RESOURCES, ""));
  }
  void TearDown() override {
    form_.reset();
    app_.reset();
    w16_msgbox_set_auto(FALSE);
    vxtest::stop_host(0);
  }
  template <class F>
  F& open(const char* cls) {
    app_->set_cursor(cl::Cursor::HourGlass);
    form_ = demo::create_demo_form(cls, *app_, nullptr);
    form_->show();
    w16_run_until_idle();
    return dynamic_cast<F&>(*form_);
  }
  cl::VbxControl& vbx(const char* name) { return form_->vbx(name); }
  HWND window(const char* name) { return form_->get<cl::WinControl>(name).handle(); }
  // A window's rectangle in its parent's client pixels.
  RECT place(const char* name) {
    const HWND w = window(name);
    RECT r;
    GetWindowRect(w, &r);
    POINT a{static_cast<int16_t>(r.left), static_cast<int16_t>(r.top)};
    POINT b{static_cast<int16_t>(r.right), static_cast<int16_t>(r.bottom)};
    ScreenToClient(GetParent(w), &a);
    ScreenToClient(GetParent(w), &b);
    return RECT{a.x, a.y, b.x, b.y};
  }
  static POINT screen(HWND w, int x, int y) {
    POINT p{static_cast<int16_t>(x), static_cast<int16_t>(y)};
    ClientToScreen(w, &p);
    return p;
  }
  void drag(HWND w, int x0, int y0, int x1, int y1) {
    POINT a = screen(w, x0, y0), b = screen(w, x1, y1);
    w16_mouse_move(a.x, a.y);
    w16_mouse_down(a.x, a.y);
    w16_run_until_idle();
    w16_mouse_move((a.x + b.x) / 2, (a.y + b.y) / 2);
    w16_mouse_move(b.x, b.y);
    w16_run_until_idle();
    w16_mouse_up(b.x, b.y);
    w16_run_until_idle();
  }
  int boxes() const { return w16_msgbox_count(); }

  std::unique_ptr<cl::Application> app_;
  std::unique_ptr<cl::Form> form_;
};

// ---------------------------------------------------------------------------
class SplitFormTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    open<demo::Tw_vxsplit_demo>("Tw_vxsplit_demo");
  }
  static int width(const RECT& r) { return r.right - r.left; }
  static int height(const RECT& r) { return r.bottom - r.top; }
  // Each pane's children fill it inside its spaces: the group box and the
  // nested splitter across their panes, the buttons and check boxes across
  // theirs and stacked downwards.
  void expect_panes_filled() {
    const RECT s2 = place("vxSize2"), s3 = place("vxSize3"), s4 = place("vxSize4"), s5 = place("vxSize5");
    EXPECT_EQ(width(place("GroupBox1")), width(s2) - 22);
    EXPECT_EQ(height(place("GroupBox1")), height(s2) - 22);
    EXPECT_EQ(width(place("vxSplit2")), width(s3));
    EXPECT_EQ(height(place("vxSplit2")), height(s3));
    EXPECT_EQ(width(s4), width(s3));
    EXPECT_EQ(width(s5), width(s3));
    EXPECT_EQ(s5.top - s4.bottom, place("vxSize3").left - place("vxSize2").right) << "both bars leave one gap";
    int y = 0;
    for (const char* b : {"Button2", "Button3"}) {
      const RECT r = place(b);
      EXPECT_EQ(width(r), width(s4) - 22) << b;
      EXPECT_GT(r.top, y) << b;
      EXPECT_LE(r.bottom, height(s4)) << b;
      y = r.bottom;
    }
    y = 0;
    for (const char* c : {"CheckBox1", "CheckBox2", "CheckBox3"}) {
      const RECT r = place(c);
      EXPECT_EQ(width(r), width(s5) - 22) << c;
      EXPECT_GT(r.top, y) << c;
      EXPECT_LE(r.bottom, height(s5)) << c;
      y = r.bottom;
    }
  }
};

TEST_F(SplitFormTest, OpensLaidOutByItsControls) {
  EXPECT_EQ(app_->cursor(), cl::Cursor::Default);
  EXPECT_EQ(boxes(), 0);
  RECT c;
  GetClientRect(form_->handle(), &c);
  EXPECT_EQ(width(place("vxSize1")), c.right);
  EXPECT_EQ(height(place("vxSize1")), 73);
  const RECT t = place("vxText1");
  EXPECT_EQ(t.left, 10);
  EXPECT_EQ(t.top, 5);
  EXPECT_EQ(width(t), c.right - 20);
  EXPECT_EQ(height(t), 63);
  EXPECT_EQ(place("vxSize2").left, 0);
  EXPECT_EQ(place("vxSize3").right, 337);
  expect_panes_filled();
}

TEST_F(SplitFormTest, AFormResizeStretchesTheHeaderAndKeepsTheSplitters) {
  const RECT split = place("vxSplit1"), pane = place("vxSize2");
  for (int dw : {100, -60}) {
    SCOPED_TRACE(dw);
    RECT f;
    GetWindowRect(form_->handle(), &f);
    SetWindowPos(form_->handle(), 0, 0, 0, width(f) + dw, height(f) + 40, SWP_NOMOVE | SWP_NOZORDER);
    w16_run_until_idle();
    RECT c;
    GetClientRect(form_->handle(), &c);
    EXPECT_EQ(width(place("vxSize1")), c.right);
    EXPECT_EQ(height(place("vxSize1")), 73);
    EXPECT_EQ(width(place("vxText1")), c.right - 20);
    EXPECT_EQ(height(place("vxText1")), 63);
    // the splitter is a plain child of the form: it keeps its designed place
    EXPECT_EQ(place("vxSplit1").right, split.right);
    EXPECT_EQ(place("vxSize2").right, pane.right);
    expect_panes_filled();
  }
}

TEST_F(SplitFormTest, DraggingEitherBarRelaysOutItsPanes) {
  const RECT s2 = place("vxSize2");
  drag(window("vxSplit1"), s2.right + 3, 100, s2.right + 43, 100);
  EXPECT_EQ(place("vxSize2").right, s2.right + 41);
  EXPECT_EQ(place("vxSize3").right, 337);
  EXPECT_EQ(width(place("vxSize3")), 125);
  expect_panes_filled();

  const RECT s4 = place("vxSize4");
  const int check_height = height(place("CheckBox1"));
  drag(window("vxSplit2"), 60, s4.bottom + 3, 60, s4.bottom - 27);
  EXPECT_EQ(place("vxSize4").bottom, s4.bottom - 29);
  EXPECT_EQ(place("vxSize5").bottom, 205);
  EXPECT_GT(height(place("CheckBox1")), check_height) << "the taller pane spreads its check boxes";
  expect_panes_filled();
}

// ---------------------------------------------------------------------------
class FrmfxFormTest : public FormTest {};

TEST_F(FrmfxFormTest, TheDialogPaintsItsOwnBackgroundAndLeavesTheMainWindowsAlone) {
  demo::Tw_mdi_main* main = demo::start_program(*app_);
  main->show();
  w16_run_until_idle();
  const HWND client = main->mdi_client();
  RECT mc;
  GetClientRect(client, &mc);
  const COLORREF corner = vxtest::read_pixel(client, mc.right - 1, mc.bottom - 1);
  const COLORREF top_left = vxtest::read_pixel(client, 5, 5);
  w16_msgbox_clear();

  app_->set_cursor(cl::Cursor::HourGlass);
  form_ = demo::create_demo_form("Tw_frmfx_demo", *app_, main);
  form_->show();
  w16_run_until_idle();
  EXPECT_EQ(app_->cursor(), cl::Cursor::Default);
  EXPECT_EQ(boxes(), 0);
  const HWND w = form_->handle();
  // the 16-pixel tile repeats across the client area, below the frame too
  struct Px {
    int x, y;
    COLORREF c;
  };
  const Px tile[] = {{0, 0, 0x008000}, {1, 0, 0x808000}, {7, 0, 0x808080}, {16, 0, 0x008000},
                     {17, 200, 0x808000}, {7 + 32, 7 + 192, 0x808080}, {440, 270, vxtest::read_pixel(w, 440 % 16, 270 % 16)}};
  for (const Px& p : tile) EXPECT_EQ(vxtest::read_pixel(w, p.x, p.y), p.c) << p.x << "," << p.y;
  // the title at the top left, 10 px in, in aqua over a black shadow
  int aqua = 0, black = 0;
  for (int y = 10; y < 50; ++y)
    for (int x = 10; x < 320; ++x) {
      const COLORREF c = vxtest::read_pixel(w, x, y);
      aqua += c == 0xFFFF00;
      black += c == 0x000000;
    }
  EXPECT_GT(aqua, 200);
  EXPECT_GT(black, 50);
  for (int x = 0; x < 10; ++x) EXPECT_NE(vxtest::read_pixel(w, x, 20), 0xFFFF00u) << x;
  EXPECT_EQ(vxtest::read_pixel(form_->get<cl::WinControl>("vxFrame1").handle(), 200, 3), 0xC0C0C0u);

  InvalidateRect(client, nullptr, TRUE);
  w16_run_until_idle();
  EXPECT_EQ(vxtest::read_pixel(client, mc.right - 1, mc.bottom - 1), corner);
  EXPECT_EQ(vxtest::read_pixel(client, 5, 5), top_left);
  EXPECT_FALSE(main->vbx("vxFormFX1").get_bool(33));
  form_.reset();
}

// ---------------------------------------------------------------------------
class TipsFormTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    // the form's windows get handles of 0x8000 and above
    for (HGDIOBJ b = 0; static_cast<WORD>(b) < 0x8000;) {
      b = CreateSolidBrush(0);
      DeleteObject(b);
    }
    open<demo::Tw_vxtips_demo>("Tw_vxtips_demo");
  }
  cl::VbxControl& tips() { return vbx("vxTips1"); }
  HWND tip() { return static_cast<TipsData*>(vbx::control_data(tips().hctl()))->tip; }
  // Rests the pointer on a window's client point for n timer ticks.
  void rest(const char* name, int x = 10, int y = 10, int n = 20) {
    const POINT p = screen(window(name), x, y);
    w16_mouse_move(p.x, p.y);
    for (int i = 0; i < n; ++i) w16_advance_time(100);
    w16_run_until_idle();
  }
  std::string shown() {
    if (!IsWindowVisible(tip())) return "";
    char buf[600] = {};
    GetWindowText(tip(), buf, sizeof buf);
    return buf;
  }
  void click(const char* name) {
    const POINT p = screen(window(name), 5, 5);
    w16_mouse_click(p.x, p.y);
    w16_run_until_idle();
  }
};

TEST_F(TipsFormTest, EachRegisteredControlShowsItsTipRestyledBeforeItShows) {
  EXPECT_EQ(app_->cursor(), cl::Cursor::Default);
  EXPECT_EQ(boxes(), 0);
  struct Case {
    const char* control;
    const char* text;
    COLORREF back, fore;
    int align;
  };
  const Case cases[] = {
      {"Button3", "A Red Help Tip", 0x0000FF, 0x00FFFF, 3},
      {"Button1", "A Normal Help Tip", 0x80FFFF, 0x000000, 3},
      {"Button2", "This tip has\nMultiple Lines", 0x80FFFF, 0x000000, 2},
      {"Button3", "A Red Help Tip", 0x0000FF, 0x00FFFF, 3},
      {"Button4", "Exit Demo", 0x80FFFF, 0x000000, 3},
      {"vxText1", "Handle of Current Control", 0x80FFFF, 0x000000, 3},
      {"vxText2", "Handle of Previous Control", 0x80FFFF, 0x000000, 3},
      {"vxRadio1", "Align Under Cursor", 0x80FFFF, 0x000000, 3},
      {"vxRadio2", "Align Under Control", 0x80FFFF, 0x000000, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    ASSERT_GE(static_cast<WORD>(window(c.control)), 0x8000);
    rest(c.control);
    EXPECT_EQ(shown(), c.text);
    EXPECT_EQ(tips().get_color(12), static_cast<cl::Color>(c.back));
    EXPECT_EQ(tips().get_color(13), static_cast<cl::Color>(c.fore));
    EXPECT_EQ(tips().get_enum(22), c.align);
    // the platform leaves the popup under its owner shown after it: raise it to read it
    SetWindowPos(tip(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    w16_run_until_idle();
    EXPECT_EQ(vxtest::read_pixel(tip(), 1, 1), c.back);
  }
  // the two lines stack: the multi-line tip is taller than a one-line one
  rest("Button1");
  RECT one;
  GetWindowRect(tip(), &one);
  rest("Button2");
  RECT two;
  GetWindowRect(tip(), &two);
  EXPECT_GT(two.bottom - two.top, one.bottom - one.top);
}

TEST_F(TipsFormTest, TheRadioButtonsAlignTheTipUnderThePointerOrUnderTheControl) {
  struct Case {
    const char* radio;
    int alignment;
  };
  for (const Case& c : {Case{"vxRadio2", 1}, Case{"vxRadio1", 0}}) {
    SCOPED_TRACE(c.radio);
    click(c.radio);
    EXPECT_EQ(tips().get_enum(16), c.alignment);
    rest("Button4");
    rest("Button1", 30, 20);
    ASSERT_EQ(shown(), "A Normal Help Tip");
    RECT t, b;
    GetWindowRect(tip(), &t);
    GetWindowRect(window("Button1"), &b);
    POINT p;
    GetCursorPos(&p);
    if (c.alignment == 1) {
      EXPECT_EQ(t.left, (b.left + b.right) / 2 - (t.right - t.left) / 2);
      EXPECT_EQ(t.top, b.bottom + 5);
    } else {
      EXPECT_EQ(t.left, p.x - 2);
      EXPECT_EQ(t.top, p.y + GetSystemMetrics(SM_CYCURSOR) - 10);
    }
  }
}

TEST_F(TipsFormTest, TheHandleFieldsShowTheWindowsPassedOverUnsigned) {
  rest("Button1");
  rest("Button3");
  const std::string now = std::to_string(window("Button3")), old = std::to_string(window("Button1"));
  EXPECT_GE(std::stoi(now), 32768);
  EXPECT_EQ(vbx("vxText1").caption(), now);
  EXPECT_EQ(vbx("vxText2").caption(), old);
}

}  // namespace
