#pragma once

#include <cstdint>

namespace kw {

// Nearest whole number, halves to even; beyond 64 bits is an invalid operation.
int64_t Round(long double x);
// Toward zero; beyond 64 bits is an invalid operation.
int64_t Trunc(long double x);
long double Frac(long double x);
// Least whole number not below x.
int64_t Ceil(long double x);
long double Tan(long double radians);
// Whole exponents multiply (1 for 0, the reciprocal for negative ones); others use
// exp(e * ln b). Faults as the run-time raises them.
long double Power(long double base, long double exponent);

template <typename T>
bool InRange(T value, T low, T high) {
  return low <= value && value <= high;
}

}  // namespace kw
