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

// The key of a value known only to lie within 2^-44 of itself of `near` (a positive value
// below 9 × 10^10), where every value that close prints the same field; false where they may
// not (next to a half of the last digit, or to 10 or 100, where the decimals change).
inline bool SureFieldKeyNear(double near, FieldKey& key) {
  constexpr double kSpread = 0x1p-44;
  if (!(near > 0 && near < 9e10)) return false;
  const double low = near - near * kSpread;
  const double high = near + near * kSpread;
  const int decimals = low >= 100 ? 0 : high < 10 ? 2 : low >= 10 && high < 100 ? 1 : -1;
  if (decimals < 0) return false;
  const double scale = decimals == 0 ? 1.0 : decimals == 1 ? 10.0 : 100.0;
  // Rounded halves away from zero by truncation, the products being positive; below 10^11 a
  // double's last place is far finer than a half, so adding the half is exact.
  const auto whole = static_cast<uint64_t>(low * scale + 0.5);
  if (whole != static_cast<uint64_t>(high * scale + 0.5)) return false;
  const uint64_t unit = decimals == 0 ? 100 : decimals == 1 ? 10 : 1;
  key = whole * unit * 4 + static_cast<FieldKey>(decimals);
  return true;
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
