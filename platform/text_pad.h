#pragma once

#include <string>

namespace kw {

// Leading spaces up to `width` characters; a longer text is never cut.
inline std::string PadLeft(std::string text, int width) {
  if (static_cast<int>(text.size()) < width) {
    text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  }
  return text;
}

}  // namespace kw
