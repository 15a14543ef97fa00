#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kw::combined {

// What red means in a list of rows: the note said once, and what each red cell tells.
inline constexpr std::string_view kMarkedRowsNote =
    "赤い値は、1本の抵抗が別の抵抗の許容差より小さい組み合わせです";
inline constexpr std::string_view kMarkedCellMeaning =
    "1本の抵抗が別の抵抗の許容差より小さい組み合わせです";

enum class ColumnAlign : uint8_t { Left, Right };

struct ResultColumn {
  std::string heading;
  ColumnAlign align = ColumnAlign::Left;
};

// A cell drawn red for a reason of its own, and what its red tells.
struct RedCell {
  std::size_t column = 0;
  std::string meaning;
};

struct ResultRow {
  std::vector<std::string> cells;   // one per column
  bool marked = false;              // shown red: see ResultRows::markedMeaning
  std::vector<RedCell> redCells{};  // besides the marked row's, each for its own reason
};

// The rows a result window lists: a heading per column, the rows' cells, the column whose
// cell is drawn red in a marked row and what its red tells, and lines of notes under the rows.
struct ResultRows {
  std::vector<ResultColumn> columns;
  std::vector<ResultRow> rows;
  std::size_t markedColumn = 0;
  std::string markedMeaning{kMarkedCellMeaning};
  std::vector<std::string> notes;
};

// The rows as a copy puts them on the clipboard: one line each, its cells as JoinedFields
// writes fields, then the mark where the row is marked.
std::string CopiedText(const ResultRows& rows, std::span<const std::size_t> which);

}  // namespace kw::combined
