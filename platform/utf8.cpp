/*
 * Reads and writes UTF-8 one code point at a time. A malformed sequence gives up only its first
 * byte, moved into the surrogate range; encoded surrogates are themselves refused on reading, so
 * the writer can tell such a byte from a real character.
 */
#include "platform/utf8.h"

namespace kw {

namespace {

constexpr char32_t kEscapedByteBase = 0xDC00;

int ContinuationCount(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 1;
  if (lead >= 0xE0 && lead <= 0xEF) return 2;
  if (lead >= 0xF0 && lead <= 0xF4) return 3;
  return -1;
}

}  // namespace

// `pos` must be inside the text; it moves past what was read, by one byte at least.
char32_t NextCodePoint(std::string_view text, std::size_t& pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  if (lead < 0x80) {
    ++pos;
    return lead;
  }
  const int extra = ContinuationCount(lead);
  const auto escaped = [&] {
    ++pos;
    return kEscapedByteBase + lead;
  };
  if (extra < 0 || pos + static_cast<std::size_t>(extra) >= text.size()) return escaped();
  // Keeps the lead byte's payload: five bits for one continuation byte, four for two, three for
  // three.
  char32_t code = lead & (0x3F >> extra);
  for (int i = 1; i <= extra; ++i) {
    const auto next = static_cast<unsigned char>(text[pos + static_cast<std::size_t>(i)]);
    if ((next & 0xC0) != 0x80) return escaped();
    code = (code << 6) | (next & 0x3F);
  }
  const char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
  // Overlong forms are refused too: E0 80 80 decodes to 0, below the 0x800 that three bytes start
  // at.
  if (code < smallest[extra] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) {
    return escaped();
  }
  pos += static_cast<std::size_t>(extra) + 1;
  return code;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c >= kEscapedByteBase + 0x80 && c <= kEscapedByteBase + 0xFF) {
    out += static_cast<char>(c - kEscapedByteBase);
  } else if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace kw
