#pragma once

#include <string>
#include <vector>

class QPlainTextEdit;

namespace kw {

// The lines of a multi-line text box: an empty last line does not count (an empty box has
// none); a line reads at most 4096 bytes.
std::vector<std::string> MemoLines(const QPlainTextEdit* memo);

// Replaces the content by these lines; CR LF inside a line makes several lines.
void SetMemoLines(QPlainTextEdit* memo, const std::vector<std::string>& lines);

}  // namespace kw
