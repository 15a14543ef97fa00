#pragma once

class QAction;
class QLineEdit;
class QPlainTextEdit;

namespace kw {

// Adds an action of ours to a text box: its context menu shows the box's standard items, then
// every action the box has, in the order they were added.
void AddToContextMenu(QPlainTextEdit* box, QAction* action);
void AddToContextMenu(QLineEdit* box, QAction* action);

}  // namespace kw
