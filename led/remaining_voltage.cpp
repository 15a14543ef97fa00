/*
 * Computes the voltage left for the resistor and words it for display, or as a shortfall when
 * negative.
 */
#include "led/remaining_voltage.h"

#include "platform/float_checks.h"
#include "platform/float_text.h"
#include "platform/rtl_math.h"

namespace kw::led {

double RemainingVoltage(const Circuit& circuit) {
  long double remaining = static_cast<long double>(circuit.supply) - circuit.otherDrop;
  for (const LedGroup& group : circuit.groups) {
    if (group.takesPart) {
      remaining -= static_cast<long double>(group.forwardVoltage) * group.count;
    }
  }
  return StoreDouble(remaining);
}

std::string RemainingVoltageText(double remaining) {
  return FloatToStr(Trunc(remaining * 10.0L + 0.5L) / 10.0L);
}

std::string VoltageShortfallMessage(double remaining) {
  // Trunc cuts towards zero, so 0.5 is subtracted for negative values: -0.26 gives -3.1, then -3,
  // shown as -0.3V.
  return "電圧不足です\r\n\n" + FloatToStr(Trunc(remaining * 10.0L - 0.5L) / 10.0L) + "V";
}

}  // namespace kw::led
