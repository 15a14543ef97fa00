#pragma once

#include <array>
#include <string>
#include <string_view>
#include <variant>

#include "colorcode/band_chart.h"
#include "colorcode/code_table.h"

namespace kw::colorcode {

// The unit list: item i scales the value to milliohms by 1000^i.
inline constexpr std::array<std::string_view, 5> kUnitItems = {"mΩ", "Ω", "kΩ", "MΩ", "GΩ"};
inline constexpr int kStartUnit = 1;
// The tolerance list in per cent; each item followed by "[%]" names its colour.
inline constexpr std::array<std::string_view, 9> kToleranceItems = {
    "5", "10", "0.05", "0.1", "0.25", "0.5", "1", "2", "20"};
inline constexpr int kStartTolerance = 0;

// The encoder's refusals, numbered as the page reports them.
enum EncodeErrorNumber {
  kNotAValue = 1,      // the text is not a number
  kOutOfRange = 2,     // below the smallest code or above 999 GΩ
  kTooManyDigits = 3,  // more than three significant digits, or a digit below 1 mΩ
};

struct EncodeError {
  int number = 0;
  std::string message;

  bool operator==(const EncodeError&) const = default;
};

// Every column of the chart as the encoder leaves it: column 0 is empty for a two-digit code.
using EncodeResult = std::variant<BandCode, EncodeError>;

// The bands of the value that `text` denotes, exactly as written (never a binary
// approximation), in the unit `unitIndex` of kUnitItems, with a tolerance of kToleranceItems.
// Two significant digits give a four-band code, three a five-band code; `fiveBand` asks for
// three digits always.
EncodeResult EncodeValue(const CodeTable& table, std::string_view text, int unitIndex,
                         std::string_view tolerance, bool fiveBand);

}  // namespace kw::colorcode
