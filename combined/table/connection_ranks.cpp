/*
 * Ranks the characters that connections can hold by CompareText, then packs ranks into integer
 * keys. Pack prepares pieces of text and Prefix joins them; both rely on the bit width and
 * capacity set by the constructor, so pieces must come from the same object. When Usable() is
 * false the ranks are all zero and keys tell nothing apart.
 */
#include "combined/table/connection_ranks.h"

#include <algorithm>
#include <bit>

#include "combined/table/combination_forms.h"
#include "platform/compare_text.h"

namespace kw::combined {

namespace {

constexpr int kKeyBits = 126;

bool IsPlain(char c) {
  return c > 0 && c != '-' && c != '\'';
}

}  // namespace

ConnectionRanks::ConnectionRanks(const std::vector<ResistorEntry>& entries) {
  std::string present = " *";
  for (int size = 2; size <= 4; ++size) {
    for (const Kind& kind : KindsOf(size)) present += FormOf(kind).connection;
  }
  // Done before the entries' texts are added, so that a percent sign in one of them still gets a
  // rank.
  present.erase(std::remove(present.begin(), present.end(), '%'), present.end());
  for (const ResistorEntry& entry : entries) present += entry.text;
  usable_ = std::all_of(present.begin(), present.end(), IsPlain);
  if (!usable_) return;

  std::vector<std::string> characters;
  for (const char c : present) characters.emplace_back(1, c);
  std::sort(characters.begin(), characters.end());
  characters.erase(std::unique(characters.begin(), characters.end()), characters.end());
  std::stable_sort(characters.begin(), characters.end(),
                   [](const auto& a, const auto& b) { return CompareText(a, b) < 0; });
  unsigned char rank = 0;
  for (std::size_t i = 0; i < characters.size(); ++i) {
    // Ranks start at 1, which keeps 0 for the padding after a short text. Characters that compare
    // equal share a rank.
    if (i == 0 || CompareText(characters[i - 1], characters[i]) != 0) ++rank;
    rank_[static_cast<unsigned char>(characters[i][0])] = rank;
  }
  // With 20 ranks a character takes 5 bits and a key holds 126 / 5 = 25 characters.
  bits_ = static_cast<int>(std::bit_width(static_cast<unsigned>(rank)));
  capacity_ = kKeyBits / bits_;
}

ConnectionRanks::Packed ConnectionRanks::Pack(std::string_view text) const {
  Packed packed;
  for (const char c : text.substr(0, static_cast<std::size_t>(capacity_))) {
    packed.ranks = (packed.ranks << bits_) | rank_[static_cast<unsigned char>(c)];
    ++packed.length;
  }
  return packed;
}

ConnectionRanks::Key ConnectionRanks::Prefix(std::span<const Packed* const> pieces) const {
  Key key = 0;
  int filled = 0;
  for (const Packed* piece : pieces) {
    if (filled + piece->length <= capacity_) {
      key = (key << (piece->length * bits_)) | piece->ranks;
      filled += piece->length;
      continue;
    }
    // The piece reaches past the key's end, so only its leading ranks go in: with room for 25, 20
    // filled and a piece of 8, the last 3 are dropped.
    const int taken = capacity_ - filled;
    key = (key << (taken * bits_)) | (piece->ranks >> ((piece->length - taken) * bits_));
    return key;
  }
  return key << ((capacity_ - filled) * bits_);
}

void ConnectionRanks::ToRanks(std::string& text) const {
  for (char& c : text) c = static_cast<char>(rank_[static_cast<unsigned char>(c)]);
}

}  // namespace kw::combined
