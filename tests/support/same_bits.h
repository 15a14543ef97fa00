#pragma once

#include <bit>
#include <cstdint>

namespace kw::test {

// Whether two doubles are the same value bit for bit (so 0.0 and -0.0 differ, a NaN equals
// itself).
inline bool SameBits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

}  // namespace kw::test
