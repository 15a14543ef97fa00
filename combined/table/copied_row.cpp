/*
 * Splits a row, given as cells or as text, into the same pieces and joins them with tabs, so both
 * ways in share one layout.
 */
#include "combined/table/copied_row.h"

#include <array>

#include "combined/table/row_pieces.h"

namespace kw::combined {

namespace {

std::string CopiedPieces(const RowPieces& pieces) {
  const std::array<std::string_view, 4> fields = {pieces.value, pieces.connection, pieces.range,
                                                  pieces.marked ? kRowMark : std::string_view()};
  return JoinedFields(fields);
}

}  // namespace

std::string JoinedFields(std::span<const std::string_view> fields) {
  // Counts back only over the empty tail: "a", "", "b", "" becomes a, two tabs, b, and fields that
  // are all empty give an empty line.
  std::size_t count = fields.size();
  while (count > 0 && fields[count - 1].empty()) --count;
  std::string line;
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) line += '\t';
    line += fields[i];
  }
  return line;
}

std::string CopiedRow(const ResultCells& cells) {
  return CopiedPieces(SplitCells(cells));
}

std::string CopiedRowOfText(std::string_view rowText) {
  return CopiedPieces(SplitRowText(rowText));
}

}  // namespace kw::combined
