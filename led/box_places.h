#pragma once

#include "led/led_error.h"
#include "platform/box_error.h"

namespace kw::led {

// Where the LED page shows its error boxes, by the calculation the error comes from and its
// kind. The page and the driver, which answers with the place, both read it here.

enum class LedCalculation {
  Table,    // the series resistor over a range of currents (計算)
  Current,  // the current through a given resistor (>>)
};

struct LedErrorKey {
  LedCalculation calculation;
  LedErrorKind kind;

  bool operator==(const LedErrorKey&) const = default;
};

struct LedBoxPlace {
  LedErrorKey kind;
  BoxPlace place;
};
inline constexpr LedBoxPlace kLedBoxPlaces[] = {
    {{LedCalculation::Table, LedErrorKind::Input}, {120, 168}},
    {{LedCalculation::Table, LedErrorKind::Step}, {112, 168}},
    {{LedCalculation::Table, LedErrorKind::Rows}, {112, 168}},
    {{LedCalculation::Table, LedErrorKind::Voltage}, {148, 168}},
    {{LedCalculation::Current, LedErrorKind::Input}, {80, 280}},
    {{LedCalculation::Current, LedErrorKind::Voltage}, {108, 280}},
};

inline BoxError LedErrorBox(LedCalculation calculation, const LedError& error) {
  return ErrorBoxAt(PlaceOf(kLedBoxPlaces, LedErrorKey{calculation, error.kind}), error.message);
}

}  // namespace kw::led
