#pragma once

class QObject;

namespace kw {

// Screen readers see a StringGrid as a table: its data rows, its visible columns (the heading
// row's texts are the column descriptions), every cell's text as the grid draws it, the
// selection and the current cell. Installs the table interface once; every grid calls it.
void InstallGridAccessible();

// Tells a screen reader that the grid's current cell moved (while the grid has the focus).
void NotifyCurrentCell(QObject* grid);

}  // namespace kw
