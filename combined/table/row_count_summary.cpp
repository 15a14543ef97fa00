/*
 * Joins the counts into one line, each behind its table's label and parted by "、", ignoring counts
 * beyond the three labels.
 */
#include "combined/table/row_count_summary.h"

namespace kw::combined {

std::string RowCountSummary(std::span<const std::size_t> counts) {
  const char* const tables[] = {"２本の組み合わせ ", "３本の組み合わせ ", "４本の組み合わせ "};
  std::string summary;
  for (std::size_t i = 0; i < counts.size() && i < std::size(tables); ++i) {
    if (i > 0) summary += "、";
    summary += tables[i] + std::to_string(counts[i]);
  }
  return summary;
}

}  // namespace kw::combined
