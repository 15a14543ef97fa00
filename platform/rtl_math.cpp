/*
 * Rounds and powers long double values, with faults raised in place of results that do not fit.
 * The functions giving whole numbers share one range check ahead of the cast, and Power settles
 * its special bases and exponents before it chooses between repeated multiplication and exp/log.
 */
#include "platform/rtl_math.h"

#include <climits>
#include <cmath>

#include "platform/float_checks.h"
#include "platform/runtime_fault.h"

namespace kw {

namespace {

constexpr long double kTwoTo63 = 9223372036854775808.0L;

int64_t ToInt64(long double whole) {
  // The cast is undefined for NaN and outside 64 bits, so both are refused first; -2^63 still
  // fits, 2^63 does not.
  if (std::isnan(whole) || whole >= kTwoTo63 || whole < -kTwoTo63) RaiseInvalidOp();
  return static_cast<int64_t>(whole);
}

// Square-and-multiply over the exponent's bits, as the run-time's whole power does.
long double IntPower(long double base, long long exponent) {
  unsigned long long bits = exponent < 0 ? 0ULL - static_cast<unsigned long long>(exponent)
                                         : static_cast<unsigned long long>(exponent);
  long double result = 1.0L;
  long double square = base;
  while (bits != 0) {
    if (bits & 1ULL) result = Checked(result * square);
    bits >>= 1;
    // No square is taken after the last bit: it would go unused, yet might overflow.
    if (bits != 0) square = Checked(square * square);
  }
  return exponent < 0 ? Divide(1.0L, result) : result;
}

}  // namespace

int64_t Round(long double x) {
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

long double Power(long double base, long double exponent) {
  if (exponent == 0) return 1.0L;
  if (base == 0 && exponent > 0) return 0.0L;
  if (Frac(exponent) == 0 && std::fabs(exponent) <= INT_MAX) {
    return IntPower(base, static_cast<long long>(exponent));
  }
  if (base < 0) RaiseInvalidOp();
  // Only a fractional negative exponent gets here with base 0; 0 to the -2 goes through IntPower's
  // Divide.
  if (base == 0) RaiseZeroDivide();
  return Checked(std::exp(exponent * std::log(base)));
}

}  // namespace kw
