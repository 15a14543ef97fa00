#pragma once

#include <array>
#include <optional>
#include <string>

#include "colorcode/code_table.h"

namespace kw::colorcode {

// The band chart: five band positions (columns) and 16 rows. Rows 0 and 1 hold the current
// code, row 2 is the "↑" row, rows 3 to 15 the fixed palette.
inline constexpr int kChartCols = 5;
inline constexpr int kChartRows = 16;
inline constexpr int kArrowRow = 2;
inline constexpr int kFirstPaletteRow = 3;
// Columns 0 to 2 are digits (0 only in a five-band code), 3 the multiplier, 4 the tolerance.
inline constexpr int kMultiplierCol = 3;
inline constexpr int kToleranceCol = 4;
// What each column sets, as a screen reader names the column: its place in the code.
inline constexpr std::array<const char*, kChartCols> kChartColumnHeadings = {
    "第1数字（５本線のみ）", "数字（４本線の第1数字）", "最後の数字", "乗数", "許容差"};
// The palette cell of a colour that cannot be chosen in its column.
inline constexpr const char* kNoChoice = "―";

// One band position of the current code: the colour name (row 0) and what it means (row 1),
// both set or both empty.
struct ChartColumn {
  std::string name;
  std::string meaning;

  bool operator==(const ChartColumn&) const = default;
};

using BandCode = std::array<ChartColumn, kChartCols>;

// The fixed text of a cell in rows 2 to 15.
std::string PaletteCell(int col, int row);

// The colour name of `digit` in a digit column.
std::string DigitColor(int col, int digit);

// The code after the user picks cell (col, row): a "―" takes the column's choice away, any
// other palette cell becomes the column's choice with its meaning. Rows 0 to 2 change
// nothing (no value).
std::optional<BandCode> SelectBand(const CodeTable& table, const BandCode& code, int col, int row);

}  // namespace kw::colorcode
