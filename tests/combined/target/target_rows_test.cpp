// The nearest-row search must find what looking at every row finds: the row whose computed
// value is nearest the target, the first in table order of equally near rows.
#include "combined/target/target_rows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "combined/list/one_value.h"
#include "combined/list/resistor_list.h"
#include "combined/table/combination_search.h"
#include "combined/table/result_table.h"
#include "combined/table/value_field.h"
#include "tests/support/resistor_entries.h"

namespace {

using namespace kw::combined;
using kw::test::Entries;

// Read once for each table, so that looking at every row again for each target does not ask the
// table again.
std::vector<double> RowValues(const ResultTable& table) {
  std::vector<double> values;
  for (std::size_t row = 0; row < table.Size(); ++row) values.push_back(table.Value(row));
  return values;
}

// Looks at every row, in table order.
std::optional<std::size_t> NearestOfAll(const std::vector<double>& values, double target) {
  // Stays empty for a table without rows, so that "no row" cannot be taken for row 0.
  std::optional<std::size_t> best;
  long double bestDistance = 0;
  for (std::size_t row = 0; row < values.size(); ++row) {
    // Where long double is wider than double, the difference keeps digits that a double would
    // round away, so two almost equally near rows are not taken for a tie.
    const long double distance = std::fabs(static_cast<long double>(values[row]) - target);
    // The first row is taken whatever its distance. After that only a strictly smaller distance
    // wins, so of equally near rows the earliest in the table stays: for 125, rows 50 and 200 are
    // both 75 away and 50 is kept.
    if (!best || distance < bestDistance) {
      best = row;
      bestDistance = distance;
    }
  }
  return best;
}

// Reads the target in the list's notation, so a case can be written "1k" or "１．５ｋΩ". A target that
// cannot be read fails the test without stopping it, as ASSERT_EQ cannot be used in a function
// that returns a value.
double Target(const char* text) {
  const OneValue read = ReadOneValue(text);
  EXPECT_EQ(read.problem, ValueProblem::None) << text;
  return read.value;
}

// One search in a table built from the lines, with the row it must find written out. The row text
// is the whole row, with the blanks that pad it on both sides.
struct Case {
  const char* name;
  std::vector<std::string> lines;
  int size;
  const char* target;
  const char* rowText;  // the nearest row (tolerance 0: no range)
  // In percent of the target, with its sign but without a percent sign.
  const char* deviation;
  // True only where the computed value equals the target. The deviation cannot tell: 999999999999
  // P 999999999999 is 499999999999.5, which prints as 500000000000 and deviates by "-0.00", yet is
  // no exact hit for 500000M.
  bool exact;
};

// The two-resistor table of 100 is "50.0：100 P 100" and "200：100 S 100"; of 1 and 2 it
// holds 0.50, 0.67, 1.00, 2.00, 3.00 and 4.00.
const Case kCases[] = {
    {"exact hit", {"100"}, 2, "50", "          50.0 ：100 P 100 ", "+0.00", true},
    {"below the first row", {"100"}, 2, "10", "          50.0 ：100 P 100 ", "+400.00", false},
    {"above the last row", {"100"}, 2, "1k", "         200   ：100 S 100 ", "-80.00", false},
    {"tie between rows either side: the first wins",
     {"100"},
     2,
     "125",
     "          50.0 ：100 P 100 ",
     "-60.00",
     false},
    {"tie between 1.00 and 2.00", {"1", "2"}, 2, "1.5", "           1.00：2 P 2 ", "-33.33", false},
    {"rows of equal value: the first in table order",
     {"1", "2", "4"},
     3,
     "4",
     "           4.00：1 S 1 S 2 ",
     "+0.00",
     true},
    // 4.998 S 4.998 = 9.996 prints as 10.00 and sorts after 10.0 (10.018, 10.04).
    {"10.00 sorts after 10.0 and is nearer",
     {"4.998", "5.02"},
     2,
     "10",
     "          10.00：4.998 S 4.998 ",
     "-0.04",
     false},
    {"10.0 before 10.00 and nearer",
     {"4.998", "5.02"},
     2,
     "10.015",
     "          10.0 ：4.998 S 5.02 ",
     "+0.03",
     false},
    {"target in list notation",
     {"1k", "2.2k", "4.7k"},
     2,
     "１．５ｋΩ",
     "        1499   ：2.2k P 4.7k ",
     "-0.10",
     false},
    {"beyond 10^12, where 13 digits sort before 12",
     {"900000M", "999999999999", "1"},
     2,
     "1.7e12",
     "1800000000000   ：900000M S 900000M ",
     "+5.88",
     false},
    {"exact hit beyond 10^12",
     {"900000M", "999999999999", "1"},
     2,
     "1800000M",
     "1800000000000   ：900000M S 900000M ",
     "+0.00",
     true},
    {"nearest below 10^11 while rows beyond exist",
     {"900000M", "999999999999", "1"},
     2,
     "3",
     "           2.00：1 S 1 ",
     "-33.33",
     false},
    {"beyond 10^11, printed as the target but below it",
     {"900000M", "999999999999", "1"},
     2,
     "500000M",
     "500000000000   ：999999999999 P 999999999999 ",
     "-0.00",
     false},
    {"beyond 10^11, no row printed alike",
     {"900000M", "999999999999", "1"},
     2,
     "720000M",
     "900000000001   ：1 S 900000M ",
     "+25.00",
     false},
};

class NearestRowCase : public testing::TestWithParam<Case> {};

TEST_P(NearestRowCase, FindsTheRowThatLookingAtEveryRowFinds) {
  const Case& c = GetParam();
  const ResultTable table(Entries(c.lines), c.size, 0, {});
  const double target = Target(c.target);
  const auto nearest = FindNearestRow(table, target);
  // Stops here when nothing was found, because the lines below read the result.
  ASSERT_TRUE(nearest.has_value());
  // The index is checked against the full scan and the text below against the written row, so a
  // mistake shared by the search and the scan still shows.
  EXPECT_EQ(nearest->index, NearestOfAll(RowValues(table), target));
  // Compared without tolerance: the search must hand on the table's own value, not a rounded one.
  EXPECT_EQ(nearest->value, table.Value(nearest->index));
  EXPECT_EQ(table.RowText(nearest->index), c.rowText);
  EXPECT_EQ(nearest->deviation, c.deviation);
  EXPECT_EQ(nearest->exact, c.exact);
}

INSTANTIATE_TEST_SUITE_P(Table, NearestRowCase, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& param) {
                           // Test names may hold only letters, digits and underscores, so "exact
                           // hit" becomes "exact_hit". Case names must still differ after this.
                           std::string name = param.param.name;
                           for (char& ch : name) {
                             // The cast is needed because isalnum is undefined for a negative
                             // char.
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           }
                           return name;
                         });

// The list has a value, but with the three options off a table of four resistors gets no rows.
TEST(NearestRow, EmptyTableHasNone) {
  EXPECT_FALSE(FindNearestRow(ResultTable(Entries({"10"}), 4, 0, {false, false, false}), 10));
}

// Every row value, the points halfway between neighbouring values (ties), just beside them,
// and targets beyond both ends, over tables with values printed alike, values across the
// 10.0/10.00 and 100.0/100 boundaries, and values at and beyond 10^11 and 10^12.
TEST(NearestRow, AgreesWithLookingAtEveryRow) {
  const std::vector<std::vector<std::string>> lists = {
      {"1", "1.2", "1.5", "1.8", "2.2", "2.7", "3.3", "3.9", "4.7", "5.6", "6.8", "8.2"},
      {"4.998", "5.02", "49.98", "50.02", "9.996", "99.96"},
      {"1", "1.001", "1.002", "0.999", "2", "3"},
      {"900000M", "999999999999", "5e14", "1", "123456789012", "25000M", "50000M"},
  };
  for (const auto& lines : lists) {
    const std::vector<ResistorEntry> entries = Entries(lines);
    for (int size = 2; size <= 4; ++size) {
      const ResultTable table(entries, size, 0.05, {});
      const std::vector<double> values = RowValues(table);
      // About 500 rows spread over the table, and the targets around each.
      const std::size_t step = values.size() / 500 + 1;
      // 1e-5 lies below every row of these lists. 1e15 lies above every row of the first three,
      // while 5e14 S 5e14 in the last one reaches it.
      std::vector<double> targets = {1e-5, 1e15};
      // Starts at 1 because each round also reads the row before. The step is at least 1, so a
      // table of fewer than 500 rows is walked row by row; 1200 rows give a step of 3 and 400
      // rounds.
      for (std::size_t row = 1; row < values.size(); row += step) {
        targets.push_back(values[row]);
        // The next double towards zero, the closest a target can come to the row from below
        // without hitting it.
        targets.push_back(std::nextafter(values[row], 0.0));
        targets.push_back(values[row] * (1 + 1e-9));
        // Neighbours in table order, which follows the printed field and not always the value:
        // 10.018 prints as 10.0 and stands before 9.996, printed as 10.00.
        targets.push_back((values[row] + values[row - 1]) / 2);
      }
      for (const double target : targets) {
        const auto nearest = FindNearestRow(table, target);
        ASSERT_TRUE(nearest.has_value());
        // ASSERT ends the test at the first wrong row, rather than reporting thousands of targets.
        ASSERT_EQ(nearest->index, NearestOfAll(values, target))
            << lines.front() << ", size " << size << ", target " << target;
      }
    }
  }
}

// The value a row gives is the one its field was printed from.
TEST(NearestRow, RowValuesArePrintedInTheirFields) {
  // 900000M S 900000M has 13 digits and so a longer field than the small values, which is why the
  // length is taken from each field.
  const ResultTable table(Entries({"4.7", "10", "22k", "900000M"}), 3, 0, {});
  for (std::size_t row = 0; row < table.Size(); ++row) {
    std::string field;
    // This appends, so the string must start empty for each row.
    AppendValueField(field, FieldKeyOf(table.Value(row)));
    // The field opens the row text, so only as many characters as it has are compared and the
    // connection is left out.
    EXPECT_EQ(table.RowText(row).substr(0, field.size()), field) << row;
  }
}

struct DeviationCase {
  double value;
  double target;
  const char* text;
};

TEST(NearestRow, DeviationText) {
  // The difference is divided by the target, not by the value: 1 against 3 is (1 - 3) / 3, or
  // -66.67, and 1000 against 1 is +99900.00, written without grouping. Equal values take the plus
  // sign.
  const DeviationCase cases[] = {
      {100, 100, "+0.00"},     {100.3, 100, "+0.30"},   {99.7, 100, "-0.30"},
      {100.004, 100, "+0.00"}, {99.996, 100, "-0.00"},  // a sign even when it rounds to 0
      {1.0046875, 1, "+0.47"}, {0.9953125, 1, "-0.47"}, {1000, 1, "+99900.00"},
      {1, 3, "-66.67"},
  };
  for (const DeviationCase& c : cases) {
    EXPECT_EQ(DeviationText(c.value, c.target), c.text) << c.value << " / " << c.target;
  }
}

}  // namespace
