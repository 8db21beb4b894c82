// Real-number rule of the controls: double constants, extended products,
// truncation toward zero.
#include <gtest/gtest.h>

#include <vxreal.h>

namespace {

TEST(RealTest, ProductsAreExtendedAndTruncated) {
  struct Case {
    int32_t n;
    double c;
    int32_t expected;
  } const cases[] = {
      {30, 0.3, 8},    {100, 0.3, 29},  {100, 0.7, 69},  {50, 0.7, 34},   {90, 0.7, 62},
      {100, 0.25, 25}, {100, 0.75, 75}, {60, 0.75, 45},  {7, 0.5, 3},     {0, 0.3, 0},
      {-100, 0.3, -29}, {-7, 0.5, -3},  {-100, 0.25, -25},
  };
  for (const Case& c : cases) EXPECT_EQ(vx::rmul(c.n, c.c), c.expected) << c.n << " x " << c.c;
}

TEST(RealTest, SumsAndTrigonometryStayExtended) {
  // 1 + 10 x 0.7: the extended sum lies below 8.
  EXPECT_EQ(vx::rtrunc(1 + 10 * vx::rconst(0.7)), 7);
  EXPECT_EQ(vx::rtrunc(-2.9L), -2);
  // A quarter turn with the controls' degree factor: cos is just below 0, sin just below 1.
  const vx::real quarter = vx::rradians(90);
  EXPECT_EQ(vx::rcos(100, quarter), 0);
  EXPECT_EQ(vx::rsin(100, quarter), 99);
  EXPECT_EQ(vx::rsin(100, vx::rradians(0)), 0);
}

}  // namespace
