#pragma once

#include <QString>

class QLineEdit;
class QPlainTextEdit;

namespace kw {

// Replaces what a box holds as one step of the box's own undo, so that Ctrl+Z brings back
// exactly what stood there and Ctrl+Y the replacement (setText and setPlainText forget the
// box's undo). The cursor goes where those put it: to the start of a multi-line box, to the
// end of a line.
void ReplaceUndoably(QPlainTextEdit* box, const QString& text);
void ReplaceUndoably(QLineEdit* box, const QString& text);

}  // namespace kw
