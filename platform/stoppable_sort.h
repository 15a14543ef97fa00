#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "platform/table_progress.h"

namespace kw {

// How many comparisons a stoppable sort makes between two looks at its progress.
inline constexpr std::uint64_t kComparisonsPerCheckpoint = std::uint64_t{1} << 16;

// The units of progress that a stoppable sort of `count` items counts: one for every
// kComparisonsPerCheckpoint of the count × log2(count) comparisons it is expected to make.
inline std::uint64_t SortWork(std::size_t count) {
  if (count < 2) return 0;
  const auto n = static_cast<long double>(count);
  return static_cast<std::uint64_t>(
      std::ceil(n * std::log2(n) / static_cast<long double>(kComparisonsPerCheckpoint)));
}

// std::sort, which looks at the progress (if given) every kComparisonsPerCheckpoint
// comparisons, so that a sort of hundreds of millions of items stops as soon as it is
// cancelled, by TableCancelled, the items then left in some order. It counts SortWork units
// in all.
template <typename Iterator, typename Less>
void StoppableSort(Iterator first, Iterator last, Less less, TableProgress* progress) {
  if (!progress) {
    std::sort(first, last, less);
    return;
  }
  const std::uint64_t work = SortWork(static_cast<std::size_t>(last - first));
  std::uint64_t counted = 0;
  std::uint64_t comparisons = 0;
  std::sort(first, last, [&](const auto& a, const auto& b) {
    if (++comparisons % kComparisonsPerCheckpoint == 0) {
      // A sort that compares more than expected counts no further.
      const std::uint64_t units = counted < work ? 1 : 0;
      counted += units;
      Checkpoint(progress, units);
    }
    return less(a, b);
  });
  Checkpoint(progress, work - counted);
}

}  // namespace kw
