/*
 * Checks the handle table: values start at 0x20, a lookup or free must name the kind given at
 * allocation, and a freed value rests before reuse.
 */
#include "handles.h"

#include <gtest/gtest.h>

using namespace w16;

TEST(Handles, NeverBelow0x20AndKindChecked) {
  int a = 1, b = 2;
  uint16_t h1 = handle_alloc(HandleKind::Global, &a);
  uint16_t h2 = handle_alloc(HandleKind::Pen, &b);
  ASSERT_GE(h1, 0x20);
  ASSERT_GE(h2, 0x20);
  EXPECT_EQ(handle_get(h1, HandleKind::Global), &a);
  EXPECT_EQ(handle_get(h1, HandleKind::Pen), nullptr);
  EXPECT_FALSE(handle_free(h2, HandleKind::Global));
  EXPECT_TRUE(handle_free(h1, HandleKind::Global));
  EXPECT_EQ(handle_get(h1, HandleKind::Global), nullptr);
  EXPECT_FALSE(handle_free(h1, HandleKind::Global));
  EXPECT_EQ(handle_get(0, HandleKind::Global), nullptr);
  EXPECT_EQ(handle_get(0x1F, HandleKind::Global), nullptr);
  EXPECT_TRUE(handle_free(h2, HandleKind::Pen));
}

TEST(Handles, FreedValueNotReusedAtOnce) {
  int a = 1;
  uint16_t h = handle_alloc(HandleKind::Global, &a);
  ASSERT_TRUE(handle_free(h, HandleKind::Global));
  // One handle is live at a time here, so a table that handed out the lowest free value would
  // return h at once.
  for (int i = 0; i < 1000; ++i) {
    uint16_t n = handle_alloc(HandleKind::Global, &a);
    EXPECT_NE(n, h);
    handle_free(n, HandleKind::Global);
  }
}
