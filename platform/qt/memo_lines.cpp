#include "platform/qt/memo_lines.h"

#include <QPlainTextEdit>

#include "platform/compare_text.h"
#include "platform/cp932_text.h"
#include "platform/utf8.h"

namespace kw {

namespace {

constexpr std::size_t kMaxLineBytes = 4096;

std::string Cut(const std::string& line) {
  if (Cp932Length(line) <= kMaxLineBytes) return line;
  std::string kept;
  std::size_t bytes = 0;
  for (std::size_t pos = 0; pos < line.size();) {
    const std::size_t start = pos;
    const char32_t c = NextCodePoint(line, pos);
    bytes += Cp932Length(line.substr(start, pos - start));
    if (bytes > kMaxLineBytes) break;
    AppendUtf8(kept, c);
  }
  return kept;
}

}  // namespace

std::vector<std::string> MemoLines(const QPlainTextEdit* memo) {
  const std::string text = memo->toPlainText().toStdString();
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(Cut(text.substr(start, end - start)));
    start = end + 1;
  }
  return lines;
}

void SetMemoLines(QPlainTextEdit* memo, const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += '\n';
    text += ReplaceAll(lines[i], "\r\n", "\n");
  }
  memo->setPlainText(QString::fromStdString(text));
}

}  // namespace kw
