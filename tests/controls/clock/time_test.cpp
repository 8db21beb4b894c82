// Time keeping: the run-time timer, TimeChange at every paint, the offset
// with borrows, Action 1, the alarm's rules and its speaker tones.
#include <dlfcn.h>

#include "fixture.h"

namespace clock_test {
namespace {

using Ev = std::vector<std::string>;

class TimeTest : public ClockTest {
 protected:
  void SetUp() override {
    ClockTest::SetUp();
    w16_tones_clear();
    w16_speaker_reset();
  }
  // Events other than the standard mouse and focus ones.
  Ev own() {
    Ev out;
    for (const std::string& e : events())
      if (e.rfind("TimeChange", 0) == 0 || e.rfind("Alarm", 0) == 0) out.push_back(e);
    return out;
  }
};

TEST_F(TimeTest, TimerRepaintsAtRunTimeOnly) {
  at(10, 15, 0);
  EXPECT_EQ(data()->timer, CLOCK_TIMER_ID);
  clear_events();
  w16_advance_time(995 * 3 + 10);
  EXPECT_EQ(own(), (Ev{"TimeChange(10,15,0)", "TimeChange(10,15,1)", "TimeChange(10,15,2)"}));

  // Set by the mouse, or without StartTimer, the ticks paint nothing.
  for (int prop : {CP_TIMETYPE, CP_STARTTIMER}) {
    set(prop, prop == CP_TIMETYPE ? 1 : 0);
    idle();
    clear_events();
    w16_advance_time(3000);
    EXPECT_TRUE(own().empty()) << prop;
    set(prop, prop == CP_TIMETYPE ? 0 : 1);
  }

  // At design time no timer runs, and destroying the clock kills nothing.
  vbx::set_mode(HOSTMODE_DESIGN);
  HCTL design = make(120, 10, 80, 40, "design");
  EXPECT_EQ(data(design)->timer, 0);
  idle();
  clear_events();
  w16_advance_time(3000);
  EXPECT_TRUE(own().empty());
  vbx::destroy_control(design);
}

TEST_F(TimeTest, TimeChangeAtEveryPaint) {
  KillTimer(hwnd(), CLOCK_TIMER_ID);
  at(8, 0, 5);
  idle();
  clear_events();
  repaint();
  repaint();
  EXPECT_EQ(own(), (Ev{"TimeChange(8,0,5)", "TimeChange(8,0,5)"}));
  // The shown time does not follow the clock when StartTimer is off.
  set(CP_STARTTIMER, 0);
  at(9, 0, 0);
  repaint();
  EXPECT_EQ(current(), "8:0:5");
  EXPECT_TRUE(own().empty());
}

// The offset is subtracted as one count of seconds, reduced into the day.
TEST_F(TimeTest, OffsetBorrowsAcrossFields) {
  struct Row {
    int h, m, s, setH, setM, setS;
    const char* shown;
  } rows[] = {{10, 15, 0, 0, 0, 0, "10:15:0"},   {10, 15, 0, 0, 30, 0, "9:45:0"},  {10, 15, 10, 0, 0, 30, "10:14:40"},
              {10, 15, 40, 0, 0, 30, "10:15:10"}, {0, 0, 10, 0, 0, 30, "23:59:40"}, {23, 30, 0, -1, 0, 0, "0:30:0"},
              {1, 0, 0, 2, 0, 1, "22:59:59"},    {12, 0, 0, -23, -59, -59, "11:59:59"}};
  for (const Row& r : rows) {
    set(CP_SETHOUR, r.setH);
    set(CP_SETMINUTE, r.setM);
    set(CP_SETSECOND, r.setS);
    at(r.h, r.m, r.s);
    repaint();
    EXPECT_EQ(current(), r.shown) << r.h << ":" << r.m << ":" << r.s << " less " << r.setH << ":" << r.setM << ":"
                                  << r.setS;
  }
}

TEST_F(TimeTest, ActionOneShowsTheTimeSinceTheSet) {
  struct Row {
    int h, m, s, later;
    const char* shown;
  } rows[] = {{10, 20, 30, 60, "0:1:0"},  {10, 20, 30, 30, "0:0:30"},       {10, 59, 50, 20, "0:0:20"},
              {10, 20, 30, 3600, "1:0:0"}, {23, 59, 50, 30, "0:0:30"}, {23, 59, 50, 86400, "0:0:0"}};
  for (const Row& r : rows) {
    at(r.h, r.m, r.s);
    set(CP_ACTION, 1);
    EXPECT_EQ(get(CP_SETHOUR), r.h);
    EXPECT_EQ(get(CP_SETMINUTE), r.m);
    EXPECT_EQ(get(CP_SETSECOND), r.s);
    EXPECT_EQ(current(), "0:0:0");
    const int t = r.h * 3600 + r.m * 60 + r.s + r.later;
    at(t / 3600 % 24, t / 60 % 60, t % 60);
    repaint();
    EXPECT_EQ(current(), r.shown) << r.h << ":" << r.m << ":" << r.s << " + " << r.later;
  }
}

TEST_F(TimeTest, AlarmMatchRules) {
  struct Row {
    int ah, am, as;  // stored through the setters' remainders
    int h, m, s;
    bool rings;
  } rows[] = {{-1, -1, -1, 12, 0, 0, false}, {12, -1, -1, 12, 0, 0, true},  {12, -1, -1, 12, 59, 59, true},
              {12, -1, -1, 13, 0, 0, false}, {10, 16, 1, 10, 16, 1, true},  {10, 16, 1, 10, 16, 2, false},
              {-1, -1, 30, 7, 8, 30, true},  {-1, -1, -5, 7, 8, 55, false}, {-1, 30, -25, 9, 30, 0, false},
              {24, 0, 0, 0, 0, 0, true}};
  KillTimer(hwnd(), CLOCK_TIMER_ID);  // each tone takes virtual time; no tick may paint between rows
  for (const Row& r : rows) {
    set(CP_ALARMHOUR, r.ah);
    set(CP_ALARMMINUTE, r.am);
    set(CP_ALARMSECOND, r.as);
    at(r.h, r.m, r.s);
    w16_tones_clear();
    clear_events();
    repaint();
    const std::string t = std::to_string(r.h) + "," + std::to_string(r.m) + "," + std::to_string(r.s);
    if (r.rings) {
      EXPECT_EQ(own(), (Ev{"TimeChange(" + t + ")", "Alarm(" + t + ")"})) << t;
      EXPECT_EQ(w16_tone_count(), 2) << t;
    } else {
      EXPECT_EQ(own(), (Ev{"TimeChange(" + t + ")"})) << t;
      EXPECT_EQ(w16_tone_count(), 0) << t;
    }
  }
}

TEST_F(TimeTest, AlarmToneThroughThePorts) {
  set(CP_ALARMMINUTE, 5);
  at(9, 5, 0);
  const DWORD start = GetTickCount();
  repaint();
  ASSERT_EQ(w16_tone_count(), 2);
  W16TONE first{}, second{};
  ASSERT_TRUE(w16_tone_get(0, &first));
  ASSERT_TRUE(w16_tone_get(1, &second));
  // 119000 / 150 = 793: about 1505 Hz, two ticks each, one tick apart.
  EXPECT_EQ(first.divisor, 793u);
  EXPECT_NEAR(first.frequency, 1193180.0 / 793, 0.01);
  EXPECT_EQ(second.divisor, 793u);
  EXPECT_NEAR(first.length_ms, 110, 56);
  EXPECT_NEAR(second.start_ms - (first.start_ms + first.length_ms), 55, 56);
  EXPECT_NEAR(static_cast<double>(GetTickCount() - start), 275, 60);
  EXPECT_EQ(inp(0x61), 0x30);  // the speaker port as it was
}

TEST_F(TimeTest, ToneBegunBeforeMidnightEndsAfterItsTicks) {
  void* lib = dlopen((vbx::library_dir() + "/VXCLOCK.VBX").c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
  ASSERT_NE(lib, nullptr);
  auto tone_beep = reinterpret_cast<WORD (*)(int16_t, int16_t)>(dlsym(lib, "TONEBEEP"));
  ASSERT_NE(tone_beep, nullptr);
  at(23, 59, 59, 90);  // the BIOS count is a tick or two short of restarting
  const DWORD before = w16_bios_tick_count();
  EXPECT_GT(before, 1573030u);
  EXPECT_EQ(tone_beep(150, 5), 0);
  ASSERT_EQ(w16_tone_count(), 1);
  W16TONE t{};
  ASSERT_TRUE(w16_tone_get(0, &t));
  EXPECT_NEAR(t.length_ms, 5 * 55, 56);
  EXPECT_LT(w16_bios_tick_count(), 10u);  // past midnight
  // A pause writes no port.
  w16_tones_clear();
  tone_beep(0, 1);
  EXPECT_EQ(w16_tone_count(), 0);
  dlclose(lib);
}

}  // namespace
}  // namespace clock_test
