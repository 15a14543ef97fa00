/*
 * Writes the chosen rows as lines of text in the order of the given indices, repeating a row whose
 * index repeats; no indices give an empty string.
 */
#include "combined/table/result_rows.h"

#include "combined/table/copied_row.h"
#include "combined/table/row_pieces.h"

namespace kw::combined {

std::string CopiedText(const ResultRows& rows, std::span<const std::size_t> which) {
  std::string text;
  for (const std::size_t index : which) {
    const ResultRow& row = rows.rows[index];
    std::vector<std::string_view> fields(row.cells.begin(), row.cells.end());
    if (row.marked) fields.push_back(kRowMark);
    text += JoinedFields(fields);
    text += '\n';
  }
  return text;
}

}  // namespace kw::combined
