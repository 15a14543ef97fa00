#include "combined/target/target_pairs.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace kw::combined {

namespace {

uint64_t Bits(double value) {
  return std::bit_cast<uint64_t>(value);
}

}  // namespace

// A long list takes a while to pair and sort: the search can be stopped between its resistors.
SortedPairs::SortedPairs(const std::vector<double>& values, bool parallel,
                         TableProgress* progress) {
  pairs_.reserve(values.size() * (values.size() + 1) / 2);
  for (std::size_t i = 0; i < values.size(); ++i) {
    Checkpoint(progress);
    for (std::size_t j = i; j < values.size(); ++j) {
      const double a = values[i], b = values[j];
      pairs_.push_back({parallel ? a * b / (a + b) : a + b,
                        {static_cast<uint16_t>(i), static_cast<uint16_t>(j)}});
    }
  }
  std::sort(pairs_.begin(), pairs_.end(),
            [](const Pair& x, const Pair& y) { return x.value < y.value; });
  Checkpoint(progress);
  if (pairs_.empty()) return;
  // Positive doubles order as their bit patterns do.
  const uint64_t span = Bits(pairs_.back().value) - Bits(pairs_.front().value);
  while ((span >> shift_) > pairs_.size()) ++shift_;
  firstKey_ = Bits(pairs_.front().value) >> shift_;
  const auto buckets =
      static_cast<std::size_t>((Bits(pairs_.back().value) >> shift_) - firstKey_) + 1;
  firstOfBucket_.assign(buckets + 1, 0);
  std::size_t at = 0;
  for (std::size_t bucket = 0; bucket <= buckets; ++bucket) {
    while (at < pairs_.size() && (Bits(pairs_[at].value) >> shift_) - firstKey_ < bucket) ++at;
    firstOfBucket_[bucket] = static_cast<uint32_t>(at);
  }
}

SortedPairs::Stretch SortedPairs::Around(double value) const {
  if (pairs_.empty() || !(value > pairs_.front().value)) return {0, 0};
  if (value > pairs_.back().value) return {pairs_.size(), pairs_.size()};
  // Pairs of an earlier bucket are below the value, those of a later one above it.
  const auto bucket = static_cast<std::size_t>((Bits(value) >> shift_) - firstKey_);
  return {firstOfBucket_[bucket], firstOfBucket_[bucket + 1]};
}

long double SortedPairs::Bytes(long double pairs) {
  return pairs * (sizeof(Pair) + sizeof(uint32_t));
}

}  // namespace kw::combined
