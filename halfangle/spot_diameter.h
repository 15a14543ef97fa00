#pragma once

#include <string>

namespace kw::halfangle {

// The diameter of the circle that the cone of half-value angle `angle` (degrees) lights at
// `distance`: 2 tan(angle / 2) × distance, in extended precision, stored as a double, and
// written right-aligned in 10 characters with two decimals (in the unit of the distance).
std::string SpotDiameter(int angle, int distance);

}  // namespace kw::halfangle
