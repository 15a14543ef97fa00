/*
 * Turns the text of a number into decimal digits and a power of ten without passing through binary
 * floating point, then cuts such a value into an integer and a fraction flag. SplitWhole relies on
 * the normal form that ReadExactDecimal leaves: with no trailing zeros, digits beyond the whole
 * part are a non-zero fraction. Malformed text is not reported, so the caller must know that it
 * holds a number.
 */
#include "colorcode/exact_decimal.h"

#include <algorithm>

namespace kw::colorcode {

namespace {

// Far beyond the extended type's range, yet safe to add text lengths to.
constexpr int64_t kExponentBound = int64_t{1} << 50;
constexpr int64_t kMaxWholeDigits = 18;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

int64_t ReadExponent(std::string_view text) {
  std::size_t i = 0;
  const bool negative = i < text.size() && text[i] == '-';
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  int64_t exponent = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    // Held at the bound on every step, so a long run of digits cannot overflow the sum.
    exponent = std::min(kExponentBound, exponent * 10 + (text[i] - '0'));
  }
  return negative ? -exponent : exponent;
}

}  // namespace

ExactDecimal ReadExactDecimal(std::string_view text) {
  ExactDecimal value;
  std::size_t i = text.find_first_not_of(" +-");
  bool afterPoint = false;
  for (; i < text.size() && (IsDigit(text[i]) || text[i] == '.'); ++i) {
    if (text[i] == '.') {
      afterPoint = true;
      continue;
    }
    // Leading zeros are dropped but still counted after the point: "0.05" gives digits "5" and
    // exponent -2.
    if (!(value.digits.empty() && text[i] == '0')) value.digits += text[i];
    if (afterPoint) --value.exponent;
  }
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    value.exponent += ReadExponent(text.substr(i + 1));
  }
  // "4.70" arrives here as "470" with exponent -2 and leaves as "47" with -1.
  const std::size_t last = value.digits.find_last_not_of('0');
  const std::size_t kept = last == std::string::npos ? 0 : last + 1;
  value.exponent += static_cast<int64_t>(value.digits.size() - kept);
  value.digits.resize(kept);
  return value;
}

std::optional<WholeAndFraction> SplitWhole(const ExactDecimal& value) {
  // 47 × 10^-1 has 2 - 1 = 1 digit before the point, so whole is 4 and fraction is true.
  const int64_t wholeDigits = static_cast<int64_t>(value.digits.size()) + value.exponent;
  if (value.digits.empty() || wholeDigits <= 0) return WholeAndFraction{0, !value.digits.empty()};
  if (wholeDigits > kMaxWholeDigits) return std::nullopt;
  WholeAndFraction parts;
  for (int64_t d = 0; d < wholeDigits; ++d) {
    const auto at = static_cast<std::size_t>(d);
    parts.whole = parts.whole * 10 +
                  (at < value.digits.size() ? static_cast<uint64_t>(value.digits[at] - '0') : 0);
  }
  parts.fraction = wholeDigits < static_cast<int64_t>(value.digits.size());
  return parts;
}

}  // namespace kw::colorcode
