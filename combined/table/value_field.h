#pragma once

#include <cmath>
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

// For values from 0 up to 10^16, worked out exactly from the double's bits.
FieldKey ExactFieldKeyOf(double value);

// The same key, the way the tables work it out for every row: the value's product by 10^decimals
// in doubles is off by at most 2^-53 of itself (a hundred-thousandth below 10^11), so wherever it
// lies further than that from a half, it rounds to the digits the exact product rounds to; only
// the values next to a half, and those that may print 12 digits, take the exact way.
inline FieldKey FieldKeyOf(double value) {
  constexpr double kFastLimit = 99999999999.0;
  constexpr double kNearHalf = 1e-4;
  if (value < kFastLimit) {
    const int decimals = value < 10 ? 2 : value < 100 ? 1 : 0;
    const double scaled = value * (decimals == 2 ? 100.0 : decimals == 1 ? 10.0 : 1.0);
    const auto whole = static_cast<int64_t>(scaled);  // the product is not negative
    const double fraction = scaled - static_cast<double>(whole);
    if (std::fabs(fraction - 0.5) > kNearHalf) {
      const uint64_t hundredths =
          static_cast<uint64_t>(whole + (fraction > 0.5 ? 1 : 0)) * (decimals == 2   ? 1
                                                                     : decimals == 1 ? 10
                                                                                     : 100);
      return hundredths * 4 + static_cast<FieldKey>(decimals);
    }
  }
  return ExactFieldKeyOf(value);
}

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
