/*
 * Builds row texts by copying pieces prepared in advance. The constructor measures each resistor's
 * text twice, in code page 932 bytes for lining up the ranges and in stored bytes for sizing
 * buffers. After SetRanges, TextsOfValue also makes a range and WriteText places it. A caller
 * fills a ValueTexts for the key, makes room for MostBytes and then writes; Text does the last two
 * itself.
 */
#include "combined/table/row_writer.h"

#include <algorithm>

#include "combined/table/combination_forms.h"
#include "combined/table/row_text.h"
#include "platform/cp932_text.h"
#include "platform/float_checks.h"

namespace kw::combined {

namespace {

// Two decimals below 10, one below 100, none from there on.
int RangeDecimals(double value) {
  return value < 10 ? 2 : value < 100 ? 1 : 0;
}

}  // namespace

RowWriter::RowWriter(const std::vector<ResistorEntry>& entries, int size) : size_(size) {
  std::size_t longestEntry = 0;
  for (const ResistorEntry& entry : entries) {
    entryLengths_.push_back(Cp932Length(entry.text));
    entryTexts_.emplace_back(entry.text);
    longestEntry = std::max(longestEntry, entry.text.size());
  }
  std::size_t longestKind = 0;
  for (const Kind& kind : KindsOf(size_, true)) {
    std::array<PaddedText, 5> texts;
    std::size_t length = 0;
    for (std::size_t p = 0; p < texts.size(); ++p) {
      texts[p].Assign(PiecesOf(kind).literal[p]);
      length += PiecesOf(kind).literal[p].size();
    }
    literalTexts_.push_back(texts);
    kindLengths_.push_back(length);
    longestKind = std::max(longestKind, length);
  }
  // The 1 is the mark. With three resistors, a longest form of 10 bytes and a longest text of 4,
  // this is 10 + 12 + 1 = 23.
  connectionMost_ = longestKind + static_cast<std::size_t>(size_) * longestEntry + 1;
}

void RowWriter::SetRanges(double tolerance, std::size_t rangeColumn) {
  rangeColumn_ = rangeColumn;
  onePlus_ = StoreDouble(1.0L + tolerance);
  oneMinus_ = StoreDouble(1.0L - tolerance);
  ranges_ = true;
}

std::size_t RowWriter::TextLength(std::size_t kindIndex, const Indices& indices,
                                  FieldKey key) const {
  std::size_t entryLength = 0;
  for (std::size_t p = 0; p < static_cast<std::size_t>(size_); ++p) {
    entryLength += entryLengths_[indices[p]];
  }
  return TextLength(key, kindIndex, entryLength);
}

const RowWriter::ValueTexts& RowWriter::TextsOfValue(FieldKey key, ValueTexts& texts) const {
  // The key alone decides reuse, so a ValueTexts filled before SetRanges would keep its empty
  // range for that key; take a fresh one afterwards.
  if (texts.key == key) return texts;
  texts.key = key;
  texts.scratch.clear();
  AppendValueField(texts.scratch, key);
  texts.scratch += kFieldSeparator;
  texts.field.Assign(texts.scratch);
  texts.scratch.clear();
  if (ranges_) {
    const long double printed = PrintedValue(key);
    // Both ends come from the printed value, so rows of one key share a range. Each end has its
    // own decimals: 10 at 5 % gives (9.50-10.5).
    const double low = StoreDouble(printed * oneMinus_);
    const double high = StoreDouble(printed * onePlus_);
    texts.scratch += '(';
    AppendFixed(texts.scratch, low, RangeDecimals(low));
    texts.scratch += '-';
    AppendFixed(texts.scratch, high, RangeDecimals(high));
    texts.scratch += ')';
  }
  texts.range.Assign(texts.scratch);
  return texts;
}

std::size_t RowWriter::MostBytes(const ValueTexts& texts) const {
  // Counts the whole column although the padding is only what the text leaves of it, so the sum
  // covers short and long texts alike.
  const std::size_t range = ranges_ ? rangeColumn_ + texts.range.size() : 0;
  return texts.field.size() + connectionMost_ + range + PaddedText::kSlack;
}

char* RowWriter::WriteText(char* at, std::size_t kindIndex, const Indices& indices, bool marked,
                           FieldKey key, const ValueTexts& texts) const {
  at = texts.field.CopyTo(at);
  at = WriteConnectionAndMark(at, kindIndex, indices, marked);
  if (!ranges_) return at;
  // The distance written so far is in stored bytes, which can differ from code page 932 bytes, so
  // the column is reckoned from the kept lengths.
  const std::size_t length = TextLength(kindIndex, indices, key);
  // The comparison keeps the unsigned difference from wrapping: with column 30, length 27 gives 3
  // spaces and length 31 none.
  at = CopySpaces(at, rangeColumn_ > length ? rangeColumn_ - length : 0);
  return texts.range.CopyTo(at);
}

char* RowWriter::WriteConnectionAndMark(char* at, std::size_t kindIndex, const Indices& indices,
                                        bool marked) const {
  const Kind& kind = KindsOf(size_, true)[kindIndex];
  const std::array<PaddedText, 5>& literals = literalTexts_[kindIndex];
  at = literals[0].CopyTo(at);
  for (std::size_t p = 0; p < static_cast<std::size_t>(PiecesOf(kind).places); ++p) {
    at = entryTexts_[indices[kind.places[p]]].CopyTo(at);
    at = literals[p + 1].CopyTo(at);
  }
  *at++ = marked ? '*' : ' ';
  return at;
}

void RowWriter::AppendConnectionAndMark(std::string& out, std::size_t kindIndex,
                                        const Indices& indices, bool marked) const {
  const std::size_t start = out.size();
  // Grown to the most the pieces can take, then cut back to the end reached; what the string held
  // before stays.
  out.resize(start + connectionMost_ + PaddedText::kSlack);
  const char* end = WriteConnectionAndMark(out.data() + start, kindIndex, indices, marked);
  out.resize(static_cast<std::size_t>(end - out.data()));
}

std::string RowWriter::Text(std::size_t kindIndex, const Indices& indices, bool marked,
                            FieldKey key, const ValueTexts& texts) const {
  std::string text(MostBytes(texts), ' ');
  text.resize(static_cast<std::size_t>(
      WriteText(text.data(), kindIndex, indices, marked, key, texts) - text.data()));
  return text;
}

}  // namespace kw::combined
