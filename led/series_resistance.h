#pragma once

#include "led/led_circuit.h"

namespace kw::led {

// The current the table is worked out for: the smallest rated current of the groups that take
// part, in mA.
double ReferenceCurrent(const Circuit& circuit);

// The resistor that drops `remaining` volts at `current` milliamperes: mV over mA, in Ω,
// stored as a double. A current of 0 is the division fault.
double SeriesResistance(double remaining, long double current);

}  // namespace kw::led
