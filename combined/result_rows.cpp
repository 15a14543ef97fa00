/*
 * Writes the chosen rows as tab-separated text in the order of the given indices.
 */
#include "combined/result_rows.h"

namespace kw::combined {

std::string CopiedText(const ResultRows& rows, std::span<const std::size_t> which) {
  std::string text;
  for (const std::size_t index : which) {
    const ResultRow& row = rows.rows[index];
    for (std::size_t col = 0; col < row.cells.size(); ++col) {
      if (col > 0) text += '\t';
      text += row.cells[col];
    }
    // The mark adds a last column; unmarked rows end without a trailing tab.
    if (row.marked) {
      text += '\t';
      text += kRowMark;
    }
    text += '\n';
  }
  return text;
}

}  // namespace kw::combined
