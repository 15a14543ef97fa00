/*
 * Converts between text and extended-precision numbers. Reading first checks the text against a
 * fixed grammar, and only an accepted number reaches ParseCDecimal. Writing expands the value to
 * 18 decimal digits, cuts them to the wanted count and lays out the result as fixed or exponent
 * text. NaN and infinities are answered before the expansion, so the digit helpers receive finite
 * values.
 */
#include "platform/float_text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/c_decimal.h"
#include "platform/decimal_digits.h"
#include "platform/runtime_fault.h"
#include "platform/text_pad.h"

namespace kw {

namespace {

constexpr int kGeneralDigits = 15;
constexpr int kMaxDecimals = 18;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The number between the spaces, checked against the accepted grammar; empty when it fails.
std::string_view AcceptedNumber(std::string_view text) {
  std::size_t begin = text.find_first_not_of(' ');
  if (begin == std::string_view::npos) return {};
  std::size_t end = text.find_last_not_of(' ') + 1;
  const std::string_view number = text.substr(begin, end - begin);
  std::size_t i = 0;
  if (i < number.size() && (number[i] == '+' || number[i] == '-')) ++i;
  int digits = 0;
  while (i < number.size() && IsDigit(number[i])) ++i, ++digits;
  if (i < number.size() && number[i] == '.') {
    ++i;
    while (i < number.size() && IsDigit(number[i])) ++i, ++digits;
  }
  // Digits on both sides of the point count together, so "5." and ".5" pass while "." and "+"
  // fail.
  if (digits == 0) return {};
  if (i < number.size() && (number[i] == 'e' || number[i] == 'E')) {
    ++i;
    if (i < number.size() && (number[i] == '+' || number[i] == '-')) ++i;
    int exponentDigits = 0;
    while (i < number.size() && IsDigit(number[i])) ++i, ++exponentDigits;
    if (exponentDigits == 0) return {};
  }
  // Anything left over, such as the second number in "1 2", rejects the whole text.
  return i == number.size() ? number : std::string_view{};
}

std::string ExponentText(const DecimalDigits& digits) {
  std::string text = digits.digits.substr(0, 1);
  const std::size_t last = digits.digits.find_last_not_of('0');
  // For digits "1500" the last non-zero index is 1, which gives "1.5"; a lone leading digit gets
  // no point.
  if (last != std::string::npos && last > 0) text += "." + digits.digits.substr(1, last);
  return text + "E" + std::to_string(digits.exponent - 1);
}

std::string WithoutTrailingZeros(std::string text) {
  // Without a point the zeros are significant: "1500" must stay, while "2.500" becomes "2.5" and
  // "3.000" becomes "3".
  if (text.find('.') == std::string::npos) return text;
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

}  // namespace

long double StrToFloat(std::string_view text) {
  const std::string number(AcceptedNumber(text));
  if (number.empty()) RaiseNotAFloat(text);
  const long double value = ParseCDecimal(number);
  // The grammar admits no word for infinity, so an infinite value here means the number
  // overflowed.
  if (std::isinf(value)) RaiseNotAFloat(text);
  return value;
}

std::string FloatToStr(long double value) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  if (value == 0) return "0";
  const DecimalDigits digits = CutDigits(ExpandTo18Digits(value), kGeneralDigits);
  const std::string sign = digits.negative ? "-" : "";
  // The digits stand for 0.ddd times 10^exponent, so the power of the leading digit is one less:
  // 1234.5 has exponent 4, hence 3 here and 15 - 4 = 11 decimals before trimming.
  const int exponent = digits.exponent - 1;
  if (exponent < -4 || exponent >= kGeneralDigits) return sign + ExponentText(digits);
  return sign +
         WithoutTrailingZeros(FixedText(digits, std::max(0, kGeneralDigits - digits.exponent)));
}

std::string FormatFloat(int width, int decimals, long double value) {
  std::string text;
  if (std::isnan(value)) {
    text = "NAN";
  } else if (std::isinf(value)) {
    text = value < 0 ? "-INF" : "INF";
  } else {
    const int places = decimals < 0 ? 0 : std::min(decimals, kMaxDecimals);
    const DecimalDigits expanded = ExpandTo18Digits(value);
    // The digits to keep are those before the point plus the decimals; for 0.004 with 2 places
    // that is -2 + 2 = 0.
    const DecimalDigits cut = CutDigits(expanded, expanded.exponent + places);
    text = (cut.negative && !cut.IsZero() ? "-" : "") + FixedText(cut, places);
  }
  return PadLeft(text, width);
}

}  // namespace kw
