#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "combined/list/resistor_list.h"

namespace kw::combined {

// The row comparison's order of the characters a table's connections can hold, as dense
// ranks: texts made of them compare as their strings of ranks do, and their first characters
// pack into one number that orders as the texts. Usable only when every character is plain
// ASCII other than "-" and "'", which the comparison weighs only between otherwise equal texts.
class ConnectionRanks {
 public:
  explicit ConnectionRanks(const std::vector<ResistorEntry>& entries);

  bool Usable() const { return usable_; }

  // The ranks of a text's first characters (as many as fit 126 bits), the first highest; a
  // shorter text leaves zeros, so it comes before the texts it begins.
  using Key = unsigned __int128;

  // A piece of text as the ranks of its first characters, ready to be joined to others.
  struct Packed {
    Key ranks = 0;
    int length = 0;  // characters packed
  };
  Packed Pack(std::string_view text) const;

  // The key of the text made of these pieces, one after the other.
  Key Prefix(std::span<const Packed* const> pieces) const;

  // The text as its string of ranks.
  void ToRanks(std::string& text) const;

 private:
  bool usable_ = true;
  std::array<unsigned char, 128> rank_{};
  int bits_ = 7;
  int capacity_ = 18;  // characters in a key
};

}  // namespace kw::combined
