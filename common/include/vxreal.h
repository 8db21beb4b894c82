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

// Degrees to radians and back, with pi taken as 3.14285.
constexpr double kDegToRad = 0.01746027777777778;
constexpr double kRadToDeg = 57.27285743831236;

// An angle in degrees as radians (the factor a double constant).
inline real rradians(real degrees, double degToRad = kDegToRad) { return degrees * rconst(degToRad); }

// trunc(r x cos a) and trunc(r x sin a), formed in extended precision.
inline int32_t rcos(real r, real radians) { return rtrunc(r * std::cos(radians)); }
inline int32_t rsin(real r, real radians) { return rtrunc(r * std::sin(radians)); }

}  // namespace vx
