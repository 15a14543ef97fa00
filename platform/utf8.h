#pragma once

#include <string>
#include <string_view>

namespace kw {

// A byte that is not part of well-formed UTF-8 reads as U+DC80..U+DCFF and is written back
// as the same byte, so a text passes through unchanged whatever it holds.
char32_t NextCodePoint(std::string_view text, std::size_t& pos);

void AppendUtf8(std::string& out, char32_t codePoint);

}  // namespace kw
