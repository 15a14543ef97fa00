#pragma once

#include <string>

#include "led/led_circuit.h"
#include "led/led_outcome.h"

namespace kw::led {

// The rated currents of `texts` are not read.
struct CurrentRequest {
  CircuitTexts texts;
  std::string resistance;  // in Ω
};

struct CurrentResult {
  std::string remainingVoltage;  // in V, as RemainingVoltageText writes it
  std::string current;           // in mA, to one decimal
};

// The current that the resistor lets through under the circuit's remaining voltage. A fault
// while it is worked out (a resistance of 0) is a LedFault.
LedOutcome<CurrentResult> CurrentFromResistance(const CurrentRequest& request);

}  // namespace kw::led
