#pragma once

#include <string>

namespace kw::combined {

// How far a row's computed value is from the target, as every search of the rows compares
// it: rows at the same distance are equally near.
long double RowDistance(double value, double target);

// (value - target) / target × 100 in double.
double DeviationPercent(double value, double target);

// DeviationPercent with two decimals (halves away from zero) after "+"
// where the value is at or above the target and "-" below, as "+0.30" or "-12.50".
std::string DeviationText(double value, double target);

}  // namespace kw::combined
