#pragma once

#include <array>
#include <optional>
#include <string>

namespace kw::led {

// One kind of LED in the chain.
struct LedGroup {
  double forwardVoltage = 0;  // V
  double count = 0;           // pieces; a fraction is used as it is
  double ratedCurrent = 0;    // mA
  bool takesPart = false;
};

// The texts of one LED column of the page (forward voltage, count, rated current).
struct LedTexts {
  std::string forwardVoltage;
  std::string count;
  std::string ratedCurrent;
};

// What the page's upper half holds: supply, other drop and up to three kinds of LED. LED 1
// always takes part; LED 2 and LED 3 when their check boxes say so.
struct CircuitTexts {
  std::string supply;     // the supply voltage, V
  std::string otherDrop;  // the drop of the rest of the circuit (a diode, say), V
  std::array<LedTexts, 3> leds;
  bool led2 = false;  // whether LED 2 takes part
  bool led3 = false;  // whether LED 3 takes part
};

struct Circuit {
  double supply = 0;
  double otherDrop = 0;
  std::array<LedGroup, 3> groups;
};

// The magnitude of a decimal text as the double it is stored as; empty when the text does
// not convert or its value does not fit a double.
std::optional<double> ReadMagnitude(const std::string& text);

// Reads the texts of the groups that take part (a group that does not take part is not read
// at all); the rated currents only when `withRatedCurrents`. Empty when any read text fails.
std::optional<Circuit> ReadCircuit(const CircuitTexts& texts, bool withRatedCurrents);

}  // namespace kw::led
