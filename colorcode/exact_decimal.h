#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kw::colorcode {

// A decimal number exactly as a text writes it, without its sign: digits × 10^exponent.
// The digits carry no leading or trailing zeros; zero has none.
struct ExactDecimal {
  std::string digits;
  int64_t exponent = 0;
};

// The number that a text of the run-time's floating-point grammar denotes (spaces around, a
// sign, digits with at most one ".", an optional exponent), its sign dropped. Exponents far
// beyond any representable value are held at a bound that keeps them out of range.
ExactDecimal ReadExactDecimal(std::string_view text);

// The whole part of a value below 10^18, and whether a fraction remains beside it.
struct WholeAndFraction {
  uint64_t whole = 0;
  bool fraction = false;
};

// Empty when the value is 10^18 or more.
std::optional<WholeAndFraction> SplitWhole(const ExactDecimal& value);

}  // namespace kw::colorcode
