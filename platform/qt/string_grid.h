#pragma once

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/qt/sliced_copy.h"
#include "platform/tcolor.h"

class QLineEdit;
class QPainter;

namespace kw {

// Where a draw-cell handler puts a text in its cell: on one line, vertically centred.
enum class CellAlign { Left, Center, Right };

// The drawing surface of one grid cell as the draw-cell handler sees it. System colours are
// drawn in the grid's palette.
class CellCanvas {
 public:
  CellCanvas(QPainter& painter, const QFont& font, const QPalette& palette)
      : painter_(painter), font_(font), palette_(palette) {}

  TColor brushColor = clWindow;
  TColor fontColor = clWindowText;

  void FillRect(const QRect& rect);
  // The text on one line, vertically centred in `rect`, clipped to it.
  void DrawText(const std::string& text, const QRect& rect, CellAlign align);

 private:
  QPainter& painter_;
  QFont font_;
  const QPalette& palette_;
};

struct CellState {
  bool fixed = false;
  bool selected = false;
  bool focused = false;
};

// Where the texts of a data row come from when they are not stored cell by cell: a large
// table shows through this, never as one item per cell. Gives every column's text of the row
// at once.
using RowSource = std::function<std::vector<std::string>(int row)>;

// The line a copy of whole rows gives for a row, without its line feed.
using RowCopier = std::function<std::string(int row)>;

// A text grid: Cells[col, row], column widths (0 hides a column), RowCount, FixedRows
// heading rows that stay on top, the current cell (Col, Row), clicked() when the user moves
// the current cell by mouse or keys, and an owner-draw handler called for every painted
// cell after the grid drew its own text at the cell's left + 2, top + 2. Rows have one fixed
// height and the grid keeps nothing per row, so its cost does not grow with the row count.
// The current cell carries a focus frame while the grid has the focus; Ctrl+C copies the
// selection, one line a row, cells separated by tabs (or, for whole rows, as the row's copier
// writes the row). A grid with range selection shows a
// selection of more than the current cell highlighted, selects every row with Ctrl+A and offers
// "コピー" and "すべて選択" in its context menu. Screen readers see it as a table
// (grid_accessible.h).
// A grid whose cells are choices (SetPickWithKeys) is clicked from the keyboard only by Space
// or Return: its arrows move the current cell alone.
class StringGrid : public QAbstractScrollArea {
  Q_OBJECT

 public:
  using DrawCellHandler =
      std::function<void(CellCanvas&, int col, int row, const QRect&, const CellState&)>;
  // What a screen reader adds to a cell's text, such as why the cell is drawn as it is.
  using CellDescriber = std::function<std::string(int col, int row)>;

  StringGrid(int colCount, int rowCount, int fixedRows, QWidget* parent = nullptr);
  ~StringGrid() override;

  std::string Cell(int col, int row) const;
  void SetCell(int col, int row, const std::string& text);
  // Data rows from the source; the stored cells of data rows are discarded, the grid is
  // scrolled back to its first data row, which becomes the current row.
  void SetSource(int rowCount, RowSource source);

  // The data rows as shown: their rows and stored cells, the current cell, the selection and
  // the scroll position, to be put back as they were (when the work that replaced them stops).
  struct DataRows {
    int rowCount = 0;
    RowSource source;
    std::map<std::pair<int, int>, std::string> cells;
    int col = 0, row = 0, anchorCol = 0, anchorRow = 0, topRow = 0;
  };
  DataRows ShownDataRows() const;
  void RestoreDataRows(DataRows rows);

  int RowCount() const { return rowCount_; }
  int ColCount() const { return colCount_; }
  int FixedRows() const { return fixedRows_; }

  int ColWidth(int col) const;
  void SetColWidth(int col, int width);
  int DefaultRowHeight() const { return 18; }

  int Col() const { return col_; }
  int Row() const { return row_; }
  int TopRow() const { return fixedRows_ + verticalScrollBar()->value(); }
  void SetTopRow(int row);

  void SetEditable(bool editable) { editable_ = editable; }
  void SetPickWithKeys(bool pick) { pickWithKeys_ = pick; }
  // What a screen reader says a column is, for a grid without a heading row.
  void SetColumnHeadings(std::vector<std::string> headings) { headings_ = std::move(headings); }
  // The heading row's cell, or the column's heading set above; empty where there is none.
  std::string ColumnHeading(int col) const;
  void SetRangeSelect(bool rangeSelect);
  // Ctrl+C copies every visible column of the selected rows, not only the selected columns.
  void SetCopyWholeRows(bool wholeRows) { copyWholeRows_ = wholeRows; }
  // Whole rows are copied as this writes them instead of their visible cells.
  void SetRowCopier(RowCopier copier) { rowCopier_ = std::move(copier); }
  void SetDrawCell(DrawCellHandler handler) { drawCell_ = std::move(handler); }
  void SetCellDescriber(CellDescriber describer) { describer_ = std::move(describer); }
  std::string CellDescription(int col, int row) const {
    return describer_ ? describer_(col, row) : std::string();
  }

  // Makes `row` the current row, selects it whole and scrolls it to the middle of the view.
  void SelectRow(int row);
  // Selects every data row whole (with range selection); the view stays where it is.
  void SelectAll();
  void CenterRow(int row) { SetTopRow(row - VisibleDataRows() / 2); }

  // The selection: columns left..right, rows top..bottom.
  QRect Selection() const;
  // Whether a cell belongs to the selection: to its rows where whole rows are copied.
  bool IsSelected(int col, int row) const;
  // Whether the selection is drawn highlighted: only when it holds more than the current cell,
  // which its focus frame shows alone.
  bool SelectionShown() const;
  // The text that Ctrl+C puts on the clipboard, made at once (a large selection is copied in
  // slices between events).
  std::string SelectionText() const;

  // The visible rectangle of a cell in viewport coordinates.
  QRect CellRect(int col, int row) const;
  // Paints a cell as the grid does: its own colours and text, the draw-cell handler, then the
  // focus frame.
  void PaintCell(QPainter& painter, int col, int row, const QRect& rect,
                 const CellState& state) const;

 signals:
  void clicked();
  // The data rows were replaced (SetSource).
  void sourceChanged();
  // A copy of many rows finished and is on the clipboard (for tests and the busy cursor).
  void copied();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  int RowStep() const { return DefaultRowHeight() + 1; }
  int VisibleDataRows() const;
  int ColumnLeft(int col) const;
  std::pair<int, int> CellAt(QPoint point) const;
  void UpdateScrollBars();
  void MoveTo(int col, int row, bool extend);
  void ScrollToShow(int col, int row);
  const std::vector<std::string>* SourceRow(int row) const;
  void StartEdit(const QString& typed);
  void FinishEdit(bool keep);
  std::string RowsText(const QRect& cells) const;
  void CopySelection();
  void AddSelectionActions();
  QRect ShownSelection() const { return SelectionShown() ? Selection() : QRect(); }
  void NotifyIfSelectionChanged(const QRect& before);

  int colCount_;
  int rowCount_;
  int fixedRows_;
  std::vector<int> colWidths_;
  std::map<std::pair<int, int>, std::string> cells_;
  RowSource source_;
  mutable int cachedRow_ = -1;  // the source row read last, so a row's texts are made once
  mutable std::vector<std::string> cachedCells_;
  DrawCellHandler drawCell_;
  CellDescriber describer_;
  std::vector<std::string> headings_;
  bool editable_ = false;
  bool pickWithKeys_ = false;
  bool rangeSelect_ = false;
  bool copyWholeRows_ = false;
  RowCopier rowCopier_;
  int col_ = 0;
  int row_;
  int anchorCol_ = 0;
  int anchorRow_;
  bool selecting_ = false;
  QLineEdit* editor_ = nullptr;
  SlicedCopy* copy_;
};

}  // namespace kw
