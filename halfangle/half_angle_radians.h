#pragma once

#include <numbers>

namespace kw::halfangle {

// Half of an angle in degrees, in radians: angle × π, then / 180, then / 2, in extended
// precision with the extended π.
inline long double HalfAngleRadians(long double degrees) {
  return degrees * std::numbers::pi_v<long double> / 180.0L / 2.0L;
}

}  // namespace kw::halfangle
