#include "colorcode/smd_codes_of.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>

#include "colorcode/eia96_letters.h"
#include "colorcode/exact_decimal.h"
#include "combined/list/one_value.h"
#include "combined/series/e_series.h"
#include "platform/float_text.h"

namespace kw::colorcode {

namespace {

constexpr int kHighestPower = 9;  // the digit of the power of ten

// The value's digits padded with zeros to `width`; empty when it has more.
std::optional<std::string> Padded(const ExactDecimal& value, int64_t width) {
  const auto digits = static_cast<int64_t>(value.digits.size());
  if (digits > width) return std::nullopt;
  return value.digits + std::string(static_cast<std::size_t>(width - digits), '0');
}

// How many digits stand before the point; 0 or less for a value below 1.
int64_t Magnitude(const ExactDecimal& value) {
  return static_cast<int64_t>(value.digits.size()) + value.exponent;
}

// A marking of `width` digits: from 10^(width-1) on the digits and the power of ten, below it
// the digits with "R" for the point.
std::optional<std::string> DigitCode(const ExactDecimal& value, int64_t width) {
  const int64_t magnitude = Magnitude(value);
  if (magnitude >= width) {
    const int64_t power = magnitude - width;
    const std::optional<std::string> digits = Padded(value, width);
    if (!digits || power > kHighestPower) return std::nullopt;
    return *digits + static_cast<char>('0' + power);
  }
  const int64_t whole = std::max<int64_t>(magnitude, 0);
  if (value.exponent < whole - width) return std::nullopt;  // a digit below the last place
  // The digits of value × 10^(width - whole), zeros in front for a value below 0.1.
  std::string digits = std::string(static_cast<std::size_t>(whole - magnitude), '0') +
                       value.digits +
                       std::string(static_cast<std::size_t>(value.exponent - whole + width), '0');
  digits.insert(static_cast<std::size_t>(whole), "R");
  return digits;
}

std::optional<std::string> Eia96Code(const ExactDecimal& value) {
  const std::optional<std::string> digits = Padded(value, 3);
  const std::optional<char> letter =
      Eia96LetterOf(static_cast<int>(std::clamp<int64_t>(Magnitude(value) - 3, -100, 100)));
  if (!digits || !letter) return std::nullopt;
  const std::span<const uint16_t> e96 = combined::SeriesDecade("E96");
  const auto at = std::find(e96.begin(), e96.end(), std::stoi(*digits));
  if (at == e96.end()) return std::nullopt;
  const auto index = static_cast<int>(at - e96.begin()) + 1;
  return std::string{static_cast<char>('0' + index / 10), static_cast<char>('0' + index % 10),
                     *letter};
}

}  // namespace

SmdCodesResult SmdCodesOf(std::string_view text) {
  const combined::OneValue read = combined::ReadOneValue(text);
  if (read.problem == combined::ValueProblem::Zero) return SmdCodes{"000", "0000", std::nullopt};
  if (read.problem != combined::ValueProblem::None) {
    return SmdError{combined::OneValueMessage("抵抗値", read)};
  }
  // The value's key, the five decimals by which the list tells values apart.
  const ExactDecimal value = ReadExactDecimal(FormatFloat(0, 5, read.value));
  return SmdCodes{DigitCode(value, 2), DigitCode(value, 3), Eia96Code(value)};
}

}  // namespace kw::colorcode
