#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kw {

// The UTF-8 of a text in code page 932 (Shift_JIS as Windows writes it), or nothing where its
// bytes are not characters of that code page.
std::optional<std::string> Cp932ToUtf8(std::string_view bytes);

}  // namespace kw
