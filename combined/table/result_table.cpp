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
#include "combined/table/row_text.h"
#include "combined/table/value_buckets.h"
#include "platform/compare_text.h"
#include "platform/machine_memory.h"
#include "platform/ordered_chunks.h"
#include "platform/parallel_parts.h"

namespace kw::combined {

namespace {

// Bytes a table takes while it is built, per combination and per row: the combination's
// indices; the row's id and its bucket until the rows are placed.
constexpr long double kBytesPerCombination = sizeof(std::array<uint16_t, 4>) + sizeof(uint8_t);
constexpr long double kBytesPerRow = sizeof(uint32_t) + sizeof(uint16_t);

// How often the building looks at its progress: often enough to stop and to report within a
// fraction of a second, seldom enough to cost nothing.
constexpr std::size_t kCombinationsPerCheckpoint = 4096;

}  // namespace

ResultTable::ResultTable(std::vector<ResistorEntry> entries, int size, double tolerance,
                         const FourResistorOptions& options, TableProgress* progress)
    : entries_(std::move(entries)),
      writer_(entries_, size),
      ranks_(entries_),
      size_(size),
      kindBits_(static_cast<int>(std::bit_width(KindsOf(size).size() - 1))) {
  for (const ResistorEntry& entry : entries_) packedEntries_.push_back(ranks_.Pack(entry.text));
  for (const Kind& kind : KindsOf(size_)) {
    std::array<ConnectionRanks::Packed, 5> literals;
    for (std::size_t p = 0; p < literals.size(); ++p) {
      literals[p] = ranks_.Pack(PiecesOf(kind).literal[p]);
    }
    packedLiterals_.push_back(literals);
  }
  packedMarks_ = {ranks_.Pack(" "), ranks_.Pack("*")};
  Generate(tolerance, options, progress);
}

long double ResultTable::MemoryEstimate(std::size_t entryCount, int size,
                                        const FourResistorOptions& options) {
  const long double combinationCount = CombinationCount(entryCount, size);
  // A row id holds the combination's number and the kind.
  const auto kinds = static_cast<long double>(1u << std::bit_width(KindsOf(size).size() - 1));
  if (combinationCount * kinds >= 4294967296.0L) return HUGE_VALL;
  const auto mostRows = static_cast<long double>(DistinctKinds(size, 0, options).size());
  return combinationCount * (kBytesPerCombination + kBytesPerRow * mostRows);
}

// A repeated resistor makes some of a combination's rows write the same text; only its
// distinct rows are made, and rows of different combinations always differ in their texts, so
// the table holds each text once without a separate pass. Parts of the combinations are worked
// out side by side: first each row's bucket (counted per part), then each row's id is placed
// in its bucket's share of the rows, rows of one part after those of the parts before.
void ResultTable::Generate(double tolerance, const FourResistorOptions& options,
                           TableProgress* progress) {
  std::array<std::vector<uint8_t>, 8> distinct;
  for (unsigned pattern = 0; pattern < distinct.size(); ++pattern) {
    distinct[pattern] = DistinctKinds(size_, pattern, options);
  }
  const long double combinationCount = CombinationCount(entries_.size(), size_);
  const long double bytes = MemoryEstimate(entries_.size(), size_, options);
  if (std::isinf(bytes)) throw std::bad_alloc();
  RequireMemory(bytes);

  combinations_.reserve(static_cast<std::size_t>(combinationCount));
  ForEachCombination(static_cast<uint32_t>(entries_.size()), size_,
                     [&](std::span<const uint32_t> at) {
                       if (combinations_.size() % kCombinationsPerCheckpoint == 0)
                         Checkpoint(progress);
                       std::array<uint16_t, 4> indices{};
                       std::copy(at.begin(), at.end(), indices.begin());
                       combinations_.push_back(indices);
                     });
  marks_.resize(combinations_.size());
  auto patternOf = [&](std::size_t c) {
    return RepeatPattern(
        std::span<const uint16_t>(combinations_[c].data(), static_cast<std::size_t>(size_)));
  };
  std::size_t rowCount = 0;
  for (std::size_t c = 0; c < combinations_.size(); ++c) {
    rowCount += distinct[patternOf(c)].size();
  }
  Checkpoint(progress);
  ExpectWork(progress, 2 * rowCount);  // bucketed, then placed
  const int parts = PartCount(rowCount);
  const auto partCount = static_cast<std::size_t>(parts);
  auto firstCombination = [&](std::size_t part) { return combinations_.size() * part / partCount; };
  std::vector<std::size_t> partFirstRow(partCount + 1, 0);
  for (std::size_t part = 0; part < partCount; ++part) {
    std::size_t rows = 0;
    for (std::size_t c = firstCombination(part); c < firstCombination(part + 1); ++c) {
      rows += distinct[patternOf(c)].size();
    }
    partFirstRow[part + 1] = partFirstRow[part] + rows;
  }

  const std::span<const Kind> kinds = KindsOf(size_);
  // Unset until the rows are bucketed: the pass over them writes each once and can be
  // cancelled, which zeroing hundreds of megabytes first could not.
  std::vector<uint16_t, TableBufferAllocator<uint16_t>> bucketOfRow(rowCount);
  std::vector<std::vector<uint32_t>> counts(partCount, std::vector<uint32_t>(kBucketCount));
  std::vector<std::size_t> longest(partCount, 0);
  RunInParts(parts, [&](int partIndex) {
    const auto part = static_cast<std::size_t>(partIndex);
    std::vector<uint32_t>& count = counts[part];
    uint16_t* bucket = bucketOfRow.data() + partFirstRow[part];
    std::size_t partLongest = 0;
    const uint16_t* checked = bucket;
    for (std::size_t c = firstCombination(part); c < firstCombination(part + 1); ++c) {
      if ((c - firstCombination(part)) % kCombinationsPerCheckpoint == 0) {
        Checkpoint(progress, static_cast<std::size_t>(bucket - checked));
        checked = bucket;
      }
      const std::array<uint16_t, 4>& at = combinations_[c];
      std::array<double, 4> values{};
      std::size_t entryLength = 0;
      for (std::size_t p = 0; p < static_cast<std::size_t>(size_); ++p) {
        values[p] = entries_[at[p]].value;
        entryLength += writer_.EntryLength(at[p]);
      }
      marks_[c] = IsMarked(std::span(values.data(), static_cast<std::size_t>(size_)), tolerance);
      for (const uint8_t kind : distinct[patternOf(c)]) {
        const FieldKey key = FieldKeyOf(FastKindValue(kinds[kind], values));
        const uint32_t b = BucketOf(key);
        *bucket++ = static_cast<uint16_t>(b);
        ++count[b];
        partLongest = std::max(partLongest, writer_.TextLength(key, kind, entryLength));
      }
    }
    longest[part] = partLongest;
    Checkpoint(progress, static_cast<std::size_t>(bucket - checked));
  });
  longestText_ = *std::max_element(longest.begin(), longest.end());

  // Each part's share of each bucket, buckets in ascending order, parts in order within one.
  bucketStarts_.assign(kBucketCount + 1, 0);
  uint32_t start = 0;
  for (std::size_t b = 0; b < kBucketCount; ++b) {
    bucketStarts_[b] = start;
    for (std::vector<uint32_t>& count : counts) start += std::exchange(count[b], start);
  }
  bucketStarts_[kBucketCount] = start;
  bucketInOrder_.assign(kBucketCount, 0);

  rows_.resize(rowCount);  // unset: every row is placed once below
  RunInParts(parts, [&](int partIndex) {
    const auto part = static_cast<std::size_t>(partIndex);
    std::vector<uint32_t>& next = counts[part];
    const uint16_t* bucket = bucketOfRow.data() + partFirstRow[part];
    const uint16_t* checked = bucket;
    for (std::size_t c = firstCombination(part); c < firstCombination(part + 1); ++c) {
      if ((c - firstCombination(part)) % kCombinationsPerCheckpoint == 0) {
        Checkpoint(progress, static_cast<std::size_t>(bucket - checked));
        checked = bucket;
      }
      const auto combination = static_cast<RowId>(c << kindBits_);
      for (const uint8_t kind : distinct[patternOf(c)])
        rows_[next[*bucket++]++] = combination | kind;
    }
    Checkpoint(progress, static_cast<std::size_t>(bucket - checked));
  });
}

ResultTable::Row ResultTable::Decode(RowId id) const {
  Row row;
  row.kindIndex = id & ((1u << kindBits_) - 1);
  row.kind = &KindsOf(size_)[row.kindIndex];
  row.combination = id >> kindBits_;
  row.indices = &combinations_[row.combination];
  row.values = {};
  for (std::size_t p = 0; p < static_cast<std::size_t>(size_); ++p) {
    row.values[p] = entries_[(*row.indices)[p]].value;
  }
  return row;
}

FieldKey ResultTable::KeyOf(const Row& row) const {
  return FieldKeyOf(FastKindValue(*row.kind, row.values));
}

std::size_t ResultTable::BucketAt(std::size_t row) const {
  const auto after = std::upper_bound(bucketStarts_.begin(), bucketStarts_.end(), row);
  return static_cast<std::size_t>(after - bucketStarts_.begin()) - 1;
}

// The bucket's rows with their keys, in table order: rows sort by their printed values first
// (the value fields decide wherever they differ), rows showing the same value follow their
// connection texts. A bucket not yet in order is put in order here.
void ResultTable::KeyedBucket(std::size_t bucket, KeyedRows& keyed) const {
  RowId* const begin = rows_.data() + bucketStarts_[bucket];
  RowId* const end = rows_.data() + bucketStarts_[bucket + 1];
  keyed.clear();
  for (const RowId* id = begin; id != end; ++id) keyed.emplace_back(KeyOf(Decode(*id)), *id);
  if (bucketInOrder_[bucket]) return;
  std::sort(keyed.begin(), keyed.end());
  for (std::size_t i = 0; i < keyed.size(); ++i) begin[i] = keyed[i].second;
  for (std::size_t first = 0; first < keyed.size();) {
    std::size_t last = first + 1;
    while (last < keyed.size() && keyed[last].first == keyed[first].first) ++last;
    if (last - first > 1) {
      SortEqualFields(begin + first, begin + last);
      for (std::size_t i = first; i < last; ++i) keyed[i].second = begin[i];
    }
    first = last;
  }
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
    writer_.AppendConnectionAndMark(text, row.kindIndex, *row.indices, Marked(row));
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
    pieces[count++] = &packedEntries_[(*row.indices)[row.kind->places[p]]];
    pieces[count++] = &literals[p + 1];
  }
  pieces[count++] = &packedMarks_[Marked(row) ? 1 : 0];
  return ranks_.Prefix(std::span(pieces.data(), count));
}

std::string ResultTable::TextOf(const Row& row, FieldKey key, const ValueTexts& texts) const {
  return writer_.Text(row.kindIndex, *row.indices, Marked(row), key, texts);
}

// Chunks are made of whole buckets, so that no bucket is put in order by two threads.
void ResultTable::ForEachTextChunk(const std::function<void(std::string_view)>& take) const {
  constexpr std::size_t kChunkRows = 16384;
  std::vector<std::size_t> chunkStarts{0};  // the first bucket of each chunk
  for (std::size_t b = 0; b < kBucketCount; ++b) {
    if (bucketStarts_[b] - bucketStarts_[chunkStarts.back()] >= kChunkRows)
      chunkStarts.push_back(b);
  }
  chunkStarts.push_back(kBucketCount);
  const int parts = PartCount(rows_.size());
  // The chunk's buffer only grows, so it is cleared once, when it is first made that long.
  auto make = [&](std::size_t chunk, std::string& text) {
    KeyedRows keyed;
    ValueTexts cache;
    std::size_t used = 0;
    for (std::size_t b = chunkStarts[chunk]; b < chunkStarts[chunk + 1]; ++b) {
      if (bucketStarts_[b] == bucketStarts_[b + 1]) continue;
      KeyedBucket(b, keyed);
      for (const auto& [key, id] : keyed) {
        const ValueTexts& texts = writer_.TextsOfValue(key, cache);
        const std::size_t most = writer_.MostBytes(texts);
        if (text.size() - used < most) text.resize(std::max(2 * text.size(), used + most));
        char* const at = text.data() + used;
        const Row row = Decode(id);
        char* end = writer_.WriteText(at, row.kindIndex, *row.indices, Marked(row), key, texts);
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
  const Row row = Decode(rows_[index]);
  const FieldKey key = KeyOf(row);
  return TextOf(row, key, writer_.TextsOfValue(key, valueTexts_));
}

// The grid's cells straight from the row: the field without its leading spaces, and what
// follows the separator; a "*" there moves to the hidden column, leaving a space.
ResultCells ResultTable::Cells(std::size_t index) const {
  PutBucketInOrder(BucketAt(index));
  const Row row = Decode(rows_[index]);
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
  const Row row = Decode(rows_[index]);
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
