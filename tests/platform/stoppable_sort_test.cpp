// A sort of many items can be stopped on the way, and otherwise sorts as std::sort does and
// counts the work it announced.
#include "platform/stoppable_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

namespace {

std::vector<std::uint32_t> Shuffled(std::size_t count) {
  std::vector<std::uint32_t> items(count);
  for (std::size_t i = 0; i < count; ++i) items[i] = static_cast<std::uint32_t>(i);
  std::shuffle(items.begin(), items.end(), std::mt19937(7));
  return items;
}

TEST(StoppableSort, SortsAndCountsItsWork) {
  std::vector<std::uint32_t> items = Shuffled(300000);
  kw::TableProgress progress;
  kw::StoppableSort(items.begin(), items.end(), std::less<>(), &progress);
  EXPECT_TRUE(std::is_sorted(items.begin(), items.end()));
  EXPECT_GT(kw::SortWork(items.size()), 4u);
  EXPECT_EQ(progress.Done(), kw::SortWork(items.size()));
}

// Cancelled at its first look on the way, the sort ends there, long before its last look.
TEST(StoppableSort, EndsWhereItIsCancelled) {
  std::vector<std::uint32_t> items = Shuffled(300000);
  kw::TableProgress progress;
  int looks = 0;
  progress.SetHold([&](kw::TableProgress& held) {
    ++looks;
    held.Cancel();
  });
  EXPECT_THROW(kw::StoppableSort(items.begin(), items.end(), std::less<>(), &progress),
               kw::TableCancelled);
  EXPECT_EQ(looks, 1);
  EXPECT_LT(progress.Done(), kw::SortWork(items.size()));
}

}  // namespace
