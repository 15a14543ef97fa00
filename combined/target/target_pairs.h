#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/table_progress.h"

namespace kw::combined {

// Every pair i <= j of a list's values (positive, ascending) joined in series or in parallel,
// in ascending order of the join's value worked out in double, with an index that finds where
// a value falls among them at once rather than by halving: the join values' bit patterns,
// which order as the values do, cut at a fixed bit into about as many buckets as there are
// pairs. Pairs of equal value come in the order of their first resistor in `firstOrder`,
// which lists every index of `values` once.
class SortedPairs {
 public:
  SortedPairs() = default;
  SortedPairs(const std::vector<double>& values, bool parallel,
              const std::vector<uint16_t>& firstOrder, TableProgress* progress);

  std::size_t size() const { return pairs_.size(); }
  double Value(std::size_t at) const { return pairs_[at].value; }
  const std::array<uint16_t, 2>& Leaves(std::size_t at) const { return pairs_[at].leaves; }

  // Where the first pair at or above `value` is: at one of first ... last (size() where every
  // pair is below), the few places of the value's bucket.
  struct Stretch {
    std::size_t first;
    std::size_t last;
  };
  Stretch Around(double value) const;
  // The first pair at or above `value`, size() where every pair is below.
  std::size_t FirstAtOrAbove(double value) const;

  // The bytes a list of `pairs` pairs takes at most, its index and its sorting included.
  static long double Bytes(long double pairs);

 private:
  struct Pair {
    double value;
    std::array<uint16_t, 2> leaves;
  };
  std::vector<Pair> pairs_;
  std::vector<uint32_t> firstOfBucket_;  // the first pair of each bucket and after, one more
  uint64_t firstKey_ = 0;
  int shift_ = 0;
};

}  // namespace kw::combined
