// The slider, meter and gauge, schedule-bars, push-button, standard-controls
// and miscellaneous-controls demonstrations, through the class library and
// the host: each form made as the main window makes it, worked by mouse and
// through its controls' properties.
#include <gtest/gtest.h>
#include <vxtest/host.h>
#include <win16/ext_dialog.h>
#include <win16/ext_kernel.h>
#include <win16/ext_user.h>

#include <string>
#include <vector>

#include "demo.h"

namespace {

// Runs the real program behind each test: host, application and main window. open() puts one
// demonstration form into form_, and v() looks controls up in it, so v() needs open() first. The
// schedule tests go through the tool bar instead and leave form_ empty.
class DemoFormsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    vxtest::start_host();
    // Message boxes are answered automatically from here on, so an unexpected one is recorded and
    // doesn't hold up the test.
    w16_msgbox_set_auto(TRUE);
    app_ = std::make_unique<cl::Application>();
    app_->set_resources(w16_start_program(W16_MODULE_RESOURCES, ""));
    main_ = demo::start_program(*app_);
    main_->show();
    w16_run_until_idle();
    // Forgets whatever start-up may have recorded, so later counts cover just the work of the
    // test.
    w16_msgbox_clear();
  }
  void TearDown() override {
    // Goes down in reverse order of creation: the form before the application it was made with,
    // and the host last, because destroying windows still needs it. main_ is a plain pointer and
    // is not deleted here.
    form_.reset();
    app_.reset();
    w16_msgbox_set_auto(FALSE);
    vxtest::stop_host(0);
  }
  // A modal demonstration made as the main window makes it, shown modeless.
  cl::Form& open(const char* form_class) {
    form_ = demo::create_demo_form(form_class, *app_, main_);
    form_->show();
    w16_run_until_idle();
    // The text of the first box goes into the failure message, but it is read only if there is
    // one, since message() expects a valid index.
    EXPECT_EQ(w16_msgbox_count(), 0) << (w16_msgbox_count() ? message(0) : "");
    return *form_;
  }
  static std::string message(int i) {
    W16MSGBOXRECORD r;
    w16_msgbox_record(i, &r);
    return r.text;
  }
  // A press at a point of a window's client area (fractions of its size).
  static void click_at(HWND w, double fx, double fy) {
    RECT r;
    GetWindowRect(w, &r);
    // Puts enough time between two clicks that the second is not taken for a double click; several
    // tests click the same control twice in a row.
    w16_clock_advance(1000);
    w16_mouse_click(r.left + static_cast<int>((r.right - r.left) * fx), r.top + static_cast<int>((r.bottom - r.top) * fy));
    w16_run_until_idle();
  }
  static void click(HWND w) { click_at(w, 0.5, 0.5); }
  cl::VbxControl& v(const std::string& name) { return form_->vbx(name); }

  std::unique_ptr<cl::Application> app_;
  demo::Tw_mdi_main* main_ = nullptr;
  std::unique_ptr<cl::Form> form_;
};

// Each modal form from its tool-bar button and from its Controls item: shown
// on top with the arrow cursor, freed when it closes.
TEST_F(DemoFormsTest, ModalFormsOpenFromTheToolBarAndTheMenu) {
  struct Case {
    const char* button;
    int command;
    const char* caption;
  } cases[] = {{"bt_slide", 10, "vxSLIDE (Slider Control) Demo"},
               {"bt_push", 11, "vxPUSH (Picture Push Button) Demo"},
               {"bt_meter", 15, "vxMETER and vxGAUGE (Meter and Gauge Controls) Demo"},
               {"bt_ctrl", 23, "Enhanced Standard Controls Demo"},
               {"bt_data", 24, "Miscellaneous Controls Demo"}};
  // Static because the timer callback is a plain function pointer, and a lambda that converts to
  // one can't capture locals.
  static std::string caption;
  static bool arrow;
  const size_t before = app_->forms().size();
  for (const Case& c : cases) {
    for (bool menu : {false, true}) {
      // Reset for each round, so a form that fails to open can't pass with the values of the one
      // before.
      caption.clear();
      arrow = false;
      // The timer is started before the form, because a modal form keeps control until it closes.
      // The callback then runs inside the form's own message loop and is the one place where the
      // open form can be inspected.
      SetTimer(0, 0, 10, [](HWND, UINT, UINT id, DWORD) {
        KillTimer(0, id);
        cl::Form* f = cl::Application::instance()->forms().back();
        caption = f->caption();
        arrow = w16_current_cursor() == LoadCursor(0, IDC_ARROW);
        // Posted and not sent, so the callback returns before the form begins to close.
        PostMessage(f->handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
      });
      if (menu) SendMessage(main_->handle(), WM_COMMAND, static_cast<WPARAM>(c.command), 0);
      else click(main_->vbx(c.button).handle());
      EXPECT_EQ(caption, c.caption) << c.button << (menu ? " menu" : "");
      EXPECT_TRUE(arrow) << c.button;
      // The count is back at its starting value, so the form has been removed from the
      // application's list and not just hidden.
      EXPECT_EQ(app_->forms().size(), before);
    }
  }
  EXPECT_EQ(w16_msgbox_count(), 0);
}

// ---------------------------------------------------------------------------
// Slider

TEST_F(DemoFormsTest, SliderTimeTextAtBothEndsInBothHalvesOfTheDay) {
  // the events of the loading sliders ran before the form was ready: nothing changed, nothing failed
  cl::Form& f = open("Tw_vxslide_demo");
  auto& edit = f.get<cl::Edit>("Edit1");
  EXPECT_EQ(edit.text(), "12:00 P.M.");
  EXPECT_EQ(v("vxFrame1").get_color(2), 0x000000);
  // One step is five minutes and 144 steps make twelve hours: 77 gives 385 minutes, or 6:25, and
  // 13 gives 1:05. Step 0 reads as 12:00, and step 144 is already 12:00 of the other half of the
  // day.
  struct Case {
    int value;
    bool pm;
    const char* text;
  } cases[] = {{0, true, "12:00 P.M."},  {144, true, "12:00 A.M."}, {0, false, "12:00 A.M."},
               {144, false, "12:00 P.M."}, {77, true, "6:25 P.M."},   {13, false, "1:05 A.M."},
               {143, true, "11:55 P.M."}};
  for (const Case& c : cases) {
    f.get<cl::RadioButton>(c.pm ? "rb_pm" : "rb_am").set_checked(true);
    v("vxSlide1").set_int(32, static_cast<int16_t>(c.value));
    EXPECT_EQ(edit.text(), c.text) << c.value << (c.pm ? " P.M." : " A.M.");
  }
  // choosing the half of the day shows the time again
  f.get<cl::RadioButton>("rb_am").set_checked(true);
  // The slider still stands at 143 from the last case, so 11:55 stays and just the half of the day
  // changes.
  EXPECT_EQ(edit.text(), "11:55 A.M.");
}

TEST_F(DemoFormsTest, SliderColourMix) {
  open("Tw_vxslide_demo");
  v("vxslide_red").set_int(32, 255);
  // Red is the lowest byte of the colour, green the middle and blue the highest, so 255, 128 and 1
  // together make 0x0180FF.
  EXPECT_EQ(v("vxFrame1").get_color(2), 0x0000FF);
  v("vxSlide_green").set_int(32, 128);
  v("vxSlide_blue").set_int(32, 0);
  EXPECT_EQ(v("vxFrame1").get_color(2), 0x0080FF);
  v("vxSlide_blue").set_int(32, 1);
  EXPECT_EQ(v("vxFrame1").get_color(2), 0x0180FF);
}

// ---------------------------------------------------------------------------
// Meter and gauge

TEST_F(DemoFormsTest, MeterAndGaugeTheActiveControl) {
  cl::Form& f = open("Tw_vxmeter_demo");
  auto& bar = f.get<cl::ScrollBar>("HScroll1");
  auto on = [&](const char* name) { return v(name).get_bool(31); };
  // The second meter gets values of its own while it is not the active one, so that choosing it
  // must load them into the scroll bar and the check box.
  v("vxMeter2").set_int(29, 30);
  v("vxMeter2").set_bool(32, false);
  click(v("opt_vert").handle());
  EXPECT_EQ(bar.position(), 30);
  EXPECT_TRUE(on("opt_style3"));
  EXPECT_FALSE(on("opt_style2"));
  EXPECT_FALSE(on("ck_display"));
  bar.set_position(70);
  // The scroll bar works on the active meter alone: vxMeter2 follows to 70 and vxMeter1 keeps its
  // 50.
  EXPECT_EQ(v("vxMeter2").get_int(29), 70);
  EXPECT_EQ(v("vxMeter1").get_int(29), 50);
  click(v("opt_style5").handle());
  EXPECT_EQ(v("vxMeter2").get_enum(24), 5);
  click(v("ck_display").handle());
  EXPECT_TRUE(v("vxMeter2").get_bool(32));
  EXPECT_TRUE(v("vxMeter1").get_bool(32));

  click(v("vxRadio3").handle());
  // The gauge has no use for the display check box, so it is disabled while the gauge is active
  // and enabled again on the way back to a meter.
  EXPECT_FALSE(IsWindowEnabled(v("ck_display").handle()));
  EXPECT_TRUE(on("opt_style2"));
  EXPECT_EQ(bar.position(), 0);
  bar.set_position(40);
  // The gauge keeps its value and style under other property numbers than the meters: 27 and 19 in
  // place of 29 and 24.
  EXPECT_EQ(v("vxGauge1").get_int(27), 40);
  click(v("opt_style4").handle());
  EXPECT_EQ(v("vxGauge1").get_enum(19), 4);
  EXPECT_EQ(v("vxMeter2").get_enum(24), 5);

  click(v("opt_horz").handle());
  EXPECT_TRUE(IsWindowEnabled(v("ck_display").handle()));
  EXPECT_TRUE(on("opt_style2"));
  // Back at the first meter, the bar and the style button show what that meter holds, not the 40
  // and the style 4 last set for the gauge.
  EXPECT_EQ(bar.position(), 50);
  click(v("ck_display").handle());
  EXPECT_FALSE(v("vxMeter1").get_bool(32));
  EXPECT_TRUE(v("vxMeter2").get_bool(32));
}

TEST_F(DemoFormsTest, GaugeKeepsItsDesignedWindowWithItsFace) {
  cl::Form& f = open("Tw_vxmeter_demo");
  cl::Component& g = f.component("vxGauge1");
  // Checked right after opening, with nothing set on the gauge yet.
  EXPECT_EQ(g.width(), 198);
  EXPECT_EQ(g.height(), 131);
}

// ---------------------------------------------------------------------------
// Schedule bars

TEST_F(DemoFormsTest, ScheduleBarsMarkersAndTheBoldName) {
  click(main_->vbx("bt_sched").handle());
  ASSERT_TRUE(main_->sched_open()) << (w16_msgbox_count() ? message(0) : "");
  // The schedule is opened by the main window and not by open(), so it is fetched as the newest
  // form of the application.
  cl::Form& f = *app_->forms().back();
  auto& ruler = f.vbx("vxRuler1");
  // Reads the ruler anew at each call. The pair is always compared with a bar's start and end, in
  // that order.
  auto markers = [&] { return std::vector<int>{ruler.get_int(46), ruler.get_int(47)}; };
  EXPECT_EQ(markers(), (std::vector<int>{20, 65}));
  f.vbx("vxSched1").set_focus();
  w16_run_until_idle();
  EXPECT_TRUE(f.vbx("vxText1").font().bold);
  EXPECT_EQ(markers(), (std::vector<int>{20, 65}));
  // a bar drawn by dragging along the empty bar 3
  HWND bar3 = f.vbx("vxSched3").handle();
  RECT r;
  GetWindowRect(bar3, &r);
  int y = (r.top + r.bottom) / 2, x0 = r.left + 100, x1 = r.left + 250;
  w16_clock_advance(1000);
  w16_mouse_move(x0, y);
  w16_mouse_down(x0, y);
  // Moves in steps of 10 pixels with the button held, so the bar sees a drag and not one jump from
  // the press to the release.
  for (int x = x0; x <= x1; x += 10) w16_mouse_move(x, y);
  w16_mouse_up(x1, y);
  w16_run_until_idle();
  EXPECT_FALSE(f.vbx("vxText1").font().bold);
  EXPECT_TRUE(f.vbx("vxText3").font().bold);
  int start = f.vbx("vxSched3").get_int(20), end = f.vbx("vxSched3").get_int(19);
  EXPECT_LT(start, end);
  EXPECT_EQ(markers(), (std::vector<int>{start, end}));
  // moving bar 1 along its middle moves both markers with it
  HWND bar1 = f.vbx("vxSched1").handle();
  GetWindowRect(bar1, &r);
  const int s1 = f.vbx("vxSched1").get_int(20), e1 = f.vbx("vxSched1").get_int(19);
  // Turns the middle of the bar into a screen position: 144 units span the window less one pixel
  // at each side. With 20 and 65 the middle is 42, and in a window 290 wide it lies at 1 + 42 *
  // 288 / 144 = 85 from the left.
  const int mid = r.left + 1 + (s1 + e1) / 2 * (r.right - r.left - 2) / 144, y1 = (r.top + r.bottom) / 2;
  w16_clock_advance(1000);
  w16_mouse_move(mid, y1);
  w16_mouse_down(mid, y1);
  for (int x = mid; x <= mid + 60; x += 10) w16_mouse_move(x, y1);
  w16_mouse_up(mid + 60, y1);
  w16_run_until_idle();
  EXPECT_TRUE(f.vbx("vxText1").font().bold);
  const int s2 = f.vbx("vxSched1").get_int(20), e2 = f.vbx("vxSched1").get_int(19);
  EXPECT_GT(s2, s1);
  // An equal length tells a move from a resize: had the press caught an end of the bar, one value
  // would have stayed behind.
  EXPECT_EQ(e2 - s2, e1 - s1);
  EXPECT_EQ(markers(), (std::vector<int>{s2, e2}));
  // focus on a bar shows its values
  f.vbx("vxSched4").set_focus();
  w16_run_until_idle();
  // This bar has nothing drawn on it, so focusing it sets both markers to 0 and doesn't leave
  // those of bar 1 standing.
  EXPECT_EQ(markers(), (std::vector<int>{0, 0}));
  EXPECT_FALSE(f.vbx("vxText3").font().bold);
}

TEST_F(DemoFormsTest, OneScheduleWindowAtATimeAndANewOneAfterClosing) {
  size_t before = app_->forms().size();
  click(main_->vbx("bt_sched").handle());
  click(main_->vbx("bt_sched").handle());
  // The second click must not create another window. The check is fatal because the next line
  // takes the last form to be the schedule.
  ASSERT_EQ(app_->forms().size(), before + 1);
  cl::Form* sched = app_->forms().back();
  EXPECT_EQ(sched->style(), cl::Form::Style::MdiChild);
  EXPECT_TRUE(IsZoomed(sched->handle()));
  click(sched->get<cl::Button>("Button1").handle());
  // The form deletes itself on closing, so the sched pointer must not be used after this.
  w16_run_until_idle();
  EXPECT_FALSE(main_->sched_open());
  EXPECT_EQ(app_->forms().size(), before) << "the window frees itself";
  click(main_->vbx("bt_sched").handle());
  EXPECT_TRUE(main_->sched_open());
  EXPECT_EQ(app_->forms().size(), before + 1);
  EXPECT_EQ(w16_msgbox_count(), 0);
}

// ---------------------------------------------------------------------------
// Push button

TEST_F(DemoFormsTest, PushToggleGroupKeepsAtMostOneDown) {
  open("Tw_vxpush_demo");
  // One letter per button, "v" for down and "-" for up. Property 34 is true while a button is up,
  // which is why the choice looks reversed.
  auto down = [&] {
    std::string s;
    for (int k = 1; k <= 3; ++k) s += v("btn_tog" + std::to_string(k)).get_bool(34) ? '-' : 'v';
    return s;
  };
  EXPECT_EQ(down(), "---");
  click(v("btn_tog1").handle());
  EXPECT_EQ(down(), "v--");
  click(v("btn_tog2").handle());
  EXPECT_EQ(down(), "-v-");
  click(v("btn_tog3").handle());
  EXPECT_EQ(down(), "--v");
  // A second click on the button that is down releases it, so the group can also have none down.
  click(v("btn_tog3").handle());
  EXPECT_EQ(down(), "---");
}

TEST_F(DemoFormsTest, PushPictureOnlyTheBevelAndTheOtherSettings) {
  cl::Form& f = open("Tw_vxpush_demo");
  auto& bevel = f.get<cl::SpinEdit>("txt_bevel");
  auto& label = f.get<cl::Label>("lbl_bevel");
  EXPECT_FALSE(IsWindowEnabled(bevel.handle()));
  EXPECT_EQ(f.component("vxPush").width(), 89);
  click(v("vxCheck2").handle());
  EXPECT_TRUE(v("vxPush").get_bool(42));
  EXPECT_TRUE(IsWindowEnabled(bevel.handle()));
  EXPECT_EQ(label.font().color, 0x000000);
  EXPECT_EQ(bevel.font().color, 0x000000);
  // Measured after picture-only was switched on, so the difference below comes from the bevel
  // alone.
  int w1 = f.component("vxPush").width();
  bevel.set_value(15);
  EXPECT_EQ(v("vxPush").get_int(45), 15);
  // A deeper bevel counts at the left and at the right: from 1 to 15 is 14 more on each side, 28
  // in all.
  EXPECT_EQ(f.component("vxPush").width(), w1 + 28) << "the bevel deepens on both sides";
  click(v("vxCheck2").handle());
  EXPECT_FALSE(v("vxPush").get_bool(42));
  EXPECT_FALSE(IsWindowEnabled(bevel.handle()));
  EXPECT_EQ(label.font().color, 0x505050);
  EXPECT_EQ(bevel.font().color, 0x505050);

  click(v("vxCheck3").handle());
  EXPECT_TRUE(v("vxPush").get_bool(41));
  EXPECT_EQ(v("vxPush").get_enum(29), 3);
  const char* radios[] = {"RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4"};
  for (int k = 1; k <= 4; ++k) {
    // The remainder makes the order 2, 3, 4, 1. The button starts with setting 3, so each round
    // chooses a different one from the round before and a real change is needed.
    f.get<cl::RadioButton>(radios[k % 4]).set_checked(true);
    EXPECT_EQ(v("vxPush").get_enum(29), k % 4 + 1);
  }
  click(v("vxCheck1").handle());
  EXPECT_FALSE(IsWindowEnabled(v("vxPush").handle()));
  click(v("vxCheck1").handle());
  EXPECT_TRUE(IsWindowEnabled(v("vxPush").handle()));
}

TEST_F(DemoFormsTest, PushExitButtonClosesTheForm) {
  cl::Form& f = open("Tw_vxpush_demo");
  click(v("vxPush5").handle());
  // The form object stays in form_ until TearDown, so f may still be used after the form has
  // closed.
  EXPECT_FALSE(IsWindowVisible(f.handle()));
}

// ---------------------------------------------------------------------------
// Standard controls

TEST_F(DemoFormsTest, StandardControlsWorkOnTheirOwn) {
  open("Tw_vxctrl_demo");
  click(v("vxRadio1").handle());
  // Choosing the second radio button must clear the first, whereas the two check boxes clicked
  // next both stay on.
  click(v("vxRadio4").handle());
  EXPECT_FALSE(v("vxRadio1").get_bool(31));
  EXPECT_TRUE(v("vxRadio4").get_bool(31));
  click(v("vxCheck4").handle());
  click(v("vxCheck2").handle());
  EXPECT_TRUE(v("vxCheck4").get_bool(31));
  EXPECT_TRUE(v("vxCheck2").get_bool(31));
  EXPECT_NE(v("vxCheck4").get_picture(26), 0);
}

// ---------------------------------------------------------------------------
// Miscellaneous controls

class MiscTest : public DemoFormsTest {
 protected:
  // The data bars' buttons: left, centre, right thirds.
  void press(const char* bar, int button) { click_at(v(bar).handle(), (2 * button + 1) / 6.0, 0.5); }
  // Joins the two fields into one string in the same format rec() builds, so one comparison covers
  // name and address.
  std::string record() { return form_->get<cl::Edit>("Text1").text() + "|" + form_->get<cl::Edit>("Text2").text(); }
  std::string rec(int n) { return "Name #" + std::to_string(n) + "|Address #" + std::to_string(n); }
};

TEST_F(MiscTest, RecordPagingAtBothEnds) {
  open("Tw_vxdata_demo");
  EXPECT_EQ(record(), rec(1));
  press("vxData1", 2);  // previous at 1
  EXPECT_EQ(record(), rec(1));
  // A page is ten records. From 91 the next page would be 101, so it stops at 100, and a further
  // press stays there.
  for (int want : {11, 21, 31, 41, 51, 61, 71, 81, 91, 100, 100}) {
    press("vxData2", 1);
    EXPECT_EQ(record(), rec(want));
  }
  press("vxData2", 0);  // next at 100
  EXPECT_EQ(record(), rec(100));
  // Paging back starts from 100 and so meets other records than the way up: 90 down to 10, then 1,
  // because 0 is below the first record.
  for (int want : {90, 80, 70, 60, 50, 40, 30, 20, 10, 1}) {
    press("vxData1", 1);
    EXPECT_EQ(record(), rec(want));
  }
  press("vxData2", 2);
  EXPECT_EQ(record(), rec(100));
  press("vxData1", 2);
  EXPECT_EQ(record(), rec(99));
  press("vxData1", 0);
  EXPECT_EQ(record(), rec(1));
  press("vxData2", 0);
  EXPECT_EQ(record(), rec(2));
}

TEST_F(MiscTest, SpinsStopAtTheirLimits) {
  cl::Form& f = open("Tw_vxdata_demo");
  click_at(v("vxSpin1").handle(), 0.5, 0.9);  // down at 0
  EXPECT_EQ(v("TextSpin").caption(), "0");
  // held down, the upper button repeats up to 15 and stops there
  RECT r;
  GetWindowRect(v("vxSpin1").handle(), &r);
  const int x = (r.left + r.right) / 2, y = r.top + 3;
  w16_mouse_move(x, y);
  w16_mouse_down(x, y);
  // Sixty steps of 50 hold the button for 3000, longer than 15 repeats need, so the value has to
  // stop by itself. Running until idle in each step lets the repeats be handled one by one.
  for (int i = 0; i < 60; ++i) {
    w16_clock_advance(50);
    w16_run_until_idle();
  }
  w16_mouse_up(x, y);
  w16_run_until_idle();
  EXPECT_EQ(v("TextSpin").caption(), "15");
  click_at(v("vxSpin1").handle(), 0.5, 0.9);
  EXPECT_EQ(v("TextSpin").caption(), "14");

  click_at(v("vxSpin2").handle(), 0.5, 0.9);
  EXPECT_EQ(v("lbl_string").caption(), "Stop Sign");
  click_at(v("vxSpin2").handle(), 0.5, 0.1);
  EXPECT_EQ(v("lbl_string").caption(), "Happy Face");
  for (int i = 0; i < 12; ++i) click_at(v("vxSpin2").handle(), 0.5, 0.1);
  EXPECT_EQ(v("lbl_string").caption(), "Green End");

  auto& bar = f.get<cl::ScrollBar>("hBar");
  click_at(v("vxSpin3").handle(), 0.1, 0.5);  // left at 0
  EXPECT_EQ(bar.position(), 0);
  click_at(v("vxSpin3").handle(), 0.9, 0.5);
  click_at(v("vxSpin3").handle(), 0.9, 0.5);
  EXPECT_EQ(bar.position(), 2);
  click_at(v("vxSpin3").handle(), 0.1, 0.5);
  EXPECT_EQ(bar.position(), 1);
  // Sets the upper end directly; the click after it must leave the position at 100.
  bar.set_position(100);
  click_at(v("vxSpin3").handle(), 0.9, 0.5);
  EXPECT_EQ(bar.position(), 100);
}

TEST_F(MiscTest, TheHoverLineAndTheDial) {
  cl::Form& f = open("Tw_vxdata_demo");
  struct Case {
    const char* bar;
    int button;
    const char* text;
  } cases[] = {{"vxData1", 0, "Skip to First Record"},    {"vxData1", 1, "Skip backwards a Page of Records"},
               {"vxData1", 2, "Skip Backward One Record"}, {"vxData2", 0, "Skip forward One Record"},
               {"vxData2", 1, "Skip forward a Page of Records"}, {"vxData2", 2, "Skip to the Last Record"}};
  for (const Case& c : cases) {
    RECT r;
    GetWindowRect(v(c.bar).handle(), &r);
    // Multiplies before dividing to keep whole pixels: with a bar 90 wide, button 2 is hit at 90 *
    // 5 / 6 = 75, the middle of the last third.
    w16_mouse_move(r.left + (r.right - r.left) * (2 * c.button + 1) / 6, (r.top + r.bottom) / 2);
    w16_run_until_idle();
    EXPECT_EQ(v("vxText").caption(), c.text);
    // onto the form's empty area
    RECT fr;
    GetWindowRect(f.handle(), &fr);
    // The pointer leaves the bar after each case. The line must be emptied, so the text of the
    // next case can't be left over from this one.
    POINT p{330, 330};
    ClientToScreen(f.handle(), &p);
    w16_mouse_move(p.x, p.y);
    w16_run_until_idle();
    EXPECT_EQ(v("vxText").caption(), "");
  }
  // dragging the dial's marker shows its value
  RECT r;
  GetWindowRect(v("vxDial1").handle(), &r);
  const int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
  w16_mouse_move(cx, cy - 15);
  w16_mouse_down(cx, cy - 15);
  // The drag goes from straight above the centre towards the left. Only a value above 0 is
  // required, so the check doesn't depend on how the dial turns an angle into a number; the text,
  // however, must match that value exactly.
  w16_mouse_move(cx - 15, cy - 8);
  w16_mouse_up(cx - 15, cy - 8);
  w16_run_until_idle();
  const int value = v("vxDial1").get_int(24);
  EXPECT_GT(value, 0);
  EXPECT_EQ(v("vxText1").caption(), std::to_string(value));
}

}  // namespace
