/*
 * Exercises the virtual clock and what is read from it: local time, tick count, BIOS tick count
 * and the times of recorded speaker tones. The tests share one clock in the process, so the
 * start-time test has to come before those that move it. The later ones set the local time
 * themselves or measure from a tick count taken at their start, which keeps them independent of
 * what ran earlier. The last test turns to the task data segment.
 */
#include "clock.h"

#include <win16/ext_kernel.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace {

// The weekday is passed as 0 whatever the date is; the leap-year test below still reads back 2, so
// the clock works it out from the date.
W16LOCALTIME at(WORD y, WORD mo, WORD d, WORD h, WORD mi, WORD s, WORD hs = 0) {
  return W16LOCALTIME{y, mo, d, 0, h, mi, s, hs};
}

// Runs before any test moves the clock. VX_TEST_START names the start that
// VX_TIME should give (a separate ctest entry sets both); without it the
// fixed default, 1994-06-15 09:30:00, a Wednesday.
TEST(Clock, StartsAtVxTimeOrTheFixedDefault) {
  const char* expect = std::getenv("VX_TEST_START");
  int y = 1994, mo = 6, d = 15, h = 9, mi = 30, s = 0, wd = 3;
  if (expect) {
    // Seven fields must be read or the test stops, as with 1994-06-15T09:30:00/3, where the last
    // is the weekday.
    ASSERT_EQ(std::sscanf(expect, "%d-%d-%dT%d:%d:%d/%d", &y, &mo, &d, &h, &mi, &s, &wd), 7);
  }
  W16LOCALTIME t;
  w16_get_local_time(&t);
  EXPECT_EQ(t.year, y);
  EXPECT_EQ(t.month, mo);
  EXPECT_EQ(t.day, d);
  EXPECT_EQ(t.hour, h);
  EXPECT_EQ(t.minute, mi);
  EXPECT_EQ(t.second, s);
  EXPECT_EQ(t.weekday, wd);
}

TEST(Clock, VirtualTimeMovesOnlyWhenAdvanced) {
  ASSERT_TRUE(w16::clock_is_virtual());
  DWORD t0 = GetTickCount();
  EXPECT_EQ(GetTickCount(), t0);
  w16_clock_advance(1500);
  EXPECT_EQ(GetTickCount(), t0 + 1500);
  EXPECT_EQ(GetCurrentTime(), t0 + 1500);
  w16::clock_advance_ms(-5);
  EXPECT_EQ(GetTickCount(), t0 + 1500) << "never backwards";

  W16LOCALTIME leap = at(2000, 2, 28, 23, 59, 59, 50);
  ASSERT_TRUE(w16_set_local_time(&leap));
  // 23:59:59.50 plus 600 ms is 00:00:00.10 on the next day, hence the 10 hundredths.
  w16_clock_advance(600);
  W16LOCALTIME t;
  w16_get_local_time(&t);
  EXPECT_EQ(t.year, 2000);
  EXPECT_EQ(t.month, 2);
  EXPECT_EQ(t.day, 29) << "2000 is a leap year";
  EXPECT_EQ(t.weekday, 2) << "a Tuesday";
  EXPECT_EQ(t.hour, 0);
  EXPECT_EQ(t.second, 0);
  EXPECT_EQ(t.hundredths, 10);
  EXPECT_EQ(GetTickCount(), t0 + 2100) << "setting the local time leaves the tick count";

  // One field in each value is just out of range; 1999 is no leap year, so 29 February is refused.
  for (W16LOCALTIME bad : {at(1999, 2, 29, 0, 0, 0), at(1999, 13, 1, 0, 0, 0), at(1999, 1, 1, 24, 0, 0),
                           at(1999, 1, 1, 0, 60, 0), at(1999, 1, 1, 0, 0, 0, 100)})
    EXPECT_FALSE(w16_set_local_time(&bad));
}

TEST(BiosTicks, FollowTheClockAndWrapAtMidnight) {
  W16LOCALTIME t = at(1994, 6, 15, 12, 0, 0);
  ASSERT_TRUE(w16_set_local_time(&t));
  EXPECT_EQ(w16_bios_tick_count(), 786520u) << "half of 1573040";
  t = at(1994, 6, 15, 23, 59, 59, 90);
  ASSERT_TRUE(w16_set_local_time(&t));
  DWORD before = w16_bios_tick_count();
  // 100 ms before midnight is about 1.8 ticks before 1573040, which rounds down to 1573038.
  EXPECT_EQ(before, 1573038u);
  w16_clock_advance(200);
  EXPECT_LT(w16_bios_tick_count(), 10u) << "reset at midnight";
  W16LOCALTIME now;
  w16_get_local_time(&now);
  EXPECT_EQ(now.day, 16);
}

TEST(BiosTicks, BusyWaitEndsInVirtualTimeAcrossMidnight) {
  W16LOCALTIME t = at(1994, 6, 15, 23, 59, 59, 80);
  ASSERT_TRUE(w16_set_local_time(&t));
  // The wait of an alarm tone: until the count has moved on by 5 ticks,
  // measuring across the reset at midnight.
  DWORD start = w16_bios_tick_count();
  DWORD t0 = GetTickCount();
  DWORD elapsed = 0;
  int reads = 0;
  // Nothing in the body advances the clock, so the reads themselves must bring time forward; the
  // read limit turns a stuck clock into a failure, not a hang.
  while (elapsed < 5 && reads < 100000) {
    DWORD now = w16_bios_tick_count();
    // With start at 1573036 and now at 1 after the reset, this gives 1 + 1573040 - 1573036 = 5.
    elapsed = now >= start ? now - start : now + 1573040 - start;
    ++reads;
  }
  EXPECT_EQ(elapsed, 5u);
  DWORD ms = GetTickCount() - t0;
  // A tick lasts about 54.9 ms. The first may be almost over at the start, so five counts can take
  // little more than four ticks.
  EXPECT_GE(ms, 219u);
  EXPECT_LE(ms, 276u) << "five ticks are about 275 ms";
}

TEST(Speaker, ToneRecordedWithFrequencyAndGate) {
  w16_speaker_reset();
  struct Sink {
    int on = 0, off = 0;
    double frequency = 0;
  } sink;
  w16_set_speaker_sink(
      [](void* user, int on, double f) {
        auto* s = static_cast<Sink*>(user);
        (on ? s->on : s->off) += 1;
        if (on) s->frequency = f;
      },
      &sink);

  // The alarm tone's sequence: divisor 119000 / 150 = 793.
  const int divisor = 119000 / 150;
  // Prepares the timer channel for a low byte and then a high byte, so the order matters: 793 goes
  // out as 25, then 3.
  outp(0x43, 0xB6);
  outp(0x42, divisor % 256);
  outp(0x42, (divisor / 256) % 256);
  int kept = inp(0x61);
  EXPECT_EQ(kept, 0x30);
  EXPECT_EQ(w16_tone_count(), 0) << "no tone before the gate opens";
  DWORD start = GetTickCount();
  outp(0x61, 0x4F);
  EXPECT_EQ(inp(0x61), 0x4F);
  W16TONE tone;
  ASSERT_TRUE(w16_tone_get(0, &tone));
  EXPECT_EQ(tone.length_ms, -1) << "still sounding";
  w16_clock_advance(275);
  // Writing back 0x30 clears bits 0 and 1, which ends the tone and fixes its length.
  outp(0x61, kept);

  ASSERT_EQ(w16_tone_count(), 1);
  ASSERT_TRUE(w16_tone_get(0, &tone));
  EXPECT_EQ(tone.divisor, 793u);
  EXPECT_NEAR(tone.frequency, 1193180.0 / 793, 1e-9);
  EXPECT_EQ(tone.start_ms, start);
  EXPECT_EQ(tone.length_ms, 275);
  EXPECT_EQ(sink.on, 1);
  EXPECT_EQ(sink.off, 1);
  EXPECT_NEAR(sink.frequency, 1504.6, 0.1);
  EXPECT_FALSE(w16_tone_get(1, &tone));

  // Only bits 0 and 1 together sound; other ports are inert.
  outp(0x61, 0x31);
  outp(0x61, 0x32);
  EXPECT_EQ(w16_tone_count(), 1);
  EXPECT_EQ(inp(0x60), 0xFF);
  EXPECT_EQ(outp(0x80, 0x1234), 0x34);
  w16_tones_clear();
  EXPECT_EQ(w16_tone_count(), 0);
  // The sink lives on this stack frame, so it is detached before the test returns.
  w16_set_speaker_sink(nullptr, nullptr);
  w16_speaker_reset();
}

TEST(TaskDataSegment, StablePointerToZeroedBlock) {
  auto* ds = static_cast<BYTE*>(w16_task_data_segment());
  ASSERT_NE(ds, nullptr);
  EXPECT_EQ(w16_task_data_segment(), ds);
  for (int i = 0; i < 256; ++i) EXPECT_EQ(ds[i], 0) << i;
}

}  // namespace
