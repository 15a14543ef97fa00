/*
 * Turns NaN and infinite results into runtime faults; Divide sorts out bad operands before
 * dividing, then shares Checked with StoreDouble.
 */
#include "platform/float_checks.h"

#include <cmath>

#include "platform/runtime_fault.h"

namespace kw {

long double Divide(long double a, long double b) {
  if (std::isnan(a) || std::isnan(b)) RaiseInvalidOp();
  if (b == 0) {
    if (a == 0) RaiseInvalidOp();
    RaiseZeroDivide();
  }
  if (std::isinf(a) && std::isinf(b)) RaiseInvalidOp();
  return Checked(a / b);
}

long double Checked(long double x) {
  if (std::isnan(x)) RaiseInvalidOp();
  if (std::isinf(x)) RaiseOverflow();
  return x;
}

double StoreDouble(long double x) {
  const double stored = static_cast<double>(Checked(x));
  // A finite extended value such as 1e400 still becomes infinite as a double.
  if (std::isinf(stored)) RaiseOverflow();
  return stored;
}

}  // namespace kw
