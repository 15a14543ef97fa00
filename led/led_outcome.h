#pragma once

#include <string>
#include <variant>

#include "led/led_error.h"

namespace kw::led {

// A floating-point or conversion fault that ended an operation after the remaining voltage was
// known (a current of 0, for instance): the page shows that voltage, then the fault's message in
// the generic error box.
struct LedFault {
  std::string remainingVoltage;
  std::string message;  // the fault's message, without the generic box's final "."

  bool operator==(const LedFault&) const = default;
};

// What an LED operation gives, and the one way it reports: its result, a positioned error
// (the page stays as it was), or a fault after the remaining voltage. Faults before the
// remaining voltage is known (an overflow while reading) are raised as kw::RuntimeFault,
// as every other conversion raises them.
template <typename Result>
using LedOutcome = std::variant<Result, LedError, LedFault>;

}  // namespace kw::led
