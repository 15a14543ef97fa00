// The bulk value of a row must be the checked value bit for bit, and raise the same fault
// where the checked computation meets one.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <random>
#include <string>

#include "combined/table/combination_forms.h"
#include "combined/table/row_field_key.h"
#include "platform/runtime_fault.h"

namespace {

using namespace kw::combined;

// What a computation gives: the stored double's bits, or the fault's message.
std::string Outcome(double (*value)(const Kind&, const std::array<double, 4>&), const Kind& kind,
                    const std::array<double, 4>& values) {
  try {
    const double stored = value(kind, values);
    uint64_t bits = 0;
    std::memcpy(&bits, &stored, sizeof bits);
    return std::to_string(bits);
  } catch (const kw::RuntimeFault& fault) {
    return fault.what();
  }
}

struct ValueCase {
  const char* name;
  std::array<double, 4> values;  // ascending, as a combination has them
};

const ValueCase kCases[] = {
    {"e series", {10, 22, 47, 100}},
    {"one value", {4.7, 4.7, 4.7, 4.7}},
    {"far apart", {0.00001, 1, 1e7, 999999999999999}},
    {"zero makes parallel forms divide zero by zero", {0, 0, 0, 0}},
    {"zero and a value divide by nothing else", {0, 0, 5, 7}},
    {"opposite values cancel a sum", {-10, -5, 5, 10}},
    {"sums past the double range overflow", {1.5e308, 1.6e308, 1.7e308, 1.7e308}},
};

TEST(FastKindValue, MatchesTheCheckedValueAndItsFaults) {
  for (const ValueCase& c : kCases) {
    for (int size = 2; size <= 4; ++size) {
      for (const Kind& kind : KindsOf(size)) {
        SCOPED_TRACE(std::string(c.name) + ", size " + std::to_string(size));
        EXPECT_EQ(Outcome(FastKindValue, kind, c.values), Outcome(KindValue, kind, c.values));
      }
    }
  }
}

TEST(FastKindValue, MatchesTheCheckedValueOnRandomCombinations) {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> exponent(-5, 15);
  for (int round = 0; round < 2000; ++round) {
    std::array<double, 4> values{};
    for (double& v : values) v = std::pow(10.0, exponent(random));
    std::sort(values.begin(), values.end());
    for (const Kind& kind : KindsOf(4)) {
      ASSERT_EQ(Outcome(FastKindValue, kind, values), Outcome(KindValue, kind, values)) << round;
    }
  }
}

// The key a table sorts a row by comes from doubles where they settle it; it must be the key
// of the row's stored value in every form, also where values in thousandths make sums and
// quotients that end in a half of the last printed digit.
TEST(PositiveRowFieldKey, IsTheKeyOfTheStoredValue) {
  std::mt19937_64 random(17);
  std::uniform_real_distribution<double> exponent(-5, 15);
  std::uniform_int_distribution<int> thousandths(1, 200000);
  for (int round = 0; round < 4000; ++round) {
    std::array<double, 4> values{};
    for (double& v : values) {
      v = round % 2 ? std::pow(10.0, exponent(random)) : thousandths(random) / 1000.0;
    }
    std::sort(values.begin(), values.end());
    for (int size = 2; size <= 4; ++size) {
      for (const Kind& kind : KindsOf(size, true)) {
        ASSERT_EQ(PositiveRowFieldKey(kind, values), FieldKeyOf(FastKindValue(kind, values)))
            << round << " size " << size << " form " << int{kind.form};
      }
    }
  }
}

}  // namespace
