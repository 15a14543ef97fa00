#include "combined/table/result_table.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <new>
#include <span>
#include <string_view>
#include <utility>

#include "combined/table/combination_search.h"
#include "combined/table/connection_ranks.h"
#include "combined/table/row_field_key.h"
#include "combined/table/row_placement.h"
#include "combined/table/row_text.h"
#include "combined/table/value_buckets.h"
#include "platform/compare_text.h"
#include "platform/machine_memory.h"
#include "platform/ordered_chunks.h"
#include "platform/parallel_parts.h"

namespace kw::combined {

ResultTable::ResultTable(std::vector<ResistorEntry> entries, int size, double tolerance,
                         const FourResistorOptions& options, TableProgress* progress)
    : entries_(std::move(entries)),
      writer_(entries_, size),
      ranks_(entries_),
      size_(size),
      tolerance_(tolerance),
      enabledKinds_(DistinctKinds(size, 0, options)) {
  positiveEntries_ = std::all_of(entries_.begin(), entries_.end(),
                                 [](const ResistorEntry& entry) { return entry.value > 0; });
  for (const ResistorEntry& entry : entries_) packedEntries_.push_back(ranks_.Pack(entry.text));
  for (const Kind& kind : KindsOf(size_)) {
    std::array<ConnectionRanks::Packed, 5> literals;
    for (std::size_t p = 0; p < literals.size(); ++p) {
      literals[p] = ranks_.Pack(PiecesOf(kind).literal[p]);
    }
    packedLiterals_.push_back(literals);
  }
  packedMarks_ = {ranks_.Pack(" "), ranks_.Pack("*")};
  Generate(options, progress);
}

bool ResultTable::BuiltFrom(const std::vector<ResistorEntry>& entries, double tolerance,
                            const FourResistorOptions& options) const {
  auto same = [](const ResistorEntry& a, const ResistorEntry& b) {
    return a.text == b.text && a.value == b.value;
  };
  return tolerance == tolerance_ && enabledKinds_ == DistinctKinds(size_, 0, options) &&
         std::equal(entries.begin(), entries.end(), entries_.begin(), entries_.end(), same);
}

long double ResultTable::MemoryEstimate(std::size_t entryCount, int size,
                                        const FourResistorOptions& options) {
  const long double mostRows = CombinationCount(entryCount, size) *
                               static_cast<long double>(DistinctKinds(size, 0, options).size());
  // A row id numbers every enabled form of every combination.
  if (mostRows >= 4294967296.0L) return HUGE_VALL;
  const int parts = BucketBlocks::PartsFor(static_cast<std::size_t>(mostRows));
  return BucketBlocks::Bytes(mostRows, parts) + CombinationNumbers::Bytes(entryCount, size);
}

// A repeated resistor makes some of a combination's forms write the same text; only its
// distinct rows are made, and rows of different combinations always differ in their texts, so
// the table holds each text once without a separate pass. Parts of the combinations are worked
// out side by side, each row's key once: its id goes straight into its bucket's blocks.
void ResultTable::Generate(const FourResistorOptions& options, TableProgress* progress) {
  const long double bytes = MemoryEstimate(entries_.size(), size_, options);
  if (std::isinf(bytes)) throw std::bad_alloc();
  // Held while the table is built, since memory only reserved does not show as used yet.
  const MemoryReservation reserved(bytes);
  combinations_ = CombinationNumbers(entries_.size(), size_);

  RowPlan plan;
  plan.size = size_;
  for (const ResistorEntry& entry : entries_) plan.values.push_back(entry.value);
  plan.positiveEntries = positiveEntries_;
  plan.enabledKinds = enabledKinds_;
  for (unsigned pattern = 0; pattern < plan.rowForms.size(); ++pattern) {
    for (const uint8_t kind : DistinctKinds(size_, pattern, options)) {
      const auto form = std::find(enabledKinds_.begin(), enabledKinds_.end(), kind);
      plan.rowForms[pattern].push_back(static_cast<uint8_t>(form - enabledKinds_.begin()));
      // Only fields from 10^11 on are longer than key 0's, so just those rows are measured
      // one by one.
      plan.longestPlainText[pattern] =
          std::max(plan.longestPlainText[pattern], writer_.TextLength(0, kind, 0));
    }
  }
  Checkpoint(progress);
  const std::size_t formCount = enabledKinds_.size();
  const std::size_t mostRows = combinations_.Count() * formCount;
  ExpectWork(progress, mostRows);
  const int parts = BucketBlocks::PartsFor(mostRows);
  const auto partCount = static_cast<std::size_t>(parts);
  auto firstCombination = [&](std::size_t part) {
    return combinations_.Count() * part / partCount;
  };

  std::vector<std::size_t> partMostRows;
  for (std::size_t part = 0; part < partCount; ++part) {
    partMostRows.push_back((firstCombination(part + 1) - firstCombination(part)) * formCount);
  }
  rows_ = BucketBlocks(partMostRows);
  std::vector<BucketBlocks::Filler> fillers = rows_.Fillers();
  std::vector<std::size_t> longest(partCount, 0);
  RunInParts(parts, [&](int partIndex) {
    const auto part = static_cast<std::size_t>(partIndex);
    longest[part] = PlaceRows(plan, writer_, combinations_, firstCombination(part),
                              firstCombination(part + 1), fillers[part], progress);
  });
  longestText_ = *std::max_element(longest.begin(), longest.end());
  rows_.Finish(std::move(fillers));
  bucketInOrder_.assign(kBucketCount, 0);
}

ResultTable::Row ResultTable::Decode(RowId id) const {
  const std::size_t formCount = enabledKinds_.size();
  Row row;
  row.kindIndex = enabledKinds_[id % formCount];
  row.kind = &KindsOf(size_)[row.kindIndex];
  row.indices = combinations_.IndicesOf(id / formCount);
  row.values = {};
  for (std::size_t p = 0; p < static_cast<std::size_t>(size_); ++p) {
    row.values[p] = entries_[row.indices[p]].value;
  }
  return row;
}

bool ResultTable::Marked(const Row& row) const {
  return IsMarked(std::span(row.values.data(), static_cast<std::size_t>(size_)), tolerance_);
}

FieldKey ResultTable::KeyOf(const Row& row) const {
  return RowKey(*row.kind, row.values);
}

FieldKey ResultTable::RowKey(const Kind& kind, const std::array<double, 4>& values) const {
  return RowFieldKey(positiveEntries_, kind, values);
}

std::size_t ResultTable::BucketAt(std::size_t row) const {
  const auto after =
      std::upper_bound(rows_.BucketStarts().begin(), rows_.BucketStarts().end(), row);
  return static_cast<std::size_t>(after - rows_.BucketStarts().begin()) - 1;
}

ResultTable::RowId ResultTable::IdAt(std::size_t row) const {
  const std::size_t bucket = BucketAt(row);
  return rows_.At(bucket, row - rows_.BucketStarts()[bucket]);
}

// The bucket's rows with their keys, in table order: rows sort by their printed values first
// (the value fields decide wherever they differ), rows showing the same value follow their
// connection texts. A bucket not yet in order is put in order here.
void ResultTable::KeyedBucket(std::size_t bucket, KeyedRows& keyed) const {
  keyed.clear();
  rows_.ForEachRow(bucket, [&](RowId id) { keyed.emplace_back(KeyOf(Decode(id)), id); });
  if (bucketInOrder_[bucket]) return;
  std::sort(keyed.begin(), keyed.end());
  std::vector<RowId> tied;
  for (std::size_t first = 0; first < keyed.size();) {
    std::size_t last = first + 1;
    while (last < keyed.size() && keyed[last].first == keyed[first].first) ++last;
    if (last - first > 1) {
      tied.clear();
      for (std::size_t i = first; i < last; ++i) tied.push_back(keyed[i].second);
      SortEqualFields(tied.data(), tied.data() + tied.size());
      for (std::size_t i = first; i < last; ++i) keyed[i].second = tied[i - first];
    }
    first = last;
  }
  std::size_t next = 0;
  rows_.ForEachRow(bucket, [&](RowId& id) { id = keyed[next++].second; });
  bucketInOrder_[bucket] = 1;
}

void ResultTable::PutBucketInOrder(std::size_t bucket) const {
  if (bucketInOrder_[bucket]) return;
  KeyedRows keyed;
  KeyedBucket(bucket, keyed);
}

// The connections of rows with one printed value decide their order. Connections made of
// plain characters are ordered by their first characters' ranks packed into one number, and
// only rows that agree there compare their whole texts; other connections use the comparison
// itself.
void ResultTable::SortEqualFields(RowId* begin, RowId* end) const {
  if (!ranks_.Usable()) {
    SortByWholeConnection(begin, end);
    return;
  }
  std::vector<std::pair<ConnectionRanks::Key, RowId>> tied;
  tied.reserve(static_cast<std::size_t>(end - begin));
  for (const RowId* id = begin; id != end; ++id) {
    tied.emplace_back(ConnectionPrefix(Decode(*id)), *id);
  }
  std::sort(tied.begin(), tied.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < tied.size(); ++i) begin[i] = tied[i].second;
  for (std::size_t first = 0; first < tied.size();) {
    std::size_t last = first + 1;
    while (last < tied.size() && tied[last].first == tied[first].first) ++last;
    if (last - first > 1) SortByWholeConnection(begin + first, begin + last);
    first = last;
  }
}

void ResultTable::SortByWholeConnection(RowId* begin, RowId* end) const {
  std::vector<std::pair<std::string, RowId>> texts;
  for (const RowId* id = begin; id != end; ++id) {
    std::string text;
    const Row row = Decode(*id);
    writer_.AppendConnectionAndMark(text, row.kindIndex, row.indices, Marked(row));
    if (ranks_.Usable()) ranks_.ToRanks(text);
    texts.emplace_back(std::move(text), *id);
  }
  const bool byRanks = ranks_.Usable();
  std::sort(texts.begin(), texts.end(), [byRanks](const auto& a, const auto& b) {
    return byRanks ? a.first < b.first : CompareText(a.first, b.first) < 0;
  });
  for (std::size_t i = 0; i < texts.size(); ++i) begin[i] = texts[i].second;
}

ConnectionRanks::Key ResultTable::ConnectionPrefix(const Row& row) const {
  const auto& literals = packedLiterals_[row.kindIndex];
  std::array<const ConnectionRanks::Packed*, 10> pieces;
  std::size_t count = 0;
  pieces[count++] = &literals[0];
  for (std::size_t p = 0; p < static_cast<std::size_t>(size_); ++p) {
    pieces[count++] = &packedEntries_[row.indices[row.kind->places[p]]];
    pieces[count++] = &literals[p + 1];
  }
  pieces[count++] = &packedMarks_[Marked(row) ? 1 : 0];
  return ranks_.Prefix(std::span(pieces.data(), count));
}

std::string ResultTable::TextOf(const Row& row, FieldKey key, const ValueTexts& texts) const {
  return writer_.Text(row.kindIndex, row.indices, Marked(row), key, texts);
}

// Chunks are made of whole buckets, so that no bucket is put in order by two threads.
void ResultTable::ForEachTextChunk(const std::function<void(std::string_view)>& take) const {
  constexpr std::size_t kChunkRows = 16384;
  std::vector<std::size_t> chunkStarts{0};  // the first bucket of each chunk
  for (std::size_t b = 0; b < kBucketCount; ++b) {
    if (rows_.BucketStarts()[b] - rows_.BucketStarts()[chunkStarts.back()] >= kChunkRows)
      chunkStarts.push_back(b);
  }
  chunkStarts.push_back(kBucketCount);
  const int parts = PartCount(rows_.RowCount());
  // The chunk's buffer only grows, so it is cleared once, when it is first made that long.
  auto make = [&](std::size_t chunk, std::string& text) {
    KeyedRows keyed;
    ValueTexts cache;
    std::size_t used = 0;
    for (std::size_t b = chunkStarts[chunk]; b < chunkStarts[chunk + 1]; ++b) {
      if (rows_.BucketStarts()[b] == rows_.BucketStarts()[b + 1]) continue;
      KeyedBucket(b, keyed);
      for (const auto& [key, id] : keyed) {
        const ValueTexts& texts = writer_.TextsOfValue(key, cache);
        const std::size_t most = writer_.MostBytes(texts);
        if (text.size() - used < most) text.resize(std::max(2 * text.size(), used + most));
        char* const at = text.data() + used;
        const Row row = Decode(id);
        char* end = writer_.WriteText(at, row.kindIndex, row.indices, Marked(row), key, texts);
        *end++ = '\n';
        used += static_cast<std::size_t>(end - at);
      }
    }
    return used;
  };
  ForEachChunkInOrder(chunkStarts.size() - 1, parts == 1 ? 0 : parts, make, take);
}

std::string ResultTable::RowText(std::size_t index) const {
  PutBucketInOrder(BucketAt(index));
  const Row row = Decode(IdAt(index));
  const FieldKey key = KeyOf(row);
  return TextOf(row, key, writer_.TextsOfValue(key, valueTexts_));
}

// The grid's cells straight from the row: the field without its leading spaces, and what
// follows the separator; a "*" there moves to the hidden column, leaving a space.
ResultCells ResultTable::Cells(std::size_t index) const {
  PutBucketInOrder(BucketAt(index));
  const Row row = Decode(IdAt(index));
  const FieldKey key = KeyOf(row);
  const ValueTexts& texts = writer_.TextsOfValue(key, valueTexts_);
  ResultCells cells;
  const std::string_view field =
      texts.field.View().substr(0, texts.field.size() - kFieldSeparator.size());
  cells.value = field.substr(std::min(field.size(), field.find_first_not_of(' ')));
  cells.connection = TextOf(row, key, texts).substr(texts.field.size());
  if (cells.connection.find('*') != std::string::npos) {
    std::replace(cells.connection.begin(), cells.connection.end(), '*', ' ');
    cells.mark.assign(1, '*');
  }
  return cells;
}

double ResultTable::Value(std::size_t index) const {
  PutBucketInOrder(BucketAt(index));
  const Row row = Decode(IdAt(index));
  return FastKindValue(*row.kind, row.values);
}

void AppendToleranceRanges(ResultTable& table, double tolerance) {
  table.writer_.SetRanges(tolerance, table.longestText_);
  table.valueTexts_ = {};
}

ResultTable BuildResultTable(std::vector<ResistorEntry> entries, int size, double tolerance,
                             const FourResistorOptions& options, TableProgress* progress) {
  ResultTable table(std::move(entries), size, tolerance, options, progress);
  if (tolerance != 0) AppendToleranceRanges(table, tolerance);
  return table;
}

}  // namespace kw::combined
