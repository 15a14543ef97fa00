#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

namespace kw::bench {

// Sorts by a 64-bit key, least significant digit first, over the bits in which the keys
// differ, in as few passes of at most 12 bits as they need. Stable. Needs one buffer of the
// items' size.
template <typename Item, typename KeyOf>
void RadixSortByKey(std::vector<Item>& items, KeyOf keyOf) {
  if (items.size() < 2) return;
  constexpr int kMostBits = 12;
  uint64_t differing = 0;
  const uint64_t first = keyOf(items.front());
  for (const Item& item : items) differing |= keyOf(item) ^ first;
  const auto bits = static_cast<int>(std::bit_width(differing));
  const int passes = (bits + kMostBits - 1) / kMostBits;
  if (passes == 0) return;
  const int digitBits = (bits + passes - 1) / passes;
  const uint64_t mask = (uint64_t{1} << digitBits) - 1;
  std::vector<Item> buffer(items.size());
  std::vector<std::size_t> starts(std::size_t{1} << digitBits);
  for (int shift = 0; shift < bits; shift += digitBits) {
    std::fill(starts.begin(), starts.end(), 0);
    for (const Item& item : items) ++starts[(keyOf(item) >> shift) & mask];
    std::size_t sum = 0;
    for (std::size_t& start : starts) sum += std::exchange(start, sum);
    for (const Item& item : items) buffer[starts[(keyOf(item) >> shift) & mask]++] = item;
    items.swap(buffer);
  }
}

}  // namespace kw::bench
