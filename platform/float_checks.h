#pragma once

// Floating-point faults made explicit: the run-time raises on division by zero, overflow and
// invalid operations, so every place that can produce one goes through these checks.

namespace kw {

// a / b in extended precision; b == 0 raises the division fault (0 / 0 and NaN operands the
// invalid-operation fault), an infinite result the overflow fault.
long double Divide(long double a, long double b);

// Passes a finite value through; infinity raises the overflow fault, NaN the invalid one.
long double Checked(long double x);

// Rounds an extended value to the double it is stored as; too large for a double is an overflow.
double StoreDouble(long double x);

}  // namespace kw
