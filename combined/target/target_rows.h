#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "combined/table/deviation.h"
#include "combined/table/result_table.h"

namespace kw::combined {

// The row of a table whose computed value is nearest a target.
struct NearestRow {
  std::size_t index = 0;  // in table order
  double value = 0;       // as computed, not as printed
  std::string deviation;  // DeviationText(value, target)
  bool exact = false;     // the value is the target
};

// The row nearest `target` (ohms, positive); of equally near rows the first in table order;
// nothing for an empty table.
//
// Below 10^11 ohms every value field starts with a space, and the rows are in order of their
// printed values: the search halves its way to the rows printed like the target and looks at
// every row of that printed value and of the printed values either side, since rows of one
// printed value follow their connections, not their computed values. Fields from 10^11 on
// start with a digit and follow all others; there a longer field sorts by its digits, so
// 10^12 comes before 100000000001 and value order is lost. Those rows are looked at one by
// one, and only when one of them could be nearer than the nearest row below 10^11.
std::optional<NearestRow> FindNearestRow(const ResultTable& table, double target);

}  // namespace kw::combined
