// A stretch of combinations that differ only in their last resistor has each kind's values
// worked out in one loop; every value must be the one ApproximateKindValue gives that row.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <vector>

#include "combined/table/combination_forms.h"
#include "combined/table/form_value.h"
#include "combined/table/last_resistor_values.h"

namespace {

using kw::combined::KindsOf;

TEST(LastResistorValues, AreEachRowsValueInDoubles) {
  std::mt19937_64 random(23);
  std::uniform_real_distribution<double> exponent(-2, 7);
  auto resistor = [&] { return std::pow(10.0, exponent(random)); };
  for (int size = 2; size <= 4; ++size) {
    const auto kinds = KindsOf(size, true);
    for (std::size_t kind = 0; kind < kinds.size(); ++kind) {
      SCOPED_TRACE("size " + std::to_string(size) + ", kind " + std::to_string(kind));
      for (const std::size_t count : {1u, 2u, 5u, 40u}) {
        std::array<double, 4> leading{};
        for (int p = 0; p + 1 < size; ++p) leading[static_cast<std::size_t>(p)] = resistor();
        std::vector<double> last(count);
        for (double& value : last) value = resistor();
        std::vector<double> values(count);
        kw::combined::ApproximateValuesOverLast(size, kind)(leading, last.data(), count,
                                                            values.data());
        for (std::size_t t = 0; t < count; ++t) {
          std::array<double, 4> resistors = leading;
          resistors[static_cast<std::size_t>(size - 1)] = last[t];
          ASSERT_EQ(values[t], kw::combined::ApproximateKindValue(kinds[kind], resistors)) << t;
        }
      }
    }
  }
}

}  // namespace
