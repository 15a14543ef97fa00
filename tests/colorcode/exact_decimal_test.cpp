/*
 * Checks that decimal text is read without rounding into a digit string and a power of ten, and
 * that this form splits into an integer and a flag for a nonzero remainder. The sign is dropped,
 * so -4.70 and 4.7 read alike.
 */
#include "colorcode/exact_decimal.h"

#include <gtest/gtest.h>

namespace kw::colorcode {
namespace {

struct ReadCase {
  const char* text;
  const char* digits;
  // Power of ten of the last kept digit, after outer zeros are stripped: 0.0475 is 475 with -4,
  // 100 is 1 with 2.
  int64_t exponent;
};

TEST(ExactDecimal, ReadsTheNumberAsWritten) {
  const ReadCase cases[] = {
      {"4.7", "47", -1},
      {"-4.70", "47", -1},
      {" +004.700e0 ", "47", -1},
      {"0.0475", "475", -4},
      {"100", "1", 2},
      {"1e3", "1", 3},
      {"1.5E-2", "15", -3},
      {"12.e1", "12", 1},
      {".5", "5", -1},
      {"0", "", 0},
      {"0.000", "", 0},
      {"4.7000000000000000001", "47000000000000000001", -19},
  };
  for (const ReadCase& c : cases) {
    const ExactDecimal value = ReadExactDecimal(c.text);
    EXPECT_EQ(value.digits, c.digits) << c.text;
    if (value.digits.empty()) continue;  // zero has no meaningful exponent
    EXPECT_EQ(value.exponent, c.exponent) << c.text;
  }
}

TEST(ExactDecimal, HugeExponentsStayFarOutOfRange) {
  // These exponents exceed int64_t, so the result must stay huge with its sign instead of
  // wrapping.
  EXPECT_GT(ReadExactDecimal("1e99999999999999999999999").exponent, 1'000'000);
  EXPECT_LT(ReadExactDecimal("1e-99999999999999999999999").exponent, -1'000'000);
}

TEST(ExactDecimal, SplitsWholePartAndFraction) {
  const auto split = [](const char* text) { return SplitWhole(ReadExactDecimal(text)); };
  EXPECT_EQ(split("4700")->whole, 4700u);
  EXPECT_FALSE(split("4700")->fraction);
  EXPECT_EQ(split("100.5")->whole, 100u);
  EXPECT_TRUE(split("100.5")->fraction);
  EXPECT_EQ(split("0.001")->whole, 0u);
  EXPECT_TRUE(split("0.001")->fraction);
  EXPECT_FALSE(split("0")->fraction);
  // Eighteen digits still fit; 1e18, one more, yields no value.
  EXPECT_EQ(split("999999999999999999")->whole, 999'999'999'999'999'999u);
  EXPECT_FALSE(split("1e18").has_value());
}

}  // namespace
}  // namespace kw::colorcode
