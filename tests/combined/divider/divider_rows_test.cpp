// How the divider search writes what it found: the numbers of a row and the subject.
#include "combined/divider/divider_rows.h"

#include <gtest/gtest.h>

namespace {

using namespace kw::combined;

TEST(DividerRows, VoltsWithFiveSignificantDigits) {
  const std::pair<double, const char*> cases[] = {
      {3.3, "3.3000"},  {12.5, "12.500"},          {0.5, "0.50000"},     {3.4013605442, "3.4014"},
      {1000, "1000.0"}, {0.00123456, "0.0012346"}, {9.999996, "10.000"}, {99999.96, "100000"}};
  for (const auto& [volts, text] : cases) EXPECT_EQ(VoltsText(volts), text) << volts;
}

TEST(DividerRows, OhmsInTheListsNotation) {
  const std::pair<double, const char*> cases[] = {
      {470, "470"},
      {1498.55, "1.499k"},
      {16900, "16.9k"},
      {2.2e6, "2.2M"},
      {10, "10"},
      {0.5, "0.5"},
      {5873.0, "5.873k"},
      {1e6, "1M"},
      // Rounding to four digits carries into the next unit, and past 10^4 M into zeros.
      {999.96, "1k"},
      {999960, "1M"},
      {9999.6, "10k"},
      {12345.6e6, "12350M"},
      {99996e6, "100000M"},
      {0.099996, "0.1"}};
  for (const auto& [ohms, text] : cases) EXPECT_EQ(OhmsText(ohms), text) << ohms;
}

TEST(DividerRows, Subject) {
  EXPECT_EQ(DividerSubject({DividerKind::Divider, 5, 3.3, 2, std::nullopt, std::nullopt}),
            "分圧　Vin 5V　Vout 3.3V");
  EXPECT_EQ(DividerSubject({DividerKind::Feedback, 1.25, 3.3, 1, 10e3, 100e3}),
            "帰還　Vref 1.25V　Vout 3.3V　R1+R2 10k～100k");
  EXPECT_EQ(DividerSubject({DividerKind::Divider, 12, 5, 2, std::nullopt, 4.7e3}),
            "分圧　Vin 12V　Vout 5V　R1+R2 ～4.7k");
  EXPECT_EQ(DividerSubject({DividerKind::Divider, 5, 3.3, 2, 1e3, 1e6, DividerSide::AtOrBelow}),
            "分圧　Vin 5V　Vout 3.3V　R1+R2 1k～1M　目標以下");
  EXPECT_EQ(DividerSubject({DividerKind::Feedback, 0.8, 5, 2, std::nullopt, std::nullopt,
                            DividerSide::AtOrAbove}),
            "帰還　Vref 0.8V　Vout 5V　目標以上");
}

// Each total's rows in turn, a total without rows said once; what a row draws with four
// digits, its output's range with five.
TEST(DividerRows, ResultRowsByTotal) {
  DividerRowsByTotal found;
  found[0].push_back({"1k", "2.2k", 1000, 2200, 3.4375, 3200, 4.166666, 1.5625, 2.44140625,
                      5.37109375, 3.31818, 3.55263});
  found[2].push_back({"1k S 1k", "4.7k P 22k", 2000, 3872.66, 3.2972, 5872.66, -0.085, 0.851, 1.449,
                      2.806, 3.2, 3.4});
  const ResultRows rows = DividerResultRows(found, 3.3);
  ASSERT_EQ(rows.rows.size(), 3u);
  EXPECT_EQ(rows.columns.size(), rows.rows[0].cells.size());
  EXPECT_EQ(rows.rows[0].cells,
            (std::vector<std::string>{"２本", "1k", "2.2k", "3.4375", "+4.17%", "3.2k", "1.563",
                                      "2.441", "5.371", "3.3182～3.5526"}));
  EXPECT_EQ(rows.rows[1].cells,
            (std::vector<std::string>{"３本", "組み合わせなし", "", "", "", "", "", "", "", ""}));
  EXPECT_EQ(rows.rows[2].cells[0], "４本");
  EXPECT_EQ(DividerRowText(found[0][0], 2, 3.3),
            "２本\t1k\t2.2k\t3.4375\t+4.17%\t3.2k\t1.563\t2.441\t5.371\t3.3182～3.5526");
  EXPECT_TRUE(rows.notes.empty());
  for (const ResultRow& row : rows.rows) EXPECT_TRUE(row.redCells.empty());
}

// A leg burning more than 1/4 W shows its power red, and a note says what red means; at
// 1/4 W exactly it is not red.
TEST(DividerRows, PowerAboveAQuarterWattIsRed) {
  DividerRowsByTotal found;
  found[0].push_back({"47", "100", 47, 100, 3.4, 147, 3.07, 34.01, 54.38, 115.7, 3.29, 3.51});
  found[2].push_back(
      {"10 P 10", "4.7 S 4.7", 5, 9.4, 3.26, 14.4, -1.2, 347.2, 602.8, 250.0, 3.1, 3.4});
  found[2].push_back({"4.7", "10", 4.7, 10, 3.4, 14.7, 3.07, 340.1, 250.1, 1157, 3.29, 3.51});
  const ResultRows rows = DividerResultRows(found, 3.3);
  ASSERT_EQ(rows.rows.size(), 4u);
  EXPECT_TRUE(rows.rows[0].redCells.empty());
  ASSERT_EQ(rows.rows[2].redCells.size(), 1u);
  EXPECT_EQ(rows.columns[rows.rows[2].redCells[0].column].heading, "R1電力[mW]");
  EXPECT_EQ(rows.rows[2].redCells[0].meaning, "1/4Wを超える電力です");
  ASSERT_EQ(rows.rows[3].redCells.size(), 2u);
  EXPECT_EQ(rows.columns[rows.rows[3].redCells[1].column].heading, "R2電力[mW]");
  EXPECT_EQ(rows.notes, (std::vector<std::string>{"赤い電力は、1/4Wを超えます"}));
}

}  // namespace
