#pragma once

#include "colorcode/encode_value.h"
#include "platform/box_error.h"

namespace kw::colorcode {

// Where the colour-code page shows the encoder's error boxes, by the error's number. The page
// and the driver, which answers with the place, both read it here.

struct EncodeBoxPlace {
  int kind;  // an EncodeErrorNumber
  BoxPlace place;
};
inline constexpr EncodeBoxPlace kEncodeBoxPlaces[] = {
    {kNotAValue, {400, 276}},
    {kOutOfRange, {384, 208}},
    {kTooManyDigits, {388, 216}},
};

inline BoxError EncodeErrorBox(const EncodeError& error) {
  return ErrorBoxAt(PlaceOf(kEncodeBoxPlaces, error.number), error.message);
}

}  // namespace kw::colorcode
