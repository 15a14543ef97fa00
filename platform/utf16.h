#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kw {

enum class ByteOrder { LittleEndian, BigEndian };

// UTF-8 for UTF-16 bytes (without their byte order mark); nothing for an odd count of bytes
// or a surrogate without its partner, which no UTF-16 text holds.
std::optional<std::string> Utf16ToUtf8(std::string_view bytes, ByteOrder order);

}  // namespace kw
