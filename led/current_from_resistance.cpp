/*
 * Works out the current through a given resistor: reads both inputs, reports one Input error if
 * either fails, and leaves the rest to OnRemainingVoltage.
 */
#include "led/current_from_resistance.h"

#include "led/remaining_voltage.h"
#include "platform/float_checks.h"
#include "platform/float_text.h"
#include "platform/rtl_math.h"

namespace kw::led {

namespace {

// Vr × 1000 / R in milliamperes to one decimal, halves upwards.
std::string CurrentText(double remaining, double resistance) {
  // The factor 10000 gives tenths of a milliampere: 3 V over 180 Ω is 166.67, which rounds to 167
  // and is written as 16.7.
  return FloatToStr(Trunc(Divide(remaining * 10000.0L, resistance) + 0.5L) / 10.0L);
}

}  // namespace

LedOutcome<CurrentResult> CurrentFromResistance(const CurrentRequest& request) {
  const auto circuit = ReadCircuit(request.texts, false);
  const auto resistance = ReadMagnitude(request.resistance);
  if (!circuit || !resistance) return LedError{LedErrorKind::Input, kInputMessage};
  return OnRemainingVoltage<CurrentResult>(
      *circuit, [&](double remaining) { return CurrentText(remaining, *resistance); });
}

}  // namespace kw::led
