#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kw::combined {

// The combinations with repetition of `size` (2 to 4) of `count` entries, numbered from 0 in
// the order of generation, without a record per combination: the combinations that agree in
// all but their last index follow one another, the last index counting up, so only where each
// such run starts is kept, and a combination's indices are found again from its number.
class CombinationNumbers {
 public:
  using Indices = std::array<uint16_t, 4>;

  CombinationNumbers() = default;
  // The count of combinations must be below 2^32.
  CombinationNumbers(std::size_t count, int size);

  std::size_t Count() const { return combinations_; }
  Indices IndicesOf(std::size_t number) const;

  // The bytes the runs of `count` entries take, for a memory estimate.
  static long double Bytes(std::size_t count, int size);

  // Calls visit(number, indices, count) for the combinations first .. last - 1 in order, a
  // stretch at a time: the `count` combinations from `number` on, whose indices are `indices`
  // but for the last index, which counts up from there.
  template <typename Visit>
  void ForEachStretch(std::size_t first, std::size_t last, Visit&& visit) const {
    if (first >= last) return;
    std::size_t run = RunOf(first);
    Indices at = IndicesOf(first);
    const auto lastPlace = static_cast<std::size_t>(size_ - 1);
    for (std::size_t number = first; number < last;) {
      const std::size_t count = std::min(count_ - at[lastPlace], last - number);
      visit(number, static_cast<const Indices&>(at), count);
      number += count;
      if (++run < runs_.size()) at = runs_[run].head;
    }
  }

 private:
  struct Run {
    Indices head;    // the indices of its first combination
    uint32_t first;  // the number of its first combination
  };
  static constexpr int kBlockBits = 6;

  std::size_t RunOf(std::size_t number) const;

  std::size_t count_ = 0;
  int size_ = 2;
  std::size_t combinations_ = 0;
  std::vector<Run> runs_;
  std::vector<uint32_t> runOfBlock_;  // the run holding the block's first combination
};

}  // namespace kw::combined
