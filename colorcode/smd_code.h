#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace kw::colorcode {

// What an SMD resistor's marking stands for: its value in ohms, read as the resistor list
// reads the value's text, whether it is an EIA-96 marking (which always means 1 %), and the
// text that shows both: the value in the list's notation, "Ω" and the tolerance where there
// is one ("4.7kΩ", "10kΩ ±1%").
struct SmdReading {
  double ohms = 0;
  bool eia96 = false;
  std::string text;
};

// A marking that is none of the forms, or a value that has none; the message says why.
struct SmdError {
  std::string message;
};

using SmdReadResult = std::variant<SmdReading, SmdError>;

// Reads a marking: three digits (two digits and the power of ten, "103"), four digits (three
// and the power, "1002"), either with "R" as the decimal point instead of the power ("4R7",
// "R47", "4R70", "R010"), or EIA-96 (the index 01 to 96 of an E96 value and a multiplier
// letter, "01C"). Full-width characters, lower case, spaces and "Ω" are read as the resistor
// list reads them. Anything else is an error whose message shows the forms with an example.
SmdReadResult ReadSmdCode(std::string_view code);

}  // namespace kw::colorcode
