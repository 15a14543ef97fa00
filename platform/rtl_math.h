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

template <typename T>
bool InRange(T value, T low, T high) {
  return low <= value && value <= high;
}

}  // namespace kw
