/*
 * Turns a cone angle and a distance into padded text: 15 and 20 give 5.266, written as 5.27 after
 * six spaces.
 */
#include "halfangle/spot_diameter.h"

#include "halfangle/half_angle_radians.h"
#include "platform/float_checks.h"
#include "platform/float_text.h"
#include "platform/rtl_math.h"

namespace kw::halfangle {

std::string SpotDiameter(int angle, int distance) {
  const double diameter = StoreDouble(Tan(HalfAngleRadians(angle)) * 2 * distance);
  return FormatFloat(10, 2, diameter);
}

}  // namespace kw::halfangle
