#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "colorcode/smd_code.h"

namespace kw::colorcode {

// The markings that write one value exactly, each where its form has one.
struct SmdCodes {
  std::optional<std::string> threeDigit;  // "472", "4R7" below 10 Ω
  std::optional<std::string> fourDigit;   // "4701", "47R0" below 100 Ω
  std::optional<std::string> eia96;       // "01C", where the three digits are an E96 value
};

// What the window shows for a form without a marking.
inline constexpr const char* kNoSmdCode = "なし";

using SmdCodesResult = std::variant<SmdCodes, SmdError>;

// Every marking of the value that `value` denotes in the resistor list's notation ("4.7k",
// full-width, "Ω"), as the list reads it; 0 Ω is the jumper's "000" and "0000". A text the
// list would not take as one value is an error with the message the list's other fields give.
SmdCodesResult SmdCodesOf(std::string_view value);

}  // namespace kw::colorcode
