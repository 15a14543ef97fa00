#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "combined/list/resistor_list.h"
#include "combined/table/bucket_blocks.h"
#include "combined/table/combination_forms.h"
#include "combined/table/combination_numbers.h"
#include "combined/table/connection_ranks.h"
#include "combined/table/row_writer.h"
#include "combined/table/value_field.h"
#include "platform/table_progress.h"

namespace kw::combined {

// What a result grid shows of one row: the value, the connection with its range, and "*" for
// a marked row (the column that colours the value red).
struct ResultCells {
  std::string value;
  std::string connection;
  std::string mark;
};

// The sorted, duplicate-free table of one size: the rows ordered as their texts are under the
// row comparison, each text once. A row is only the number of its combination and form (four
// bytes); its value, mark and texts are worked out again when it is read. Rows are grouped by
// a bucket of their printed value when the table is built; a bucket is put in order (values,
// then connections) when one of its rows is first read, so a table is read from one thread at
// a time.
class ResultTable {
 public:
  // The table of every combination of `size` (2, 3 or 4) of the entries, which come from
  // ReadResistorList: distinct, ascending, positive and below 10^15. A progress, if given,
  // counts the rows worked out, and its cancelling ends the building by TableCancelled.
  ResultTable(std::vector<ResistorEntry> entries, int size, double tolerance,
              const FourResistorOptions& options, TableProgress* progress = nullptr);

  std::size_t Size() const { return rows_.RowCount(); }

  // Whether building the table again from these inputs (its size unchanged; the options
  // matter for four resistors only) would give this table.
  bool BuiltFrom(const std::vector<ResistorEntry>& entries, double tolerance,
                 const FourResistorOptions& options) const;

  // The bytes that building the table of `size` of `entryCount` values takes at most;
  // infinite where the table cannot number that many rows.
  static long double MemoryEstimate(std::size_t entryCount, int size,
                                    const FourResistorOptions& options);

  // Every row's text in table order, each followed by a line feed (no text holds one), handed
  // to `take` in chunks one after another on this thread while the chunks after it are
  // written side by side on others; buckets are put in order on the way, each by one thread.
  void ForEachTextChunk(const std::function<void(std::string_view)>& take) const;

  std::string RowText(std::size_t row) const;
  ResultCells Cells(std::size_t row) const;

  // The row's value as the search computed it, before it was rounded for its field.
  double Value(std::size_t row) const;

  // Appends to every row the range of its printed value under the tolerance, so that every
  // "(" stands in one column; the order stays.
  friend void AppendToleranceRanges(ResultTable& table, double tolerance);

 private:
  // The combination's number times the number of forms enabled, plus the form's place among
  // them.
  using RowId = BucketBlocks::RowId;
  using Indices = CombinationNumbers::Indices;

  // What a row id stands for, with the combination's values.
  struct Row {
    const Kind* kind;
    std::size_t kindIndex;
    Indices indices;
    std::array<double, 4> values;
  };
  Row Decode(RowId id) const;
  FieldKey KeyOf(const Row& row) const;
  FieldKey RowKey(const Kind& kind, const std::array<double, 4>& values) const;
  bool Marked(const Row& row) const;

  void Generate(const FourResistorOptions& options, TableProgress* progress);
  std::size_t BucketAt(std::size_t row) const;
  RowId IdAt(std::size_t row) const;
  using KeyedRows = std::vector<std::pair<FieldKey, RowId>>;
  void KeyedBucket(std::size_t bucket, KeyedRows& keyed) const;
  void PutBucketInOrder(std::size_t bucket) const;
  using ValueTexts = RowWriter::ValueTexts;
  std::string TextOf(const Row& row, FieldKey key, const ValueTexts& texts) const;
  void SortEqualFields(RowId* begin, RowId* end) const;
  void SortByWholeConnection(RowId* begin, RowId* end) const;
  ConnectionRanks::Key ConnectionPrefix(const Row& row) const;

  std::vector<ResistorEntry> entries_;
  RowWriter writer_;
  ConnectionRanks ranks_;
  std::vector<ConnectionRanks::Packed> packedEntries_;
  std::vector<std::array<ConnectionRanks::Packed, 5>> packedLiterals_;  // by kind
  std::array<ConnectionRanks::Packed, 2> packedMarks_;                  // " ", "*"
  int size_;
  double tolerance_;
  bool positiveEntries_ = false;  // as ReadResistorList gives them; rows' keys then come cheaper
  CombinationNumbers combinations_;
  std::vector<uint8_t> enabledKinds_;  // indices into KindsOf(size_), in order
  // Buckets are put in order when first read.
  mutable BucketBlocks rows_;
  mutable std::vector<uint8_t> bucketInOrder_;
  std::size_t longestText_ = 0;
  mutable ValueTexts valueTexts_;  // for single rows read one after another
};

void AppendToleranceRanges(ResultTable& table, double tolerance);

// The table as a calculation shows it: with the ranges unless the tolerance is 0.
ResultTable BuildResultTable(std::vector<ResistorEntry> entries, int size, double tolerance,
                             const FourResistorOptions& options, TableProgress* progress = nullptr);

}  // namespace kw::combined
