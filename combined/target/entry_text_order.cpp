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

// Along the order the texts' first comparison never falls, nor does it with the same lead
// before each, and whether a start sorts after `text` is decided by that comparison alone:
// once a rank's does, every later one's does.
std::size_t EntryTextOrder::FirstStartingAfter(std::string_view lead, std::string_view text) const {
  std::string start(lead);
  const auto notAfter = [&](const std::string& entryText) {
    start.resize(lead.size());
    start += entryText;
    return !StartSortsAfter(start, text);
  };
  return static_cast<std::size_t>(std::partition_point(texts_.begin(), texts_.end(), notAfter) -
                                  texts_.begin());
}

}  // namespace kw::combined
