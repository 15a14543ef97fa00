// A copied row pastes into a spreadsheet as columns: value, connection, range and the mark of
// a red row, tab-separated, with none of the spaces that line the grid's columns up.
#include <gtest/gtest.h>

#include <string>

#include "combined/table/copied_row.h"
#include "combined/table/result_table.h"
#include "tests/support/resistor_entries.h"

namespace {

using namespace kw::combined;
using kw::test::Entries;

struct RowCase {
  const char* name;
  std::string rowText;
  std::string copied;
};

TEST(CopiedRow, WritesTheFieldsOfARowTextWithoutPadding) {
  const RowCase cases[] = {
      {"plain", "           5.00：10 P 10     (4.75-5.25)", "5.00\t10 P 10\t(4.75-5.25)"},
      {"marked", "           9.90：10 P 1000*  (9.40-10.4)", "9.90\t10 P 1000\t(9.40-10.4)\t*"},
      {"parentheses of the connection", "           6.67：10 P (10 S 10)       (6.34-7.00)",
       "6.67\t10 P (10 S 10)\t(6.34-7.00)"},
      {"the longest row, its range right after the mark",
       "         667   ：1000 P (1000 S 1000) (634-700)", "667\t1000 P (1000 S 1000)\t(634-700)"},
      {"the longest row marked", "         502   ：1000 P (10 S 1000)*(477-527)",
       "502\t1000 P (10 S 1000)\t(477-527)\t*"},
      {"no range: the connection's parentheses stay in it", "          15.0 ：10 S (10 P 10) ",
       "15.0\t10 S (10 P 10)"},
      {"marked without range keeps the range's column", "          9.90 ：10 P 1000*",
       "9.90\t10 P 1000\t\t*"},
      {"a value beyond the field", "1800000000000   ：900000M S 900000M ",
       "1800000000000\t900000M S 900000M"},
      {"no separator", "  edited  ", "edited"},
  };
  for (const RowCase& c : cases) {
    EXPECT_EQ(CopiedRowOfText(c.rowText), c.copied) << c.name;
  }
}

// The grid's cells of every row copy as the row's text does.
TEST(CopiedRow, CellsCopyAsTheRowText) {
  for (const double tolerance : {0.0, 0.05}) {
    const ResultTable table = BuildResultTable(Entries({"10", "22", "1000"}), 3, tolerance, {});
    ASSERT_GT(table.Size(), 0u);
    for (std::size_t row = 0; row < table.Size(); ++row) {
      const std::string copied = CopiedRow(table.Cells(row));
      EXPECT_EQ(copied, CopiedRowOfText(table.RowText(row))) << row;
      EXPECT_EQ(copied.find("  "), std::string::npos) << copied;
      EXPECT_EQ(copied.back() == '*', table.Cells(row).mark == "*") << copied;
    }
  }
}

}  // namespace
