// The search without tables must give what the built table gives: its first row is the row
// FindNearestRow finds, and its rows are the table's nearest rows, text for text and bit for
// bit, over random lists, tolerances, four-resistor options and targets.
#include "combined/target/target_combinations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "combined/list/resistor_list.h"
#include "combined/series/e_series.h"
#include "combined/table/combination_search.h"
#include "combined/table/result_table.h"
#include "combined/target/target_rows.h"
#include "platform/float_text.h"
#include "tests/support/resistor_entries.h"
#include "tests/support/same_bits.h"

namespace {

using namespace kw::combined;
using kw::TableCancelled;
using kw::TableProgress;
using kw::test::Entries;
using kw::test::SameBits;

// Every row's value, in table order.
std::vector<double> RowValues(const ResultTable& table) {
  std::vector<double> values;
  for (std::size_t row = 0; row < table.Size(); ++row) values.push_back(table.Value(row));
  return values;
}

// The `count` rows nearest the target, looked at one by one: nearest first, equally near rows
// in table order.
std::vector<std::size_t> NearestOfAll(const std::vector<double>& values, double target,
                                      std::size_t count) {
  std::vector<std::pair<long double, std::size_t>> nearest;
  for (std::size_t row = 0; row < values.size(); ++row) {
    const std::pair<long double, std::size_t> seen{RowDistance(values[row], target), row};
    if (nearest.size() == count && !(seen < nearest.back())) continue;
    nearest.insert(std::upper_bound(nearest.begin(), nearest.end(), seen), seen);
    if (nearest.size() > count) nearest.pop_back();
  }
  std::vector<std::size_t> rows;
  rows.reserve(nearest.size());
  for (const auto& [distance, row] : nearest) rows.push_back(row);
  return rows;
}

// The search against the table it stands for, for one target.
void ExpectTheTablesRows(const std::vector<ResistorEntry>& entries, const ResultTable& table,
                         const std::vector<double>& values, int size, double tolerance,
                         const FourResistorOptions& options, double target, int count) {
  SCOPED_TRACE("target " + kw::FormatFloat(0, 6, target) + ", count " + std::to_string(count));
  const std::vector<NearestCombination> found =
      FindNearestCombinations(entries, size, tolerance, options, target, count);
  const std::vector<std::size_t> expected =
      NearestOfAll(values, target, static_cast<std::size_t>(count));
  ASSERT_EQ(found.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const double value = values[expected[i]];
    EXPECT_EQ(found[i].text, table.RowText(expected[i])) << "row " << i;
    EXPECT_TRUE(SameBits(found[i].value, value)) << "row " << i;
    EXPECT_EQ(found[i].deviation, DeviationText(value, target)) << "row " << i;
    EXPECT_EQ(found[i].exact, value == target) << "row " << i;
    EXPECT_EQ(found[i].marked, table.Cells(expected[i]).mark == "*") << "row " << i;
  }
  const auto nearest = FindNearestRow(table, target);
  ASSERT_EQ(nearest.has_value(), !found.empty());
  if (!nearest) return;
  EXPECT_EQ(found.front().text, table.RowText(nearest->index));
  EXPECT_EQ(found.front().deviation, nearest->deviation);
}

// Lists of 1 to `most` values: spread over 1 ohm to 10^12 ohms, or crowded on few small
// integers (which makes many rows of equal value), with values written twice.
std::vector<std::string> RandomList(std::mt19937& random, int most) {
  const int count = std::uniform_int_distribution<int>(1, most)(random);
  const bool crowded = std::uniform_int_distribution<int>(0, 2)(random) == 0;
  std::vector<std::string> lines;
  for (int i = 0; i < count; ++i) {
    if (!lines.empty() && std::uniform_int_distribution<int>(0, 5)(random) == 0) {
      lines.push_back(
          lines[std::uniform_int_distribution<std::size_t>(0, lines.size() - 1)(random)]);
    } else if (crowded) {
      lines.push_back(std::to_string(std::uniform_int_distribution<int>(1, 12)(random)));
    } else {
      const double exponent = std::uniform_real_distribution<double>(0, 12)(random);
      lines.push_back(kw::test::ValueText(random, std::pow(10.0, exponent)));
    }
  }
  return lines;
}

// Targets that matter: exact hits, halfway between neighbouring values (two rows equally
// near), below the first row and above the last, around 10^11 and beyond, far beyond every
// row either side, and anywhere.
std::vector<double> Targets(std::mt19937& random, std::vector<double> values) {
  std::sort(values.begin(), values.end());
  auto any = [&] {
    return values[std::uniform_int_distribution<std::size_t>(0, values.size() - 1)(random)];
  };
  std::vector<double> targets = {
      any(), any(),  values.front() / 3,  values.back() * 2.5,  1e11, 1e11 - 0.5,     1.5e11,
      1e12,  3.7e12, values.back() * 1e6, values.front() / 1e6, 1e14, 999999999999999};
  for (int i = 0; i < 2 && values.size() > 1; ++i) {
    const std::size_t at = std::uniform_int_distribution<std::size_t>(1, values.size() - 1)(random);
    targets.push_back(values[at - 1] + (values[at] - values[at - 1]) / 2);
  }
  targets.push_back(std::pow(10.0, std::uniform_real_distribution<double>(0, 13)(random)));
  return targets;
}

const char* const kTolerances[] = {"5", "0", "10", "0.05", "20", "1"};

void CheckRandomLists(unsigned seed, int lists, int size, int mostValues) {
  std::mt19937 random(seed);
  for (int made = 0; made < lists; ++made) {
    const std::vector<std::string> lines = RandomList(random, mostValues);
    const ListResult list = ReadResistorList(lines);
    // Values written as "0.00k" are dropped, and a list of them alone is empty.
    if (list.failure) continue;
    const std::vector<ResistorEntry>& entries = list.entries;
    const char* toleranceText = kTolerances[std::uniform_int_distribution<std::size_t>(
        0, std::size(kTolerances) - 1)(random)];
    const double tolerance = ToleranceFraction(toleranceText);
    const unsigned flags = std::uniform_int_distribution<unsigned>(0, 7)(random);
    const FourResistorOptions options{(flags & 1) != 0, (flags & 2) != 0, (flags & 4) != 0};
    std::string listText;
    for (const std::string& line : lines) listText += line + ",";
    SCOPED_TRACE("list " + listText + " tolerance " + toleranceText + " options " +
                 std::to_string(flags));
    const ResultTable table = BuildResultTable(entries, size, tolerance, options);
    if (table.Size() == 0) {
      EXPECT_TRUE(FindNearestCombinations(entries, size, tolerance, options, 100, 5).empty());
      continue;
    }
    const std::vector<double> values = RowValues(table);
    for (const double target : Targets(random, values)) {
      const int count = std::uniform_int_distribution<int>(1, kMostNearestCombinations)(random);
      ExpectTheTablesRows(entries, table, values, size, tolerance, options, target, count);
    }
  }
}

// Random lists of a size, each searched for random targets against its table.
struct RandomLists {
  const char* name;
  unsigned seed;
  int lists;
  int size;
  int mostValues;
};

class NearestCombinationsOfRandomLists : public testing::TestWithParam<RandomLists> {};

TEST_P(NearestCombinationsOfRandomLists, AsTheTable) {
  const RandomLists& c = GetParam();
  CheckRandomLists(c.seed, c.lists, c.size, c.mostValues);
}

INSTANTIATE_TEST_SUITE_P(NearestCombinations, NearestCombinationsOfRandomLists,
                         testing::Values(RandomLists{"TwoResistors", 1, 60, 2, 40},
                                         RandomLists{"ThreeResistors", 2, 40, 3, 40},
                                         RandomLists{"FourResistorsOfShortLists", 3, 60, 4, 10},
                                         RandomLists{"FourResistorsOfLongLists", 4, 2, 4, 40}),
                         [](const testing::TestParamInfo<RandomLists>& row) {
                           return std::string(row.param.name);
                         });

// A crowded list (every whole value up to 30) and targets far beyond its rows: many rows lie
// almost equally far from such a target, and the nearest are still the table's.
TEST(NearestCombinations, FarTargetsOfACrowdedList) {
  std::vector<std::string> lines;
  for (int value = 1; value <= 30; ++value) lines.push_back(std::to_string(value));
  const std::vector<ResistorEntry> entries = Entries(lines);
  for (const int size : {2, 3, 4}) {
    const ResultTable table = BuildResultTable(entries, size, 0.05, {});
    const std::vector<double> values = RowValues(table);
    for (const double target : {1e13, 3e13, 1e14, 999999999999999.0, 1e-5}) {
      for (const int count : {1, 5, kMostNearestCombinations}) {
        ExpectTheTablesRows(entries, table, values, size, 0.05, {}, target, count);
      }
    }
  }
}

// The search against its tables for each size and target, count 1 and 5: where rows tie in
// distance and printed value by the thousand, only those first in table order may be given.
void ExpectTheTablesTies(const std::vector<ResistorEntry>& entries, const std::vector<int>& sizes,
                         const std::vector<double>& targets) {
  for (const int size : sizes) {
    SCOPED_TRACE("size " + std::to_string(size));
    const ResultTable table = BuildResultTable(entries, size, 0.05, {});
    const std::vector<double> values = RowValues(table);
    for (const double target : targets) {
      for (const int count : {1, 5}) {
        ExpectTheTablesRows(entries, table, values, size, 0.05, {}, target, count);
      }
    }
  }
}

// A dense list, every whole value up to 40: around whole and half-ohm targets thousands of
// rows tie in distance and printed value, red and plain ones among them, and only those first
// in table order may be given.
TEST(NearestCombinations, TiesOfADenseList) {
  std::vector<std::string> lines;
  for (int value = 1; value <= 40; ++value) lines.push_back(std::to_string(value));
  ExpectTheTablesTies(Entries(lines), {2, 3, 4},
                      {0.2, 0.75, 2.5, 3.0, 17.25, 40.5, 61.5, 79.7, 100.0, 100.5, 119.5, 133.3,
                       159.5, 160.0, 170.0});
}

// Every tenth of an ohm from 0.1 to `most` ohms: decimals whose sums are not exact, so that
// pairs of one value in double arithmetic make rows of values that differ.
std::vector<std::string> Tenths(int most) {
  std::vector<std::string> lines;
  for (int tenths = 1; tenths <= 10 * most; ++tenths) {
    lines.push_back(std::to_string(tenths / 10) + "." + std::to_string(tenths % 10));
  }
  return lines;
}

struct DenseTies {
  const char* name;
  std::vector<std::string> lines;
  std::vector<int> sizes;
  std::vector<double> targets;
};

void PrintTo(const DenseTies& c, std::ostream* out) {
  *out << c.name;
}

class NearestCombinationsOfDenseLists : public testing::TestWithParam<DenseTies> {};

TEST_P(NearestCombinationsOfDenseLists, TieAsTheTable) {
  const DenseTies& c = GetParam();
  ExpectTheTablesTies(Entries(c.lines), c.sizes, c.targets);
}

// Exact hits, halves between rows, below every row and far beyond them.
INSTANTIATE_TEST_SUITE_P(
    NearestCombinations, NearestCombinationsOfDenseLists,
    testing::Values(DenseTies{"TextsSortingApartUpToSixty",
                              kw::test::UnusuallyWrittenWholeValues(60),
                              {2, 3},
                              {0.125, 0.2,   0.75,  2.625, 3.0,   10.0,  12.5,
                               17.25, 40.5,  61.5,  79.7,  100.0, 100.5, 119.5,
                               120.0, 133.3, 150.0, 160.0, 180.0, 181.0, 1e6}},
                    DenseTies{"TextsSortingApartUpToSixteen",
                              kw::test::UnusuallyWrittenWholeValues(16),
                              {4},
                              {0.0625, 0.1, 0.75, 1.0, 2.5, 3.0, 7.0, 10.25, 12.5, 17.25, 20.5,
                               31.5, 33.0, 40.0, 47.75, 59.7, 64.0, 64.5, 1e5}},
                    DenseTies{"TenthsUpToSix",
                              Tenths(6),
                              {2, 3},
                              {0.05, 0.3, 0.6, 0.7, 1.5, 3.0, 3.05, 6.6, 9.9, 12.0, 17.95, 18.0}}),
    [](const testing::TestParamInfo<DenseTies>& row) { return std::string(row.param.name); });

// Every option combination on one list, all 50 rows asked for.
TEST(NearestCombinations, EachFourResistorOptionAsTheTable) {
  const std::vector<ResistorEntry> entries = Entries({"1", "2.2", "4.7k", "10k", "33k", "1M"});
  for (unsigned flags = 0; flags < 8; ++flags) {
    SCOPED_TRACE(flags);
    const FourResistorOptions options{(flags & 1) != 0, (flags & 2) != 0, (flags & 4) != 0};
    const ResultTable table = BuildResultTable(entries, 4, 0.05, options);
    const std::vector<double> values = RowValues(table);
    for (const double target : {3300.0, 0.3, 4e6, 14700.0}) {
      ExpectTheTablesRows(entries, table, values, 4, 0.05, options, target,
                          kMostNearestCombinations);
    }
  }
}

// Rows from 10^12 on have longer value fields, which move every row's range column.
TEST(NearestCombinations, RangeColumnOfValuesFromTenToTheTwelfth) {
  const std::vector<ResistorEntry> entries = Entries({"1", "22", "999999M", "300000M"});
  for (const int size : {2, 3, 4}) {
    const ResultTable table = BuildResultTable(entries, size, 0.05, {});
    for (const double target : {5.0, 1e12, 2.5e12, 1e11}) {
      ExpectTheTablesRows(entries, table, RowValues(table), size, 0.05, {}, target, 7);
    }
  }
}

// Values that are not positive, where joins no longer grow with their pairs, go through their
// table.
TEST(NearestCombinations, ValuesThatAreNotPositiveAsTheTable) {
  const std::vector<ResistorEntry> entries = {{"-5", -5}, {"10", 10}, {"22", 22}};
  const ResultTable table = BuildResultTable(entries, 2, 0.05, {});
  ExpectTheTablesRows(entries, table, RowValues(table), 2, 0.05, {}, 7, 4);
}

// A search counts its work up to the total it announced, and a cancelled one stops.
TEST(NearestCombinations, ProgressAndCancelling) {
  const std::vector<ResistorEntry> entries =
      ReadResistorList(SeriesValues("E12", "10", "820k").lines).entries;
  TableProgress done;
  EXPECT_EQ(FindNearestCombinations(entries, 4, 0.05, {}, 3300, 5, &done).size(), 5u);
  EXPECT_GT(done.Total(), 0u);
  EXPECT_EQ(done.Done(), done.Total());
  TableProgress cancelled;
  cancelled.Cancel();
  EXPECT_THROW(FindNearestCombinations(entries, 4, 0.05, {}, 3300, 5, &cancelled), TableCancelled);
}

TEST(NearestCombinations, MemoryOfTheSearch) {
  // Tens of megabytes for a thousand values; nothing the pairs cannot number.
  EXPECT_LT(NearestCombinationsMemory(1000), 50e6L);
  EXPECT_TRUE(std::isinf(NearestCombinationsMemory(70000)));
}

}  // namespace
