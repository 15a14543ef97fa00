#include "combined/target/entry_text_order.h"

#include <algorithm>
#include <numeric>

#include "platform/compare_text.h"

namespace kw::combined {

EntryTextOrder::EntryTextOrder(const std::vector<ResistorEntry>& entries)
    : entries_(entries.size()), ranks_(entries.size()) {
  std::iota(entries_.begin(), entries_.end(), uint16_t{0});
  std::stable_sort(entries_.begin(), entries_.end(), [&](uint16_t a, uint16_t b) {
    return CompareText(entries[a].text, entries[b].text) < 0;
  });
  for (std::size_t rank = 0; rank < entries_.size(); ++rank) {
    ranks_[entries_[rank]] = static_cast<uint16_t>(rank);
    texts_.push_back(entries[entries_[rank]].text);
  }
}

// Along the order the texts' first comparison never falls, and whether a text's start sorts
// after `text` is decided by that comparison alone: once a rank's text does, every later
// one's does.
std::size_t EntryTextOrder::FirstStartingAfter(std::string_view text) const {
  return static_cast<std::size_t>(std::partition_point(texts_.begin(), texts_.end(),
                                                       [text](const std::string& start) {
                                                         return !StartSortsAfter(start, text);
                                                       }) -
                                  texts_.begin());
}

}  // namespace kw::combined
