#pragma once

#include <string>

namespace kw {

// A value written as 0.d1d2d3... × 10^exponent, with its sign apart. The run-time's decimal
// output starts from an 18-digit expansion and cuts it, halves away from zero.
struct DecimalDigits {
  std::string digits;  // significant digits, no leading zero (a zero value is "0")
  int exponent = 0;
  bool negative = false;

  bool IsZero() const { return digits.find_first_not_of('0') == std::string::npos; }
};

// The finite value rounded to 18 significant digits.
DecimalDigits ExpandTo18Digits(long double value);

// Keeps the first `count` digits, rounding half away from zero on the next one; count <= 0
// leaves a zero or a single carried "1".
DecimalDigits CutDigits(const DecimalDigits& value, int count);

// Fixed-point text with `decimals` digits after the point (no sign).
std::string FixedText(const DecimalDigits& value, int decimals);

}  // namespace kw
