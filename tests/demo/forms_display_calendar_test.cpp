// The month, date, clock, static-text, animated-picture and picture-clip
// demonstrations through the class library and the host: their handlers, the
// texts they build and the faults mended in them.
#include <gtest/gtest.h>
#include <array>
#include <vxtest/host.h>
#include <win16/ext_dialog.h>
#include <win16/ext_kernel.h>
#include <win16/ext_user.h>

#include "Vx_clip.h"
#include "Vx_clock.h"
#include "Vx_date.h"
#include "Vx_month.h"
#include "Vx_move.h"
#include "Vx_text.h"
#include "demo.h"
#include "form_test.h"
#include "month.h"

namespace {

class CalendarFormTest : public demotest::FormTest {
 protected:
  // The clock is set before any form opens, because the forms take today's date from it: Tuesday
  // 14 March 1995, 10:15:30.
  void SetUp() override {
    demotest::FormTest::SetUp();
    W16LOCALTIME t{1995, 3, 14, 2, 10, 15, 30, 0};
    w16_set_local_time(&t);
  }
  // Opened as from the main window: the creation handler puts the arrow back; nothing reports.
  template <class F>
  F& open(const char* cls) {
    F& f = demotest::FormTest::open<F>(cls);
    EXPECT_EQ(app_->cursor(), cl::Cursor::Default);
    EXPECT_EQ(w16_msgbox_count(), 0) << box_text();
    return f;
  }
  static std::string box_text() {
    W16MSGBOXRECORD r{};
    // The comma expression fills r before its text is read; with no box recorded the result is
    // empty.
    return w16_msgbox_count() ? (w16_msgbox_record(0, &r), std::string(r.text)) : std::string();
  }
  // A negative x or y stands for the middle of the control on that axis.
  void click(const char* name, int x = -1, int y = -1) {
    auto& w = get<cl::WinControl>(name);
    vxtest::click(w.handle(), x < 0 ? w.width() / 2 : x, y < 0 ? w.height() / 2 : y);
  }
  int64_t element(const char* control, int prop, int index) {
    vbx::Value v;
    EXPECT_TRUE(vbx::get_property_element(vbx(control).hctl(), prop, index, &v));
    return v.number;
  }
  std::string element_text(const char* control, int prop, int index) {
    vbx::Value v;
    EXPECT_TRUE(vbx::get_property_element(vbx(control).hctl(), prop, index, &v));
    return v.text;
  }
  // Drags the form's windowless picture `source` and drops it at a client point of `target`.
  void drag_drop(const char* source, HWND target, int x, int y) {
    cl::Component& s = form_->component(source);
    // A windowless picture has no handle to press on, so its middle is given in its parent's
    // client coordinates and the press goes to the parent.
    POINT p{static_cast<int16_t>(s.left() + s.width() / 2), static_cast<int16_t>(s.top() + s.height() / 2)};
    drag_from(s.parent()->handle(), p, target, x, y);
  }
  void drag_from(HWND from, POINT p, HWND target, int x, int y) {
    ClientToScreen(from, &p);
    POINT q{static_cast<int16_t>(x), static_cast<int16_t>(y)};
    ClientToScreen(target, &q);
    // A second passes before the press, more than the default double-click time, so it cannot pair
    // with a click made earlier in the test.
    w16_clock_advance(1000);
    w16_mouse_down(p.x, p.y);
    // The pointer stops one pixel short first, so the drop point is reached by a separate move
    // before the release.
    w16_mouse_move(q.x - 1, q.y);
    w16_mouse_move(q.x, q.y);
    w16_mouse_up(q.x, q.y);
    w16_run_until_idle();
  }

};

// ---------------------------------------------------------------------------
class MonthFormTest : public CalendarFormTest {
 protected:
  void open_month() { open<demo::Tw_vxmonth_demo>("Tw_vxmonth_demo"); }
  HWND calendar() { return vbx("vxMonth1").handle(); }
  MONTHCTL* data() { return static_cast<MONTHCTL*>(vbx::control_data(vbx("vxMonth1").hctl())); }
  // The day that the calendar shows as the drop target at a point, 0 for none.
  int day_at(int x, int y) {
    cl::VbxControl& m = vbx("vxMonth1");
    m.set_int(MP_DRAGX, static_cast<int16_t>(x));
    m.set_int(MP_DRAGY, static_cast<int16_t>(y));
    // Writing MP_DRAGOVER makes the control look up the point, so both coordinates must be stored
    // before it. The probe leaves dragOverDay changed, which matters to anything that paints
    // afterwards.
    m.set_int(MP_DRAGOVER, 0);
    return data()->dragOverDay > 0 ? data()->dragOverDay : 0;
  }
  POINT point_of(int day) {
    // The scan goes row by row in 4-pixel steps and takes the first hit, near the cell's top left
    // corner, then moves 2 pixels further in. A cell that begins at x 50 is first hit at 52 and
    // gives 54. A day that is not found fails the test and gives (0, 0).
    for (int y = 0; y < 285; y += 4)
      for (int x = 0; x < 337; x += 4)
        if (day_at(x, y) == day) return POINT{static_cast<int16_t>(x + 2), static_cast<int16_t>(y + 2)};
    ADD_FAILURE() << "no cell for day " << day;
    return POINT{0, 0};
  }
  // The pixels of a day's cell as painted, with no drop target shown.
  std::vector<COLORREF> cell_pixels(int day) {
    // The rectangle starts inside out, so the first hit sets all four sides and later hits widen
    // it. If the day is never hit, top stays at 1000 and bottom at -1, the reading loops do not
    // run and the result is empty.
    RECT r{1000, 1000, -1, -1};
    for (int y = 0; y < 285; y += 2)
      for (int x = 0; x < 337; x += 2)
        if (day_at(x, y) == day) r = RECT{std::min<int16_t>(r.left, x), std::min<int16_t>(r.top, y),
                                          std::max<int16_t>(r.right, x), std::max<int16_t>(r.bottom, y)};
    day_at(168, 4);  // the title: no target
    vxtest::paint(calendar());
    std::vector<COLORREF> out;
    // The bounds are included because right and bottom hold the last points that hit, not one past
    // them.
    for (int y = r.top; y <= r.bottom; ++y)
      for (int x = r.left; x <= r.right; ++x) out.push_back(vxtest::read_pixel(calendar(), x, y));
    return out;
  }
  std::vector<int> days_with_text() {
    std::vector<int> out;
    // Index 0 is looked at too, so a text stored under no real day would also appear in the
    // result.
    for (int d = 0; d < MONTH_DAYS; ++d)
      if (!element_text("vxMonth1", MP_DATETEXT, d).empty()) out.push_back(d);
    return out;
  }
};

TEST_F(MonthFormTest, OpensOnTodayAndTheButtonsMarkDaysOfTheMonthShown) {
  open_month();
  EXPECT_EQ(data()->day, 14);
  EXPECT_EQ(data()->month, 3);
  EXPECT_EQ(data()->year, 1995);
  // Button1 sets the colours, Button2 the pictures and Button3 the disabled days; later tests
  // press them singly.
  click("Button1");
  click("Button2");
  click("Button3");
  const std::pair<int, int64_t> colours[] = {{2, 0x0000FF}, {12, 0x00FF00}, {16, 0x80FFFF}, {24, 0xFF0000}};
  for (auto [day, c] : colours) EXPECT_EQ(element("vxMonth1", MP_DATECOLOR, day), c) << day;
  // day 29 asks for cell 9 of the 6-cell grid and shows no picture
  const std::pair<int, int64_t> pictures[] = {{3, 3}, {13, 1}, {18, 2}, {25, 4}, {14, 5}, {29, 9}, {1, 0}};
  for (auto [day, p] : pictures) EXPECT_EQ(element("vxMonth1", MP_DATEPICTURE, day), p) << day;
  // Going through all 31 days catches a day disabled by mistake as well as one of the four left
  // enabled.
  for (int day = 1; day <= 31; ++day)
    EXPECT_EQ(element("vxMonth1", MP_DATEDISABLED, day) != 0, day == 4 || day == 15 || day == 21 || day == 22) << day;
  EXPECT_EQ(w16_msgbox_count(), 0);
}

TEST_F(MonthFormTest, DayTwentyNineAsksForAPictureTheGridLacksAndShowsNone) {
  open_month();
  EXPECT_EQ(vbx("vxMonth1").get_string(MP_DAYHEADER), "Sun,Mon,Tue,Wed,Thr,Fri,Sat");
  // Both cells are read before Button2 is pressed. Day 3 must then differ, which proves that the
  // comparison notices a picture, while day 29 must stay the same.
  const auto day3 = cell_pixels(3), day29 = cell_pixels(29);
  // An empty reading would equal another empty one and let the last check pass without comparing a
  // pixel.
  ASSERT_FALSE(day29.empty());
  click("Button2");
  EXPECT_NE(cell_pixels(3), day3) << "day 3 shows picture 3";
  EXPECT_EQ(cell_pixels(29), day29);
}

TEST_F(MonthFormTest, TheBoxesSetTheirProperties) {
  open_month();
  const std::pair<const char*, int> boxes[] = {{"chkFill", MP_FILLDATES}, {"chkTitle", MP_TITLEBUTTONS},
                                               {"chkMulti", MP_MULTISELECT}};
  for (auto [box, prop] : boxes) {
    SCOPED_TRACE(box);
    // The starting state is read, not assumed: box and property must agree before the click, and
    // the property must be reversed after it.
    bool before = get<cl::CheckBox>(box).checked();
    EXPECT_EQ(vbx("vxMonth1").get_bool(prop), before);
    click(box, 6, 8);
    EXPECT_EQ(vbx("vxMonth1").get_bool(prop), !before);
  }
}

TEST_F(MonthFormTest, ADropStoresTheEditTextOnADayAndNowhereElse) {
  open_month();
  click("Button3");  // day 15 is disabled: it takes a drop too
  get<cl::Edit>("Edit1").set_text("Dentist");
  // The first and last day of the month and a disabled one in between.
  for (int day : {1, 15, 31}) {
    POINT p = point_of(day);
    drag_drop("Image1", calendar(), p.x, p.y);
    EXPECT_EQ(element_text("vxMonth1", MP_DATETEXT, day), "Dentist") << day;
  }
  EXPECT_EQ(days_with_text(), (std::vector<int>{1, 15, 31}));
  EXPECT_FALSE(app_->dragging());
  // the title, the row of day names and the cell after the 31st (a Friday in March 1995) store nothing
  POINT first = point_of(1), last = point_of(31);
  // The 1st and 2nd of March 1995 are a Wednesday and a Thursday in the same row, so the distance
  // between their points is one cell width. Added to the point of the 31st, it lands in the
  // Saturday cell.
  const int16_t cell = static_cast<int16_t>(point_of(2).x - first.x);
  const POINT elsewhere[] = {{168, 6}, {first.x, static_cast<int16_t>(first.y - 22)},
                             {static_cast<int16_t>(last.x + cell), last.y}};
  get<cl::Edit>("Edit1").set_text("Other");
  for (POINT p : elsewhere) {
    SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
    // Confirms that the point really lies off every day before the drop is tried there.
    EXPECT_EQ(day_at(p.x, p.y), 0);
    drag_drop("Image1", calendar(), p.x, p.y);
  }
  EXPECT_EQ(days_with_text(), (std::vector<int>{1, 15, 31}));
}

TEST_F(MonthFormTest, AnotherMonthClearsWhatTheButtonsAndDropsSet) {
  open_month();
  click("Button1");
  click("Button2");
  click("Button3");
  POINT p = point_of(10);
  drag_drop("Image1", calendar(), p.x, p.y);
  ASSERT_EQ(days_with_text(), (std::vector<int>{10}));
  vbx("vxMonth1").set_int(MP_ACTION, 2);  // next month, as the title button
  EXPECT_EQ(data()->month, 4);
  // April has 30 days, but index 31 is checked as well, since March could have left a value there.
  for (int day = 1; day <= 31; ++day) {
    EXPECT_EQ(element("vxMonth1", MP_DATEPICTURE, day), 0) << day;
    EXPECT_EQ(element("vxMonth1", MP_DATEDISABLED, day), 0) << day;
  }
  // Only a difference from the button's colour is required, so the test does not depend on the
  // default colour.
  EXPECT_NE(element("vxMonth1", MP_DATECOLOR, 2), 0x0000FF);
  EXPECT_TRUE(days_with_text().empty());
  // The button works again in April, so the change of month cleared the values without stopping
  // the handler.
  click("Button1");
  EXPECT_EQ(element("vxMonth1", MP_DATECOLOR, 2), 0x0000FF);
}

// ---------------------------------------------------------------------------
TEST(DateTexts, WeekdayAndMonthNamesOnlyWithinTheirTables) {
  struct Case {
    int dow, day, month, year;
    const char* text;
  };
  // Weekdays run from 1 for Sunday to 7 for Saturday; outside that range the name and its space
  // are both left out. A month outside 1 to 12 gives an empty name but keeps its space, hence the
  // two spaces in "Tuesday  7 / 1995" and the leading one in " 7 / 1995". May, June and July are
  // written in full, without a full stop.
  const Case cases[] = {
      {1, 1, 1, 1995, "Sunday Jan. 1 / 1995"},     {2, 25, 12, 1995, "Monday Dec. 25 / 1995"},
      {7, 30, 9, 2000, "Saturday Sep. 30 / 2000"}, {4, 1, 5, 1996, "Wednesday May 1 / 1996"},
      {3, 7, 0, 1995, "Tuesday  7 / 1995"},       {3, 7, 13, 1995, "Tuesday  7 / 1995"},
      {0, 7, 6, 1995, "June 7 / 1995"},            {8, 7, 7, 1995, "July 7 / 1995"},
      {-1, 7, -300, 1995, " 7 / 1995"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(demo::Tw_vxdate_demo::date_text(c.dow, c.day, c.month, c.year), c.text);
  EXPECT_EQ(demo::Tw_vxdate_demo::long_date_text(23, 3, 1995), "March 23 / 1995");
  EXPECT_EQ(demo::Tw_vxdate_demo::long_date_text(1, 13, 1995), "??? 1 / 1995");
  EXPECT_EQ(demo::Tw_vxdate_demo::long_date_text(1, 0, 1995), "??? 1 / 1995");
}

class DateFormTest : public CalendarFormTest {
 protected:
  void open_date() { open<demo::Tw_vxdate_demo>("Tw_vxdate_demo"); }
  // The day is set last, when the year and month it belongs to are already in place.
  void show(int day, int month, int year) {
    cl::VbxControl& d = vbx("vxDate1");
    d.set_int(34, static_cast<int16_t>(year));
    d.set_int(33, static_cast<int16_t>(month));
    d.set_int(32, static_cast<int16_t>(day));
  }
  // Element 0 of property 44 serves as the value of an unmarked day, and only days that differ
  // from it are listed, as pairs of day and value. A day marked with that same value would not
  // show up.
  std::vector<std::pair<int, int>> marks() {
    std::vector<std::pair<int, int>> out;
    int base = static_cast<int>(element("vxDate1", 44, 0));
    for (int d = 1; d <= 31; ++d) {
      int m = static_cast<int>(element("vxDate1", 44, d));
      if (m != base) out.push_back({d, m});
    }
    return out;
  }
};

TEST_F(DateFormTest, TheDateTextAndTheHolidaysOfTheMonthShown) {
  open_date();
  EXPECT_EQ(get<cl::Edit>("sle_date").text(), "Tuesday Mar. 14 / 1995");
  show(25, 12, 1995);
  EXPECT_EQ(get<cl::Edit>("sle_date").text(), "Monday Dec. 25 / 1995");
  // The 25th has value 2 and the days on either side of it have 3.
  EXPECT_EQ(marks(), (std::vector<std::pair<int, int>>{{24, 3}, {25, 2}, {26, 3}}));
  show(25, 7, 1995);
  EXPECT_EQ(marks(), (std::vector<std::pair<int, int>>{{1, 2}, {4, 2}}));
  // August has no marks of its own, so an empty list shows that July's were removed.
  show(25, 8, 1995);
  EXPECT_TRUE(marks().empty());
}

TEST_F(DateFormTest, TheNavigationButtonsStepTheDate) {
  open_date();
  struct Case {
    const char* bar;
    int x;
    int day, month, year;
  };
  // from 14 March 1995; the bar's three buttons share its 70 pixels
  const Case cases[] = {
      {"vxData1", 10, 14, 3, 1994}, {"vxData1", 35, 14, 2, 1995}, {"vxData1", 60, 13, 3, 1995},
      {"vxData2", 10, 15, 3, 1995}, {"vxData2", 35, 14, 4, 1995}, {"vxData2", 60, 14, 3, 1996},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.bar) + " at " + std::to_string(c.x));
    // Each case starts again from 14 March, so the steps do not add up. The first bar goes back by
    // year, month and day from left to right; the second goes forward by day, month and year.
    show(14, 3, 1995);
    click(c.bar, c.x, 13);
    cl::VbxControl& d = vbx("vxDate1");
    EXPECT_EQ(d.get_int(32), c.day);
    EXPECT_EQ(d.get_int(33), c.month);
    EXPECT_EQ(d.get_int(34), c.year);
  }
  // The last case left the calendar in 1996, so this text can only come from a return to the
  // clock's date.
  click("Button2");
  EXPECT_EQ(get<cl::Edit>("sle_date").text(), "Tuesday Mar. 14 / 1995");
}

TEST_F(DateFormTest, TheBorderRadioButtons) {
  open_date();
  EXPECT_EQ(vbx("vxDate1").get_enum(40), 3);
  EXPECT_EQ(vbx("vxDate1").get_enum(48), 0);
  // Buttons 1 to 4 set property 40 and 5 to 8 set property 48, each with the values 0 to 3. Button
  // 6 gives (6 - 1) % 4 = 1 in property 48.
  for (int i = 1; i <= 8; ++i) {
    std::string name = "RadioButton" + std::to_string(i);
    click(name.c_str(), 6, 8);
    EXPECT_EQ(vbx("vxDate1").get_enum(i <= 4 ? 40 : 48), (i - 1) % 4) << name;
  }
}

TEST_F(DateFormTest, TheDropDownCalendarOpensPicksAndClosesWithTheFocus) {
  open_date();
  cl::VbxControl& drop = vbx("vxDate2");
  EXPECT_FALSE(drop.visible());
  EXPECT_FALSE(form_->component("Label3").visible());
  click("vxPush1");
  EXPECT_TRUE(drop.visible());
  EXPECT_TRUE(form_->component("Label3").visible());
  // The calendar closes when it loses the focus, so it has to receive it on opening.
  EXPECT_EQ(GetFocus(), drop.handle());
  drop.set_int(34, 1995);
  drop.set_int(33, 3);
  drop.set_int(32, 23);
  EXPECT_EQ(get<cl::Edit>("Edit2").text(), "March 23 / 1995");
  // a label or the form's empty area takes no focus: the calendar stays open
  vxtest::click(form_->handle(), 40, 30);
  vxtest::click(form_->handle(), 580, 360);
  EXPECT_TRUE(drop.visible());
  // The edit takes the focus, unlike the two places clicked before, and the calendar hides
  // together with its label.
  click("sle_date");
  EXPECT_FALSE(drop.visible());
  EXPECT_FALSE(form_->component("Label3").visible());
}

// ---------------------------------------------------------------------------
TEST(ClockTexts, AlarmThreeSecondsAheadAndTheMouseTime) {
  struct Alarm {
    demo::Tw_vxclock_demo::Time now, alarm;
  };
  // The cases cover no carry, a carry into the minute, into the hour and past midnight. The last
  // one lands exactly on 60: 57 + 3 becomes second 0 of the next minute.
  const Alarm alarms[] = {{{10, 15, 30}, {10, 15, 33}}, {{10, 15, 58}, {10, 16, 1}}, {{10, 59, 59}, {11, 0, 2}},
                          {{23, 59, 58}, {0, 0, 1}},    {{0, 0, 57}, {0, 1, 0}}};
  for (const Alarm& a : alarms) {
    auto t = demo::Tw_vxclock_demo::alarm_after(a.now);
    EXPECT_EQ(std::make_tuple(t.hour, t.minute, t.second), std::make_tuple(a.alarm.hour, a.alarm.minute, a.alarm.second))
        << a.now.hour << ":" << a.now.minute << ":" << a.now.second;
  }
  // Only hour 0 is rewritten, as 12; hours from 13 up stay as they are, and minutes always take
  // two digits.
  const std::tuple<int, int, const char*> texts[] = {
      {1, 5, "1:05"}, {12, 30, "12:30"}, {0, 0, "12:00"}, {0, 9, "12:09"}, {23, 10, "23:10"}, {13, 59, "13:59"}};
  for (auto [h, m, text] : texts) EXPECT_EQ(demo::Tw_vxclock_demo::mouse_time_text(h, m), text);
}

class ClockFormTest : public CalendarFormTest {
 protected:
  void open_clock() { open<demo::Tw_vxclock_demo>("Tw_vxclock_demo"); }
};

TEST_F(ClockFormTest, SetAlarmReadsTheClockAndCrossesMidnight) {
  // Replaces the time set by SetUp, and must come before the form opens.
  W16LOCALTIME t{1995, 3, 14, 2, 23, 59, 58, 0};
  w16_set_local_time(&t);
  open_clock();
  // The clock is painted before its hour is read from property 49; the assertion stops the test if
  // it has not yet taken up the new time.
  vxtest::paint(vbx("vxClock1").handle());
  ASSERT_EQ(vbx("vxClock1").get_int(49), 23);
  click("Button2");
  cl::VbxControl& c = vbx("vxClock1");
  // 23:59:58 plus three seconds is 0:00:01, held as hour, minute and second in properties 42 to
  // 44.
  EXPECT_EQ(c.get_int(42), 0);
  EXPECT_EQ(c.get_int(43), 0);
  EXPECT_EQ(c.get_int(44), 1);
}

TEST_F(ClockFormTest, TypeAndFormatsOfTheFirstClock) {
  open_clock();
  cl::VbxControl& c = vbx("vxClock1");
  click("vxRadio1", 6, 8);
  EXPECT_EQ(c.get_enum(25), 1);
  click("vxRadio2", 6, 8);
  EXPECT_EQ(c.get_enum(25), 0);
  // The boxes and properties run in opposite directions: the first box drives 37 and the third 35.
  const std::pair<const char*, int> checks[] = {{"vxCheck1", 37}, {"vxCheck2", 36}, {"vxCheck3", 35}};
  for (auto [name, prop] : checks) {
    SCOPED_TRACE(name);
    bool before = vbx(name).get_bool(31);
    EXPECT_EQ(c.get_bool(prop), before);
    click(name, 6, 8);
    EXPECT_EQ(vbx(name).get_bool(31), !before);
    EXPECT_EQ(c.get_bool(prop), !before);
  }
}

TEST_F(ClockFormTest, ClicksOnTheSecondClockSetItsHandsAndTheTimeText) {
  open_clock();
  EXPECT_EQ(vbx("vxText1").caption(), "1:50");
  cl::VbxControl& c = vbx("vxClock2");
  HWND w = c.handle();
  const int cx = c.width() / 2, cy = c.height() / 2;
  struct Case {
    bool right;  // the right button sets the hour hand, the left the minute hand
    int x, y;
    const char* text;
  };
  // The cases share one clock and each keeps the hand set before it, so their order matters: after
  // 3:00 a left click at the bottom gives 3:30, then one at the right 3:15. The opening caption
  // 1:50 does not carry over into the first click.
  const Case cases[] = {{false, cx, 20, "12:00"},  // hour 0 shows as 12
                        {true, c.width() - 20, cy, "3:00"},
                        {false, cx, c.height() - 20, "3:30"},
                        {false, c.width() - 20, cy, "3:15"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.text);
    // click() has no choice of button, so the right press and release are sent straight to the
    // window.
    if (k.right) {
      SendMessage(w, WM_RBUTTONDOWN, MK_RBUTTON, MAKELONG(k.x, k.y));
      SendMessage(w, WM_RBUTTONUP, 0, MAKELONG(k.x, k.y));
      w16_run_until_idle();
    } else {
      click("vxClock2", k.x, k.y);
    }
    EXPECT_EQ(vbx("vxText1").caption(), k.text);
  }
}

// ---------------------------------------------------------------------------
class TextFormTest : public CalendarFormTest {
 protected:
  void open_text() { open<demo::Tw_vxtext_demo>("Tw_vxtext_demo"); }
  void choose(const char* list, int i) {
    auto& c = get<cl::ComboBox>(list);
    c.set_item_index(i);
    // Change is fired by hand after the index is set, so that the form's handler runs as it would
    // for a user's choice.
    c.fire("Change");
  }
};

TEST_F(TextFormTest, TheListsStartAtTheTextControlsSettings) {
  open_text();
  cl::VbxControl& t = vbx("vx_text");
  // Each entry holds the list's name, its number of items, the index selected at the start and the
  // property it sets. The index is itself the property's value, so choosing the last item must
  // give count - 1.
  const std::tuple<const char*, int, int, int> lists[] = {
      {"cmb_text", 3, 1, 25}, {"cmb_align", 3, 2, 36}, {"cmb_pict", 12, 10, 26}, {"cmb_bord", 6, 3, 24}};
  for (auto [name, count, selected, prop] : lists) {
    SCOPED_TRACE(name);
    auto& c = get<cl::ComboBox>(name);
    EXPECT_EQ(c.count(), count);
    EXPECT_EQ(c.item_index(), selected);
    EXPECT_EQ(t.get_enum(prop), selected);
    choose(name, count - 1);
    EXPECT_EQ(t.get_enum(prop), count - 1);
  }
  EXPECT_EQ(get<cl::ComboBox>("cmb_pict").item(11), "11 - Hide");
  EXPECT_EQ(get<cl::ComboBox>("cmb_pics").item_index(), 0);
  EXPECT_NE(t.get_picture(28), 0);
}

TEST_F(TextFormTest, EachPictureChoiceShowsItsOwnHoldersPicture) {
  open_text();
  // The order begins away from the initial choice 0 and repeats none, so every step needs a new
  // picture. Choice k belongs to holder k + 1.
  for (int k : {4, 1, 3, 0, 2}) {
    choose("cmb_pics", k);
    std::string holder = "Picture" + std::to_string(k + 1);
    EXPECT_EQ(vbx("vx_text").get_picture(28), vbx(holder.c_str()).get_picture(19)) << k;
  }
  // All ten pairs of holders must differ; otherwise the loop above could accept the picture of the
  // wrong holder.
  for (int k = 1; k <= 5; ++k)
    for (int j = k + 1; j <= 5; ++j)
      EXPECT_NE(vbx(("Picture" + std::to_string(k)).c_str()).get_picture(19),
                vbx(("Picture" + std::to_string(j)).c_str()).get_picture(19));
}

TEST_F(TextFormTest, AngleThreeDAndCaptionTyping) {
  open_text();
  cl::VbxControl& t = vbx("vx_text");
  auto& bar = get<cl::ScrollBar>("ScrollBar1");
  EXPECT_EQ(bar.min(), 0);
  EXPECT_EQ(bar.max(), 360);
  // A full turn comes back to 0, while 359 is kept as it is.
  for (auto [pos, angle] : {std::pair{90, 90}, {359, 359}, {360, 0}, {0, 0}}) {
    bar.set_position(pos);
    EXPECT_EQ(t.get_int(27), angle) << pos;
  }
  click("CheckBox1", 6, 8);
  EXPECT_FALSE(t.get_bool(34));
  auto& edit = get<cl::Edit>("Edit1");
  SetFocus(edit.handle());
  // The caret goes to the end first, so that the backspaces can remove the whole text.
  w16_key_press(VK_END);
  // Twenty presses are enough to empty the edit, and the caption must follow after each one,
  // including those on an already empty text.
  for (int i = 0; i < 20; ++i) {
    w16_key_press(VK_BACK);
    w16_run_until_idle();
    EXPECT_EQ(t.caption(), edit.text());
  }
  EXPECT_EQ(t.caption(), "");
  w16_key_char('Z');
  w16_run_until_idle();
  EXPECT_EQ(t.caption(), "Z");
}

// ---------------------------------------------------------------------------
class MoveFormTest : public CalendarFormTest {
 protected:
  demo::Tw_vxmove_demo& open_move() { return open<demo::Tw_vxmove_demo>("Tw_vxmove_demo"); }
  // One digit per box, in order: "121" means that the second box shows cell 2, the one with mail,
  // and the others the empty cell 1.
  std::string boxes() {
    std::string s;
    for (const char* b : {"vxClip1", "vxClip2", "vxClip3"}) s += std::to_string(vbx(b).get_int(16));
    return s;
  }
  void send_mail() {
    click("vxMove_mail");
    // Three seconds let the sequence play to its end, which is when the box changes.
    w16_advance_time(3000);
    w16_run_until_idle();
  }
};

TEST_F(MoveFormTest, EachButtonSendsTheMailToItsBox) {
  auto& f = open_move();
  RECT r;
  GetWindowRect(f.handle(), &r);
  EXPECT_EQ(std::make_pair(r.left, r.top), std::make_pair(int16_t{70}, int16_t{96}));
  cl::Component& exit = f.component("Button1");
  EXPECT_EQ((std::array{exit.left(), exit.top(), exit.width(), exit.height()}), (std::array{208, 230, 89, 29}));
  EXPECT_EQ(f.MailTarget, 0);
  send_mail();  // no box chosen: the mail goes nowhere
  EXPECT_EQ(boxes(), "111");
  struct Case {
    const char* button;
    int target;
    const char* sequence;
    const char* boxes;
  };
  // Mail stays in a box once it has arrived, so the expected strings build up from case to case
  // and the order cannot be changed.
  const Case cases[] = {{"Button3", 2, "1,4,7,10,1", "121"},
                        {"Button2", 1, "1,4,3,6,9,12,1", "221"},
                        {"Button4", 3, "1,4,2,5,8,11,1", "222"}};
  std::string before = "111";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    click(c.button);
    EXPECT_EQ(f.MailTarget, c.target);
    EXPECT_EQ(vbx("vxMove_mail").get_string(38), c.sequence);
    EXPECT_EQ(boxes(), before) << "the mail arrives when the sequence ends";
    send_mail();
    before = c.boxes;
    EXPECT_EQ(boxes(), c.boxes);
  }
}

TEST_F(MoveFormTest, AMailboxDroppedOnTheTrashIsEmptied) {
  open_move();
  // All three boxes are filled, so "212" shows that only the dragged one was emptied.
  for (const char* b : {"vxClip1", "vxClip2", "vxClip3"}) vbx(b).set_int(16, 2);
  HWND trash = vbx("vxMove2").handle();
  drag_from(vbx("vxClip2").handle(), POINT{12, 13}, trash, 50, 30);
  EXPECT_EQ(boxes(), "212");
  EXPECT_FALSE(app_->dragging());
  // the trash can plays its sequence
  EXPECT_NE(vbx("vxMove2").get_int(31), 1);
  // The trash can's sequence is allowed to finish before the next drag begins.
  w16_advance_time(3000);
  w16_run_until_idle();
  // a drop beside the trash empties nothing
  drag_from(vbx("vxClip1").handle(), POINT{12, 13}, form_->handle(), 250, 240);
  EXPECT_EQ(boxes(), "212");
}

// ---------------------------------------------------------------------------
class ClipFormTest : public CalendarFormTest {
 protected:
  demo::Tw_vxclip_demo& open_clip() { return open<demo::Tw_vxclip_demo>("Tw_vxclip_demo"); }
  int face() { return vbx("vxClip2").get_int(16); }
  void move_held(int x, int y) {
    HWND w = vbx("vxClip2").handle();
    // The held button exists only in the message's flag; no real press is needed for the move.
    SendMessage(w, WM_MOUSEMOVE, MK_LBUTTON, MAKELONG(x, y));
  }
};

TEST_F(ClipFormTest, TheAnimationLoopsAndRepeatsWhileHeld) {
  open_clip();
  cl::VbxControl& a = vbx("vxClip1");
  EXPECT_EQ(a.get_int(16), 1);
  click("vxClip1");
  EXPECT_EQ(a.get_int(16), 2);
  // Cell 16 is the last one, so the next click goes round to 1.
  a.set_int(16, 16);
  click("vxClip1");
  EXPECT_EQ(a.get_int(16), 1);
  POINT p{18, 20};
  ClientToScreen(a.handle(), &p);
  w16_clock_advance(1000);
  // A single click would only move from 1 to 2; getting past 3 takes at least three steps during
  // the two seconds.
  w16_mouse_down(p.x, p.y);
  w16_advance_time(2000);
  w16_run_until_idle();
  w16_mouse_up(p.x, p.y);
  w16_run_until_idle();
  EXPECT_GT(a.get_int(16), 3) << "the held button repeats the Click";
}

TEST_F(ClipFormTest, TheFaceButtonPressesAndItsInsideTest) {
  auto& f = open_clip();
  cl::VbxControl& b = vbx("vxClip2");
  HWND w = b.handle();
  SendMessage(w, WM_LBUTTONDOWN, MK_LBUTTON, MAKELONG(5, 5));
  // The pressed face lies 12 cells after the normal one, so face 1 shows cell 13.
  EXPECT_EQ(face(), 13);
  const int W = b.width(), H = b.height();
  // inside is 0 < x <= width, 0 <= y <= height
  const std::tuple<int, int, int> moves[] = {{0, 5, 1},     {1, 5, 13},     {W, H, 13},      {W + 1, 5, 1},
                                             {5, 0, 13},    {5, -1, 1},     {5, H, 13},      {5, H + 1, 1},
                                             {-3, -3, 1},   {W / 2, H / 2, 13}};
  // Leaving the button brings back the up face and coming in again presses it. The left edge x = 0
  // is outside but the right edge x = W is inside, while both y edges are inside.
  for (auto [x, y, want] : moves) {
    move_held(x, y);
    EXPECT_EQ(face(), want) << x << "," << y;
  }
  // without the left button held a move changes nothing
  SendMessage(w, WM_MOUSEMOVE, 0, MAKELONG(0, 5));
  // The list above ended inside the button, so the face was 13; the same point with the button
  // held would have given 1.
  EXPECT_EQ(face(), 13);
  SendMessage(w, WM_LBUTTONUP, 0, MAKELONG(5, 5));
  EXPECT_EQ(face(), 2) << "released: the up face, then the Click moves on";
  EXPECT_EQ(f.FaceNo, 2);
  // the right button presses too
  SendMessage(w, WM_RBUTTONDOWN, MK_RBUTTON, MAKELONG(5, 5));
  // FaceNo is now 2, so its pressed cell is 2 + 12 = 14. Releasing the right button restores face
  // 2 without moving on, as no Click follows.
  EXPECT_EQ(face(), 14);
  SendMessage(w, WM_RBUTTONUP, 0, MAKELONG(5, 5));
  EXPECT_EQ(face(), 2);
  // Face 12 is the last, so the Click goes round to 1.
  f.FaceNo = 12;
  click("vxClip2");
  EXPECT_EQ(f.FaceNo, 1);
  EXPECT_EQ(face(), 1);
}

TEST_F(ClipFormTest, TheGeneralPictureButtons) {
  open_clip();
  // Button i + 1 shows cell i. Taken in the order 3, 1, 2, each press after the first has to
  // change the cell.
  for (int i : {3, 1, 2}) {
    std::string name = "Button" + std::to_string(i + 1);
    click(name.c_str());
    EXPECT_EQ(vbx("vx_pic").get_int(16), i);
  }
}

}  // namespace
