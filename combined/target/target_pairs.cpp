#include "combined/target/target_pairs.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

namespace kw::combined {

namespace {

uint64_t Bits(double value) {
  return std::bit_cast<uint64_t>(value);
}

// Sorts the records by their values' bit patterns, which order as positive values do, a digit
// at a time from the lowest: far fewer steps than comparing, and no branch to guess. Digits
// that every record shares are passed over. A stop is looked at before each digit.
template <typename Record>
void SortByBits(std::vector<Record>& records, TableProgress* progress) {
  constexpr int kDigitBits = 11;
  constexpr std::size_t kDigits = std::size_t{1} << kDigitBits;
  std::vector<Record> sorted(records.size());
  std::vector<std::size_t> start(kDigits);
  for (int shift = 0; shift < 64; shift += kDigitBits) {
    Checkpoint(progress);
    const auto digit = [shift](const Record& record) {
      return static_cast<std::size_t>((Bits(record.value) >> shift) & (kDigits - 1));
    };
    std::fill(start.begin(), start.end(), 0);
    for (const Record& record : records) ++start[digit(record)];
    if (start[digit(records.front())] == records.size()) continue;
    std::size_t at = 0;
    for (std::size_t& first : start) at += std::exchange(first, at);
    for (const Record& record : records) sorted[start[digit(record)]++] = record;
    records.swap(sorted);
  }
}

}  // namespace

// A long list takes a while to pair and sort: the search can be stopped between its resistors
// and between the sort's digits. The sort keeps the order in which the pairs are made among
// equal values.
SortedPairs::SortedPairs(const std::vector<double>& values, bool parallel,
                         const std::vector<uint16_t>& firstOrder, TableProgress* progress) {
  pairs_.reserve(values.size() * (values.size() + 1) / 2);
  for (const std::size_t i : firstOrder) {
    Checkpoint(progress);
    for (std::size_t j = i; j < values.size(); ++j) {
      const double a = values[i], b = values[j];
      pairs_.push_back({parallel ? a * b / (a + b) : a + b,
                        {static_cast<uint16_t>(i), static_cast<uint16_t>(j)}});
    }
  }
  if (pairs_.empty()) return;
  SortByBits(pairs_, progress);
  Checkpoint(progress);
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

std::size_t SortedPairs::FirstAtOrAbove(double value) const {
  const Stretch around = Around(value);
  const auto first = pairs_.begin() + static_cast<std::ptrdiff_t>(around.first);
  const auto last = pairs_.begin() + static_cast<std::ptrdiff_t>(around.last);
  return static_cast<std::size_t>(
      std::lower_bound(first, last, value,
                       [](const Pair& pair, double bound) { return pair.value < bound; }) -
      pairs_.begin());
}

long double SortedPairs::Bytes(long double pairs) {
  // The pairs, their copy while they are sorted, and the index.
  return pairs * (2 * sizeof(Pair) + sizeof(uint32_t));
}

}  // namespace kw::combined
