#pragma once

#include <string>

#include "led/led_circuit.h"
#include "led/led_outcome.h"
#include "platform/runtime_fault.h"

namespace kw::led {

// The voltage left for the resistor: supply, minus the other drop, minus forward voltage
// times count of each group that takes part, in that order in extended precision, stored
// once as a double. Too large for a double raises the overflow fault.
double RemainingVoltage(const Circuit& circuit);

// Vr to one decimal, halves upwards, without trailing zeros ("10", "9.9", "0").
std::string RemainingVoltageText(double remaining);

// The message of the voltage error: the shortfall to one decimal, halves away from zero.
std::string VoltageShortfallMessage(double remaining);

// What an operation on the remaining voltage gives: the voltage error when the groups need more
// than the supply gives; else the remaining voltage's text with what `work(remaining)` makes of
// it, where a run-time fault in the work is a LedFault after that text.
template <typename Result, typename Work>
LedOutcome<Result> OnRemainingVoltage(const Circuit& circuit, Work work) {
  const double remaining = RemainingVoltage(circuit);
  if (remaining < 0) return LedError{LedErrorKind::Voltage, VoltageShortfallMessage(remaining)};
  const std::string remainingText = RemainingVoltageText(remaining);
  try {
    return Result{remainingText, work(remaining)};
  } catch (const RuntimeFault& fault) {
    return LedFault{remainingText, fault.Message()};
  }
}

}  // namespace kw::led
