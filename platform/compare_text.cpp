#include "platform/compare_text.h"

#include <array>
#include <cstdint>

#include "platform/utf8.h"

namespace kw {

namespace {

// A sign's position here is its weight. All 32 ASCII signs must be present: a missing one would
// get npos as weight and overwrite the rank bits.
constexpr std::string_view kSignOrder = "'-!\"#$%&()*,./:;?@[\\]^_`{|}~+<=>";

enum Rank : uint32_t { kControl, kSpace, kSign, kDigit, kLetter, kOther };

// The rank fills the top byte and outweighs any weight, which must fit in 24 bits; code points end
// at 0x10FFFF and do.
uint32_t Key(Rank rank, uint32_t weight) {
  return (static_cast<uint32_t>(rank) << 24) | weight;
}

std::array<uint32_t, 128> MakeAsciiKeys() {
  std::array<uint32_t, 128> keys{};
  for (uint32_t c = 0; c < 128; ++c) {
    if (c < 0x20 || c == 0x7F) {
      keys[c] = Key(kControl, c);
    } else if (c == ' ') {
      keys[c] = Key(kSpace, 0);
    } else if (c >= '0' && c <= '9') {
      keys[c] = Key(kDigit, c);
    } else if (c >= 'a' && c <= 'z') {
      keys[c] = Key(kLetter, c);
    } else if (c >= 'A' && c <= 'Z') {
      keys[c] = Key(kLetter, c - 'A' + 'a');
    } else {
      keys[c] = Key(kSign, static_cast<uint32_t>(kSignOrder.find(static_cast<char>(c))));
    }
  }
  return keys;
}

uint32_t CollationKey(char32_t c) {
  static const std::array<uint32_t, 128> ascii = MakeAsciiKeys();
  return c < 128 ? ascii[c] : Key(kOther, 0) + static_cast<uint32_t>(c);
}

bool IsWordSign(char32_t c) {
  return c == '-' || c == '\'';
}

// The collation key of the next character of `text` from `pos` on, past the word signs where
// they are skipped; false at the text's end. Inlined as the comparison's own loop was.
[[gnu::always_inline]] inline bool NextKey(std::string_view text, std::size_t& pos,
                                           bool skipWordSigns, uint32_t& key) {
  while (pos < text.size()) {
    const char32_t c = NextCodePoint(text, pos);
    if (skipWordSigns && IsWordSign(c)) continue;
    key = CollationKey(c);
    return true;
  }
  return false;
}

int CompareKeys(std::string_view a, std::string_view b, bool skipWordSigns) {
  std::size_t i = 0, j = 0;
  while (true) {
    uint32_t ka = 0, kb = 0;
    const bool hasA = NextKey(a, i, skipWordSigns, ka);
    const bool hasB = NextKey(b, j, skipWordSigns, kb);
    if (!hasA || !hasB) return hasA ? 1 : hasB ? -1 : 0;
    if (ka != kb) return ka < kb ? -1 : 1;
  }
}

char FoldAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::size_t FindFrom(std::string_view text, std::string_view part, std::size_t from,
                     bool ignoreCase) {
  if (!ignoreCase) return text.find(part, from);
  // Adding on the left avoids the unsigned wrap that text.size() - part.size() would give for a
  // longer part.
  for (std::size_t i = from; i + part.size() <= text.size(); ++i) {
    std::size_t k = 0;
    while (k < part.size() && FoldAscii(text[i + k]) == FoldAscii(part[k])) ++k;
    if (k == part.size()) return i;
  }
  return std::string_view::npos;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to,
                    bool ignoreCase) {
  // An empty pattern would match at the same place forever.
  if (from.empty()) return std::string(text);
  std::string out;
  std::size_t start = 0;
  // The search resumes after the hit in the source text, so inserted text is not searched again:
  // "aaa" with "aa" to "b" gives "ba".
  for (std::size_t hit; (hit = FindFrom(text, from, start, ignoreCase)) != std::string_view::npos;
       start = hit + from.size()) {
    out.append(text.substr(start, hit - start)).append(to);
  }
  return out.append(text.substr(start));
}

}  // namespace

int CompareText(std::string_view a, std::string_view b) {
  const int primary = CompareKeys(a, b, true);
  // "co-op" and "coop" tie in the first pass; here "-" ranks below "o", so "co-op" comes first.
  return primary != 0 ? primary : CompareKeys(a, b, false);
}

// Any text that begins with `start` has start's characters first, decoded alike since an
// ASCII character ends whatever precedes it, then others: its first comparison, which passes
// over the word signs, is decided within `start` where they differ there or `text` ends
// there, and a decision there is final.
bool StartSortsAfter(std::string_view start, std::string_view text) {
  std::size_t i = 0, j = 0;
  while (true) {
    uint32_t ks = 0, kt = 0;
    if (!NextKey(start, i, true, ks)) return false;
    if (!NextKey(text, j, true, kt)) return true;
    if (ks != kt) return ks > kt;
  }
}

bool SameText(std::string_view a, std::string_view b) {
  return CompareText(a, b) == 0;
}

bool ContainsStr(std::string_view text, std::string_view part) {
  return FindFrom(text, part, 0, false) != std::string_view::npos;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  return Replace(text, from, to, false);
}

std::string ReplaceAllIgnoreCase(std::string_view text, std::string_view from,
                                 std::string_view to) {
  return Replace(text, from, to, true);
}

}  // namespace kw
