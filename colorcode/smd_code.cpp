#include "colorcode/smd_code.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>

#include "colorcode/eia96_letters.h"
#include "combined/series/e_series.h"
#include "platform/compare_text.h"
#include "platform/cp932_text.h"
#include "platform/float_checks.h"
#include "platform/float_text.h"

namespace kw::colorcode {

namespace {

constexpr const char* kBadCodeMessage =
    "SMD表示が正しくないようです\r\n\n"
    "3桁: 2桁の数字と10の乗数　103 = 10×10³ = 10kΩ、Rは小数点　4R7 = 4.7Ω\r\n"
    "4桁: 3桁の数字と10の乗数　1002 = 100×10² = 10kΩ、Rは小数点　R470 = 0.47Ω\r\n"
    "EIA-96: E96の番号01～96と乗数の文字　01C = 100×10² = 10kΩ ±1%";

// A marked value: digits (at most three) times a power of ten.
struct Marked {
  uint16_t digits = 0;
  int exponent = 0;
  bool eia96 = false;
};

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool AllDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), IsDigit);
}

uint16_t DigitsOf(std::string_view text) {
  uint16_t number = 0;
  for (const char c : text) number = static_cast<uint16_t>(number * 10 + (c - '0'));
  return number;
}

// The marking as the list would see it: no "Ω", half-width, no spaces, and upper case.
std::string Cleaned(std::string_view code) {
  std::string text = ReplaceAll(HalfWidth(ReplaceAll(code, "Ω", "")), " ", "");
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

// All digits: the last is the power of ten.
std::optional<Marked> WithPower(std::string_view code) {
  if (!AllDigits(code)) return std::nullopt;
  return Marked{DigitsOf(code.substr(0, code.size() - 1)), code.back() - '0'};
}

// One "R" before the last character, digits around it. An "R" at the end is the EIA-96
// letter of 0.01.
std::optional<Marked> WithPoint(std::string_view code) {
  const std::size_t point = code.find('R');
  if (point == std::string_view::npos || point + 1 == code.size()) return std::nullopt;
  std::string digits(code.substr(0, point));
  digits += code.substr(point + 1);
  if (!AllDigits(digits)) return std::nullopt;
  return Marked{DigitsOf(digits), -static_cast<int>(code.size() - point - 1)};
}

std::optional<Marked> Eia96(std::string_view code) {
  if (code.size() != 3 || !AllDigits(code.substr(0, 2))) return std::nullopt;
  const std::optional<int> exponent = Eia96Exponent(code[2]);
  const std::span<const uint16_t> e96 = combined::SeriesDecade("E96");
  const uint16_t index = DigitsOf(code.substr(0, 2));
  if (!exponent || index < 1 || index > e96.size()) return std::nullopt;
  return Marked{e96[index - 1u], *exponent, true};
}

std::optional<Marked> ReadMarked(std::string_view code) {
  if (code.size() != 3 && code.size() != 4) return std::nullopt;
  if (auto marked = WithPower(code)) return marked;
  if (auto marked = WithPoint(code)) return marked;
  return Eia96(code);
}

// In the list's notation: three digits and their power, as a series value is written.
std::string ValueText(Marked marked) {
  if (marked.digits == 0) return "0";
  while (marked.digits < 100) {
    marked.digits = static_cast<uint16_t>(marked.digits * 10);
    --marked.exponent;
  }
  return combined::SeriesValueText(marked.digits, marked.exponent);
}

}  // namespace

SmdReadResult ReadSmdCode(std::string_view code) {
  const std::optional<Marked> marked = ReadMarked(Cleaned(code));
  if (!marked) return SmdError{kBadCodeMessage};
  const std::string decimal =
      std::to_string(marked->digits) + "e" + std::to_string(marked->exponent);
  SmdReading reading;
  reading.ohms = StoreDouble(StrToFloat(decimal));
  reading.eia96 = marked->eia96;
  reading.text = ValueText(*marked) + "Ω" + (marked->eia96 ? " ±1%" : "");
  return reading;
}

}  // namespace kw::colorcode
