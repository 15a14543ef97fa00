#pragma once

#include <QAbstractTableModel>
#include <QTableView>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "platform/tcolor.h"

class QPainter;

namespace kw {

// Text alignment of DrawTextA in an owner-drawn cell: one line, vertically centred.
enum class CellAlign { Left, Center, Right };

// The drawing surface of one grid cell as the draw-cell handler sees it.
class CellCanvas {
 public:
  CellCanvas(QPainter& painter, const QFont& font) : painter_(painter), font_(font) {}

  TColor brushColor = clWindow;
  TColor fontColor = clWindowText;

  void FillRect(const QRect& rect);
  // The text on one line, vertically centred in `rect`, clipped to it.
  void DrawText(const std::string& text, const QRect& rect, CellAlign align);

 private:
  QPainter& painter_;
  QFont font_;
};

struct CellState {
  bool fixed = false;
  bool selected = false;
  bool focused = false;
};

// Where a grid's cell texts come from when they are not stored cell by cell: a large table
// shows through this, never as one item per cell.
using CellSource = std::function<std::string(int col, int row)>;

// A text grid: Cells[col, row], column widths (0 hides a column), RowCount, FixedRows
// heading rows that stay on top, the current cell (Col, Row), clicked() when the user moves
// the current cell by mouse or keys, and an owner-draw handler called for every painted
// cell after the grid drew its own text at the cell's left + 2, top + 2.
class StringGrid : public QTableView {
  Q_OBJECT

 public:
  using DrawCellHandler =
      std::function<void(CellCanvas&, int col, int row, const QRect&, const CellState&)>;

  StringGrid(int colCount, int rowCount, int fixedRows, QWidget* parent = nullptr);

  std::string Cell(int col, int row) const;
  void SetCell(int col, int row, const std::string& text);
  // Data rows from the source; the stored cells of data rows are discarded.
  void SetSource(int rowCount, CellSource source);

  int RowCount() const { return rowCount_; }
  int ColCount() const { return colCount_; }
  int FixedRows() const { return fixedRows_; }

  int ColWidth(int col) const;
  void SetColWidth(int col, int width);
  int DefaultRowHeight() const { return 18; }

  int Col() const;
  int Row() const;
  int TopRow() const;
  void SetTopRow(int row);

  void SetEditable(bool editable);
  void SetRangeSelect(bool rangeSelect);
  void SetDrawCell(DrawCellHandler handler) { drawCell_ = std::move(handler); }

  // The visible rectangle of a cell in viewport coordinates (heading rows in the header).
  QRect CellRect(int col, int row) const;
  // Paints a cell as the grid does (used by the grid's delegate and its heading).
  void PaintCell(QPainter& painter, int col, int row, const QRect& rect,
                 const CellState& state) const;

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // Typing never jumps to a cell that starts with the typed text.
  void keyboardSearch(const QString&) override {}

 private:
  class Model;
  friend class Model;

  Model* model_;
  int colCount_;
  int rowCount_;
  int fixedRows_;
  bool editable_ = false;
  std::map<std::pair<int, int>, std::string> cells_;
  CellSource source_;
  DrawCellHandler drawCell_;
};

}  // namespace kw
