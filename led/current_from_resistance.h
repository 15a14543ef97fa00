#pragma once

#include <optional>
#include <string>
#include <variant>

#include "led/led_circuit.h"
#include "led/led_error.h"

namespace kw::led {

// The rated currents of `texts` are not read.
struct CurrentRequest {
  CircuitTexts texts;
  std::string resistance;  // Edit13, Ω
};

struct CurrentResult {
  std::string remainingVoltage;  // Edit6
  std::string current;           // Edit14, mA to one decimal
  // A run-time fault raised after the remaining voltage was known (a resistance of 0, for
  // instance): no current then.
  std::optional<std::string> fault;
};

// The current that the resistor lets through under the circuit's remaining voltage. Faults
// before the remaining voltage is known are raised as kw::RuntimeFault.
std::variant<LedError, CurrentResult> CurrentFromResistance(const CurrentRequest& request);

}  // namespace kw::led
