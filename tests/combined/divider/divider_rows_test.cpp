// How the divider search writes what it found: the numbers of a row and the subject.
#include "combined/divider/divider_rows.h"

#include <gtest/gtest.h>

namespace {

using namespace kw::combined;

TEST(DividerRows, VoltsWithFiveSignificantDigits) {
  const std::pair<double, const char*> cases[] = {{3.3, "3.3000"},  {12.5, "12.500"},
                                                  {0.5, "0.50000"}, {3.4013605442, "3.4014"},
                                                  {1000, "1000.0"}, {0.00123456, "0.0012346"}};
  for (const auto& [volts, text] : cases) EXPECT_EQ(VoltsText(volts), text) << volts;
}

TEST(DividerRows, OhmsInTheListsNotation) {
  const std::pair<double, const char*> cases[] = {
      {470, "470"}, {1498.55, "1.499k"}, {16900, "16.9k"},   {2.2e6, "2.2M"},
      {10, "10"},   {0.5, "0.5"},        {5873.0, "5.873k"}, {1e6, "1M"}};
  for (const auto& [ohms, text] : cases) EXPECT_EQ(OhmsText(ohms), text) << ohms;
}

TEST(DividerRows, Subject) {
  EXPECT_EQ(DividerSubject({DividerKind::Divider, 5, 3.3, 2, std::nullopt, std::nullopt}),
            "分圧　Vin 5V　Vout 3.3V");
  EXPECT_EQ(DividerSubject({DividerKind::Feedback, 1.25, 3.3, 1, 10e3, 100e3}),
            "帰還　Vref 1.25V　Vout 3.3V　R1+R2 10k～100k");
  EXPECT_EQ(DividerSubject({DividerKind::Divider, 12, 5, 2, std::nullopt, 4.7e3}),
            "分圧　Vin 12V　Vout 5V　R1+R2 ～4.7k");
}

// Each total's rows in turn, a total without rows said once.
TEST(DividerRows, ResultRowsByTotal) {
  DividerRowsByTotal found;
  found[0].push_back({"1k", "2.2k", 1000, 2200, 3.4375, 3200, 4.166666});
  found[2].push_back({"1k S 1k", "4.7k P 22k", 2000, 3872.66, 3.2972, 5872.66, -0.085});
  const ResultRows rows = DividerResultRows(found, 3.3);
  ASSERT_EQ(rows.rows.size(), 3u);
  EXPECT_EQ(rows.columns.size(), rows.rows[0].cells.size());
  EXPECT_EQ(rows.rows[0].cells,
            (std::vector<std::string>{"２本", "1k", "2.2k", "3.4375", "+4.17%", "3.2k"}));
  EXPECT_EQ(rows.rows[1].cells,
            (std::vector<std::string>{"３本", "組み合わせなし", "", "", "", ""}));
  EXPECT_EQ(rows.rows[2].cells[0], "４本");
  EXPECT_EQ(DividerRowText(found[0][0], 2, 3.3), "２本\t1k\t2.2k\t3.4375\t+4.17%\t3.2k");
}

}  // namespace
