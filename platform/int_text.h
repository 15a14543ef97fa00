#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kw {

// Leading spaces, a sign, then decimal digits or "$"/"0x" (StrToInt also "x") and hex
// digits, nothing after. Decimal values must fit the signed type; hex values may use all its
// bits, as the run-time's reading does. Anything else raises the conversion error.
int32_t StrToInt(std::string_view text);
int64_t StrToInt64(std::string_view text);

std::string IntToStr(int64_t value);

}  // namespace kw
