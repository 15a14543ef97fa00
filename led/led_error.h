#pragma once

#include <string>

namespace kw::led {

enum class LedErrorKind {
  Input,    // a text that is read does not convert
  Step,     // milliampere steps larger than the reference current
  Rows,     // milliampere steps too small for the reference current (too many rows)
  Voltage,  // the LEDs need more than the supply gives
};

// The input error's message: a text that is read does not convert.
inline constexpr const char* kInputMessage = "入力値が正しくありません";

struct LedError {
  LedErrorKind kind;
  std::string message;

  bool operator==(const LedError&) const = default;
};

}  // namespace kw::led
