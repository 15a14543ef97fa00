#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kw {

using FormatArg = std::variant<int64_t, long double, std::string>;

// The run-time's Format for the conversions the pages use: "%s" copies a text, "%u" writes an
// unsigned 32-bit number, "%f" fixed-point (2 decimals unless a precision is given); "*" takes
// a width or precision from the next argument; "%%" is a percent sign. Widths pad with
// leading spaces and never cut. A missing or mistyped argument raises the run-time error.
std::string Format(std::string_view format, const std::vector<FormatArg>& args);

}  // namespace kw
