#pragma once

#include <string>

namespace kw {

// The value of a decimal number already checked against the accepted grammar (sign, digits
// with "." as the separator, exponent), correctly rounded to long double, whatever the
// process locale says the decimal separator is. Out of range gives an infinity or zero.
long double ParseCDecimal(const std::string& number);

}  // namespace kw
