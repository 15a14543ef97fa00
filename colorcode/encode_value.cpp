#include "colorcode/encode_value.h"

#include "colorcode/exact_decimal.h"
#include "platform/float_text.h"
#include "platform/int_text.h"
#include "platform/runtime_fault.h"

namespace kw::colorcode {

namespace {

constexpr uint64_t kHighest = 999'000'000'000'000;  // 999 GΩ in milliohms
constexpr int kHighestExponent = 12;                // white, 1 GΩ

EncodeError NotAValue() {
  return {kNotAValue, "抵抗値が正しくないようです"};
}

EncodeError OutOfRange(bool fiveBand) {
  const std::string lowest = fiveBand ? "1Ω" : "100mΩ";
  return {kOutOfRange, "値が表現できる範囲を超えています\r\n\n" + lowest + "～999GΩ"};
}

EncodeError TooManyDigits() {
  return {kTooManyDigits, "有効な数字の桁数が多すぎます"};
}

bool Convertible(std::string_view text) {
  try {
    StrToFloat(text);
    return true;
  } catch (const RuntimeFault&) {
    return false;
  }
}

// The value is M × 10^E milliohms.
struct Significand {
  uint64_t digits;
  int exponent;
};

// At most three significant digits, the last of them at 1 mΩ or above: v / 10^n is whole
// for the smallest n that brings it to 1000 or below.
bool FitsThreeDigits(uint64_t milliohms) {
  uint64_t scale = 1;
  while (milliohms > 1000 * scale) scale *= 10;
  return milliohms % scale == 0;
}

// Strips zeros into the exponent while the digits stay at least 10 × k.
Significand Split(uint64_t milliohms, uint64_t k) {
  Significand s{milliohms, 0};
  while (s.digits % 10 == 0 && s.digits / 10 >= 10 * k) {
    s.digits /= 10;
    ++s.exponent;
  }
  return s;
}

BandCode Bands(const CodeTable& table, const Significand& s, std::string_view tolerance) {
  BandCode code;
  code[kMultiplierCol] = {table.Value("10^" + IntToStr(s.exponent)),
                          std::string(static_cast<std::size_t>(s.exponent % 3), '0') +
                              table.Value(IntToStr(s.exponent / 3 + 1))};
  const std::string digits = std::to_string(s.digits);
  const int firstCol = kMultiplierCol - static_cast<int>(digits.size());
  for (std::size_t i = 0; i < digits.size(); ++i) {
    const int col = firstCol + static_cast<int>(i);
    code[static_cast<std::size_t>(col)] = {DigitColor(col, digits[i] - '0'),
                                           std::string(1, digits[i])};
  }
  const std::string color = table.Value(std::string(tolerance) + "[%]");
  code[kToleranceCol] = {color, table.Value(color + "4")};
  return code;
}

}  // namespace

EncodeResult EncodeValue(const CodeTable& table, std::string_view text, int unitIndex,
                         std::string_view tolerance, bool fiveBand) {
  const uint64_t k = fiveBand ? 10 : 1;
  if (!Convertible(text)) return NotAValue();
  ExactDecimal value = ReadExactDecimal(text);
  value.exponent += 3 * static_cast<int64_t>(unitIndex);
  const auto parts = SplitWhole(value);
  if (!parts || parts->whole < 100 * k || parts->whole > kHighest ||
      (parts->whole == kHighest && parts->fraction)) {
    return OutOfRange(fiveBand);
  }
  if (parts->fraction || !FitsThreeDigits(parts->whole)) return TooManyDigits();
  Significand s = Split(parts->whole, k);
  // No colour multiplies by 1 mΩ: three digits down to the milliohm cannot be coded.
  if (s.exponent == 0) return TooManyDigits();
  // No colour multiplies by 10 TΩ: two digits there become three under white.
  if (s.exponent > kHighestExponent) s = {s.digits * 10, s.exponent - 1};
  return Bands(table, s, tolerance);
}

}  // namespace kw::colorcode
