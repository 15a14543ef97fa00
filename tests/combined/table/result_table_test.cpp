// The compact tables must give exactly what a sorted, duplicate-free list of row texts gives
// when every row of the search is added to it one by one.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "combined/list/resistor_list.h"
#include "combined/table/combination_search.h"
#include "combined/table/result_table.h"
#include "combined/table/row_text.h"
#include "combined/table/value_field.h"
#include "platform/compare_text.h"
#include "platform/cp932_text.h"
#include "platform/float_checks.h"
#include "platform/float_text.h"
#include "platform/format.h"
#include "tests/support/resistor_entries.h"

namespace {

using namespace kw::combined;
using kw::test::Entries;

// A row's text as a list of texts would hold it: the value field, "：", the connection and the
// mark sign ("*" or a space).
std::string FormatRowText(const CombinationRow& row) {
  std::string text;
  AppendValueField(text, FieldKeyOf(row.value));
  text += kFieldSeparator;
  text += row.connection;
  text += row.marked ? '*' : ' ';
  return text;
}

std::vector<std::string> ReferenceTable(const std::vector<ResistorEntry>& entries, int size,
                                        double tolerance, const FourResistorOptions& options) {
  std::vector<std::string> list;
  for (const CombinationRow& row : CombineResistors(entries, size, tolerance, options)) {
    const std::string text = FormatRowText(row);
    const auto at =
        std::lower_bound(list.begin(), list.end(), text,
                         [](const auto& a, const auto& b) { return kw::CompareText(a, b) < 0; });
    if (at == list.end() || kw::CompareText(*at, text) != 0) list.insert(at, text);
  }
  if (tolerance == 0) return list;
  std::size_t longest = 0;
  for (const std::string& text : list) longest = std::max(longest, kw::Cp932Length(text));
  const double onePlus = kw::StoreDouble(1.0L + tolerance);
  const double oneMinus = kw::StoreDouble(1.0L - tolerance);
  auto decimals = [](double v) -> int64_t { return v < 10 ? 2 : v < 100 ? 1 : 0; };
  for (std::string& text : list) {
    const long double printed = kw::StrToFloat(text.substr(0, text.find("：")));
    const double low = kw::StoreDouble(printed * oneMinus);
    const double high = kw::StoreDouble(printed * onePlus);
    text = kw::Format("%s(%.*f-%.*f)", {text + std::string(longest - kw::Cp932Length(text), ' '),
                                        decimals(low), static_cast<long double>(low),
                                        decimals(high), static_cast<long double>(high)});
  }
  return list;
}

std::vector<std::string> FastTable(const std::vector<ResistorEntry>& entries, int size,
                                   double tolerance, const FourResistorOptions& options) {
  ResultTable table(entries, size, tolerance, options);
  if (tolerance != 0) AppendToleranceRanges(table, tolerance);
  std::vector<std::string> texts;
  for (std::size_t row = 0; row < table.Size(); ++row) texts.push_back(table.RowText(row));
  return texts;
}

// Every row's text as the chunks written side by side give them.
std::vector<std::string> TextsInChunks(const ResultTable& table) {
  std::vector<std::string> texts;
  table.ForEachTextChunk([&](std::string_view chunk) {
    for (std::size_t start = 0; start < chunk.size();) {
      const std::size_t end = chunk.find('\n', start);
      texts.emplace_back(chunk.substr(start, end - start));
      start = end + 1;
    }
  });
  return texts;
}

struct Scenario {
  const char* name;
  std::vector<std::string> lines;
};

// Lists with texts that sort differently from their values, values printing alike, exponents
// with a hyphen, and values whose sums pass 10^12.
const Scenario kScenarios[] = {
    {"one value", {"100"}},
    {"tolerance marks", {"10", "1000"}},
    {"e series", {"10", "22", "47", "100", "220", "470", "1k"}},
    {"texts unlike values", {"4k7", "4.7k", "+5", ".5", "1e-3", "1E2", "0.010", "9.995"}},
    {"close values", {"1", "1.001", "1.002", "0.999", "2", "3"}},
    {"huge values", {"900000M", "999999999999", "5e14", "1", "123456789012"}},
};

TEST(ResultTable, GivesTheTextsAndOrderOfTheSortedTextList) {
  const FourResistorOptions all;
  for (const Scenario& scenario : kScenarios) {
    const std::vector<ResistorEntry> entries = Entries(scenario.lines);
    for (const char* tolerance : {"5", "0", "20"}) {
      const double t = ToleranceFraction(tolerance);
      for (int size = 2; size <= 4; ++size) {
        SCOPED_TRACE(std::string(scenario.name) + ", size " + std::to_string(size) +
                     ", tolerance " + tolerance);
        ASSERT_EQ(FastTable(entries, size, t, all), ReferenceTable(entries, size, t, all));
      }
    }
  }
}

TEST(ResultTable, FourResistorOptionsSelectTheirForms) {
  const std::vector<ResistorEntry> entries = Entries({"10", "22", "47", "100"});
  const double t = ToleranceFraction("5");
  for (const FourResistorOptions options :
       {FourResistorOptions{true, false, false}, FourResistorOptions{false, true, false},
        FourResistorOptions{false, false, true}, FourResistorOptions{true, true, false}}) {
    ASSERT_EQ(FastTable(entries, 4, t, options), ReferenceTable(entries, 4, t, options));
  }
  EXPECT_EQ(ResultTable(entries, 4, t, {false, false, false}).Size(), 0u);
  EXPECT_EQ(ResultTable(entries, 4, t, {true, false, false}).Size(), 35u);  // 7 * 8 * 9 * 10 / 24
}

TEST(ResultTable, RandomListsMatchTheTextList) {
  std::mt19937 random(5);
  const char* series[] = {"1",   "1.2", "1.5", "1.8", "2.2", "2.7",
                          "3.3", "3.9", "4.7", "5.6", "6.8", "8.2"};
  const char* units[] = {"", "0", "00", "k", "0k", "00k", "M"};
  for (int round = 0; round < 6; ++round) {
    std::vector<std::string> lines;
    const int count = 3 + round;
    lines.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
      lines.push_back(std::string(series[random() % 12]) + units[random() % 7]);
    }
    const std::vector<ResistorEntry> entries = Entries(lines);
    const double t = ToleranceFraction(round % 2 ? "10" : "1");
    for (int size = 2; size <= 4; ++size) {
      ASSERT_EQ(FastTable(entries, size, t, {}), ReferenceTable(entries, size, t, {}))
          << "round " << round << ", size " << size;
    }
  }
}

// A table of some hundred thousand rows, built in as many parts as KIRIWAME_PARTS gives (a run
// of its own forces four): the same texts, in the order of the texts sorted under the
// comparison and each kept once, whether they are written in chunks side by side or rows are
// read one by one in any order.
TEST(ResultTable, LargeTableMatchesTheSortedDistinctTexts) {
  std::vector<std::string> lines;
  for (const char* value : {"1",   "1.2", "1.5", "1.8", "2.2", "2.7", "3.3", "3.9", "4.7", "5.6",
                            "6.8", "8.2", "10",  "12",  "15",  "18",  "22",  "27",  "33",  "39"}) {
    lines.push_back(value);
  }
  const std::vector<ResistorEntry> entries = Entries(lines);
  const double t = ToleranceFraction("5");
  std::vector<std::string> expected;
  for (const CombinationRow& row : CombineResistors(entries, 4, t, {})) {
    expected.push_back(FormatRowText(row));
  }
  auto less = [](const std::string& a, const std::string& b) { return kw::CompareText(a, b) < 0; };
  std::sort(expected.begin(), expected.end(), less);
  expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
  ASSERT_GT(expected.size(), 200000u);

  const std::vector<std::string> inChunks = TextsInChunks(ResultTable(entries, 4, t, {}));
  ASSERT_EQ(inChunks.size(), expected.size());
  const ResultTable asRead(entries, 4, t, {});
  std::vector<std::size_t> order(asRead.Size());
  std::iota(order.begin(), order.end(), 0);
  std::shuffle(order.begin(), order.end(), std::mt19937(3));
  std::vector<std::string> read(asRead.Size());
  for (const std::size_t row : order) read[row] = asRead.RowText(row);
  for (std::size_t row = 0; row < expected.size(); ++row) {
    ASSERT_EQ(inChunks[row], expected[row]) << row;
    ASSERT_EQ(read[row], expected[row]) << row;
  }
}

TEST(ResultTable, CellsSplitTheRowAndMoveTheMarkToTheHiddenColumn) {
  ResultTable table(Entries({"10", "1000"}), 2, 0.05, {});
  AppendToleranceRanges(table, 0.05);
  const ResultCells marked = table.Cells(1);
  EXPECT_EQ(marked.value, "9.90");
  EXPECT_EQ(marked.connection, "10 P 1000   (9.40-10.4)");
  EXPECT_EQ(marked.mark, "*");
  const ResultCells plain = table.Cells(2);
  EXPECT_EQ(plain.value, "20.0 ");
  EXPECT_EQ(plain.mark, "");

  // From 10^12 on the field grows; the value and the connection still split at "：" (and the
  // thirteen-digit text sorts first, as the texts do).
  ResultTable huge(Entries({"900000M"}), 2, 0, {});
  EXPECT_EQ(huge.Cells(0).value, "1800000000000   ");
  EXPECT_EQ(huge.Cells(0).connection, "900000M S 900000M ");
}

}  // namespace

// Texts written in chunks by as many threads as the machine (or KIRIWAME_PARTS) gives read as
// the same table put in order run by run as rows are read.
TEST(ResultTable, TextsInChunksReadAsRowsReadOneByOne) {
  const std::vector<ResistorEntry> entries =
      Entries({"1", "2", "2.2", "3.3", "4.7", "10", "22", "47", "100"});
  const std::vector<std::string> inChunks = TextsInChunks(ResultTable(entries, 4, 0.05, {}));
  const ResultTable asRead(entries, 4, 0.05, {});
  ASSERT_EQ(inChunks.size(), asRead.Size());
  for (std::size_t row = 0; row < asRead.Size(); ++row) {
    ASSERT_EQ(inChunks[row], asRead.RowText(row)) << row;
  }
}
