#include "platform/qt/text_box.h"

#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>

namespace kw {

namespace {

bool IsListSeparator(QChar c) {
  return c == u',' || c == u'，' || c == u'、' || c == u' ' || c == u'\t';
}

// Where a piece of a long line that starts at `start` ends: after the last separator in its
// second half, else at its full length.
qsizetype PieceEnd(const QString& text, qsizetype start, qsizetype longest) {
  const qsizetype end = start + longest;
  for (qsizetype at = end; at > start + longest / 2; --at) {
    if (IsListSeparator(text[at - 1])) return at;
  }
  return end;
}

qsizetype LongestBlock(const QTextDocument& document) {
  qsizetype longest = 0;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    longest = std::max<qsizetype>(longest, block.length() - 1);
  }
  return longest;
}

}  // namespace

QString BreakLongLines(const QString& text, qsizetype longest) {
  QString broken;
  qsizetype lineStart = 0;
  while (lineStart <= text.size()) {
    qsizetype lineEnd = text.indexOf(u'\n', lineStart);
    if (lineEnd < 0) lineEnd = text.size();
    qsizetype start = lineStart;
    while (lineEnd - start > longest) {
      const qsizetype end = PieceEnd(text, start, longest);
      broken += QStringView(text).mid(start, end - start);
      broken += u'\n';
      start = end;
    }
    broken += QStringView(text).mid(start, lineEnd - start);
    if (lineEnd < text.size()) broken += u'\n';
    lineStart = lineEnd + 1;
  }
  return broken;
}

TextBox::TextBox(QWidget* parent) : QPlainTextEdit(parent) {
  // After the change is laid out: switching the wrapping lays the whole text out again.
  connect(
      document(), &QTextDocument::contentsChanged, this, [this] { FollowLineLengths(); },
      Qt::QueuedConnection);
}

void TextBox::insertFromMimeData(const QMimeData* source) {
  if (!source->hasText()) return;
  const QString text = source->text();
  const bool longLine = std::ranges::any_of(
      text.split(u'\n'), [](const QString& line) { return line.size() > kLongestWrappedLine; });
  if (!longLine) {
    QPlainTextEdit::insertFromMimeData(source);
    return;
  }
  if (lineWrapMode() != NoWrap) {
    designedWrap_ = lineWrapMode();
    wrapSwitchedOff_ = true;
    setLineWrapMode(NoWrap);
  }
  // The pasted text is broken together with what stands before it on its line, and what
  // follows it goes on a line of its own where the last piece would grow too long.
  QTextCursor cursor = textCursor();
  cursor.beginEditBlock();
  cursor.removeSelectedText();
  QTextCursor before(cursor);
  before.movePosition(QTextCursor::StartOfBlock, QTextCursor::KeepAnchor);
  QString broken = BreakLongLines(before.selectedText() + text, kLongestLine);
  before.removeSelectedText();
  QTextCursor after(cursor);
  after.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  const qsizetype lastLine = broken.size() - broken.lastIndexOf(u'\n') - 1;
  if (lastLine + after.selectedText().size() > kLongestLine) broken += u'\n';
  cursor.insertText(broken);
  cursor.endEditBlock();
  setTextCursor(cursor);
  ensureCursorVisible();
}

// A typed line can grow long too; the designed wrapping comes back once every line is short.
void TextBox::FollowLineLengths() {
  if (lineWrapMode() == NoWrap && !wrapSwitchedOff_) return;
  const bool longLine = LongestBlock(*document()) > kLongestWrappedLine;
  if (longLine && !wrapSwitchedOff_) {
    designedWrap_ = lineWrapMode();
    wrapSwitchedOff_ = true;
    setLineWrapMode(NoWrap);
  } else if (!longLine && wrapSwitchedOff_) {
    wrapSwitchedOff_ = false;
    setLineWrapMode(designedWrap_);
  }
}

}  // namespace kw
