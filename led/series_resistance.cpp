/*
 * Finds the current a circuit is worked out for and the resistance that gives it.
 */
#include "led/series_resistance.h"

#include "platform/float_checks.h"

namespace kw::led {

double ReferenceCurrent(const Circuit& circuit) {
  // The first group counts without a takesPart check and supplies the starting value.
  double current = circuit.groups[0].ratedCurrent;
  for (std::size_t i = 1; i < circuit.groups.size(); ++i) {
    const LedGroup& group = circuit.groups[i];
    if (group.takesPart && current > group.ratedCurrent) current = group.ratedCurrent;
  }
  return current;
}

double SeriesResistance(double remaining, long double current) {
  return StoreDouble(Divide(remaining * 1000.0L, current));
}

}  // namespace kw::led
