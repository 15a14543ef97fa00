#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace kw::combined {

// Sorts by a 64-bit key, least significant digit first, 11 bits a pass; digits in which all
// keys agree are skipped. Stable. Needs one buffer of the items' size.
template <typename Item, typename KeyOf>
void RadixSortByKey(std::vector<Item>& items, KeyOf keyOf) {
  if (items.size() < 2) return;
  constexpr int kBits = 11;
  constexpr uint64_t kMask = (uint64_t{1} << kBits) - 1;
  uint64_t differing = 0;
  const uint64_t first = keyOf(items.front());
  for (const Item& item : items) differing |= keyOf(item) ^ first;
  std::vector<Item> buffer;
  for (int shift = 0; shift < 64; shift += kBits) {
    if (((differing >> shift) & kMask) == 0) continue;
    if (buffer.empty()) buffer.resize(items.size());
    std::array<std::size_t, kMask + 1> starts{};
    for (const Item& item : items) ++starts[(keyOf(item) >> shift) & kMask];
    std::size_t sum = 0;
    for (std::size_t& start : starts) sum += std::exchange(start, sum);
    for (const Item& item : items) buffer[starts[(keyOf(item) >> shift) & kMask]++] = item;
    items.swap(buffer);
  }
}

}  // namespace kw::combined
