#pragma once

#include "halfangle/brightness.h"
#include "platform/box_error.h"

namespace kw::halfangle {

// Where the half-value-angle page shows the brightness conversion's error boxes, by kind. The
// page and the driver, which answers with the place, both read it here.

struct BrightnessBoxPlace {
  BrightnessErrorKind kind;
  BoxPlace place;
};
inline constexpr BrightnessBoxPlace kBrightnessBoxPlaces[] = {
    {BrightnessErrorKind::Brightness, {236, 280}},
    {BrightnessErrorKind::Range, {236, 280}},
    {BrightnessErrorKind::Number, {236, 280}},
};

inline BoxError BrightnessErrorBox(const BrightnessError& error) {
  return ErrorBoxAt(PlaceOf(kBrightnessBoxPlaces, error.kind), error.message);
}

}  // namespace kw::halfangle
