#pragma once

#include <string>

#include "led/led_circuit.h"

namespace kw::led {

// The voltage left for the resistor: supply, minus the other drop, minus forward voltage
// times count of each group that takes part, in that order in extended precision, stored
// once as a double. Too large for a double raises the overflow fault.
double RemainingVoltage(const Circuit& circuit);

// Vr to one decimal, halves upwards, without trailing zeros ("10", "9.9", "0").
std::string RemainingVoltageText(double remaining);

// The message of the voltage error: the shortfall to one decimal, halves away from zero.
std::string VoltageShortfallMessage(double remaining);

}  // namespace kw::led
