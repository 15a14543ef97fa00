#include "combined/copied_row.h"

#include <array>

#include "combined/row_text.h"

namespace kw::combined {

namespace {

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Where the range begins in a connection cell: the last "(" when it follows a space and what
// it opens ends the cell without a space inside. The parentheses of a connection enclose
// spaces ("100 S (100 P 100)"), a range never does.
std::size_t RangeStart(std::string_view cell) {
  if (cell.empty() || cell.back() != ')') return std::string_view::npos;
  const std::size_t open = cell.rfind('(');
  if (open == std::string_view::npos || open == 0 || cell[open - 1] != ' ') {
    return std::string_view::npos;
  }
  return cell.find(' ', open) == std::string_view::npos ? open : std::string_view::npos;
}

}  // namespace

std::string CopiedRow(const ResultCells& cells) {
  std::string_view connection = cells.connection;
  std::string_view range;
  if (const std::size_t start = RangeStart(connection); start != std::string_view::npos) {
    range = connection.substr(start);
    connection = connection.substr(0, start);
  }
  const std::array<std::string_view, 4> fields = {Trimmed(cells.value), Trimmed(connection), range,
                                                  cells.mark};
  std::size_t count = fields.size();
  while (count > 0 && fields[count - 1].empty()) --count;
  std::string line;
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) line += '\t';
    line += fields[i];
  }
  return line;
}

// Split as the grids split a row: the value before the separator, the mark out of the rest.
std::string CopiedRowOfText(std::string_view rowText) {
  const std::size_t separator = rowText.find(kFieldSeparator);
  if (separator == std::string_view::npos) return std::string(Trimmed(rowText));
  ResultCells cells;
  cells.value = rowText.substr(0, separator);
  cells.connection = rowText.substr(separator + kFieldSeparator.size());
  if (const std::size_t mark = cells.connection.find('*'); mark != std::string::npos) {
    cells.connection[mark] = ' ';
    cells.mark = "*";
  }
  return CopiedRow(cells);
}

}  // namespace kw::combined
