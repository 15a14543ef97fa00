#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "combined/resistor_list.h"

namespace kw::combined {

// The row comparison's order of the characters a table's connections can hold, as dense
// ranks: texts made of them compare as their strings of ranks do, and their first characters
// pack into one number that orders as the texts. Usable only when every character is plain
// ASCII other than "-" and "'", which the comparison weighs only between otherwise equal texts.
class ConnectionRanks {
 public:
  explicit ConnectionRanks(const std::vector<ResistorEntry>& entries);

  bool Usable() const { return usable_; }

  // The ranks of the first characters of a text given in parts, the first highest in `high`;
  // a shorter text leaves zeros, so it comes before the texts it begins.
  struct Key {
    uint64_t high = 0;
    uint64_t low = 0;
    auto operator<=>(const Key&) const = default;
  };
  Key Prefix(std::span<const std::string_view> parts) const;

  // The text as its string of ranks.
  void ToRanks(std::string& text) const;

 private:
  bool usable_ = true;
  std::array<unsigned char, 128> rank_{};
  int bits_ = 7;
  int perHalf_ = 9;  // characters in each 64-bit half
};

}  // namespace kw::combined
