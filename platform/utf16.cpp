/*
 * Decodes UTF-16 bytes unit by unit, joins surrogate pairs into one code point and appends each
 * code point as UTF-8; the first malformed unit abandons the whole result.
 */
#include "platform/utf16.h"

#include "platform/utf8.h"

namespace kw {

namespace {

constexpr char32_t kFirstHighSurrogate = 0xD800;
constexpr char32_t kFirstLowSurrogate = 0xDC00;
constexpr char32_t kLastLowSurrogate = 0xDFFF;

}  // namespace

std::optional<std::string> Utf16ToUtf8(std::string_view bytes, ByteOrder order) {
  if (bytes.size() % 2 != 0) return std::nullopt;
  const auto unit = [&](std::size_t i) {
    const auto first = static_cast<unsigned char>(bytes[2 * i]);
    const auto second = static_cast<unsigned char>(bytes[2 * i + 1]);
    return order == ByteOrder::LittleEndian ? char32_t{first} | char32_t{second} << 8
                                            : char32_t{first} << 8 | char32_t{second};
  };
  const std::size_t units = bytes.size() / 2;
  std::string text;
  text.reserve(bytes.size());
  for (std::size_t i = 0; i < units; ++i) {
    char32_t c = unit(i);
    // A low surrogate met here has no high one before it, since a pair's second unit is consumed
    // below.
    if (c >= kFirstLowSurrogate && c <= kLastLowSurrogate) return std::nullopt;
    if (c >= kFirstHighSurrogate && c < kFirstLowSurrogate) {
      if (i + 1 == units) return std::nullopt;
      const char32_t low = unit(++i);
      if (low < kFirstLowSurrogate || low > kLastLowSurrogate) return std::nullopt;
      // The pair D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
      c = 0x10000 + ((c - kFirstHighSurrogate) << 10) + (low - kFirstLowSurrogate);
    }
    AppendUtf8(text, c);
  }
  return text;
}

}  // namespace kw
