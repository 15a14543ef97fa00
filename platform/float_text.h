#pragma once

#include <string>
#include <string_view>

namespace kw {

// Spaces around, a sign, digits with at most one "." (one digit at least), an optional
// exponent; anything else, or a value beyond the extended range, raises the conversion error.
long double StrToFloat(std::string_view text);

// 15 significant digits without trailing zeros; fixed for 0.0001 <= |x| < 10^15, else
// exponent form such as 1E15 or 1.5E-5.
std::string FloatToStr(long double value);

// What "%*.*f" gives: fixed with `decimals` digits, padded with leading spaces to `width`
// (never cut); no "-" when the value rounds to zero.
std::string FormatFloat(int width, int decimals, long double value);

}  // namespace kw
