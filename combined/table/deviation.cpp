/*
 * Measures how far a value lies from its target, as an absolute distance in long double and as a
 * signed percentage in double, and writes that percentage as text.
 */
#include "combined/table/deviation.h"

#include <cmath>

#include "platform/float_text.h"

namespace kw::combined {

long double RowDistance(double value, double target) {
  return std::fabs(static_cast<long double>(value) - static_cast<long double>(target));
}

double DeviationPercent(double value, double target) {
  return (value - target) / target * 100;
}

std::string DeviationText(double value, double target) {
  // The sign comes from comparing the inputs, since the digits are of the absolute value: 99.999
  // against 100 gives "-0.00".
  return (value >= target ? "+" : "-") +
         FormatFloat(0, 2, std::fabs(DeviationPercent(value, target)));
}

}  // namespace kw::combined
