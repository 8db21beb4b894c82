/*
 * Exercises the global heap through its Win16 calls: growing, shrinking, locking, discarding and
 * freeing blocks, and the switches that make a named call fail. A handle stays the same while its
 * block may move, so the tests lock again after a reallocation before they touch the bytes. The
 * failure switches are state shared by the process, so a pending count has to be used up or
 * cleared before the next test allocates.
 */
#include <win16/ext_kernel.h>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// 16 bytes with no padding, so 6000 records make 96,000 bytes and the block crosses 64 KB on the
// way.
struct Record {
  WORD id;
  BYTE payload[14];
};

TEST(GlobalMemory, MoveableBlockKeepsContentsAcrossGrowAndShrink) {
  // Grown one record at a time, as a node store grows, far beyond 64 KB.
  HGLOBAL h = GlobalAlloc(GHND, sizeof(Record));
  ASSERT_NE(h, 0);
  const int kCount = 6000;  // 96,000 bytes
  for (int i = 1; i < kCount; ++i) {
    // The loop grows to i + 1 records and then stamps record i, the new last one; the lock comes
    // after the reallocation because the block may have moved.
    ASSERT_EQ(GlobalReAlloc(h, sizeof(Record) * (i + 1), GMEM_MOVEABLE | GMEM_ZEROINIT), h);
    auto* r = static_cast<Record*>(GlobalLock(h));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r[i].id, 0) << "new record not zero at " << i;
    r[i].id = static_cast<WORD>(i);
    r[i].payload[13] = static_cast<BYTE>(i);
    GlobalUnlock(h);
  }
  EXPECT_EQ(GlobalSize(h), sizeof(Record) * kCount);
  ASSERT_EQ(GlobalReAlloc(h, sizeof(Record) * 10, GMEM_MOVEABLE), h);
  EXPECT_EQ(GlobalSize(h), sizeof(Record) * 10);
  // Grown without GMEM_ZEROINIT. Record 15 held 15 before the shrink to 10 records, so an old
  // value would show here.
  ASSERT_EQ(GlobalReAlloc(h, sizeof(Record) * 20, GMEM_MOVEABLE), h);
  auto* r = static_cast<Record*>(GlobalLock(h));
  ASSERT_NE(r, nullptr);
  for (int i = 1; i < 10; ++i) {
    EXPECT_EQ(r[i].id, i);
    EXPECT_EQ(r[i].payload[13], i);
  }
  EXPECT_EQ(r[15].id, 0) << "bytes beyond a shrink come back as zero";
  GlobalUnlock(h);
  EXPECT_EQ(GlobalFree(h), 0);
}

TEST(GlobalMemory, LockCountsAndFlags) {
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE | GMEM_DISCARDABLE, 100);
  ASSERT_NE(h, 0);
  void* p1 = GlobalLock(h);
  void* p2 = GlobalLock(h);
  EXPECT_EQ(p1, p2);
  // The low bits hold the lock count, here 2 from the two locks above.
  EXPECT_EQ(GlobalFlags(h), GMEM_DISCARDABLE | 2);
  EXPECT_EQ(GlobalFree(h), h) << "a locked block is not freed";
  // The result tells whether the block is still locked: the count goes from 2 to 1 (true), from 1
  // to 0 (false), then stays at 0.
  EXPECT_TRUE(GlobalUnlock(h));
  EXPECT_FALSE(GlobalUnlock(h));
  EXPECT_FALSE(GlobalUnlock(h)) << "unlocking an unlocked block";
  EXPECT_EQ(GlobalFlags(h) & GMEM_LOCKCOUNT, 0);

  // Discarding: only unlocked, moveable and discardable blocks.
  GlobalLock(h);
  // The lock just taken blocks the discard; after the unlock the same call succeeds and returns
  // the handle.
  EXPECT_EQ(GlobalDiscard(h), 0);
  GlobalUnlock(h);
  EXPECT_EQ(GlobalDiscard(h), h);
  EXPECT_EQ(GlobalFlags(h), GMEM_DISCARDABLE | GMEM_DISCARDED);
  // A discarded block keeps its handle but has no memory, so it cannot be locked until a
  // reallocation gives it some.
  EXPECT_EQ(GlobalLock(h), nullptr);
  EXPECT_EQ(GlobalSize(h), 0u);
  ASSERT_EQ(GlobalReAlloc(h, 8, GMEM_MOVEABLE), h) << "a discarded block is allocated again";
  EXPECT_NE(GlobalLock(h), nullptr);
  GlobalUnlock(h);
  EXPECT_EQ(GlobalFree(h), 0);

  // Fixed blocks: no lock count, not discardable; GMEM_MODIFY makes them moveable.
  HGLOBAL f = GlobalAlloc(GPTR, 16);
  ASSERT_NE(f, 0);
  void* fp = GlobalLock(f);
  EXPECT_EQ(GlobalFlags(f), 0);
  EXPECT_EQ(GlobalReAlloc(f, 4096, 0), 0) << "a fixed block does not move unless allowed";
  EXPECT_EQ(GlobalReAlloc(f, 8, 0), f) << "shrinking in place";
  EXPECT_EQ(GlobalLock(f), fp);
  // GMEM_MODIFY changes only the attributes; the size of 0 is not applied, and the handle can be
  // grown afterwards.
  EXPECT_EQ(GlobalReAlloc(f, 0, GMEM_MODIFY | GMEM_MOVEABLE), f);
  EXPECT_EQ(GlobalReAlloc(f, 4096, 0), f) << "moveable now";
  EXPECT_EQ(GlobalFree(f), 0);
}

TEST(GlobalMemory, LockedMoveableBlockGrowsInPlaceOnlyUnlessAllowed) {
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 32);
  auto* p = static_cast<BYTE*>(GlobalLock(h));
  ASSERT_NE(p, nullptr);
  std::memset(p, 0xAB, 32);
  EXPECT_EQ(GlobalReAlloc(h, 1 << 20, 0), 0);
  EXPECT_EQ(GlobalSize(h), 32u) << "a failed reallocation leaves the block";
  // GMEM_MOVEABLE lets even a locked block move, so p must not be used after this call and the
  // address is fetched again as q.
  EXPECT_EQ(GlobalReAlloc(h, 1 << 20, GMEM_MOVEABLE), h);
  auto* q = static_cast<BYTE*>(GlobalLock(h));
  EXPECT_EQ(q[31], 0xAB);
  EXPECT_EQ(GlobalFlags(h) & GMEM_LOCKCOUNT, 2) << "the lock count survives the move";
  // Two unlocks pair with the locks behind p and q; GlobalFree would refuse the block otherwise.
  GlobalUnlock(h);
  GlobalUnlock(h);
  EXPECT_EQ(GlobalFree(h), 0);
}

TEST(GlobalMemory, GrowingWithinTheCapacityStaysInPlace) {
  // Growing by one byte leaves spare capacity behind the block.
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 100);
  ASSERT_EQ(GlobalReAlloc(h, 101, GMEM_MOVEABLE), h);
  auto* p = static_cast<BYTE*>(GlobalLock(h));
  ASSERT_NE(p, nullptr);
  std::memset(p, 0xCD, 101);
  // Locked and not allowed to move: a growth that fits is still done.
  ASSERT_EQ(GlobalReAlloc(h, 140, 0), h);
  EXPECT_EQ(GlobalSize(h), 140u) << "the size asked for, not the capacity";
  // This lock is taken only to read the address, and the unlock below returns the count to 1.
  EXPECT_EQ(GlobalLock(h), p) << "the block did not move";
  GlobalUnlock(h);
  EXPECT_EQ(p[100], 0xCD);
  EXPECT_EQ(p[101], 0) << "grown bytes are zero";
  EXPECT_EQ(p[139], 0);
  // The switch is asked before the capacity: 145 bytes would fit, as the later call with the same
  // size shows.
  w16_fail_next("GlobalReAlloc", 1);
  EXPECT_EQ(GlobalReAlloc(h, 145, 0), 0) << "the failure switch refuses a growth that fits";
  EXPECT_EQ(GlobalSize(h), 140u);
  // Shrunk and grown again: what lay beyond the shrink comes back as zero.
  p[130] = 0xEE;
  // Byte 130 lies inside the 140 bytes but beyond 120. The memory stays in place, so it reads 0
  // after the regrowth only if it was cleared.
  ASSERT_EQ(GlobalReAlloc(h, 120, 0), h);
  ASSERT_EQ(GlobalReAlloc(h, 145, 0), h);
  EXPECT_EQ(GlobalLock(h), p);
  EXPECT_EQ(p[100], 0xCD);
  EXPECT_EQ(p[130], 0);
  EXPECT_EQ(GlobalSize(h), 145u);
  GlobalUnlock(h);
  GlobalUnlock(h);
  EXPECT_EQ(GlobalFree(h), 0);
}

TEST(GlobalMemory, FreedStaleAndUnknownHandlesAreRefused) {
  HGLOBAL h = GlobalAlloc(GHND, 10);
  ASSERT_EQ(GlobalFree(h), 0);
  // A freed handle, the null handle, a value just under the lowest handle, and the highest 16-bit
  // value. GlobalFree reports refusal by returning the handle it was given, and success by
  // returning 0.
  for (HGLOBAL bad : {h, HGLOBAL(0), HGLOBAL(0x1F), HGLOBAL(0xFFFF)}) {
    EXPECT_EQ(GlobalLock(bad), nullptr) << bad;
    EXPECT_FALSE(GlobalUnlock(bad));
    EXPECT_EQ(GlobalReAlloc(bad, 20, GMEM_MOVEABLE), 0);
    EXPECT_EQ(GlobalSize(bad), 0u);
    EXPECT_EQ(GlobalFlags(bad), 0);
    EXPECT_EQ(GlobalFree(bad), bad);
  }
  // A handle of another kind of object is refused too.
  HRSRC other = FindResource(w16_start_program(W16_MODULE_RESOURCES, ""), "MONO", RT_BITMAP);
  ASSERT_NE(other, 0);
  EXPECT_EQ(GlobalLock(other), nullptr);
  EXPECT_EQ(GlobalAlloc(GMEM_MOVEABLE, 0xFF0001), 0) << "beyond the largest block";
  EXPECT_EQ(GlobalAlloc(GMEM_FIXED, 0), 0);
  HGLOBAL empty = GlobalAlloc(GMEM_MOVEABLE, 0);
  EXPECT_EQ(GlobalFlags(empty) & GMEM_DISCARDED, GMEM_DISCARDED) << "a moveable block of 0 bytes starts discarded";
  GlobalFree(empty);
}

TEST(GlobalMemory, FailureSwitchesCountDownIndependently) {
  // Counts are kept per function name: the two failing allocations leave the pending GlobalLock
  // failure untouched.
  w16_fail_next("GlobalAlloc", 2);
  w16_fail_next("GlobalLock", 1);
  EXPECT_EQ(GlobalAlloc(GHND, 8), 0);
  EXPECT_EQ(GlobalAlloc(GHND, 8), 0);
  HGLOBAL h = GlobalAlloc(GHND, 8);
  ASSERT_NE(h, 0);
  EXPECT_EQ(GlobalLock(h), nullptr);
  EXPECT_EQ(GlobalFlags(h) & GMEM_LOCKCOUNT, 0) << "a failed lock does not count";
  EXPECT_NE(GlobalLock(h), nullptr);
  GlobalUnlock(h);
  // Loading a resource does not use up the program's pending failures.
  w16_fail_next("GlobalAlloc", 1);
  w16_fail_next("GlobalLock", 1);
  HINSTANCE self = w16_start_program(W16_MODULE_RESOURCES, "");
  HGLOBAL res = LoadResource(self, FindResource(self, "MONO", RT_BITMAP));
  EXPECT_NE(LockResource(res), nullptr);
  FreeResource(res);
  // Both failures armed before the resource was loaded are still pending, and are used up here and
  // on the next line.
  EXPECT_EQ(GlobalAlloc(GHND, 8), 0);
  EXPECT_EQ(GlobalLock(h), nullptr);
  w16_fail_next("GlobalReAlloc", 1);
  EXPECT_EQ(GlobalReAlloc(h, 16, GMEM_MOVEABLE), 0);
  EXPECT_EQ(GlobalSize(h), 8u);
  EXPECT_EQ(GlobalReAlloc(h, 16, GMEM_MOVEABLE), h);
  GlobalFree(h);

  // The generic registry that other layers use.
  w16_fail_next("SetTimer", 1);
  // Asking uses up one failure, so the second question with a count of 1 is answered with false.
  EXPECT_TRUE(w16_should_fail("SetTimer"));
  EXPECT_FALSE(w16_should_fail("SetTimer"));
  w16_fail_next("RegisterClass", 5);
  w16_fail_next("RegisterClass", 0);
  EXPECT_FALSE(w16_should_fail("RegisterClass")) << "a count of 0 clears";
  w16_fail_next("GlobalAlloc", 3);
  w16_fail_reset();
  HGLOBAL ok = GlobalAlloc(GHND, 1);
  EXPECT_NE(ok, 0);
  GlobalFree(ok);
}

}  // namespace
