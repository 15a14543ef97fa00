#pragma once

#include <string>
#include <variant>

namespace kw::halfangle {

enum class BrightnessErrorKind {
  Brightness,  // B1 is 0 or less
  Range,       // an angle outside 1 to 179 degrees
  Number,      // a text that does not convert, or arithmetic that fails
};

struct BrightnessError {
  BrightnessErrorKind kind;
  std::string message;

  bool operator==(const BrightnessError&) const = default;
};

// The texts of the brightness B1 (mcd), its half-value angle and the other half-value angle.
struct BrightnessTexts {
  std::string brightness;
  std::string angle1;
  std::string angle2;
};

// The brightness the same LED shows with the other half-value angle, in whole millicandela
// (halves upwards): the luminous flux is kept, spread over a disc growing with tan(θ / 2).
// Returns B2's text or the first error in the order brightness, angle 1, angle 2.
std::variant<BrightnessError, std::string> ConvertBrightness(const BrightnessTexts& texts);

}  // namespace kw::halfangle
