/*
 * Presents a StringGrid to accessibility clients as a table. GridFactory makes a GridAccessible,
 * which creates the interfaces of cells and headings when they are first asked for, registers them
 * with Qt and keeps their ids until it is destroyed. These parts hold only the grid and their
 * place, and read text, position and selection from the grid each time. Table numbers leave out
 * the fixed rows and the columns without width, so they are translated to grid numbers at each
 * use. The two Notify functions report focus and selection changes, and do nothing while no events
 * are wanted.
 */
#include "platform/qt/grid_accessible.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "platform/qt/accessibility_events.h"
#include "platform/qt/qt_conversions.h"
#include "platform/qt/string_grid.h"

namespace kw {

namespace {

// A selection of millions of rows is counted exactly but listed only this far.
constexpr int kListedSelection = 1000;

// The grid's columns that have a width; hidden columns do not exist for a reader.
std::vector<int> VisibleColumns(const StringGrid& grid) {
  // Worked out anew at each call, so hiding a column renumbers those after it: widths 50, 0, 30
  // give {0, 2}.
  std::vector<int> columns;
  for (int col = 0; col < grid.ColCount(); ++col) {
    if (grid.ColWidth(col) > 0) columns.push_back(col);
  }
  return columns;
}

// The grid's column that is the table's `column`, or -1.
int GridColumnOf(const StringGrid& grid, int column) {
  // With the columns {0, 2}, table column 1 is grid column 2 and table column 2 gives -1. Only the
  // upper end is checked, so callers must not pass a negative column.
  const std::vector<int> columns = VisibleColumns(grid);
  return column < static_cast<int>(columns.size()) ? columns[static_cast<std::size_t>(column)] : -1;
}

// What a heading cell and a data cell share: a leaf under the grid's own interface, read from
// the grid whenever it is asked.
class GridPartAccessible : public QAccessibleInterface {
 public:
  explicit GridPartAccessible(StringGrid* grid) : grid_(grid) {}

  // The parts are not QObjects, so Qt cannot find them by object; they are reached by the ids
  // under which GridAccessible registers them.
  QObject* object() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(grid_);
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  void setText(QAccessible::Text, const QString&) override {}

 protected:
  // The part of a cell in view, on the screen; empty where it is scrolled away.
  QRect ShownCellRect(int col, int row) const {
    // Cut in viewport coordinates first, then moved to the screen: a cell from 90 to 110 in a
    // viewport 100 wide reports a width of 10.
    const QRect shown = grid_->CellRect(col, row).intersected(grid_->viewport()->rect());
    return shown.isEmpty() ? QRect()
                           : QRect(grid_->viewport()->mapToGlobal(shown.topLeft()), shown.size());
  }

  // Becomes null when the grid is destroyed, so a part that outlives it can still answer isValid.
  QPointer<StringGrid> grid_;
};

// One cell of the heading row, the header of its column.
class HeaderAccessible : public GridPartAccessible {
 public:
  HeaderAccessible(StringGrid* grid, int column) : GridPartAccessible(grid), column_(column) {}

  bool isValid() const override {
    // The grid has to be tested first, as GridColumn dereferences it.
    return grid_ && GridColumn() >= 0 && !grid_->ColumnHeading(GridColumn()).empty();
  }

  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name || !isValid()) return {};
    return Text(grid_->ColumnHeading(GridColumn()));
  }
  // A heading that is not drawn has no place on the screen.
  QRect rect() const override {
    return isValid() && grid_->FixedRows() > 0 ? ShownCellRect(GridColumn(), 0) : QRect();
  }
  QAccessible::Role role() const override { return QAccessible::ColumnHeader; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.invisible = rect().isEmpty();
    return state;
  }

 private:
  int GridColumn() const { return GridColumnOf(*grid_, column_); }

  int column_;
};

// One cell, by its place in the table; it reads the grid whenever it is asked.
class CellAccessible : public GridPartAccessible, public QAccessibleTableCellInterface {
 public:
  CellAccessible(StringGrid* grid, int row, int column)
      : GridPartAccessible(grid), row_(row), column_(column) {}

  bool isValid() const override {
    // Rows are checked at the upper end only; cellAt makes no cell with a negative row. A cell
    // whose row is removed becomes invalid, and valid again if the grid grows back.
    return grid_ && GridColumn() >= 0 && GridRow() < grid_->RowCount();
  }

  QString text(QAccessible::Text t) const override {
    if (!isValid()) return {};
    // Name and value are both the cell's text; other kinds of text, except the description, are
    // empty.
    if (t == QAccessible::Description) return Text(grid_->CellDescription(GridColumn(), GridRow()));
    if (t != QAccessible::Name && t != QAccessible::Value) return {};
    return Text(grid_->Cell(GridColumn(), GridRow()));
  }

  QRect rect() const override {
    return isValid() ? ShownCellRect(GridColumn(), GridRow()) : QRect();
  }
  QAccessible::Role role() const override { return QAccessible::Cell; }

  QAccessible::State state() const override {
    QAccessible::State state;
    // Returns before the lines below touch the grid, which may be gone.
    if (!isValid()) return state;
    state.selectable = true;
    state.focusable = true;
    state.selected = isSelected();
    // The current cell counts as focused only while the grid itself has the keyboard focus.
    state.focused = grid_->hasFocus() && GridRow() == grid_->Row() && GridColumn() == grid_->Col();
    state.invisible = rect().isEmpty();
    return state;
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::TableCellInterface
               ? static_cast<QAccessibleTableCellInterface*>(this)
               : nullptr;
  }

  bool isSelected() const override {
    return isValid() && grid_->SelectionShown() && grid_->IsSelected(GridColumn(), GridRow());
  }
  // Defined below GridAccessible, whose HeaderAt it calls.
  QList<QAccessibleInterface*> columnHeaderCells() const override;
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return column_; }
  int rowIndex() const override { return row_; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

 private:
  // With one fixed row, table row 0 is grid row 1.
  int GridRow() const { return row_ + grid_->FixedRows(); }
  int GridColumn() const { return GridColumnOf(*grid_, column_); }

  int row_;
  int column_;
};

// The table itself. Its children are the data cells, numbered row by row; the headings are not
// among them and are reached through the cells' columnHeaderCells.
class GridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit GridAccessible(StringGrid* grid) : QAccessibleWidget(grid, QAccessible::Table) {}

  ~GridAccessible() override {
    // No QObject parent owns the registered parts, so they are deleted here, by id.
    for (const auto& [place, id] : cells_) QAccessible::deleteAccessibleInterface(id);
    for (const auto& [column, id] : headers_) QAccessible::deleteAccessibleInterface(id);
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  int childCount() const override { return rowCount() * columnCount(); }
  QAccessibleInterface* child(int index) const override {
    const int columns = columnCount();
    // The test for no columns also guards the division below. With 3 columns, index 7 is row 2,
    // column 1.
    if (index < 0 || columns == 0 || index >= childCount()) return nullptr;
    return cellAt(index / columns, index % columns);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    // The role has to be tested before the cast: a heading has another role and gets -1, while
    // whatever has the role Cell is taken for a CellAccessible.
    if (!child || child->role() != QAccessible::Cell) return -1;
    auto* cell = static_cast<const CellAccessible*>(child);
    return cell->rowIndex() * columnCount() + cell->columnIndex();
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const QPoint at = Grid()->viewport()->mapFromGlobal(QPoint(x, y));
    const std::vector<int> columns = VisibleColumns(*Grid());
    // Goes down from the top row and stops at the first row that begins below the point, so the
    // time taken does not grow with the grid's row count.
    for (int row = Grid()->TopRow(); row < Grid()->RowCount(); ++row) {
      if (Grid()->CellRect(0, row).top() > at.y()) break;
      for (std::size_t i = 0; i < columns.size(); ++i) {
        if (Grid()->CellRect(columns[i], row).contains(at)) {
          return cellAt(row - Grid()->FixedRows(), static_cast<int>(i));
        }
      }
    }
    return nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    if (!Grid()->hasFocus()) return nullptr;
    // A current cell in a fixed row or a hidden column gives a negative number here, which cellAt
    // answers with nullptr.
    return cellAt(Grid()->Row() - Grid()->FixedRows(), ColumnIndex(Grid()->Col()));
  }

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }

  // The header of a column, or nullptr for a column without a heading.
  QAccessibleInterface* HeaderAt(int column) const {
    // The description is also empty for a column out of range, so such a column never gets an
    // entry in headers_.
    if (columnDescription(column).isEmpty()) return nullptr;
    // A new map entry starts as 0, which means not yet registered; through the reference the new
    // id is stored in the map.
    QAccessible::Id& id = headers_[column];
    if (!id) id = QAccessible::registerAccessibleInterface(new HeaderAccessible(Grid(), column));
    return QAccessible::accessibleInterface(id);
  }

  QAccessibleInterface* cellAt(int row, int column) const override {
    // The range is checked before the lookup, because operator[] would leave an entry behind for a
    // place that does not exist.
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return nullptr;
    QAccessible::Id& id = cells_[{row, column}];
    if (!id) id = QAccessible::registerAccessibleInterface(new CellAccessible(Grid(), row, column));
    return QAccessible::accessibleInterface(id);
  }

  QString columnDescription(int column) const override {
    // GridColumnOf does not check for negative columns, so that is done here.
    const int gridColumn = column >= 0 ? GridColumnOf(*Grid(), column) : -1;
    return gridColumn < 0 ? QString() : Text(Grid()->ColumnHeading(gridColumn));
  }
  QString rowDescription(int) const override { return {}; }
  int columnCount() const override { return static_cast<int>(VisibleColumns(*Grid()).size()); }
  int rowCount() const override { return Grid()->RowCount() - Grid()->FixedRows(); }

  int selectedCellCount() const override {
    return static_cast<int>(SelectedColumns().size()) * SelectedRowCount();
  }
  QList<QAccessibleInterface*> selectedCells() const override {
    QList<QAccessibleInterface*> cells;
    for (const int row : selectedRows()) {
      // cellAt registers an interface for each cell listed, so the limit in selectedRows also
      // bounds these: with 3 columns, at most 3000 for one call.
      for (const int column : SelectedColumns()) cells.append(cellAt(row, column));
    }
    return cells;
  }
  int selectedColumnCount() const override {
    // Columns count as selected only if the selection takes in as many rows as the table has.
    return SelectedRowCount() == rowCount() ? static_cast<int>(SelectedColumns().size()) : 0;
  }
  int selectedRowCount() const override {
    // Rows count as selected only if the selection takes in every visible column: with 2 of 3
    // columns selected the answer is 0.
    return SelectedColumns().size() == columnCount() ? SelectedRowCount() : 0;
  }
  QList<int> selectedColumns() const override {
    return selectedColumnCount() > 0 ? SelectedColumns() : QList<int>();
  }
  QList<int> selectedRows() const override {
    QList<int> rows;
    if (selectedRowCount() == 0) return rows;
    const QRect selection = Grid()->Selection();
    const int first = selection.top() - Grid()->FixedRows();
    // A selection of 3,000,000 rows from table row 5 on lists rows 5 to 1004.
    const int last = std::min(first + kListedSelection, first + SelectedRowCount());
    for (int row = first; row < last; ++row) rows.append(row);
    return rows;
  }
  bool isColumnSelected(int column) const override { return selectedColumns().contains(column); }
  bool isRowSelected(int row) const override {
    // Compared with the selection itself and not with selectedRows, whose list is cut short: a
    // selected row beyond the limit is still reported as selected.
    const QRect selection = Grid()->Selection();
    const int gridRow = row + Grid()->FixedRows();
    return selectedRowCount() > 0 && gridRow >= selection.top() && gridRow <= selection.bottom();
  }
  bool selectRow(int row) override {
    if (row < 0 || row >= rowCount()) return false;
    Grid()->SelectRow(row + Grid()->FixedRows());
    return true;
  }
  // Whole columns cannot be selected from here, nor a selection taken back; false tells the caller
  // that nothing was done.
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  StringGrid* Grid() const { return static_cast<StringGrid*>(widget()); }

  // The reverse of GridColumnOf: with the visible columns {0, 2}, grid column 2 gives 1 and the
  // hidden column 1 gives -1.
  int ColumnIndex(int gridColumn) const {
    const std::vector<int> columns = VisibleColumns(*Grid());
    const auto found = std::find(columns.begin(), columns.end(), gridColumn);
    return found == columns.end() ? -1 : static_cast<int>(found - columns.begin());
  }
  int SelectedRowCount() const {
    const QRect selection = Grid()->Selection();
    // A selection that begins in the fixed rows counts as none, so that no heading row is counted
    // as data.
    if (!Grid()->SelectionShown() || selection.top() < Grid()->FixedRows()) return 0;
    return selection.height();
  }
  QList<int> SelectedColumns() const {
    QList<int> columns;
    if (!Grid()->SelectionShown()) return columns;
    // The selection is one rectangle, so its top row stands for all its rows. The result holds
    // table columns, not grid columns.
    const int row = Grid()->Selection().top();
    const std::vector<int> visible = VisibleColumns(*Grid());
    for (std::size_t i = 0; i < visible.size(); ++i) {
      if (Grid()->IsSelected(visible[i], row)) columns.append(static_cast<int>(i));
    }
    return columns;
  }

  // Each cell asked for keeps one interface (and id) while the grid lives.
  mutable std::map<std::pair<int, int>, QAccessible::Id> cells_;
  // Keyed by table column. Both maps are mutable because the const questions of the interface fill
  // them.
  mutable std::map<int, QAccessible::Id> headers_;
};

QList<QAccessibleInterface*> CellAccessible::columnHeaderCells() const {
  // The cast relies on GridFactory having made the grid's interface. For a destroyed grid the
  // parent is null, and the list stays empty.
  auto* table = static_cast<GridAccessible*>(parent());
  QAccessibleInterface* header = table && isValid() ? table->HeaderAt(column_) : nullptr;
  return header ? QList<QAccessibleInterface*>{header} : QList<QAccessibleInterface*>();
}

QAccessibleInterface* GridFactory(const QString& className, QObject* object) {
  if (className != QLatin1String(StringGrid::staticMetaObject.className())) return nullptr;
  auto* grid = qobject_cast<StringGrid*>(object);
  return grid ? new GridAccessible(grid) : nullptr;
}

}  // namespace

void InstallGridAccessible() {
  static const bool installed = [] {
    QAccessible::installFactory(GridFactory);
    return true;
  }();
  (void)installed;
}

void NotifyCurrentCell(QObject* grid) {
  // Checked first, so that no interfaces are created while nobody listens.
  if (!AccessibilityEventsWanted()) return;
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
  // The event goes to the cell, not to the table, so a reader speaks the cell. While the grid
  // lacks the keyboard focus focusChild is null, and nothing is sent.
  if (QAccessibleInterface* cell = table ? table->focusChild() : nullptr) {
    QAccessibleEvent event(cell, QAccessible::Focus);
    SendAccessibilityEvent(event);
  }
}

void NotifySelectionChanged(QObject* grid) {
  if (!AccessibilityEventsWanted()) return;
  // One event stands for the whole change, however many cells it touches; their state is read from
  // the grid when asked for.
  QAccessibleEvent event(grid, QAccessible::SelectionWithin);
  SendAccessibilityEvent(event);
}

}  // namespace kw
