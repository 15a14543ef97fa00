#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "combined/list/resistor_list.h"
#include "combined/table/combination_forms.h"

namespace kw::bench {

// The least any way of building the combined tables can do: every distinct row value of the
// three sizes worked out as a double and the values radix-sorted, on one thread, with no
// texts. The tables are measured against it.
struct FloorResult {
  std::array<std::size_t, 3> rows{};  // sizes 2, 3, 4
  double check = 0;                   // keeps the work from being optimised away
};

FloorResult SortedRowValues(const std::vector<combined::ResistorEntry>& entries,
                            const combined::FourResistorOptions& options);

// The bare arithmetic under the tables: every distinct row value of the three sizes worked
// out once as a double, on one thread, nothing kept and nothing sorted.
FloorResult RowValuesOnce(const std::vector<combined::ResistorEntry>& entries,
                          const combined::FourResistorOptions& options);

}  // namespace kw::bench
