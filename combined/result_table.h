#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "combined/combination_forms.h"
#include "combined/connection_ranks.h"
#include "combined/resistor_list.h"
#include "combined/value_field.h"

namespace kw::combined {

// What a result grid shows of one row: the value, the connection with its range, and "*" for
// a marked row (the column that colours the value red).
struct ResultCells {
  std::string value;
  std::string connection;
  std::string mark;
};

// The sorted, duplicate-free table of one size: the rows ordered as their texts are under the
// row comparison, each text once. Rows are kept compact (printed value, combination, form);
// their texts are made only when asked for, and rows of one printed value are put in order
// among themselves when one of them is first read (so a table is read from one thread at a
// time).
class ResultTable {
 public:
  // The table of every combination of `size` (2, 3 or 4) of the entries, which come from
  // ReadResistorList: distinct, ascending, positive and below 10^15.
  ResultTable(std::vector<ResistorEntry> entries, int size, double tolerance,
              const FourResistorOptions& options);

  std::size_t Size() const { return rows_.size(); }

  // The bytes that building the table of `size` of `entryCount` values takes at most.
  static long double MemoryEstimate(std::size_t entryCount, int size,
                                    const FourResistorOptions& options);

  // Puts every run of equal values in order at once, in parts side by side, for a reader that
  // goes on to read every row.
  void PutAllInOrder() const;

  void AppendRowText(std::string& out, std::size_t row) const;
  std::string RowText(std::size_t row) const;
  ResultCells Cells(std::size_t row) const;

  // The row's value as the search computed it, before it was rounded for its field.
  double Value(std::size_t row) const;

  // Appends to every row the range of its printed value under the tolerance, so that every
  // "(" stands in one column; the order stays.
  friend void AppendToleranceRanges(ResultTable& table, double tolerance);

 private:
  struct Row {
    FieldKey key;
    uint32_t combination;
    uint8_t kind;  // index into KindsOf(size) (kKindBits), kInOrder, kMarked
  };
  static constexpr uint8_t kKindBits = 0x3F;
  static constexpr uint8_t kInOrder = 0x40;  // its run of equal values is in order
  static constexpr uint8_t kMarked = 0x80;   // one resistor below another's tolerance

  // A row among rows of one printed value, with the ranks its connection begins with.
  struct Tied {
    ConnectionRanks::Key prefix;
    Row row;
  };

  void Generate(double tolerance, const FourResistorOptions& options);
  void SortRows();
  void PutRunInOrder(std::size_t row) const;
  void PutRunsInOrder(std::size_t first, std::size_t last, std::size_t limit) const;
  void SortEqualFields(std::size_t begin, std::size_t end) const;
  void SortByWholeConnection(std::vector<Tied>::iterator begin,
                             std::vector<Tied>::iterator end) const;
  void AppendConnectionAndMark(std::string& out, const Row& row) const;
  ConnectionRanks::Key ConnectionPrefix(const Row& row) const;
  std::size_t TextLength(const Row& row) const;
  struct ValueTexts {
    FieldKey key = ~FieldKey{0};  // no printed value has this key
    std::string field;            // with the separator
    std::string range;
  };
  const ValueTexts& TextsOfValue(FieldKey key) const;

  std::vector<ResistorEntry> entries_;
  std::vector<std::size_t> entryLengths_;  // code page 932 bytes
  ConnectionRanks ranks_;
  std::vector<ConnectionRanks::Packed> packedEntries_;
  std::vector<std::array<ConnectionRanks::Packed, 5>> packedLiterals_;  // by kind
  std::array<ConnectionRanks::Packed, 2> packedMarks_;                  // " ", "*"
  int size_;
  std::vector<std::array<uint32_t, 4>> combinations_;
  mutable std::vector<Row> rows_;  // runs of equal values are put in order when first read

  bool ranges_ = false;
  double onePlus_ = 1;
  double oneMinus_ = 1;
  std::size_t rangeColumn_ = 0;
  mutable ValueTexts valueTexts_;
};

void AppendToleranceRanges(ResultTable& table, double tolerance);

// The table as a calculation shows it: with the ranges unless the tolerance is 0.
ResultTable BuildResultTable(std::vector<ResistorEntry> entries, int size, double tolerance,
                             const FourResistorOptions& options);

}  // namespace kw::combined
