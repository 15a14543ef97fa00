/*
 * Turns the page's texts into numbers for the circuit calculations. ReadMagnitude converts one
 * text and turns a fault into an empty optional; ReadCircuit gives up at the first missing value,
 * so callers never get a half-read circuit.
 */
#include "led/led_circuit.h"

#include <cmath>

#include "platform/float_checks.h"
#include "platform/float_text.h"
#include "platform/runtime_fault.h"

namespace kw::led {

std::optional<double> ReadMagnitude(const std::string& text) {
  try {
    // The sign is dropped, not refused: "-5" reads as 5.
    return StoreDouble(std::fabs(StrToFloat(text)));
  } catch (const RuntimeFault&) {
    return std::nullopt;
  }
}

std::optional<Circuit> ReadCircuit(const CircuitTexts& texts, bool withRatedCurrents) {
  Circuit circuit;
  const auto supply = ReadMagnitude(texts.supply);
  const auto otherDrop = ReadMagnitude(texts.otherDrop);
  if (!supply || !otherDrop) return std::nullopt;
  circuit.supply = *supply;
  circuit.otherDrop = *otherDrop;
  const bool takesPart[] = {true, texts.led2, texts.led3};
  for (std::size_t i = 0; i < circuit.groups.size(); ++i) {
    if (!takesPart[i]) continue;
    const LedTexts& led = texts.leds[i];
    const auto forwardVoltage = ReadMagnitude(led.forwardVoltage);
    const auto count = ReadMagnitude(led.count);
    // Without rated currents the optional holds 0.0, so the check below passes whatever the text
    // is.
    const auto ratedCurrent = withRatedCurrents ? ReadMagnitude(led.ratedCurrent) : 0.0;
    if (!forwardVoltage || !count || !ratedCurrent) return std::nullopt;
    circuit.groups[i] = {*forwardVoltage, *count, *ratedCurrent, true};
  }
  return circuit;
}

}  // namespace kw::led
