// The rows the search's result window lists: row texts taken apart into cells, the copy of
// red and plain rows, and what the window says of red rows and of a single resistor.
#include "combined/target/target_result_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combined/table/result_rows.h"
#include "combined/table/row_pieces.h"
#include "combined/target/target_combinations.h"
#include "tests/support/resistor_entries.h"

namespace {

using namespace kw::combined;
using kw::test::Entries;

// One row text and the cells it must be split into. The name becomes part of the test's name, so
// it may hold only letters, digits and underscores and must differ from the others.
struct SplitCase {
  const char* name;
  const char* text;
  RowPieces pieces;
};

class SplitRowTextTest : public testing::TestWithParam<SplitCase> {};

// Each cell is compared on its own, so a failure names the cell that went wrong. The star must
// leave the connection and show only in the mark: "10 S 1000*" gives "10 S 1000" and true.
TEST_P(SplitRowTextTest, GivesTheCellsAsShown) {
  const RowPieces pieces = SplitRowText(GetParam().text);
  EXPECT_EQ(pieces.value, GetParam().pieces.value);
  EXPECT_EQ(pieces.connection, GetParam().pieces.connection);
  EXPECT_EQ(pieces.range, GetParam().pieces.range);
  EXPECT_EQ(pieces.marked, GetParam().pieces.marked);
}

// A closing bracket at the end does not prove a range: "2.2k S (2.2k P 2.2k) " has none, and its
// bracket belongs to the connection. The blanks that pad the columns must be gone from each cell.
INSTANTIATE_TEST_SUITE_P(
    RowTexts, SplitRowTextTest,
    testing::Values(
        SplitCase{"plain_with_range",
                  "          50.0 ：100 P 100 (47.5-52.5)",
                  {"50.0", "100 P 100", "(47.5-52.5)", false}},
        SplitCase{"marked_with_range",
                  "        1010   ：10 S 1000*  (960-1061)",
                  {"1010", "10 S 1000", "(960-1061)", true}},
        SplitCase{"marked_bracketed",
                  "           9.90：10 P (10 S 1000)*    (9.40-10.4)",
                  {"9.90", "10 P (10 S 1000)", "(9.40-10.4)", true}},
        SplitCase{"braces_then_range",
                  "        1667   ：1k S {(1k S 1k) P 1k}         (1584-1750)",
                  {"1667", "1k S {(1k S 1k) P 1k}", "(1584-1750)", false}},
        SplitCase{"no_range", "        3200   ：1k S 2.2k ", {"3200", "1k S 2.2k", "", false}},
        SplitCase{"bracket_last_without_range",
                  "        3300   ：2.2k S (2.2k P 2.2k) ",
                  {"3300", "2.2k S (2.2k P 2.2k)", "", false}}),
    [](const testing::TestParamInfo<SplitCase>& row) { return std::string(row.param.name); });

// The mark is an extra last field of red rows only; a plain row gets no empty field in its place.
// Each copied row ends in a line break, the last one too.
TEST(CopiedText, CellsSeparatedByTabsAndTheMarkEndingARedRow) {
  ResultRows rows;
  rows.columns = {{"a"}, {"b"}, {"c"}};
  rows.rows = {{{"２本", "1010", "10 S 1000"}, true},
               {{"２本", "848", "1000 P 5.6k"}, false},
               {{"３本", "1010", "1000 S (10 P 5.6k)"}, true}};
  const std::vector<std::size_t> redAndPlain{0, 1};
  EXPECT_EQ(CopiedText(rows, redAndPlain), "２本\t1010\t10 S 1000\t*\n２本\t848\t1000 P 5.6k\n");
  // The numbers are indexes into the rows, not a count from the top: 2 alone gives the third row.
  const std::vector<std::size_t> last{2};
  EXPECT_EQ(CopiedText(rows, last), "３本\t1010\t1000 S (10 P 5.6k)\t*\n");
  // With no row chosen there is no text at all, not even a line break.
  EXPECT_EQ(CopiedText(rows, {}), "");
}

// The search's rows of the list for a target, each size with the window's count.
ResultRows RowsFor(const std::vector<std::string>& lines, double tolerance, double target,
                   const FourResistorOptions& options = {}) {
  // The same entries go to the search and to the window's rows, because the notes compare the
  // list's own resistors with the pairs found.
  const std::vector<ResistorEntry> entries = Entries(lines);
  std::array<std::vector<NearestCombination>, 3> bySize;
  for (int size = 2; size <= 4; ++size) {
    // The slot is the size less 2: two resistors at 0, three at 1, four at 2.
    bySize[static_cast<std::size_t>(size - 2)] =
        FindNearestCombinations(entries, size, tolerance, options, target, 5);
  }
  return TargetResultRows(bySize, entries, target);
}

TEST(TargetResultRows, RowsOfEachSizeWithTheirCellsAndRedMarks) {
  // 10 S 1000 hits 1010 exactly and is red, since 10 is less than 5 % of 1000, which is 50.
  const ResultRows rows = RowsFor({"10", "1000", "5.6k"}, 0.05, 1010);
  ASSERT_EQ(rows.columns.size(), 5u);
  EXPECT_EQ(rows.columns[1].heading, "合成抵抗値");
  EXPECT_EQ(rows.columns[1].align, ColumnAlign::Right);
  EXPECT_EQ(rows.markedColumn, 1u);
  // Three sizes of five rows each, so rows 0, 5 and 10 are the first of their sizes.
  ASSERT_EQ(rows.rows.size(), 15u);
  EXPECT_EQ(rows.rows[0].cells,
            (std::vector<std::string>{"２本", "1010", "10 S 1000", "(960-1061)", "目標値に一致"}));
  EXPECT_TRUE(rows.rows[0].marked);
  // The deviation comes from the unrounded value: 1000 P 5.6k is 848.48, which is 15.99 % below
  // 1010, while the printed 848 would give 16.04 %.
  EXPECT_EQ(rows.rows[1].cells,
            (std::vector<std::string>{"２本", "848", "1000 P 5.6k", "(806-890)", "-15.99%"}));
  EXPECT_FALSE(rows.rows[1].marked);
  EXPECT_EQ(rows.rows[5].cells[0], "３本");
  EXPECT_EQ(rows.rows[10].cells[0], "４本");
  // Said once, after the rows; the resistors of the list are all further off than 10 S 1000.
  EXPECT_EQ(rows.notes, (std::vector<std::string>{std::string(kMarkedRowsNote)}));
}

TEST(TargetResultRows, NoRedNoteWithoutRedRowsAndASizeWithoutRows) {
  FourResistorOptions none;
  none.series = none.parallel = none.mixed = false;
  // With all three options off there is no row of four resistors, and tolerance 0 leaves the range
  // cell empty and no row red.
  const ResultRows rows = RowsFor({"1k", "2.2k", "4.7k"}, 0, 3300, none);
  // Five rows each for two and three resistors, and one row that stands for the empty size of
  // four.
  ASSERT_EQ(rows.rows.size(), 11u);
  EXPECT_EQ(rows.rows[0].cells,
            (std::vector<std::string>{"２本", "3200", "1k S 2.2k", "", "-3.03%"}));
  EXPECT_EQ(rows.rows[10].cells, (std::vector<std::string>{"４本", "", "組み合わせなし", "", ""}));
  EXPECT_FALSE(rows.rows[10].marked);
  EXPECT_TRUE(rows.notes.empty());
}

// The notes are compared whole, so these cases also require that no other note appears. The
// resistor is named as the list writes it, 5.6k for a target of 5600.
TEST(TargetResultRows, AResistorOfTheListThatIsTheTargetOrNearerThanEveryPair) {
  EXPECT_EQ(RowsFor({"1k", "5.6k", "2.2k"}, 0.05, 5600).notes,
            (std::vector<std::string>{"リストの 5.6k が目標値です"}));
  // 100 P 1M = 99.990001 is just further from 105 than 100 itself.
  EXPECT_EQ(RowsFor({"100", "1M"}, 0, 105).notes,
            (std::vector<std::string>{
                "リストの 100 は２本のどの組み合わせよりも目標値に近い値です（誤差 -4.76%）"}));
  // 60 S 60 = 120 is as near 110 as 100 is: the pair is the answer.
  EXPECT_TRUE(RowsFor({"60", "100"}, 0, 110).notes.empty());
}

}  // namespace
