#pragma once

#include <QKeySequence>
#include <QList>

class QPlainTextEdit;
class QWidget;

namespace kw {

// Ctrl+Y and Ctrl+Shift+Z both redo, on every platform. The toolkit takes only the keys of
// its platform's scheme (on X11 Ctrl+Shift+Z alone), and users press either.
QList<QKeySequence> RedoKeys();

// Makes both redo keys redo in every edit box of the application: line edits, multi-line
// boxes and spin edits, the boxes of dialogs and grids included. Once, however often called.
void InstallBothRedoKeys();

// Undo and redo pressed on `control`, which has no undo of its own (a button), undo and redo
// `box`, as an editor's Edit menu undoes its text wherever the focus stands.
void UndoFrom(QWidget* control, QPlainTextEdit* box);

}  // namespace kw
