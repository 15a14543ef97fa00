// The search over every series-parallel layout: against every row of every layout worked out
// one by one, ties included, and never farther from the target than the plain pair-buffer
// solver, which knows the layouts of two pairs the tables lack.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "bench/pair_buffer_solver.h"
#include "combined/list/resistor_list.h"
#include "combined/series/e_series.h"
#include "combined/table/combination_forms.h"
#include "combined/table/combination_search.h"
#include "combined/table/deviation.h"
#include "combined/table/row_writer.h"
#include "combined/target/target_combinations.h"
#include "platform/compare_text.h"
#include "platform/float_text.h"
#include "tests/support/resistor_entries.h"

namespace {

using namespace kw::combined;
using kw::test::Entries;

// The `count` rows nearest the target of every row of every layout, looked at one by one and
// written as the tables write theirs: nearest first, then by printed value, then by the row
// comparison of the connections.
std::vector<std::string> NearestOfEveryLayout(const std::vector<ResistorEntry>& entries, int size,
                                              double tolerance, double target, std::size_t count) {
  struct Row {
    long double distance;
    FieldKey key;
    std::size_t kind;
    RowWriter::Indices indices;
    bool marked;
    std::string connection;
  };
  RowWriter writer(entries, size);
  std::vector<Row> rows;
  std::size_t longest = 0;
  ForEachCombination(
      static_cast<uint32_t>(entries.size()), size, [&](std::span<const uint32_t> at) {
        RowWriter::Indices indices{};
        std::array<double, 4> values{};
        std::size_t entryLength = 0;
        for (std::size_t p = 0; p < at.size(); ++p) {
          indices[p] = static_cast<uint16_t>(at[p]);
          values[p] = entries[at[p]].value;
          entryLength += writer.EntryLength(at[p]);
        }
        const bool marked = IsMarked(std::span(values.data(), at.size()), tolerance);
        for (const uint8_t k : DistinctKinds(size, RepeatPattern(at), {}, true)) {
          const double value = KindValue(KindsOf(size, true)[k], values);
          Row row{RowDistance(value, target), FieldKeyOf(value), k, indices, marked, {}};
          writer.AppendConnectionAndMark(row.connection, k, indices, marked);
          longest = std::max(longest, writer.TextLength(row.key, k, entryLength));
          rows.push_back(std::move(row));
        }
      });
  std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    if (a.key != b.key) return a.key < b.key;
    return kw::CompareText(a.connection, b.connection) < 0;
  });
  if (tolerance != 0) writer.SetRanges(tolerance, longest);
  std::vector<std::string> texts;
  RowWriter::ValueTexts pieces;
  for (std::size_t i = 0; i < std::min(count, rows.size()); ++i) {
    const Row& row = rows[i];
    texts.push_back(writer.Text(row.kind, row.indices, row.marked, row.key,
                                writer.TextsOfValue(row.key, pieces)));
  }
  return texts;
}

std::vector<std::string> Texts(const std::vector<NearestCombination>& rows) {
  std::vector<std::string> texts;
  for (const NearestCombination& row : rows) texts.push_back(row.text);
  return texts;
}

struct SmallList {
  const char* name;
  std::vector<std::string> lines;
  const char* tolerance;
};

void PrintTo(const SmallList& list, std::ostream* out) {
  *out << list.name;
}

class EveryLayoutOfASmallList : public testing::TestWithParam<SmallList> {};

// Crowded lists tie everywhere; spread ones mark rows red; the new layouts' rows are among
// the nearest of most targets.
TEST_P(EveryLayoutOfASmallList, AsEveryRowLookedAtOneByOne) {
  const SmallList& c = GetParam();
  const std::vector<ResistorEntry> entries = Entries(c.lines);
  const double tolerance = ToleranceFraction(c.tolerance);
  std::mt19937 random(9);
  std::vector<double> targets = {40, 60, 3300, 0.2, 1e9, 7.5};
  for (int i = 0; i < 12; ++i) {
    targets.push_back(std::pow(10.0, std::uniform_real_distribution<double>(-1, 5)(random)));
  }
  for (const double target : targets) {
    for (const int count : {1, 7, kMostNearestCombinations}) {
      SCOPED_TRACE("target " + kw::FormatFloat(0, 6, target) + ", count " + std::to_string(count));
      const auto wanted = static_cast<std::size_t>(count);
      for (const int size : {2, 3, 4}) {
        const std::vector<NearestCombination> found = FindNearestCombinations(
            entries, size, tolerance, {}, target, count, nullptr, {.allForms = true});
        EXPECT_EQ(Texts(found), NearestOfEveryLayout(entries, size, tolerance, target, wanted))
            << "size " << size;
        // Two and three resistors have no layout beyond the tables'.
        if (size < 4) {
          EXPECT_EQ(Texts(found),
                    Texts(FindNearestCombinations(entries, size, tolerance, {}, target, count)));
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    NearestCombinations, EveryLayoutOfASmallList,
    testing::Values(SmallList{"OneValue", {"100"}, "5"},
                    SmallList{"Crowded", {"1", "2", "3", "4", "5", "6"}, "0"},
                    SmallList{"SpreadAndRed", {"1", "22", "470", "10k", "1M"}, "5"},
                    SmallList{"Kit", {"10", "15", "22", "33", "47", "68", "100"}, "1"}),
    [](const testing::TestParamInfo<SmallList>& row) { return std::string(row.param.name); });

// With every layout, each size's five nearest rows and the first of them against every row
// looked at one by one.
void ExpectEveryLayoutsTies(const std::vector<ResistorEntry>& entries,
                            const std::vector<double>& targets) {
  for (const double target : targets) {
    for (const int size : {2, 3, 4}) {
      SCOPED_TRACE("target " + kw::FormatFloat(0, 6, target) + ", size " + std::to_string(size));
      const std::vector<std::string> nearest = NearestOfEveryLayout(entries, size, 0.05, target, 5);
      for (const std::size_t count : {std::size_t{1}, std::size_t{5}}) {
        const std::vector<NearestCombination> found = FindNearestCombinations(
            entries, size, 0.05, {}, target, static_cast<int>(count), nullptr, {.allForms = true});
        EXPECT_EQ(Texts(found),
                  std::vector<std::string>(nearest.begin(),
                                           nearest.begin() + static_cast<std::ptrdiff_t>(
                                                                 std::min(count, nearest.size()))))
            << "count " << count;
      }
    }
  }
}

// A dense list, every whole value up to 20, with every layout: rows tie by the thousand around
// whole and half-ohm targets, and the first in the order of the rows are given.
TEST(NearestCombinations, EveryLayoutOfADenseList) {
  std::vector<std::string> lines;
  for (int value = 1; value <= 20; ++value) lines.push_back(std::to_string(value));
  ExpectEveryLayoutsTies(Entries(lines),
                         {0.3, 2.5, 7.0, 12.25, 20.5, 33.0, 41.5, 59.7, 80.0, 81.0});
}

// The same where texts sort apart from their values, halves and quarters among them.
TEST(NearestCombinations, EveryLayoutOfADenseListWrittenUnusually) {
  ExpectEveryLayoutsTies(Entries(kw::test::UnusuallyWrittenWholeValues(12)),
                         {0.0625, 0.75, 3.0, 10.25, 12.5, 20.5, 30.0, 47.5, 48.0, 60.0});
}

// With every layout, each size's nearest row is at least as near as the pair buffer's.
TEST(NearestCombinations, EveryLayoutIsNeverFartherThanThePairBuffer) {
  for (const auto& [series, from, to] :
       {std::tuple{"E12", "10", "100k"}, std::tuple{"E24", "1", "10k"},
        std::tuple{"E6", "10", "1M"}}) {
    const std::vector<ResistorEntry> entries =
        ReadResistorList(SeriesValues(series, from, to).lines).entries;
    std::vector<double> values;
    for (const ResistorEntry& entry : entries) values.push_back(entry.value);
    std::mt19937 random(3);
    for (int i = 0; i < 40; ++i) {
      const double target = std::pow(10.0, std::uniform_real_distribution<double>(0, 6)(random));
      SCOPED_TRACE(std::string(series) + " target " + kw::FormatFloat(0, 6, target));
      const std::array<double, 3> buffer = kw::bench::PairBufferNearest(values, target);
      for (const int size : {2, 3, 4}) {
        const std::vector<NearestCombination> found = FindNearestCombinations(
            entries, size, 0.05, {}, target, 1, nullptr, {.allForms = true});
        ASSERT_EQ(found.size(), 1u);
        // The pair buffer works in double arithmetic: its value of a row may differ from the
        // row's own by a rounding.
        const long double slack = 1e-12L * target;
        EXPECT_LE(RowDistance(found[0].value, target),
                  std::fabs(static_cast<long double>(buffer[static_cast<std::size_t>(size - 2)]) -
                            target) +
                      slack)
            << "size " << size << ": " << found[0].text;
      }
    }
  }
}

}  // namespace
