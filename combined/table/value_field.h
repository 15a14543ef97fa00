#pragma once

#include <cstdint>
#include <string>

namespace kw::combined {

// The value field of a row text: 15 characters in which the units digit always stands in the
// 12th, so that the fields of all rows line up: below 10 with two decimals, below 100 with
// one decimal and a space, from 100 on whole with three spaces. Values from 10^12 on make a
// longer field.
//
// A FieldKey stands for the printed field and orders as the field's text does under the
// row comparison (spaces before the full stop before digits): compact rows sort by it without
// their texts. Below 10^11 it is the printed value in hundredths times 4 plus its decimals
// (so 10.0 sorts before 10.00); from 10^11 on the field starts with a digit and compares as
// its digit string, which the key then encodes digit by digit above bit 62.
using FieldKey = uint64_t;

// For values from 0 up to 10^16.
FieldKey FieldKeyOf(double value);

void AppendValueField(std::string& out, FieldKey key);

inline constexpr FieldKey kDigitStringKey = FieldKey{1} << 62;
std::size_t DigitStringFieldLength(FieldKey key);
inline std::size_t FieldLength(FieldKey key) {
  return (key & kDigitStringKey) ? DigitStringFieldLength(key) : 15;
}

// The value the field shows, as the run-time reads it back from the text.
long double PrintedValue(FieldKey key);

// What "%.*f" writes for a double: fixed with `decimals` digits, halves away from zero.
void AppendFixed(std::string& out, double value, int decimals);

}  // namespace kw::combined
