#pragma once

#include <cstddef>
#include <span>
#include <string>

namespace kw::combined {

// What a calculation made, told to a screen reader: the rows of each table built, from the
// two-resistor table on, as "２本の組み合わせ 10、３本の組み合わせ 20、４本の組み合わせ 35";
// empty where none was built.
std::string RowCountSummary(std::span<const std::size_t> counts);

}  // namespace kw::combined
