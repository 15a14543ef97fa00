#include "combined/table/row_count_summary.h"

namespace kw::combined {

std::string RowCountSummary(std::size_t two, std::size_t three, std::size_t four) {
  return "２本の組み合わせ " + std::to_string(two) + "、３本の組み合わせ " + std::to_string(three) +
         "、４本の組み合わせ " + std::to_string(four);
}

}  // namespace kw::combined
