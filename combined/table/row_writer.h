#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "combined/list/resistor_list.h"
#include "combined/table/padded_text.h"
#include "combined/table/value_field.h"

namespace kw::combined {

// Writes the row texts of the table of one size, piece by piece: the value field, "：", the
// connection with the resistors' texts in the kind's places, the mark, and once the table has
// ranges, spaces up to the range column and the range of the printed value. Everything a text
// owes to its whole table (the range column) is given to it, so that a row found without its
// table is written exactly as the table writes it. A kind index counts in KindsOf(size, true),
// which begins with the tables' own kinds, so rows of every layout are written alike.
class RowWriter {
 public:
  // The indices of a combination's resistors in the entries, ascending.
  using Indices = std::array<uint16_t, 4>;

  RowWriter(const std::vector<ResistorEntry>& entries, int size);

  // From now on every text ends in its range under the tolerance, from `rangeColumn` on (or
  // right after the mark, for the longest texts).
  void SetRanges(double tolerance, std::size_t rangeColumn);

  // Code page 932 bytes of a resistor's text.
  std::size_t EntryLength(std::size_t entry) const { return entryLengths_[entry]; }
  // The text's length without its range, from the lengths of its resistors' texts.
  std::size_t TextLength(FieldKey key, std::size_t kindIndex, std::size_t entryLength) const {
    // The field, "：" (two bytes), the form's own characters, the texts and the mark.
    return FieldLength(key) + 3 + kindLengths_[kindIndex] + entryLength;
  }

  // The pieces that depend only on the printed value, which a run of rows shares: kept in a
  // ValueTexts for the rows after that share it.
  struct ValueTexts {
    FieldKey key = ~FieldKey{0};  // no printed value has this key
    PaddedText field;             // with the separator
    PaddedText range;
    std::string scratch;
  };
  const ValueTexts& TextsOfValue(FieldKey key, ValueTexts& texts) const;

  // The bytes a row's text of this value takes at most, with the room its pieces are copied
  // with.
  std::size_t MostBytes(const ValueTexts& texts) const;
  char* WriteText(char* at, std::size_t kindIndex, const Indices& indices, bool marked,
                  FieldKey key, const ValueTexts& texts) const;
  char* WriteConnectionAndMark(char* at, std::size_t kindIndex, const Indices& indices,
                               bool marked) const;
  void AppendConnectionAndMark(std::string& out, std::size_t kindIndex, const Indices& indices,
                               bool marked) const;
  std::string Text(std::size_t kindIndex, const Indices& indices, bool marked, FieldKey key,
                   const ValueTexts& texts) const;

 private:
  std::size_t TextLength(std::size_t kindIndex, const Indices& indices, FieldKey key) const;

  int size_;
  std::vector<std::size_t> entryLengths_;  // code page 932 bytes
  std::vector<PaddedText> entryTexts_;
  std::vector<std::array<PaddedText, 5>> literalTexts_;  // by kind
  std::vector<std::size_t> kindLengths_;                 // the form's own characters, by kind
  std::size_t connectionMost_ = 0;                       // bytes of a connection and its mark
  bool ranges_ = false;
  double onePlus_ = 1;
  double oneMinus_ = 1;
  std::size_t rangeColumn_ = 0;
};

}  // namespace kw::combined
