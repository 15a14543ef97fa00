/*
 * Computes the value of each distinct row for two, three and four resistors, the base work against
 * which table building is timed. ForEachRowValue feeds both entry points: one stores and sorts the
 * values of each size, the other merely counts and sums them. Both return the row counts and a
 * check figure drawn from the values, which gives the work a used result.
 */
#include "bench/table_floor.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "bench/radix_sort.h"
#include "combined/table/combination_search.h"

namespace kw::bench {

namespace {

using namespace combined;

// Calls visit(value) for every distinct row of the size, in the order of generation.
template <typename Visit>
void ForEachRowValue(const std::vector<ResistorEntry>& entries, int size,
                     const FourResistorOptions& options, Visit&& visit) {
  // Filled once per repeat pattern, so the loop over combinations only looks its kinds up;
  // RepeatPattern must stay below 8.
  std::array<std::vector<uint8_t>, 8> distinct;
  for (unsigned pattern = 0; pattern < distinct.size(); ++pattern) {
    distinct[pattern] = DistinctKinds(size, pattern, options);
  }
  const std::span<const Kind> kinds = KindsOf(size);
  ForEachCombination(static_cast<uint32_t>(entries.size()), size,
                     [&](std::span<const uint32_t> at) {
                       // For sizes below four the unused places stay zero.
                       std::array<double, 4> resistors{};
                       for (std::size_t p = 0; p < at.size(); ++p) {
                         resistors[p] = entries[at[p]].value;
                       }
                       for (const uint8_t kind : distinct[RepeatPattern(at)]) {
                         visit(FastKindValue(kinds[kind], resistors));
                       }
                     });
}

// Positive doubles order as their bit patterns.
uint64_t Bits(double value) {
  // Holds for positive values only: a set sign bit would put negative ones last.
  return std::bit_cast<uint64_t>(value);
}

}  // namespace

FloorResult SortedRowValues(const std::vector<ResistorEntry>& entries,
                            const FourResistorOptions& options) {
  FloorResult result;
  for (int size = 2; size <= 4; ++size) {
    std::vector<double> values;
    ForEachRowValue(entries, size, options, [&](double value) { values.push_back(value); });
    RadixSortByKey(values, Bits);
    // Sizes 2 to 4 go to indexes 0 to 2.
    result.rows[static_cast<std::size_t>(size - 2)] = values.size();
    // Smallest plus middle value: sorted 3, 5, 8, 9 add 3 + 8 = 11.
    if (!values.empty()) result.check += values.front() + values[values.size() / 2];
  }
  return result;
}

FloorResult RowValuesOnce(const std::vector<ResistorEntry>& entries,
                          const FourResistorOptions& options) {
  FloorResult result;
  for (int size = 2; size <= 4; ++size) {
    std::size_t rows = 0;
    // The count starts anew for each size, while the check sum runs on across all three.
    ForEachRowValue(entries, size, options, [&](double value) {
      ++rows;
      result.check += value;
    });
    result.rows[static_cast<std::size_t>(size - 2)] = rows;
  }
  return result;
}

}  // namespace kw::bench
