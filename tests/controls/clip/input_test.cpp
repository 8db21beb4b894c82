// Click on release, the auto-repeat while held, keys and refused timers.
#include "fixture.h"

namespace clip_test {
namespace {

class ClipInputTest : public ClipTest {
 protected:
  void SetUp() override {
    ClipTest::SetUp();
    set_grid(2, 1, 20, 20);
    set(CP_PICCOLS, 2);
    idle();
    // Drops whatever the set-up fired, so each test counts from zero.
    clicks();
  }
};

TEST_F(ClipInputTest, PlainClickFiresOnceOnRelease) {
  press(5, 5);
  EXPECT_EQ(clicks(), 0);
  EXPECT_EQ(data()->repeating, 0);
  EXPECT_EQ(GetCapture(), 0);
  release(5, 5);
  EXPECT_EQ(clicks(), 1);
  EXPECT_EQ(get(CP_ACTIVEPICTURE), 1);  // the clip never changes its cell itself
  // A double click is two presses and two releases.
  dblclick(5, 5);
  EXPECT_EQ(clicks(), 2);
}

TEST_F(ClipInputTest, RepeatStartsAfterTheLongerDelayThenRuns) {
  struct Case {
    int rate;
    DWORD first, every;
  };
  // The interval is 1000 / rate ms and the first delay is never under 200: rate 20 gives 200 then
  // 50, rate 2 gives 500 for both.
  for (Case c : {Case{2, 500, 500}, Case{20, 200, 50}, Case{10, 200, 100}}) {
    set(CP_REPEATRATE, c.rate);
    press(5, 5);
    EXPECT_EQ(data()->repeating, 1) << c.rate;
    EXPECT_EQ(GetCapture(), hwnd()) << c.rate;
    // Stopping 1 ms short pins the first click to the exact tick.
    w16_advance_time(c.first - 1);
    EXPECT_EQ(clicks(), 0) << c.rate;
    w16_advance_time(1);
    EXPECT_EQ(clicks(), 1) << c.rate;
    w16_advance_time(c.every * 3);
    EXPECT_EQ(clicks(), 3) << c.rate;
    release(5, 5);
    // The release adds its own click even after repeats.
    EXPECT_EQ(clicks(), 1) << c.rate;
    EXPECT_EQ(data()->repeating, 0) << c.rate;
    EXPECT_EQ(GetCapture(), 0) << c.rate;
    w16_advance_time(2000);
    EXPECT_EQ(clicks(), 0) << c.rate;
  }
}

TEST_F(ClipInputTest, HeldForOneSecondAtTenPerSecond) {
  set(CP_REPEATRATE, 10);
  press(5, 5);
  w16_advance_time(1000);
  release(5, 5);
  EXPECT_EQ(clicks(), 9 + 1);  // 200, 300 ... 1000 ms, and the release
}

TEST_F(ClipInputTest, KeyReleaseClicksAsAMouseReleaseDoes) {
  key('A');
  EXPECT_EQ(clicks(), 1);
  key(VK_SPACE);
  EXPECT_EQ(clicks(), 1);
}

TEST_F(ClipInputTest, RepeatRateZeroWhileHeldEndsTheRepeat) {
  set(CP_REPEATRATE, 4);
  press(5, 5);
  set(CP_REPEATRATE, 0);
  w16_advance_time(2000);
  EXPECT_EQ(clicks(), 0);
  // Read only after time has passed, so the repeat may end at the set or at a later tick, provided
  // no click comes of it.
  EXPECT_EQ(data()->repeating, 0);
  release(5, 5);
  EXPECT_EQ(clicks(), 1);
  EXPECT_EQ(GetCapture(), 0);
}

TEST_F(ClipInputTest, RefusedTimerMeansNoRepeat) {
  set(CP_REPEATRATE, 4);
  // Set before the press, so that the press's own timer is refused; it then acts as with rate 0,
  // without capture.
  w16_fail_next("SetTimer", 1);
  press(5, 5);
  EXPECT_EQ(data()->repeating, 0);
  EXPECT_EQ(GetCapture(), 0);
  w16_advance_time(2000);
  EXPECT_EQ(clicks(), 0);
  release(5, 5);
  EXPECT_EQ(clicks(), 1);
}

TEST_F(ClipInputTest, RefusedReArmStillClicksAtTheFirstTick) {
  set(CP_REPEATRATE, 4);
  press(5, 5);
  // Set after the press, so the first timer starts normally and only the re-arm fails.
  w16_fail_next("SetTimer", 1);  // the switch to the repeat interval
  // Rate 4 gives 1000 / 4 = 250 ms, above the 200 minimum, so the first tick falls here.
  w16_advance_time(250);
  EXPECT_EQ(clicks(), 1);
  w16_advance_time(2000);
  EXPECT_EQ(clicks(), 0);
  release(5, 5);
  EXPECT_EQ(clicks(), 1);
  EXPECT_EQ(GetCapture(), 0);
}

}  // namespace
}  // namespace clip_test
