#include "bench/table_floor.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "bench/radix_sort.h"
#include "combined/table/combination_search.h"

namespace kw::bench {

namespace {

using namespace combined;

std::vector<double> RowValues(const std::vector<ResistorEntry>& entries, int size,
                              const FourResistorOptions& options) {
  std::array<std::vector<uint8_t>, 8> distinct;
  for (unsigned pattern = 0; pattern < distinct.size(); ++pattern) {
    distinct[pattern] = DistinctKinds(size, pattern, options);
  }
  const std::span<const Kind> kinds = KindsOf(size);
  std::vector<double> values;
  ForEachCombination(static_cast<uint32_t>(entries.size()), size,
                     [&](std::span<const uint32_t> at) {
                       std::array<double, 4> resistors{};
                       for (std::size_t p = 0; p < at.size(); ++p) {
                         resistors[p] = entries[at[p]].value;
                       }
                       for (const uint8_t kind : distinct[RepeatPattern(at)]) {
                         values.push_back(FastKindValue(kinds[kind], resistors));
                       }
                     });
  return values;
}

// Positive doubles order as their bit patterns.
uint64_t Bits(double value) {
  return std::bit_cast<uint64_t>(value);
}

}  // namespace

FloorResult SortedRowValues(const std::vector<ResistorEntry>& entries,
                            const FourResistorOptions& options) {
  FloorResult result;
  for (int size = 2; size <= 4; ++size) {
    std::vector<double> values = RowValues(entries, size, options);
    RadixSortByKey(values, Bits);
    result.rows[static_cast<std::size_t>(size - 2)] = values.size();
    if (!values.empty()) result.check += values.front() + values[values.size() / 2];
  }
  return result;
}

}  // namespace kw::bench
