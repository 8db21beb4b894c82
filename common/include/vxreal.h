// Real-number arithmetic of the controls: constants are double-precision
// values, sums and products are formed in extended precision (64-bit
// mantissa) and results are truncated toward zero. So 30 x 0.3 gives 8 and
// 100 x 0.3 gives 29: the double 0.3 lies just below three tenths, and the
// extended product keeps that.
#pragma once

#include <cmath>
#include <cstdint>

namespace vx {

using real = long double;

// A double-precision constant carried into extended precision.
constexpr real rconst(double c) { return static_cast<real>(c); }

// Truncation toward zero to an integer.
inline int32_t rtrunc(real v) { return static_cast<int32_t>(std::trunc(v)); }

// trunc(n x c) with the product formed in extended precision.
inline int32_t rmul(int32_t n, double c) { return rtrunc(static_cast<real>(n) * rconst(c)); }

}  // namespace vx
