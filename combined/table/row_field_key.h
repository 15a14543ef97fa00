#pragma once

#include <array>

#include "combined/table/combination_forms.h"
#include "combined/table/form_value.h"
#include "combined/table/value_field.h"

namespace kw::combined {

inline FieldKey ExactRowFieldKey(const Kind& kind, const std::array<double, 4>& values) {
  return FieldKeyOf(FastKindValue(kind, values));
}

// The field key of a row whose resistors are all positive, as FieldKeyOf(FastKindValue(...))
// gives it: the value in doubles settles it for nearly every row, at a fraction of the cost of
// extended precision, which only the rows next to a change of the printed field still take.
[[gnu::always_inline]] inline FieldKey PositiveRowFieldKey(const Kind& kind,
                                                           const std::array<double, 4>& values) {
  FieldKey key = 0;
  if (SureFieldKeyNear(ApproximateKindValue(kind, values), key)) return key;
  return ExactRowFieldKey(kind, values);
}

// The row's key the cheaper way where the resistors are known to be all positive.
inline FieldKey RowFieldKey(bool positiveEntries, const Kind& kind,
                            const std::array<double, 4>& values) {
  return positiveEntries ? PositiveRowFieldKey(kind, values) : ExactRowFieldKey(kind, values);
}

}  // namespace kw::combined
