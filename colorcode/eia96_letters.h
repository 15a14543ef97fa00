#pragma once

#include <optional>

namespace kw::colorcode {

// The multiplier letters of the EIA-96 marking: the power of ten by which the E96 value's
// three digits are multiplied. R, S and H are older letters for the powers of Y, X and B;
// they are read, and the codes written use the first letter of each power.
struct Eia96Letter {
  char letter;
  int exponent;
};
inline constexpr Eia96Letter kEia96Letters[] = {{'Z', -3}, {'Y', -2}, {'X', -1}, {'A', 0},
                                                {'B', 1},  {'C', 2},  {'D', 3},  {'E', 4},
                                                {'F', 5},  {'R', -2}, {'S', -1}, {'H', 1}};

inline std::optional<int> Eia96Exponent(char letter) {
  for (const Eia96Letter& row : kEia96Letters) {
    if (row.letter == letter) return row.exponent;
  }
  return std::nullopt;
}

inline std::optional<char> Eia96LetterOf(int exponent) {
  for (const Eia96Letter& row : kEia96Letters) {
    if (row.exponent == exponent) return row.letter;
  }
  return std::nullopt;
}

}  // namespace kw::colorcode
