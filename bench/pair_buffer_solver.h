#pragma once

#include <array>
#include <vector>

namespace kw::bench {

// The plain way to the values of two, three and four resistors nearest a target, the yardstick
// of the target search: one sorted buffer of every two-resistor series and parallel value, the
// buffer's nearest entry for two, and for three and four a binary search of the buffer against
// each single resistor and against each buffer entry, in series and in parallel. Values only,
// in double arithmetic, no texts and no ties: the least work an exact answer of these layouts
// can take.
//
// The values nearest `target` for two, three and four resistors (index 0, 1, 2); `values` are
// positive.
std::array<double, 3> PairBufferNearest(const std::vector<double>& values, double target);

}  // namespace kw::bench
