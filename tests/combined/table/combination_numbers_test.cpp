// A combination's number gives back its indices, in the order the search visits them, across
// runs of every length and the blocks that find a run, and a part of them stretch by stretch.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "combined/table/combination_numbers.h"
#include "combined/table/combination_search.h"

namespace {

using kw::combined::CombinationNumbers;

std::vector<CombinationNumbers::Indices> Visited(uint32_t count, int size) {
  std::vector<CombinationNumbers::Indices> all;
  kw::combined::ForEachCombination(count, size, [&](std::span<const uint32_t> at) {
    CombinationNumbers::Indices indices{};
    std::copy(at.begin(), at.end(), indices.begin());
    all.push_back(indices);
  });
  return all;
}

TEST(CombinationNumbers, NumbersFollowTheSearchOrder) {
  for (const uint32_t count : {1u, 2u, 7u, 70u}) {
    for (int size = 2; size <= 4; ++size) {
      SCOPED_TRACE(std::to_string(count) + " entries, size " + std::to_string(size));
      const std::vector<CombinationNumbers::Indices> expected = Visited(count, size);
      const CombinationNumbers numbers(count, size);
      ASSERT_EQ(numbers.Count(), expected.size());
      for (std::size_t n = 0; n < expected.size(); ++n) {
        ASSERT_EQ(numbers.IndicesOf(n), expected[n]) << n;
      }
      // From any start to any end, as a part of the work visits them, a stretch of
      // combinations that differ in their last index at a time.
      const std::size_t all = expected.size();
      for (const std::size_t first : {std::size_t{0}, all / 3, all - 1}) {
        for (const std::size_t end : {first + 1, (first + all) / 2 + 1, all}) {
          std::size_t next = first;
          numbers.ForEachStretch(
              first, end, [&](std::size_t n, CombinationNumbers::Indices at, std::size_t stretch) {
                ASSERT_EQ(n, next);
                ASSERT_GT(stretch, 0u);
                for (std::size_t c = n; c < n + stretch; ++c) {
                  ASSERT_EQ(at, expected[c]) << c;
                  ++at[static_cast<std::size_t>(size - 1)];
                }
                next += stretch;
              });
          ASSERT_EQ(next, end) << first << " to " << end;
        }
      }
    }
  }
}

}  // namespace
