/*
 * Cuts a text into copies of its lines in one forward scan, stepping past the ending of each.
 */
#include "platform/text_lines.h"

namespace kw {

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
    // In "a\r\nb" the CR at 1 moves start to 2, the LF to 3.
    if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n') ++start;
  }
  return lines;
}

}  // namespace kw
