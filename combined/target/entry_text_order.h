#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "combined/list/resistor_list.h"

namespace kw::combined {

// The entries in the row comparison's order of their texts (equal texts in the entries'
// order), and how far along that order a text begins to sort after a given one.
class EntryTextOrder {
 public:
  explicit EntryTextOrder(const std::vector<ResistorEntry>& entries);

  // The entries, the first text first.
  const std::vector<uint16_t>& Entries() const { return entries_; }
  // An entry's place in Entries().
  std::size_t RankOf(std::size_t entry) const { return ranks_[entry]; }

  // The first rank from which on every row text that begins with `lead` (ASCII), its entry's
  // text and a literal that begins with an ASCII character sorts after `text`; the entry count
  // where none does.
  std::size_t FirstStartingAfter(std::string_view lead, std::string_view text) const;

 private:
  std::vector<std::string> texts_;  // by rank
  std::vector<uint16_t> entries_;
  std::vector<uint16_t> ranks_;
};

}  // namespace kw::combined
