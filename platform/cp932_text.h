#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kw {

// Length of a UTF-8 text in code page 932 bytes: ASCII and half-width katakana take one,
// every other character two.
std::size_t Cp932Length(std::string_view text);

// The Japanese locale's full-width to half-width mapping: full-width ASCII forms to ASCII,
// the ideographic space to a space, "、" to "､", katakana to half-width. Any length.
std::string HalfWidth(std::string_view text);

}  // namespace kw
