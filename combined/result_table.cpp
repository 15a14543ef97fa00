#include "combined/result_table.h"

#include <algorithm>
#include <numeric>
#include <string_view>

#include "combined/combination_search.h"
#include "combined/radix_sort.h"
#include "combined/row_text.h"
#include "platform/compare_text.h"
#include "platform/cp932_text.h"
#include "platform/float_checks.h"

namespace kw::combined {

namespace {

// The row comparison's order of the ASCII characters other than "-" and "'" (which it weighs
// only between otherwise equal texts), as ranks: texts made of these characters alone compare
// as their strings of ranks do.
const std::array<char, 128>& AsciiRanks() {
  static const std::array<char, 128> ranks = [] {
    std::vector<std::string> characters;
    for (int c = 1; c < 128; ++c) {
      if (c != '-' && c != '\'') characters.emplace_back(1, static_cast<char>(c));
    }
    std::stable_sort(characters.begin(), characters.end(),
                     [](const auto& a, const auto& b) { return CompareText(a, b) < 0; });
    std::array<char, 128> table{};
    char rank = 1;
    for (std::size_t i = 0; i < characters.size(); ++i) {
      if (i > 0 && CompareText(characters[i - 1], characters[i]) != 0) ++rank;
      table[static_cast<unsigned char>(characters[i][0])] = rank;
    }
    return table;
  }();
  return ranks;
}

bool IsRankComparable(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return c > 0 && c != '-' && c != '\''; });
}

// Two decimals below 10, one below 100, none from there on.
int RangeDecimals(double value) {
  return value < 10 ? 2 : value < 100 ? 1 : 0;
}

}  // namespace

ResultTable::ResultTable(std::vector<ResistorEntry> entries, int size, double tolerance,
                         const FourResistorOptions& options)
    : entries_(std::move(entries)), size_(size) {
  for (const ResistorEntry& entry : entries_) {
    entryLengths_.push_back(Cp932Length(entry.text));
    rankComparable_ = rankComparable_ && IsRankComparable(entry.text);
  }
  Generate(tolerance, options);
  SortRows();
}

// A repeated resistor makes some of a combination's rows write the same text; only its
// distinct rows are made, and rows of different combinations always differ in their texts, so
// the table holds each text once without a separate pass.
void ResultTable::Generate(double tolerance, const FourResistorOptions& options) {
  std::array<std::vector<uint8_t>, 8> distinct;
  for (unsigned pattern = 0; pattern < distinct.size(); ++pattern) {
    distinct[pattern] = DistinctKinds(size_, pattern, options);
  }
  const auto count = static_cast<uint32_t>(entries_.size());
  std::size_t rowCount = 0, combinationCount = 0;
  ForEachCombination(count, size_, [&](std::span<const uint32_t> at) {
    rowCount += distinct[RepeatPattern(at)].size();
    ++combinationCount;
  });
  rows_.reserve(rowCount);
  combinations_.reserve(combinationCount);

  const std::span<const Kind> kinds = KindsOf(size_);
  ForEachCombination(count, size_, [&](std::span<const uint32_t> at) {
    std::array<double, 4> values{};
    std::array<uint32_t, 4> indices{};
    for (std::size_t p = 0; p < at.size(); ++p) {
      values[p] = entries_[at[p]].value;
      indices[p] = at[p];
    }
    const uint8_t mark = IsMarked(std::span(values.data(), at.size()), tolerance) ? kMarked : 0;
    const auto combination = static_cast<uint32_t>(combinations_.size());
    combinations_.push_back(indices);
    for (const uint8_t kind : distinct[RepeatPattern(at)]) {
      rows_.push_back({FieldKeyOf(KindValue(kinds[kind], values)), combination,
                       static_cast<uint8_t>(kind | mark)});
    }
  });
}

// Rows sort by their printed values first: the value fields decide wherever they differ.
// Rows showing the same value then follow their connection texts.
void ResultTable::SortRows() {
  RadixSortByKey(rows_, [](const Row& row) { return row.key; });
  for (std::size_t begin = 0; begin < rows_.size();) {
    std::size_t end = begin + 1;
    while (end < rows_.size() && rows_[end].key == rows_[begin].key) ++end;
    if (end - begin > 1) SortEqualFields(begin, end);
    begin = end;
  }
}

// The connections of rows with one printed value decide their order; connections made of
// plain characters compare as their strings of ranks, others by the comparison itself.
void ResultTable::SortEqualFields(std::size_t begin, std::size_t end) {
  std::string texts;
  std::vector<std::size_t> starts;
  for (std::size_t i = begin; i < end; ++i) {
    starts.push_back(texts.size());
    AppendConnectionAndMark(texts, rows_[i]);
  }
  starts.push_back(texts.size());
  if (rankComparable_) {
    const std::array<char, 128>& ranks = AsciiRanks();
    for (char& c : texts) c = ranks[static_cast<unsigned char>(c)];
  }
  auto textOf = [&](std::size_t i) {
    return std::string_view(texts).substr(starts[i], starts[i + 1] - starts[i]);
  };
  std::vector<std::size_t> order(end - begin);
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return rankComparable_ ? textOf(a) < textOf(b) : CompareText(textOf(a), textOf(b)) < 0;
  });
  std::vector<Row> sorted;
  sorted.reserve(order.size());
  for (const std::size_t i : order) sorted.push_back(rows_[begin + i]);
  std::copy(sorted.begin(), sorted.end(), rows_.begin() + static_cast<std::ptrdiff_t>(begin));
}

void ResultTable::AppendConnectionAndMark(std::string& out, const Row& row) const {
  const Kind& kind = KindsOf(size_)[row.kind & ~kMarked];
  const auto& indices = combinations_[row.combination];
  AppendConnection(out, kind, std::span(indices.data(), static_cast<std::size_t>(size_)), entries_);
  out += (row.kind & kMarked) ? '*' : ' ';
}

std::size_t ResultTable::TextLength(const Row& row) const {
  const Kind& kind = KindsOf(size_)[row.kind & ~kMarked];
  const std::string_view form = FormOf(kind).connection;
  std::size_t length = FieldLength(row.key) + Cp932Length(kFieldSeparator) + 1;
  length += form.size() - 2 * static_cast<std::size_t>(size_);
  for (int p = 0; p < size_; ++p) {
    length += entryLengths_[combinations_[row.combination][kind.places[p]]];
  }
  return length;
}

void ResultTable::AppendRange(std::string& out, const Row& row, std::size_t length) const {
  const long double printed = PrintedValue(row.key);
  const double low = StoreDouble(printed * oneMinus_);
  const double high = StoreDouble(printed * onePlus_);
  out.append(rangeColumn_ > length ? rangeColumn_ - length : 0, ' ');
  out += '(';
  AppendFixed(out, low, RangeDecimals(low));
  out += '-';
  AppendFixed(out, high, RangeDecimals(high));
  out += ')';
}

void ResultTable::AppendRowText(std::string& out, std::size_t index) const {
  const Row& row = rows_[index];
  AppendValueField(out, row.key);
  out += kFieldSeparator;
  AppendConnectionAndMark(out, row);
  if (ranges_) AppendRange(out, row, TextLength(row));
}

std::string ResultTable::RowText(std::size_t index) const {
  std::string text;
  AppendRowText(text, index);
  return text;
}

ResultCells ResultTable::Cells(std::size_t index) const {
  const std::string text = RowText(index);
  const std::size_t separator = text.find(kFieldSeparator);
  ResultCells cells;
  cells.value = text.substr(0, separator);
  cells.value.erase(0, cells.value.find_first_not_of(' '));
  cells.connection = text.substr(separator + kFieldSeparator.size());
  if (text.find('*') != std::string::npos) {
    std::replace(cells.connection.begin(), cells.connection.end(), '*', ' ');
    cells.mark.assign(1, '*');
  }
  return cells;
}

void AppendToleranceRanges(ResultTable& table, double tolerance) {
  std::size_t longest = 0;
  for (const auto& row : table.rows_) longest = std::max(longest, table.TextLength(row));
  table.rangeColumn_ = longest;
  table.onePlus_ = StoreDouble(1.0L + tolerance);
  table.oneMinus_ = StoreDouble(1.0L - tolerance);
  table.ranges_ = true;
}

ResultTable BuildResultTable(std::vector<ResistorEntry> entries, int size, double tolerance,
                             const FourResistorOptions& options) {
  ResultTable table(std::move(entries), size, tolerance, options);
  if (tolerance != 0) AppendToleranceRanges(table, tolerance);
  return table;
}

}  // namespace kw::combined
