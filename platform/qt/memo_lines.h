#pragma once

#include <cstddef>
#include <string>
#include <vector>

class QPlainTextEdit;

namespace kw {

// The lines of a multi-line text box: an empty last line does not count (an empty box has
// none). Lines are read whole, however long: a cut line would silently lose what the user
// typed.
std::vector<std::string> MemoLines(const QPlainTextEdit* memo);

// Replaces the content by these lines, as one step of the box's undo; CR LF inside a line
// makes several lines.
void SetMemoLines(QPlainTextEdit* memo, const std::vector<std::string>& lines);

// Selects line `line` (0 for the first) whole, the cursor at its end, and scrolls it into view.
void SelectMemoLine(QPlainTextEdit* memo, std::size_t line);

}  // namespace kw
