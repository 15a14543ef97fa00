/*
 * Produces decimal text in three stages: expand the value to 18 digits, cut it to the wanted
 * count, then lay it out. FixedText does not round, so digits beyond its decimals are dropped
 * unless CutDigits ran first.
 */
#include "platform/decimal_digits.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace kw {

namespace {
constexpr int kExpansionDigits = 18;
}

DecimalDigits ExpandTo18Digits(long double value) {
  DecimalDigits result;
  result.negative = std::signbit(value);
  if (value == 0) {
    result.digits = "0";
    result.exponent = 1;
    return result;
  }
  // "%.17Le" is the correctly rounded 18-digit expansion: d.ddddddddddddddddde±x
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*Le", kExpansionDigits - 1, std::fabs(value));
  const std::string text = buffer;
  const std::size_t e = text.find('e');
  result.digits = text.substr(0, 1) + text.substr(2, e - 2);
  // printf puts one digit before the point, the struct none, hence the + 1: 12.5 prints as
  // 1.25e+01 and becomes 0.125 × 10^2.
  result.exponent = std::atoi(text.c_str() + e + 1) + 1;
  return result;
}

DecimalDigits CutDigits(const DecimalDigits& value, int count) {
  DecimalDigits result = value;
  if (count >= static_cast<int>(value.digits.size())) return result;
  const bool roundUp = count >= 0 && value.digits[static_cast<std::size_t>(count)] >= '5';
  // With no digit kept, 0.7 rounds to "1" with exponent 1, which is 1; a negative count always
  // gives zero.
  if (count <= 0) {
    result.digits = roundUp ? "1" : "0";
    result.exponent = roundUp ? value.exponent + 1 : 1;
    return result;
  }
  result.digits.resize(static_cast<std::size_t>(count));
  if (!roundUp) return result;
  int i = count - 1;
  while (i >= 0 && result.digits[static_cast<std::size_t>(i)] == '9') {
    result.digits[static_cast<std::size_t>(i)] = '0';
    --i;
  }
  if (i >= 0) {
    ++result.digits[static_cast<std::size_t>(i)];
  } else {
    // All digits were nines: 9.99 cut to two digits turns "99" into "00", then "10", and the
    // exponent rises from 1 to 2.
    result.digits.insert(result.digits.begin(), '1');
    result.digits.pop_back();
    ++result.exponent;
  }
  return result;
}

std::string FixedText(const DecimalDigits& value, int decimals) {
  const int length = static_cast<int>(value.digits.size());
  // Indexes outside the digits read as zero, which supplies leading zeros too: 0.05 has exponent
  // -1, so its decimals start at index -1.
  auto digitAt = [&](int index) {
    return index >= 0 && index < length ? value.digits[static_cast<std::size_t>(index)] : '0';
  };
  std::string text;
  if (value.IsZero() || value.exponent <= 0) {
    text = "0";
  } else {
    for (int i = 0; i < value.exponent; ++i) text += digitAt(i);
  }
  if (decimals > 0) {
    text += '.';
    const int first = value.IsZero() ? length : value.exponent;
    for (int i = 0; i < decimals; ++i) text += digitAt(first + i);
  }
  return text;
}

}  // namespace kw
