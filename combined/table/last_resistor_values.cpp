/*
 * Makes one loop function for each row kind at compile time and gathers their addresses in an
 * array per size. A lookup by size and kind index then returns the loop, so the form is chosen
 * once per stretch rather than once per combination.
 */
#include "combined/table/last_resistor_values.h"

#include <iterator>
#include <utility>

#include "combined/table/form_value.h"
#include "combined/table/kind_tables.h"

namespace kw::combined {

namespace {

template <int Size>
constexpr const auto& KindTable() {
  if constexpr (Size == 2) return kinds::kPairKinds;
  if constexpr (Size == 3) return kinds::kTripleKinds;
  if constexpr (Size == 4) return kinds::kQuadrupleKinds;
}

template <int Size, std::size_t Index>
void ValuesOverLast(const std::array<double, 4>& leading, const double* last, std::size_t count,
                    double* values) {
  // A compile-time constant, so the switch in FormValue can be resolved before the loop runs.
  static constexpr Kind kKind = KindTable<Size>()[Index];
  for (std::size_t t = 0; t < count; ++t) {
    std::array<double, 4> resistors = leading;
    // The last resistor takes slot Size - 1, slot 1 for a pair; the slots before it keep the
    // leading values.
    resistors[Size - 1] = last[t];
    values[t] = ApproximateKindValue(kKind, resistors);
  }
}

template <int Size, std::size_t... Index>
constexpr auto SweepsOf(std::index_sequence<Index...>) {
  return std::array<LastResistorValues, sizeof...(Index)>{&ValuesOverLast<Size, Index>...};
}

template <int Size>
constexpr auto kSweeps = SweepsOf<Size>(std::make_index_sequence<std::size(KindTable<Size>())>());

}  // namespace

// The index is not range-checked, and any size other than 2 or 3 selects the loops for four.
LastResistorValues ApproximateValuesOverLast(int size, std::size_t kindIndex) {
  switch (size) {
    case 2:
      return kSweeps<2>[kindIndex];
    case 3:
      return kSweeps<3>[kindIndex];
    default:
      return kSweeps<4>[kindIndex];
  }
}

}  // namespace kw::combined
