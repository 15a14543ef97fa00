#pragma once

#include <cstddef>
#include <string>

namespace kw::combined {

// What a calculation made, told to a screen reader: the rows of each table, as
// "２本の組み合わせ 10、３本の組み合わせ 20、４本の組み合わせ 35".
std::string RowCountSummary(std::size_t two, std::size_t three, std::size_t four);

}  // namespace kw::combined
