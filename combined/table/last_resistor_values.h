#pragma once

#include <array>
#include <cstddef>

namespace kw::combined {

// The values in doubles, as ApproximateKindValue gives them, of one row kind for a stretch of
// combinations that differ only in their last (largest) resistor: `leading` holds the others
// in ascending order, last[t] the last one of combination t, and values[t] receives its row's
// value. Each kind has a loop of its own, its form and places fixed, so that the compiler can
// work out several rows at once.
using LastResistorValues = void (*)(const std::array<double, 4>& leading, const double* last,
                                    std::size_t count, double* values);

// For a kind index into KindsOf(size, true).
LastResistorValues ApproximateValuesOverLast(int size, std::size_t kindIndex);

}  // namespace kw::combined
