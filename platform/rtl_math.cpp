/*
 * The functions giving an int64_t round in long double first and share one range check.
 */
#include "platform/rtl_math.h"

#include <cmath>

#include "platform/float_checks.h"
#include "platform/runtime_fault.h"

namespace kw {

namespace {

constexpr long double kTwoTo63 = 9223372036854775808.0L;

int64_t ToInt64(long double whole) {
  // 2^63 itself does not fit, while -2^63 does.
  if (std::isnan(whole) || whole >= kTwoTo63 || whole < -kTwoTo63) RaiseInvalidOp();
  return static_cast<int64_t>(whole);
}

}  // namespace

int64_t Round(long double x) {
  // By default halves go to even: 2.5 gives 2, 3.5 gives 4.
  return ToInt64(std::nearbyint(x));
}

int64_t Trunc(long double x) {
  return ToInt64(std::trunc(x));
}

long double Frac(long double x) {
  return x - std::trunc(x);
}

int64_t Ceil(long double x) {
  return ToInt64(std::ceil(x));
}

long double Tan(long double radians) {
  return Checked(std::tan(radians));
}

}  // namespace kw
