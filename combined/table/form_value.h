#pragma once

#include <array>
#include <cstdint>

#include "combined/table/combination_forms.h"

namespace kw::combined {

// The value of a row in its form's grouping (sums left to right as written), worked out in
// `Real` from the combination's values in ascending order, every division through `divide`.
// The tables' digits need long double; doubles give a close value for bulk work.
template <typename Real, typename Div>
[[gnu::always_inline]] inline Real FormValue(const Kind& kind, const std::array<double, 4>& v,
                                             Div divide) {
  // x y / (x + y), the parallel pair; x y z / (x y + x z + y z), three in parallel.
  auto parallel2 = [&](Real x, Real y) { return divide(x * y, x + y); };
  auto parallel3 = [&](Real x, Real y, Real z) { return divide(x * y * z, x * y + x * z + y * z); };
  // The sum of the three values other than the one at `skipped`, added in ascending order.
  auto sumWithout = [&](uint8_t skipped) {
    Real sum = 0;
    bool first = true;
    for (uint8_t p = 0; p < 4; ++p) {
      if (p == skipped) continue;
      sum = first ? Real{v[p]} : sum + v[p];
      first = false;
    }
    return sum;
  };
  const Real w = v[kind.places[0]], x = v[kind.places[1]];
  const Real y = v[kind.places[2]], z = v[kind.places[3]];
  switch (kind.form) {
    case kTwoSeries:
      return w + x;
    case kTwoParallel:
      return parallel2(w, x);
    case kThreeSeries:
      return w + x + y;
    case kSeriesOfParallel3:
      return parallel2(x, y) + w;
    case kParallelOfSeries3:
      return divide((x + y) * w, Real{v[0]} + v[1] + v[2]);
    case kThreeParallel:
      return parallel3(w, x, y);
    case kFourSeries:
      return w + x + y + z;
    case kFourParallel:
      return divide(w * x * y * z, w * x * y + w * x * z + w * y * z + x * y * z);
    case kTwoSeriesThenParallel:
      return (w + x) + parallel2(y, z);
    case kSeriesThenThreeParallel:
      return parallel3(x, y, z) + w;
    case kParallelPairsInSeries:
      return parallel2(w, x) + parallel2(y, z);
    case kSeriesThenPairParallelToOne:
      return divide((x + y) * z, sumWithout(kind.places[0])) + w;
    case kSeriesPairsInParallel:
      return divide((w + x) * (y + z), Real{v[0]} + v[1] + v[2] + v[3]);
    case kThreeSeriesInParallel:
      return divide((w + x + y) * z, Real{v[0]} + v[1] + v[2] + v[3]);
    case kSeriesPairParallelToTwo:
      return parallel3(w + x, y, z);
    case kOneParallelToSeriesOfPair:
      return parallel2(w, parallel2(y, z) + x);
  }
  return 0;
}

// The row's value in doubles, for resistors that are all positive: each operation then adds at
// most 2^-53 of relative error to what it is given, sums of positive terms no more than their
// worst term's, so no form strays more than 12 × 2^-53 of the value from the extended one
// rounded to a double.
[[gnu::always_inline]] inline double ApproximateKindValue(const Kind& kind,
                                                          const std::array<double, 4>& values) {
  return FormValue<double>(kind, values, [](double a, double b) { return a / b; });
}

}  // namespace kw::combined
