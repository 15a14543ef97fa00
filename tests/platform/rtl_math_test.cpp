// Rounding, powers and the explicit floating-point faults.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/float_checks.h"
#include "platform/rtl_math.h"
#include "platform/runtime_fault.h"

namespace {

// Runs a call and turns its outcome into text, the RuntimeFault's message or "none", so that a
// test can check which fault was raised in one comparison. Any other exception passes through and
// fails the test.
std::string FaultOf(const std::function<void()>& run) {
  try {
    run();
  } catch (const kw::RuntimeFault& fault) {
    return fault.what();
  }
  return "none";
}

TEST(Rounding, RoundHalvesToEvenOthersAsNamed) {
  EXPECT_EQ(kw::Round(2.5L), 2);
  EXPECT_EQ(kw::Round(3.5L), 4);
  EXPECT_EQ(kw::Round(-2.5L), -2);
  EXPECT_EQ(kw::Round(2.500001L), 3);
  EXPECT_EQ(kw::Trunc(-2.7L), -2);
  EXPECT_EQ(kw::Ceil(2.1L), 3);
  EXPECT_EQ(kw::Ceil(-2.1L), -2);
  EXPECT_EQ(kw::Ceil(4.0L), 4);
  EXPECT_EQ(kw::Frac(-2.75L), -0.75L);
  // 1e19 lies above the largest signed 64-bit integer, about 9.22e18.
  EXPECT_EQ(FaultOf([] { kw::Round(1e19L); }), "不正な浮動小数点数演算命令");
  EXPECT_TRUE(kw::InRange(1, 1, 100));
  EXPECT_FALSE(kw::InRange(101, 1, 100));
}

TEST(FloatChecks, DivisionOverflowAndInvalidOperationsRaise) {
  EXPECT_EQ(kw::Divide(1.0L, 4.0L), 0.25L);
  EXPECT_EQ(FaultOf([] { kw::Divide(1.0L, 0.0L); }), "0 による浮動小数点数除算");
  // Zero by zero counts as an invalid operation, not as a division by zero.
  EXPECT_EQ(FaultOf([] { kw::Divide(0.0L, 0.0L); }), "不正な浮動小数点数演算命令");
  EXPECT_EQ(FaultOf([] { kw::Checked(std::numeric_limits<long double>::infinity()); }),
            "浮動小数点数のオーバーフロー");
  // Finite where long double has the wider x87 range, but beyond a double's largest value, about
  // 1.8e308.
  EXPECT_EQ(FaultOf([] { kw::StoreDouble(1e400L); }), "浮動小数点数のオーバーフロー");
  EXPECT_EQ(kw::StoreDouble(0.1L), 0.1);
}

}  // namespace
