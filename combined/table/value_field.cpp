#include "combined/table/value_field.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "platform/float_text.h"

namespace kw::combined {

namespace {

// The printed value in hundredths: the key without its decimals.
uint64_t HundredthsOf(FieldKey key) {
  return key / 4;
}

constexpr uint64_t kPowersOfTen[] = {1, 10, 100};
constexpr uint64_t kFirstDigitString = 100000000000;  // 10^11: 12 digits fill the field
constexpr int kDigitPlaces = 17;
constexpr double kExactLimit = 1e15;

// |value| × 10^decimals rounded to a whole number, halves away from zero, worked out exactly
// from the double's bits. The run-time rounds its 18-digit expansion instead; for the two, one
// or no decimals written here the two agree on every double below 10^15, since no double is
// closer to a half than that expansion's last digit without being the half itself.
uint64_t ScaledWhole(double value, int decimals) {
  const uint64_t bits = std::bit_cast<uint64_t>(value);
  const auto biased = static_cast<int>(bits >> 52 & 0x7FF);
  constexpr uint64_t kHidden = uint64_t{1} << 52;
  // value = mantissa × 2^exponent, the mantissa whole (subnormals have no hidden bit).
  const uint64_t mantissa = (bits & (kHidden - 1)) | (biased != 0 ? kHidden : 0);
  const int exponent = (biased != 0 ? biased : 1) - 1075;
  const unsigned __int128 scaled =
      static_cast<unsigned __int128>(mantissa) * kPowersOfTen[decimals];
  if (exponent >= 0) return static_cast<uint64_t>(scaled << exponent);
  const int shift = -exponent;
  if (shift >= 127) return 0;
  const unsigned __int128 whole = scaled >> shift;
  const unsigned __int128 rest = scaled - (whole << shift);
  const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
  return static_cast<uint64_t>(whole + (rest >= half ? 1 : 0));
}

// Writes the digits of `whole` to end just before `end`; returns where they start.
char* WriteWhole(char* end, uint64_t whole) {
  do {
    *--end = static_cast<char>('0' + whole % 10);
    whole /= 10;
  } while (whole != 0);
  return end;
}

void AppendWhole(std::string& out, uint64_t whole) {
  char digits[20];
  const char* start = WriteWhole(digits + sizeof digits, whole);
  out.append(start, static_cast<std::size_t>(digits + sizeof digits - start));
}

// Digits after the point of a number in hundredths.
void AppendDecimals(std::string& out, uint64_t hundredths, int decimals) {
  if (decimals == 0) return;
  out += '.';
  out += static_cast<char>('0' + hundredths % 100 / 10);
  if (decimals == 2) out += static_cast<char>('0' + hundredths % 10);
}

// Field widths before the trailing spaces, by decimals: "%12.0f", "%14.1f", "%15.2f".
constexpr int kWidths[] = {12, 14, 15};

uint64_t WholeOfDigitString(FieldKey key) {
  uint64_t code = key & ~kDigitStringKey;
  uint64_t whole = 0, scale = 1;
  for (int place = 0; place < kDigitPlaces; ++place, code /= 11) {
    if (code % 11 == 0) continue;
    whole += (code % 11 - 1) * scale;
    scale *= 10;
  }
  return whole;
}

}  // namespace

FieldKey ExactFieldKeyOf(double value) {
  const int decimals = value < 10 ? 2 : value < 100 ? 1 : 0;
  const uint64_t hundredths = ScaledWhole(value, decimals) * kPowersOfTen[2 - decimals];
  const uint64_t whole = hundredths / 100;
  if (whole < kFirstDigitString) return hundredths * 4 + static_cast<FieldKey>(decimals);
  const std::string digits = std::to_string(whole);
  FieldKey code = 0;
  for (int place = 0; place < kDigitPlaces; ++place) {
    const auto at = static_cast<std::size_t>(place);
    code = code * 11 + (at < digits.size() ? static_cast<FieldKey>(digits[at] - '0' + 1) : 0);
  }
  return kDigitStringKey | code;
}

void AppendValueField(std::string& out, FieldKey key) {
  if (key & kDigitStringKey) {
    AppendWhole(out, WholeOfDigitString(key));
    out += "   ";
    return;
  }
  // Right-aligned in its width, then the spaces that bring every field to 15 characters.
  const int decimals = static_cast<int>(key % 4);
  const uint64_t hundredths = HundredthsOf(key);
  char field[15];
  std::memset(field, ' ', sizeof field);
  char* end = field + kWidths[decimals];
  if (decimals == 2) *--end = static_cast<char>('0' + hundredths % 10);
  if (decimals >= 1) {
    *--end = static_cast<char>('0' + hundredths / 10 % 10);
    *--end = '.';
  }
  WriteWhole(end, hundredths / 100);
  out.append(field, sizeof field);
}

std::size_t DigitStringFieldLength(FieldKey key) {
  return std::to_string(WholeOfDigitString(key)).size() + 3;
}

long double PrintedValue(FieldKey key) {
  if (key & kDigitStringKey) return static_cast<long double>(WholeOfDigitString(key));
  return static_cast<long double>(HundredthsOf(key)) / 100.0L;
}

void AppendFixed(std::string& out, double value, int decimals) {
  if (!(std::fabs(value) < kExactLimit)) {
    out += FormatFloat(0, decimals, value);
    return;
  }
  const uint64_t hundredths = ScaledWhole(value, decimals) * kPowersOfTen[2 - decimals];
  if (std::signbit(value) && hundredths != 0) out += '-';
  AppendWhole(out, hundredths / 100);
  AppendDecimals(out, hundredths, decimals);
}

}  // namespace kw::combined
