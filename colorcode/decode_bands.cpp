#include "colorcode/decode_bands.h"

#include <cstdint>

#include "platform/compare_text.h"
#include "platform/cp932_text.h"
#include "platform/float_checks.h"
#include "platform/float_text.h"
#include "platform/int_text.h"
#include "platform/rtl_math.h"
#include "platform/utf8.h"

namespace kw::colorcode {

namespace {

struct Scaled {
  long double value;
  int unit;  // the unit line's key: 1 for mΩ up to 6 for TΩ
};

// Divides by 1000 while the value stays whole, then once more when it is still above 1:
// 4.7e6 mΩ is 4.7 kΩ, 4750 mΩ is 4.75 Ω, 470 mΩ stays 470 mΩ.
Scaled InUnits(long double milliohms) {
  if (milliohms == 0) return {0, 2};
  Scaled scaled{milliohms, 1};
  while (Frac(scaled.value / 1000) == 0) {
    scaled.value /= 1000;
    ++scaled.unit;
  }
  if (scaled.value / 1000 > 1) {
    scaled.value /= 1000;
    ++scaled.unit;
  }
  return scaled;
}

// The run-time's Copy on code page 932 bytes (1-based); a character cut by either end is
// left out, since half of it has no text of its own.
std::string CopyBytes(std::string_view text, int64_t index, int64_t count) {
  std::string out;
  int64_t at = 1;
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t start = pos;
    NextCodePoint(text, pos);
    const std::string_view character = text.substr(start, pos - start);
    const auto width = static_cast<int64_t>(Cp932Length(character));
    if (at >= index && at + width <= index + count) out.append(character);
    at += width;
  }
  return out;
}

// The per-cent number of a tolerance text such as "±0.05[%]".
long double TolerancePercent(const std::string& tolerance) {
  const auto length = static_cast<int64_t>(Cp932Length(tolerance));
  return StrToFloat(CopyBytes(tolerance, 3, length - 5));
}

long double Milliohms(const CodeTable& table, const BandCode& code) {
  const int64_t multiplier = StrToInt64(table.Value(code[kMultiplierCol].name + "u"));
  const int32_t digits = StrToInt(code[0].meaning + code[1].meaning + code[2].meaning);
  // A 64-bit product that wraps rather than traps, as the run-time's integer product does.
  const auto product =
      static_cast<int64_t>(static_cast<uint64_t>(digits) * static_cast<uint64_t>(multiplier));
  return static_cast<long double>(product);
}

// Both digits and the multiplier are needed; a first digit 0 (black) only after the five-band
// digit in column 0.
bool HasValue(const BandCode& code) {
  const std::string& first = code[1].meaning;
  return !first.empty() && !code[2].meaning.empty() && !code[kMultiplierCol].meaning.empty() &&
         (first != "0" || !code[0].meaning.empty());
}

}  // namespace

DecodedLabels DecodeBands(const CodeTable& table, const BandCode& code) {
  DecodedLabels labels{"抵抗値：", "許容差：" + code[kToleranceCol].meaning, ""};
  Scaled scaled{0, 2};
  if (HasValue(code)) {
    scaled = InUnits(Milliohms(table, code));
    labels.value += FloatToStr(scaled.value) + table.Value(IntToStr(scaled.unit));
  }
  if (ContainsStr(labels.value, "Ω") && ContainsStr(labels.tolerance, "%")) {
    const long double percent = TolerancePercent(code[kToleranceCol].meaning);
    const long double low = Checked(scaled.value * (1 - percent / 100));
    const long double high = Checked(scaled.value * (percent / 100 + 1));
    labels.range = "（" + FloatToStr(low) + "～" + FloatToStr(high) + "）";
  }
  return labels;
}

std::string DecodedAnnouncement(const DecodedLabels& labels) {
  const std::string range = labels.range.empty() ? std::string() : " " + labels.range;
  return labels.value + range + "、" + labels.tolerance;
}

}  // namespace kw::colorcode
