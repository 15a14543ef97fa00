#include "platform/qt/memo_lines.h"

#include <QPlainTextEdit>
#include <QTextBlock>

#include "platform/compare_text.h"
#include "platform/qt/undoable_edit.h"
#include "platform/text_lines.h"

namespace kw {

std::vector<std::string> MemoLines(const QPlainTextEdit* memo) {
  return SplitLines(memo->toPlainText().toStdString());
}

void SetMemoLines(QPlainTextEdit* memo, const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += '\n';
    text += ReplaceAll(lines[i], "\r\n", "\n");
  }
  const QString next = QString::fromStdString(text);
  // A long line takes long to lay out again; a list that reads the same is left as it is.
  if (memo->toPlainText() == next) return;
  ReplaceUndoably(memo, next);
}

void SelectMemoLine(QPlainTextEdit* memo, std::size_t line) {
  const QTextBlock block = memo->document()->findBlockByNumber(static_cast<int>(line));
  if (!block.isValid()) return;
  QTextCursor cursor(block);
  cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  memo->setTextCursor(cursor);
  memo->ensureCursorVisible();
}

}  // namespace kw
