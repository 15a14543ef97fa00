#include "combined/result_table.h"

#include <algorithm>
#include <new>
#include <string_view>

#include "combined/combination_search.h"
#include "combined/connection_ranks.h"
#include "combined/parallel_parts.h"
#include "combined/radix_sort.h"
#include "combined/row_text.h"
#include "platform/compare_text.h"
#include "platform/cp932_text.h"
#include "platform/float_checks.h"
#include "platform/machine_memory.h"

namespace kw::combined {

namespace {

// Two decimals below 10, one below 100, none from there on.
int RangeDecimals(double value) {
  return value < 10 ? 2 : value < 100 ? 1 : 0;
}

}  // namespace

ResultTable::ResultTable(std::vector<ResistorEntry> entries, int size, double tolerance,
                         const FourResistorOptions& options)
    : entries_(std::move(entries)), ranks_(entries_), size_(size) {
  for (const ResistorEntry& entry : entries_) {
    entryLengths_.push_back(Cp932Length(entry.text));
    packedEntries_.push_back(ranks_.Pack(entry.text));
  }
  for (const Kind& kind : KindsOf(size_)) {
    std::array<ConnectionRanks::Packed, 5> literals;
    for (std::size_t p = 0; p < literals.size(); ++p)
      literals[p] = ranks_.Pack(PiecesOf(kind).literal[p]);
    packedLiterals_.push_back(literals);
  }
  packedMarks_ = {ranks_.Pack(" "), ranks_.Pack("*")};
  Generate(tolerance, options);
  SortRows();
}

// A repeated resistor makes some of a combination's rows write the same text; only its
// distinct rows are made, and rows of different combinations always differ in their texts, so
// the table holds each text once without a separate pass. Combinations are listed first, so
// that parts of them can be worked out side by side, each into its own place.
// Each combination keeps its indices and first row; each row is sorted through a buffer.
long double ResultTable::MemoryEstimate(std::size_t entryCount, int size,
                                        const FourResistorOptions& options) {
  const long double combinations = CombinationCount(entryCount, size);
  const auto rows = static_cast<long double>(DistinctKinds(size, 0, options).size());
  return combinations *
         (sizeof(std::array<uint32_t, 4>) + sizeof(std::size_t) + 2 * sizeof(Row) * rows);
}

void ResultTable::Generate(double tolerance, const FourResistorOptions& options) {
  std::array<std::vector<uint8_t>, 8> distinct;
  for (unsigned pattern = 0; pattern < distinct.size(); ++pattern) {
    distinct[pattern] = DistinctKinds(size_, pattern, options);
  }
  RequireMemory(MemoryEstimate(entries_.size(), size_, options));
  std::vector<std::size_t> firstRow{0};
  ForEachCombination(static_cast<uint32_t>(entries_.size()), size_,
                     [&](std::span<const uint32_t> at) {
                       std::array<uint32_t, 4> indices{};
                       std::copy(at.begin(), at.end(), indices.begin());
                       combinations_.push_back(indices);
                       firstRow.push_back(firstRow.back() + distinct[RepeatPattern(at)].size());
                     });
  rows_.resize(firstRow.back());

  const std::span<const Kind> kinds = KindsOf(size_);
  const std::size_t combinationCount = combinations_.size();
  const int parts = PartCount(rows_.size());
  RunInParts(parts, [&](int part) {
    const std::size_t first = combinationCount * static_cast<std::size_t>(part) / parts;
    const std::size_t last = combinationCount * static_cast<std::size_t>(part + 1) / parts;
    for (std::size_t c = first; c < last; ++c) {
      const std::span<const uint32_t> at(combinations_[c].data(), static_cast<std::size_t>(size_));
      std::array<double, 4> values{};
      for (std::size_t p = 0; p < at.size(); ++p) values[p] = entries_[at[p]].value;
      const uint8_t mark = IsMarked(std::span(values.data(), at.size()), tolerance) ? kMarked : 0;
      Row* row = rows_.data() + firstRow[c];
      for (const uint8_t kind : distinct[RepeatPattern(at)]) {
        *row++ = {FieldKeyOf(KindValue(kinds[kind], values)), static_cast<uint32_t>(c),
                  static_cast<uint8_t>(kind | mark)};
      }
    }
  });
}

// Rows sort by their printed values first: the value fields decide wherever they differ.
void ResultTable::SortRows() {
  RadixSortByKey(rows_, [](const Row& row) { return row.key; });
}

// Rows showing the same value follow their connection texts. A run of them is put in order
// the first time one of its rows is read, so that a grid orders only the runs it shows and
// texts can be written while later runs are still to be ordered.
void ResultTable::PutRunInOrder(std::size_t row) const {
  if (rows_[row].kind & kInOrder) return;
  std::size_t begin = row;
  while (begin > 0 && rows_[begin - 1].key == rows_[row].key) --begin;
  PutRunsInOrder(begin, row + 1, rows_.size());
}

// The runs that start in first..last-1, each whole; looks at no row before `first` nor from
// `limit` on (where a run starts, or the end).
void ResultTable::PutRunsInOrder(std::size_t first, std::size_t last, std::size_t limit) const {
  for (std::size_t begin = first; begin < last;) {
    std::size_t end = begin + 1;
    while (end < limit && rows_[end].key == rows_[begin].key) ++end;
    if (!(rows_[begin].kind & kInOrder)) {
      if (end - begin > 1) SortEqualFields(begin, end);
      for (std::size_t i = begin; i < end; ++i) rows_[i].kind |= kInOrder;
    }
    begin = end;
  }
}

// Parts split the rows where a run begins, so that each orders runs of its own.
void ResultTable::PutAllInOrder() const {
  const int parts = PartCount(rows_.size());
  std::vector<std::size_t> bounds{0};
  for (int part = 1; part < parts; ++part) {
    std::size_t at = std::max(bounds.back(), rows_.size() * static_cast<std::size_t>(part) / parts);
    while (at > 0 && at < rows_.size() && rows_[at].key == rows_[at - 1].key) ++at;
    bounds.push_back(at);
  }
  bounds.push_back(rows_.size());
  RunInParts(parts, [&](int part) {
    const std::size_t end = bounds[static_cast<std::size_t>(part) + 1];
    PutRunsInOrder(bounds[static_cast<std::size_t>(part)], end, end);
  });
}

// The connections of rows with one printed value decide their order. Connections made of
// plain characters are ordered by their first characters' ranks packed into one number, and
// only rows that agree there compare their whole texts; other connections use the comparison
// itself.
void ResultTable::SortEqualFields(std::size_t begin, std::size_t end) const {
  std::vector<Tied> tied;
  tied.reserve(end - begin);
  for (std::size_t i = begin; i < end; ++i) {
    tied.push_back(
        {ranks_.Usable() ? ConnectionPrefix(rows_[i]) : ConnectionRanks::Key{}, rows_[i]});
  }
  std::sort(tied.begin(), tied.end(),
            [](const Tied& a, const Tied& b) { return a.prefix < b.prefix; });
  for (std::size_t first = 0; first < tied.size();) {
    std::size_t last = first + 1;
    while (last < tied.size() && tied[last].prefix == tied[first].prefix) ++last;
    if (last - first > 1) SortByWholeConnection(tied.begin() + first, tied.begin() + last);
    first = last;
  }
  for (std::size_t i = begin; i < end; ++i) rows_[i] = tied[i - begin].row;
}

void ResultTable::SortByWholeConnection(std::vector<Tied>::iterator begin,
                                        std::vector<Tied>::iterator end) const {
  std::vector<std::pair<std::string, Row>> texts;
  for (auto it = begin; it != end; ++it) {
    std::string text;
    AppendConnectionAndMark(text, it->row);
    if (ranks_.Usable()) ranks_.ToRanks(text);
    texts.emplace_back(std::move(text), it->row);
  }
  const bool byRanks = ranks_.Usable();
  std::sort(texts.begin(), texts.end(), [byRanks](const auto& a, const auto& b) {
    return byRanks ? a.first < b.first : CompareText(a.first, b.first) < 0;
  });
  for (auto it = begin; it != end; ++it) {
    it->row = texts[static_cast<std::size_t>(it - begin)].second;
  }
}

void ResultTable::AppendConnectionAndMark(std::string& out, const Row& row) const {
  const Kind& kind = KindsOf(size_)[row.kind & kKindBits];
  const auto& indices = combinations_[row.combination];
  AppendConnection(out, kind, std::span(indices.data(), static_cast<std::size_t>(size_)), entries_);
  out += (row.kind & kMarked) ? '*' : ' ';
}

ConnectionRanks::Key ResultTable::ConnectionPrefix(const Row& row) const {
  const std::size_t kindIndex = row.kind & kKindBits;
  const Kind& kind = KindsOf(size_)[kindIndex];
  const auto& literals = packedLiterals_[kindIndex];
  const auto& indices = combinations_[row.combination];
  std::array<const ConnectionRanks::Packed*, 10> pieces;
  std::size_t count = 0;
  pieces[count++] = &literals[0];
  for (std::size_t p = 0; p < static_cast<std::size_t>(size_); ++p) {
    pieces[count++] = &packedEntries_[indices[kind.places[p]]];
    pieces[count++] = &literals[p + 1];
  }
  pieces[count++] = &packedMarks_[(row.kind & kMarked) ? 1 : 0];
  return ranks_.Prefix(std::span(pieces.data(), count));
}

std::size_t ResultTable::TextLength(const Row& row) const {
  const Kind& kind = KindsOf(size_)[row.kind & kKindBits];
  // The field, "：" (two bytes), the form's own characters (ASCII) and the mark.
  std::size_t length = FieldLength(row.key) + 2 + 1;
  length += FormOf(kind).connection.size() - 2 * static_cast<std::size_t>(size_);
  for (int p = 0; p < size_; ++p) {
    length += entryLengths_[combinations_[row.combination][kind.places[p]]];
  }
  return length;
}

// The value field and the range depend only on the printed value, which a run of rows
// shares: they are written once for the run being read.
const ResultTable::ValueTexts& ResultTable::TextsOfValue(FieldKey key) const {
  if (valueTexts_.key == key) return valueTexts_;
  valueTexts_.key = key;
  valueTexts_.field.clear();
  AppendValueField(valueTexts_.field, key);
  valueTexts_.field += kFieldSeparator;
  valueTexts_.range.clear();
  if (ranges_) {
    const long double printed = PrintedValue(key);
    const double low = StoreDouble(printed * oneMinus_);
    const double high = StoreDouble(printed * onePlus_);
    valueTexts_.range += '(';
    AppendFixed(valueTexts_.range, low, RangeDecimals(low));
    valueTexts_.range += '-';
    AppendFixed(valueTexts_.range, high, RangeDecimals(high));
    valueTexts_.range += ')';
  }
  return valueTexts_;
}

void ResultTable::AppendRowText(std::string& out, std::size_t index) const {
  PutRunInOrder(index);
  const Row& row = rows_[index];
  const ValueTexts& texts = TextsOfValue(row.key);
  out += texts.field;
  AppendConnectionAndMark(out, row);
  if (!ranges_) return;
  const std::size_t length = TextLength(row);
  out.append(rangeColumn_ > length ? rangeColumn_ - length : 0, ' ');
  out += texts.range;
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

double ResultTable::Value(std::size_t index) const {
  PutRunInOrder(index);
  const Row& row = rows_[index];
  std::array<double, 4> values{};
  for (std::size_t p = 0; p < static_cast<std::size_t>(size_); ++p) {
    values[p] = entries_[combinations_[row.combination][p]].value;
  }
  return KindValue(KindsOf(size_)[row.kind & kKindBits], values);
}

void AppendToleranceRanges(ResultTable& table, double tolerance) {
  std::size_t longest = 0;
  for (const auto& row : table.rows_) longest = std::max(longest, table.TextLength(row));
  table.rangeColumn_ = longest;
  table.onePlus_ = StoreDouble(1.0L + tolerance);
  table.oneMinus_ = StoreDouble(1.0L - tolerance);
  table.ranges_ = true;
  table.valueTexts_ = {};
}

ResultTable BuildResultTable(std::vector<ResistorEntry> entries, int size, double tolerance,
                             const FourResistorOptions& options) {
  ResultTable table(std::move(entries), size, tolerance, options);
  if (tolerance != 0) AppendToleranceRanges(table, tolerance);
  return table;
}

}  // namespace kw::combined
