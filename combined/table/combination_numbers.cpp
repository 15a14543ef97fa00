/*
 * Numbers combinations by storing one run per choice of all indices but the last, plus an index
 * from each block of 64 numbers to the run where it begins. A lookup goes from number to block to
 * run, then adds the distance from the run's start to its last index.
 */
#include "combined/table/combination_numbers.h"

#include "combined/table/combination_search.h"

namespace kw::combined {

CombinationNumbers::CombinationNumbers(std::size_t count, int size) : count_(count), size_(size) {
  const auto lastPlace = static_cast<std::size_t>(size - 1);
  ForEachCombination(static_cast<uint32_t>(count), size - 1, [&](std::span<const uint32_t> head) {
    Run run{{}, static_cast<uint32_t>(combinations_)};
    std::copy(head.begin(), head.end(), run.head.begin());
    // Indices never descend, so the last one starts at its predecessor and the run holds count -
    // head.back() combinations. Three entries taken two at a time give runs starting at 0, 3 and
    // 5, six combinations in all.
    run.head[lastPlace] = run.head[lastPlace - 1];
    runs_.push_back(run);
    combinations_ += count - head.back();
  });
  runOfBlock_.reserve((combinations_ >> kBlockBits) + 1);
  std::size_t run = 0;
  for (std::size_t block = 0; block << kBlockBits < combinations_; ++block) {
    while (run + 1 < runs_.size() && runs_[run + 1].first <= block << kBlockBits) ++run;
    runOfBlock_.push_back(static_cast<uint32_t>(run));
  }
}

long double CombinationNumbers::Bytes(std::size_t count, int size) {
  return CombinationCount(count, size - 1) * sizeof(Run) +
         CombinationCount(count, size) / (1 << kBlockBits) * sizeof(uint32_t);
}

std::size_t CombinationNumbers::RunOf(std::size_t number) const {
  // The number must be below Count(). Every run holds at least one combination, so the walk from
  // the block's first run takes at most 63 steps.
  std::size_t run = runOfBlock_[number >> kBlockBits];
  while (run + 1 < runs_.size() && runs_[run + 1].first <= number) ++run;
  return run;
}

CombinationNumbers::Indices CombinationNumbers::IndicesOf(std::size_t number) const {
  const Run& run = runs_[RunOf(number)];
  Indices at = run.head;
  uint16_t& last = at[static_cast<std::size_t>(size_ - 1)];
  last = static_cast<uint16_t>(last + (number - run.first));
  return at;
}

}  // namespace kw::combined
