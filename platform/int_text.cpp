/*
 * Turns text into 32-bit and 64-bit integers and back. Both readers share one parser, which builds
 * an unsigned magnitude and gives nothing for malformed or oversized input; the readers turn that
 * into a raised error.
 */
#include "platform/int_text.h"

#include <optional>

#include "platform/runtime_fault.h"

namespace kw {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The value read as an unsigned magnitude of `bits` bits, with its sign applied by wrapping.
std::optional<uint64_t> ReadInteger(std::string_view text, int bits, bool allowBareX) {
  std::size_t i = text.find_first_not_of(' ');
  if (i == std::string_view::npos) return std::nullopt;
  bool negative = false;
  if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';
  int base = 10;
  const bool bareX = allowBareX && i < text.size() && (text[i] == 'x' || text[i] == 'X');
  if ((i < text.size() && text[i] == '$') || bareX) {
    base = 16, ++i;
  } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    base = 16, i += 2;
  }
  // A sign or prefix with no digits after it, such as "-" or "0x", is refused.
  if (i == text.size()) return std::nullopt;
  const uint64_t unsignedMax = bits == 64 ? UINT64_MAX : (uint64_t{1} << bits) - 1;
  // Hexadecimal may fill every bit, so "$FFFFFFFF" reads as -1 in 32 bits; decimal stops at
  // 2147483647, or 2147483648 after a minus.
  const uint64_t limit = base == 16 ? unsignedMax : (unsignedMax >> 1) + (negative ? 1 : 0);
  uint64_t magnitude = 0;
  for (; i < text.size(); ++i) {
    const int digit = HexDigit(text[i]);
    if (digit < 0 || digit >= base) return std::nullopt;
    // Checked before multiplying so nothing wraps: at 214748364 a next digit 7 passes, while 8
    // gives (2147483647 - 8) / 10 = 214748363 and is refused.
    if (magnitude > (limit - static_cast<uint64_t>(digit)) / static_cast<uint64_t>(base)) {
      return std::nullopt;
    }
    magnitude = magnitude * static_cast<uint64_t>(base) + static_cast<uint64_t>(digit);
  }
  return negative ? uint64_t{0} - magnitude : magnitude;
}

}  // namespace

int32_t StrToInt(std::string_view text) {
  const auto value = ReadInteger(text, 32, true);
  if (!value) RaiseNotAnInteger(text);
  // The low 32 bits keep the sign: "-5" arrives as 2^64 - 5 and leaves as -5.
  return static_cast<int32_t>(static_cast<uint32_t>(*value));
}

int64_t StrToInt64(std::string_view text) {
  const auto value = ReadInteger(text, 64, false);
  if (!value) RaiseNotAnInteger(text);
  return static_cast<int64_t>(*value);
}

std::string IntToStr(int64_t value) {
  return std::to_string(value);
}

}  // namespace kw
