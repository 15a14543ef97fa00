// The table's parts must agree with each other: the chart, the decoder and the encoder each
// read a different part for the same colour.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "colorcode/band_chart.h"
#include "colorcode/cell_colors.h"
#include "colorcode/code_table.h"
#include "colorcode/encode_value.h"
#include "platform/int_text.h"

namespace kw::colorcode {
namespace {

bool Offers(int col, const std::string& color) {
  for (int row = kFirstPaletteRow; row < kChartRows; ++row) {
    if (PaletteCell(col, row) == color) return true;
  }
  return false;
}

TEST(CodeTable, HoldsNinetyThreeLinesWithDistinctKeys) {
  const CodeTable table = BuildCodeTable();
  ASSERT_EQ(table.Lines().size(), 93u);
  std::set<std::string> keys;
  for (const std::string& line : table.Lines()) {
    const auto equals = line.find('=');
    ASSERT_NE(equals, std::string::npos) << line;
    EXPECT_TRUE(keys.insert(line.substr(0, equals)).second) << "duplicate key in " << line;
  }
}

// The colour of 10^n mΩ is offered as a multiplier, multiplies by 10^n, and its meaning is the
// unit rule's text.
TEST(CodeTable, PowerColoursAgreeWithMultipliersAndMeanings) {
  const CodeTable table = BuildCodeTable();
  int64_t power = 1;
  for (int n = 1; n <= 12; ++n) {
    power *= 10;
    const std::string color = table.Value("10^" + std::to_string(n));
    ASSERT_FALSE(color.empty()) << n;
    EXPECT_EQ(StrToInt64(table.Value(color + "u")), power) << color;
    EXPECT_EQ(table.Value(color + "3"), std::string(static_cast<std::size_t>(n % 3), '0') +
                                            table.Value(std::to_string(n / 3 + 1)))
        << color;
    EXPECT_TRUE(Offers(kMultiplierCol, color)) << color;
  }
}

// Each item of the tolerance list names a colour that the chart offers in the tolerance
// column, and that colour's meaning is the same tolerance.
TEST(CodeTable, ToleranceItemsAgreeWithTheChart) {
  const CodeTable table = BuildCodeTable();
  for (std::string_view item : kToleranceItems) {
    const std::string color = table.Value(std::string(item) + "[%]");
    EXPECT_EQ(table.Value(color + "4"), "±" + std::string(item) + "[%]") << item;
    EXPECT_TRUE(Offers(kToleranceCol, color)) << color;
  }
}

TEST(CellColors, NamesInTheirOwnColoursOtherTextsBlackOnWhite) {
  const CodeTable table = BuildCodeTable();
  EXPECT_EQ(ChartCellColors(table, "金"), (CellColors{3394815, clBlack}));
  EXPECT_EQ(ChartCellColors(table, "黒"), (CellColors{clBlack, clWhite}));
  EXPECT_EQ(ChartCellColors(table, "茶"), (CellColors{RgbColor(153, 51, 0), clWhite}));
  EXPECT_EQ(ChartCellColors(table, "黄"), (CellColors{RgbColor(255, 255, 153), clBlack}));
  for (const char* text : {"", "↑", "―", "4", "00[kΩ]", "±5[%]", "無"}) {
    EXPECT_EQ(ChartCellColors(table, text), (CellColors{clWhite, clBlack})) << text;
  }
}

}  // namespace
}  // namespace kw::colorcode
