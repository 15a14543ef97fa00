#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kw {

// The lines of a text: CR LF, LF and a lone CR each end a line, and an empty last line does
// not count (an empty text has none). Lines are kept whole, however long.
std::vector<std::string> SplitLines(std::string_view text);

}  // namespace kw
