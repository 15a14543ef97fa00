#pragma once

class QObject;

namespace kw {

// Screen readers see a StringGrid as a table: its data rows, its visible columns (the heading
// row's cells, or the grid's column headings, are the column headers), every cell's text as the
// grid draws it and its description, the selection as it is drawn (none while only the current
// cell's frame shows) and the current cell. Installs the table interface once; every grid calls it.
void InstallGridAccessible();

// Tells a screen reader that the grid's current cell moved (while the grid has the focus).
void NotifyCurrentCell(QObject* grid);

// Tells a screen reader that the grid's highlighted selection changed.
void NotifySelectionChanged(QObject* grid);

}  // namespace kw
