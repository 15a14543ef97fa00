/*
 * Turns a picked palette cell into a new band code. SelectBand takes the colour name from the
 * fixed palette, then Meaning finds what it stands for: a digit comes from the row number, a
 * multiplier or tolerance from the code table. The caller's code stays unchanged, since one column
 * is replaced in a copy.
 */
#include "colorcode/band_chart.h"

#include <string_view>

namespace kw::colorcode {

namespace {

// Rows 3 to 15 of each column: black to white are the digits 0 to 9.
constexpr std::array<std::array<std::string_view, kChartCols>, kChartRows - kFirstPaletteRow>
    kPalette = {{
        {"―", "黒", "黒", "黒", "―"},
        {"茶", "茶", "茶", "茶", "茶"},
        {"赤", "赤", "赤", "赤", "赤"},
        {"橙", "橙", "橙", "橙", "橙"},
        {"黄", "黄", "黄", "黄", "―"},
        {"緑", "緑", "緑", "緑", "緑"},
        {"青", "青", "青", "青", "青"},
        {"紫", "紫", "紫", "紫", "紫"},
        {"灰", "灰", "灰", "灰", "―"},
        {"白", "白", "白", "白", "―"},
        {"―", "―", "―", "金", "金"},
        {"―", "―", "―", "銀", "銀"},
        {"―", "―", "―", "―", "無"},
    }};

constexpr std::string_view kArrow = "↑";

std::string Meaning(const CodeTable& table, const std::string& name, int col, int row) {
  if (col == kMultiplierCol) return table.Value(name + "3");
  if (col == kToleranceCol) return table.Value(name + "4");
  // Row 5 (赤) gives 5 - 3 = 2. Rows past 12 hold "―" in the digit columns, so SelectBand never
  // asks for their meaning.
  return std::to_string(row - kFirstPaletteRow);
}

}  // namespace

std::string PaletteCell(int col, int row) {
  if (row == kArrowRow) return std::string(kArrow);
  // The row must be 2 to 15: row 1 would give -2, which the cast turns into a huge index.
  return std::string(
      kPalette[static_cast<std::size_t>(row - kFirstPaletteRow)][static_cast<std::size_t>(col)]);
}

std::string DigitColor(int col, int digit) {
  // Digit 0 in column 0 gives "―", not 黒.
  return PaletteCell(col, digit + kFirstPaletteRow);
}

std::optional<BandCode> SelectBand(const CodeTable& table, const BandCode& code, int col, int row) {
  if (row < kFirstPaletteRow) return std::nullopt;
  BandCode next = code;
  const std::string name = PaletteCell(col, row);
  ChartColumn& column = next[static_cast<std::size_t>(col)];
  column = name == kNoChoice ? ChartColumn{} : ChartColumn{name, Meaning(table, name, col, row)};
  return next;
}

}  // namespace kw::colorcode
