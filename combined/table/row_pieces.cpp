/*
 * Takes a row apart into its fields, whether it comes as grid cells or as one text. Both ways end
 * in SplitCells: a text is first cut at its separator and its mark moved out of the connection.
 * The range is cut off before the connection is trimmed, so the space between them goes too.
 */
#include "combined/table/row_pieces.h"

#include "combined/table/row_text.h"

namespace kw::combined {

namespace {

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  // A character other than a space exists here, so the length is at least one.
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::size_t RangeStart(std::string_view cell) {
  if (cell.empty() || cell.back() != ')') return std::string_view::npos;
  const std::size_t open = cell.rfind('(');
  if (open == std::string_view::npos || open == 0 || cell[open - 1] != ' ') {
    return std::string_view::npos;
  }
  // In "100 S 100 (190-210)" the range starts at 10.
  return cell.find(' ', open) == std::string_view::npos ? open : std::string_view::npos;
}

}  // namespace

RowPieces SplitCells(const ResultCells& cells) {
  std::string_view connection = cells.connection;
  RowPieces pieces;
  if (const std::size_t start = RangeStart(connection); start != std::string_view::npos) {
    pieces.range = connection.substr(start);
    connection = connection.substr(0, start);
  }
  pieces.value = Trimmed(cells.value);
  pieces.connection = Trimmed(connection);
  pieces.marked = cells.mark == kRowMark;
  return pieces;
}

// The mark leaves a space in the connection cell, as in the grids, so a range written right
// after it still follows a space.
RowPieces SplitRowText(std::string_view rowText) {
  const std::size_t separator = rowText.find(kFieldSeparator);
  ResultCells cells;
  // Without a separator the count is npos, which takes the whole text.
  cells.value = rowText.substr(0, separator);
  if (separator != std::string_view::npos) {
    cells.connection = rowText.substr(separator + kFieldSeparator.size());
  }
  if (const std::size_t mark = cells.connection.find(kRowMark); mark != std::string::npos) {
    cells.connection[mark] = ' ';
    cells.mark = kRowMark;
  }
  return SplitCells(cells);
}

}  // namespace kw::combined
