/*
 * Selects a box's whole content and inserts over it, which its undo history records as an edit.
 */
#include "platform/qt/undoable_edit.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace kw {

void ReplaceUndoably(QPlainTextEdit* box, const QString& text) {
  QTextCursor cursor(box->document());
  // Removal and insertion become one undo step.
  cursor.beginEditBlock();
  cursor.select(QTextCursor::Document);
  cursor.insertText(text);
  cursor.endEditBlock();
  box->moveCursor(QTextCursor::Start);
}

void ReplaceUndoably(QLineEdit* box, const QString& text) {
  box->selectAll();
  box->insert(text);
}

}  // namespace kw
