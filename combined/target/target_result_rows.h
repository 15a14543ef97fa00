#pragma once

#include <array>
#include <vector>

#include "combined/list/resistor_list.h"
#include "combined/table/result_rows.h"
#include "combined/target/target_combinations.h"

namespace kw::combined {

// What the search's result window lists for a target (ohms): for two, three and four
// resistors the rows found, nearest first, each with its size, value, connection, range and
// deviation ("組み合わせなし" where a size has none); notes where a resistor of the list is
// itself the target or nearer than every pair, and where a row is red.
ResultRows TargetResultRows(const std::array<std::vector<NearestCombination>, 3>& bySize,
                            const std::vector<ResistorEntry>& entries, double target);

}  // namespace kw::combined
