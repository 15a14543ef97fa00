#include "combined/sorted_pairs.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace kw::combined {

namespace {

struct Pair {
  double value;
  std::array<uint16_t, 2> leaves;
};

uint64_t Bits(double value) {
  return std::bit_cast<uint64_t>(value);
}

}  // namespace

// A long list takes a while to pair and sort: the search can be stopped between its resistors.
SortedPairs::SortedPairs(const std::vector<double>& values, bool parallel,
                         TableProgress* progress) {
  std::vector<Pair> pairs;
  pairs.reserve(values.size() * (values.size() + 1) / 2);
  for (std::size_t i = 0; i < values.size(); ++i) {
    Checkpoint(progress);
    for (std::size_t j = i; j < values.size(); ++j) {
      const double a = values[i], b = values[j];
      pairs.push_back({parallel ? a * b / (a + b) : a + b,
                       {static_cast<uint16_t>(i), static_cast<uint16_t>(j)}});
    }
  }
  std::sort(pairs.begin(), pairs.end(),
            [](const Pair& x, const Pair& y) { return x.value < y.value; });
  Checkpoint(progress);
  values_.reserve(pairs.size());
  leaves_.reserve(pairs.size());
  for (const Pair& pair : pairs) {
    values_.push_back(pair.value);
    leaves_.push_back(pair.leaves);
  }
  if (values_.empty()) return;
  // Positive doubles order as their bit patterns do.
  const uint64_t span = Bits(values_.back()) - Bits(values_.front());
  while ((span >> shift_) > values_.size()) ++shift_;
  firstKey_ = Bits(values_.front()) >> shift_;
  const auto buckets = static_cast<std::size_t>((Bits(values_.back()) >> shift_) - firstKey_) + 1;
  firstOfBucket_.assign(buckets + 1, 0);
  std::size_t at = 0;
  for (std::size_t bucket = 0; bucket <= buckets; ++bucket) {
    while (at < values_.size() && (Bits(values_[at]) >> shift_) - firstKey_ < bucket) ++at;
    firstOfBucket_[bucket] = static_cast<uint32_t>(at);
  }
}

SortedPairs::Stretch SortedPairs::Around(double value) const {
  if (values_.empty() || !(value > values_.front())) return {0, 0};
  if (value > values_.back()) return {values_.size(), values_.size()};
  // Pairs of an earlier bucket are below the value, those of a later one above it.
  const auto bucket = static_cast<std::size_t>((Bits(value) >> shift_) - firstKey_);
  return {firstOfBucket_[bucket], firstOfBucket_[bucket + 1]};
}

long double SortedPairs::Bytes(long double pairs) {
  return pairs * (sizeof(Pair) + sizeof(double) + 2 * sizeof(uint16_t) + sizeof(uint32_t));
}

}  // namespace kw::combined
