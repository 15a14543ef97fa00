/*
 * Shows, selects, edits and copies a table of text cells. A cell's text comes from cells_ if
 * stored there, else from the row source through a one-row cache. Rows with an index under
 * fixedRows_ stay at the top, and the vertical scroll bar counts from the first row after them.
 * Keys and mouse move the current cell through MoveTo, which also handles the selection's anchor,
 * scrolls and notifies. One line edit serves every edit; FinishEdit stores its text at the current
 * cell, so it must run before that cell changes.
 */
#include "platform/qt/string_grid.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <utility>

#include "platform/copy_limit.h"
#include "platform/machine_memory.h"
#include "platform/qt/copy_actions.h"
#include "platform/qt/grid_accessible.h"
#include "platform/qt/guard.h"
#include "platform/qt/message_box.h"
#include "platform/qt/qt_conversions.h"

namespace kw {

namespace {

// Each row and column takes one pixel more than its cell: the grid line.
constexpr int kGridLine = 1;
constexpr int kDefaultColWidth = 64;
constexpr TColor kGridLineColor = 0x00C0C0C0;

// The platform's focus rectangle: every other pixel of the cell's outline inverted, starting
// at its top-left corner.
void DrawFocusFrame(QPainter& painter, const QRect& rect) {
  painter.save();
  // XOR with white inverts what is below, so the dots show on highlighted and plain cells alike.
  painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  painter.setPen(Qt::white);
  auto dot = [&](int x, int y) {
    if ((x - rect.left() + y - rect.top()) % 2 == 0) painter.drawPoint(x, y);
  };
  for (int x = rect.left(); x <= rect.right(); ++x) {
    dot(x, rect.top());
    // In a rectangle one pixel high this dot would fall on the one just drawn and invert it back.
    if (rect.bottom() != rect.top()) dot(x, rect.bottom());
  }
  for (int y = rect.top() + 1; y < rect.bottom(); ++y) {
    dot(rect.left(), y);
    if (rect.right() != rect.left()) dot(rect.right(), y);
  }
  painter.restore();
}

}  // namespace

void CellCanvas::FillRect(const QRect& rect) {
  painter_.fillRect(rect, ToQColor(brushColor, palette_));
}

void CellCanvas::DrawText(const std::string& text, const QRect& rect, CellAlign align) {
  const Qt::Alignment horizontal = align == CellAlign::Left     ? Qt::AlignLeft
                                   : align == CellAlign::Center ? Qt::AlignHCenter
                                                                : Qt::AlignRight;
  painter_.save();
  // The clip keeps text wider than the rectangle out of the neighbouring cells.
  painter_.setClipRect(rect);
  painter_.setFont(font_);
  painter_.setPen(ToQColor(fontColor, palette_));
  painter_.drawText(rect, static_cast<int>(horizontal | Qt::AlignVCenter) | Qt::TextSingleLine,
                    Text(text));
  painter_.restore();
}

StringGrid::StringGrid(int colCount, int rowCount, int fixedRows, QWidget* parent)
    : QAbstractScrollArea(parent),
      colCount_(colCount),
      rowCount_(std::max(1, rowCount)),
      fixedRows_(fixedRows),
      colWidths_(static_cast<std::size_t>(colCount), kDefaultColWidth),
      row_(fixedRows),
      anchorRow_(fixedRows),
      copy_(new SlicedCopy(this)) {
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setAutoFillBackground(false);
  verticalScrollBar()->setSingleStep(1);
  horizontalScrollBar()->setSingleStep(kGridLine + kDefaultColWidth / 4);
  connect(copy_, &SlicedCopy::copied, this, &StringGrid::copied);
  UpdateScrollBars();
  InstallGridAccessible();
}

StringGrid::~StringGrid() = default;

// The pointer holds good only until another row is asked for, which overwrites cachedCells_.
// Reading a row cell by cell thus runs the source once, not once per column. Null means that the
// row does not come from a source.
const std::vector<std::string>* StringGrid::SourceRow(int row) const {
  if (!source_ || row < fixedRows_ || row >= rowCount_) return nullptr;
  if (cachedRow_ != row) {
    // The row number is set after the cells, so a source that throws leaves the cache as it was.
    cachedCells_ = source_(row);
    cachedRow_ = row;
  }
  return &cachedCells_;
}

std::string StringGrid::Cell(int col, int row) const {
  const auto stored = cells_.find({col, row});
  // Stored text wins over the source, even when it is empty.
  if (stored != cells_.end()) return stored->second;
  const std::vector<std::string>* cells = SourceRow(row);
  if (cells && col >= 0 && static_cast<std::size_t>(col) < cells->size()) {
    return (*cells)[static_cast<std::size_t>(col)];
  }
  return {};
}

void StringGrid::SetCell(int col, int row, const std::string& text) {
  cells_[{col, row}] = text;
  viewport()->update();
}

void StringGrid::SetSource(int rowCount, RowSource source) {
  FinishEdit(false);
  // A copy under way reads its rows through this grid, so it has to end before the source changes.
  copy_->Stop();
  // Stored texts of the fixed rows stay; those of data rows belonged to the old source.
  std::erase_if(cells_, [&](const auto& cell) { return cell.first.second >= fixedRows_; });
  source_ = std::move(source);
  // Without this reset a row of the old source would be served under the same number.
  cachedRow_ = -1;
  rowCount_ = std::max(1, rowCount);
  // With one fixed row and no data, rowCount_ is 1 and the current row becomes min(1, 0) = 0,
  // which still exists.
  row_ = anchorRow_ = std::min(fixedRows_, rowCount_ - 1);
  anchorCol_ = col_;
  verticalScrollBar()->setValue(0);
  UpdateScrollBars();
  viewport()->update();
  emit sourceChanged();
}

StringGrid::DataRows StringGrid::ShownDataRows() const {
  DataRows rows{rowCount_, source_, {}, col_, row_, anchorCol_, anchorRow_, TopRow()};
  for (const auto& [at, text] : cells_) {
    if (at.second >= fixedRows_) rows.cells.emplace(at, text);
  }
  return rows;
}

void StringGrid::RestoreDataRows(DataRows rows) {
  // This must come first: it resets the current cell, the anchor and the scroll position set
  // below, and gives the scroll bar the range that SetTopRow needs. It also clears the stored data
  // cells, so that merge, which keeps existing keys, finds none in its way.
  SetSource(rows.rowCount, std::move(rows.source));
  cells_.merge(rows.cells);
  col_ = rows.col;
  row_ = rows.row;
  anchorCol_ = rows.anchorCol;
  anchorRow_ = rows.anchorRow;
  SetTopRow(rows.topRow);
  viewport()->update();
}

std::string StringGrid::ColumnHeading(int col) const {
  if (fixedRows_ > 0) return Cell(col, 0);
  // A negative column turns into a huge index here and gives an empty heading, like a column past
  // the end.
  const auto at = static_cast<std::size_t>(col);
  return at < headings_.size() ? headings_[at] : std::string();
}

int StringGrid::ColWidth(int col) const {
  return colWidths_[static_cast<std::size_t>(col)];
}

void StringGrid::SetColWidth(int col, int width) {
  colWidths_[static_cast<std::size_t>(col)] = std::max(0, width);
  UpdateScrollBars();
  viewport()->update();
}

void StringGrid::SetTopRow(int row) {
  // The scroll bar clamps the value, so a row too far down scrolls only as far as the range goes.
  verticalScrollBar()->setValue(row - fixedRows_);
}

void StringGrid::SetRangeSelect(bool rangeSelect) {
  rangeSelect_ = rangeSelect;
  if (rangeSelect_ && contextMenuPolicy() != Qt::ActionsContextMenu) AddSelectionActions();
}

// The page may add its own items after a separator.
void StringGrid::AddSelectionActions() {
  AddCopyActions(
      this, [this] { CopySelection(); }, [this] { SelectAll(); });
  auto* separator = new QAction(this);
  separator->setSeparator(true);
  addAction(separator);
}

void StringGrid::SelectAll() {
  if (!rangeSelect_) return;
  FinishEdit(true);
  const QRect before = ShownSelection();
  anchorCol_ = 0;
  anchorRow_ = fixedRows_;
  // A width of 0 hides a column, so the current cell steps back to the last one shown: widths 64,
  // 64, 0 give column 1.
  col_ = colCount_ - 1;
  while (col_ > 0 && colWidths_[static_cast<std::size_t>(col_)] == 0) --col_;
  row_ = std::max(fixedRows_, rowCount_ - 1);
  viewport()->update();
  NotifyIfSelectionChanged(before);
}

void StringGrid::SelectRow(int row) {
  FinishEdit(false);
  const QRect before = ShownSelection();
  row_ = anchorRow_ = std::clamp(row, fixedRows_, rowCount_ - 1);
  // The anchor goes to the last column, so a range selection spans the row while the current cell
  // stays at its left end.
  col_ = 0;
  anchorCol_ = colCount_ - 1;
  CenterRow(row_);
  viewport()->update();
  NotifyIfSelectionChanged(before);
}

QRect StringGrid::Selection() const {
  if (!rangeSelect_) return QRect(QPoint(col_, row_), QPoint(col_, row_));
  // The anchor may lie on either side of the current cell, hence min and max. Columns are x and
  // rows are y, both ends included: columns 1 to 3 give a width of 3.
  return QRect(QPoint(std::min(col_, anchorCol_), std::min(row_, anchorRow_)),
               QPoint(std::max(col_, anchorCol_), std::max(row_, anchorRow_)));
}

bool StringGrid::SelectionShown() const {
  const QRect selection = Selection();
  return selection.width() > 1 || selection.height() > 1;
}

void StringGrid::NotifyIfSelectionChanged(const QRect& before) {
  if (ShownSelection() != before) NotifySelectionChanged(this);
}

bool StringGrid::IsSelected(int col, int row) const {
  const QRect selection = Selection();
  // When whole rows are copied, the highlight covers whole rows too, whatever columns were dragged
  // over.
  if (copyWholeRows_) return row >= selection.top() && row <= selection.bottom();
  return selection.contains(col, row);
}

int StringGrid::VisibleDataRows() const {
  // Counts the rows that fit completely: a height of 210, one fixed row and a RowStep() of 20 give
  // 190 / 20 = 9. The minimum of 1 lets paging move in a very low window.
  return std::max(1, (viewport()->height() - fixedRows_ * RowStep()) / RowStep());
}

int StringGrid::ColumnLeft(int col) const {
  int left = -horizontalScrollBar()->value();
  for (int c = 0; c < col; ++c) {
    const int width = colWidths_[static_cast<std::size_t>(c)];
    if (width > 0) left += width + kGridLine;
  }
  return left;
}

QRect StringGrid::CellRect(int col, int row) const {
  const int width = colWidths_[static_cast<std::size_t>(col)];
  const int line = row < fixedRows_ ? row : fixedRows_ + row - TopRow();
  return QRect(ColumnLeft(col), line * RowStep(), width, DefaultRowHeight());
}

// The cell under a point of the viewport, or (-1, -1).
std::pair<int, int> StringGrid::CellAt(QPoint point) const {
  const int line = point.y() / RowStep();
  if (point.y() < 0 || line >= rowCount_) return {-1, -1};
  const int row = line < fixedRows_ ? line : TopRow() + line - fixedRows_;
  if (row >= rowCount_) return {-1, -1};
  for (int col = 0; col < colCount_; ++col) {
    const int width = colWidths_[static_cast<std::size_t>(col)];
    const int left = ColumnLeft(col);
    // The grid line to the right of a cell counts as part of it, so there are no dead pixels
    // between columns.
    if (width > 0 && point.x() >= left && point.x() < left + width + kGridLine) return {col, row};
  }
  return {-1, -1};
}

void StringGrid::UpdateScrollBars() {
  const int dataRows = rowCount_ - fixedRows_;
  const int visible = VisibleDataRows();
  verticalScrollBar()->setPageStep(visible);
  // With 100 data rows and 9 visible the last value is 91, which puts the final row at the bottom.
  verticalScrollBar()->setRange(0, std::max(0, dataRows - visible));
  int width = 0;
  for (const int w : colWidths_) width += w > 0 ? w + kGridLine : 0;
  horizontalScrollBar()->setPageStep(viewport()->width());
  horizontalScrollBar()->setRange(0, std::max(0, width - viewport()->width()));
}

void StringGrid::ScrollToShow(int col, int row) {
  if (row >= fixedRows_) {
    const int top = TopRow(), visible = VisibleDataRows();
    if (row < top) SetTopRow(row);
    // With top 10 and 9 rows visible, row 25 gives a new top of 17, which shows rows 17 to 25.
    if (row >= top + visible) SetTopRow(row - visible + 1);
  }
  // ColumnLeft counts from the scrolled edge; adding the scroll value back gives the place within
  // the whole table.
  const int left = ColumnLeft(col) + horizontalScrollBar()->value();
  const int width = colWidths_[static_cast<std::size_t>(col)];
  QScrollBar* bar = horizontalScrollBar();
  if (left < bar->value()) bar->setValue(left);
  if (left + width > bar->value() + viewport()->width()) {
    // A column wider than the viewport is shown from its left edge: left 100, width 300 and a
    // viewport of 200 give min(100, 200) = 100.
    bar->setValue(std::min(left, left + width - viewport()->width()));
  }
}

void StringGrid::MoveTo(int col, int row, bool extend) {
  while (col >= 0 && col < colCount_ && colWidths_[static_cast<std::size_t>(col)] == 0) {
    // Hidden columns are passed over in the direction of the move. If none is shown that way, col
    // runs off the edge and the line after the loop keeps the current column.
    col += col < col_ ? -1 : 1;
  }
  if (col < 0 || col >= colCount_) col = col_;
  // The inner max keeps the upper bound of std::clamp from falling below the lower one when there
  // are no data rows.
  row = std::clamp(row, fixedRows_, std::max(fixedRows_, rowCount_ - 1));
  // Taken before the cell moves, so that the old and new selections can be compared at the end.
  const QRect before = ShownSelection();
  col_ = col;
  row_ = row;
  // Leaving the anchor where it is makes the selection stretch; otherwise it shrinks to the new
  // cell.
  if (!extend || !rangeSelect_) {
    anchorCol_ = col;
    anchorRow_ = row;
  }
  ScrollToShow(col, row);
  viewport()->update();
  if (hasFocus()) NotifyCurrentCell(this);
  NotifyIfSelectionChanged(before);
}

void StringGrid::PaintCell(QPainter& painter, int col, int row, const QRect& rect,
                           const CellState& state) const {
  CellCanvas canvas(painter, font(), palette());
  canvas.brushColor = state.fixed ? clBtnFace : state.selected ? clHighlight : clWindow;
  canvas.fontColor = state.fixed ? clBtnText : state.selected ? clHighlightText : clWindowText;
  canvas.FillRect(rect);
  const QRect textRect = rect.adjusted(2, 2, 0, 0);
  painter.save();
  painter.setClipRect(rect);
  painter.setFont(font());
  painter.setPen(ToQColor(canvas.fontColor, palette()));
  painter.drawText(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                   Text(Cell(col, row)));
  painter.restore();
  // The callback draws over the finished standard cell, so it can add to it or cover it. The focus
  // frame comes last and stays on top.
  if (drawCell_) drawCell_(canvas, col, row, rect, state);
  if (state.focused) DrawFocusFrame(painter, rect);
}

// Only the rows in view are painted, each from its row of the source read once.
void StringGrid::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  painter.fillRect(viewport()->rect(), ToQColor(clWindow, palette()));
  const bool highlighted = SelectionShown();
  const bool focused = hasFocus();
  // The extra line is for a row cut off by the lower edge.
  const int lines = std::min(rowCount_, fixedRows_ + VisibleDataRows() + 1);
  for (int line = 0; line < lines; ++line) {
    const int row = line < fixedRows_ ? line : TopRow() + line - fixedRows_;
    if (row >= rowCount_) break;
    for (int col = 0; col < colCount_; ++col) {
      const QRect rect = CellRect(col, row);
      if (rect.width() <= 0 || rect.right() < 0 || rect.left() >= viewport()->width()) continue;
      // The line colour fills the cell and its grid lines; PaintCell then covers the cell, which
      // leaves the lines at the right and below.
      painter.fillRect(QRect(rect.left(), rect.top(), rect.width() + kGridLine, RowStep()),
                       ToQColor(row < fixedRows_ ? clBlack : kGridLineColor));
      CellState state;
      state.fixed = row < fixedRows_;
      // A lone current cell is not highlighted; it shows only the focus frame.
      state.selected = !state.fixed && highlighted && IsSelected(col, row);
      state.focused = focused && !state.fixed && col == col_ && row == row_;
      PaintCell(painter, col, row, rect, state);
    }
  }
}

void StringGrid::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  UpdateScrollBars();
}

void StringGrid::scrollContentsBy(int, int) {
  // The editor stands at a fixed place in the viewport and would end up over another cell after
  // scrolling.
  if (editor_) FinishEdit(true);
  viewport()->update();
}

void StringGrid::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const auto [col, row] = CellAt(event->position().toPoint());
  if (col < 0 || row < fixedRows_) return;
  // The typed text has to be stored before MoveTo changes the current cell.
  FinishEdit(true);
  setFocus(Qt::MouseFocusReason);
  MoveTo(col, row, event->modifiers() & Qt::ShiftModifier);
  // Marks a press that began on a data cell; without it neither dragging nor releasing has an
  // effect.
  selecting_ = true;
}

void StringGrid::mouseMoveEvent(QMouseEvent* event) {
  if (!selecting_ || !rangeSelect_) return;
  const auto [col, row] = CellAt(event->position().toPoint());
  // Skipping the current cell spares a repaint and a notification for each small mouse movement.
  if (col >= 0 && row >= fixedRows_ && (col != col_ || row != row_)) MoveTo(col, row, true);
}

void StringGrid::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !selecting_) return;
  selecting_ = false;
  if (CellAt(event->position().toPoint()).first >= 0) emit clicked();
}

void StringGrid::mouseDoubleClickEvent(QMouseEvent* event) {
  const auto [col, row] = CellAt(event->position().toPoint());
  if (editable_ && col == col_ && row == row_) StartEdit({});
}

void StringGrid::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    RunHandler([this] { CopySelection(); });
    return;
  }
  if (event->matches(QKeySequence::SelectAll)) {
    SelectAll();
    return;
  }
  const int key = event->key();
  // In this mode only these keys and the mouse report a click; moving with the arrows does not.
  if (pickWithKeys_ && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
    emit clicked();
    return;
  }
  const bool extend = event->modifiers() & Qt::ShiftModifier;
  const bool control = event->modifiers() & Qt::ControlModifier;
  const int page = VisibleDataRows();
  int col = col_, row = row_;
  switch (key) {
    case Qt::Key_Up:
      --row;
      break;
    case Qt::Key_Down:
      ++row;
      break;
    case Qt::Key_Left:
      --col;
      break;
    case Qt::Key_Right:
      ++col;
      break;
    case Qt::Key_PageUp:
      row -= page;
      // The view moves along with the row, so the current cell keeps its place: top 20 and row 25
      // with a page of 9 become 11 and 16.
      SetTopRow(TopRow() - page);
      break;
    case Qt::Key_PageDown:
      row += page;
      SetTopRow(TopRow() + page);
      break;
    case Qt::Key_Home:
      if (control) row = fixedRows_;
      col = 0;
      break;
    case Qt::Key_End:
      if (control) row = rowCount_ - 1;
      col = colCount_ - 1;
      break;
    case Qt::Key_F2:
      if (editable_) StartEdit({});
      return;
    default:
      // A printable character opens the editor with that character in place of the old text; Ctrl
      // combinations go on to the base class.
      if (editable_ && !control && !event->text().isEmpty() && event->text()[0].isPrint()) {
        StartEdit(event->text());
        return;
      }
      QAbstractScrollArea::keyPressEvent(event);
      return;
  }
  if (col < 0 || col >= colCount_) col = col_;
  const int beforeCol = col_, beforeRow = row_;
  MoveTo(col, row, extend);
  // Compared after the move, since MoveTo may clamp: an arrow pressed at the edge of the grid
  // reports no click.
  if (!pickWithKeys_ && (col_ != beforeCol || row_ != beforeRow)) emit clicked();
}

void StringGrid::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  viewport()->update();
}

void StringGrid::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  viewport()->update();
}

void StringGrid::StartEdit(const QString& typed) {
  if (row_ < fixedRows_) return;
  if (!editor_) {
    // The editor is made on first use, then only hidden and shown again. As a child of the
    // viewport it shares the coordinates of CellRect.
    editor_ = new QLineEdit(viewport());
    editor_->setFrame(false);
    connect(editor_, &QLineEdit::returnPressed, this, [this] { FinishEdit(true); });
  }
  editor_->setFont(font());
  editor_->setGeometry(CellRect(col_, row_));
  editor_->setText(typed.isEmpty() ? Text(Cell(col_, row_)) : typed);
  editor_->show();
  editor_->setFocus();
}

void StringGrid::FinishEdit(bool keep) {
  // A hidden editor means that no edit is open, so callers need not check first.
  if (!editor_ || !editor_->isVisible()) return;
  if (keep) cells_[{col_, row_}] = editor_->text().toStdString();
  editor_->hide();
  setFocus();
  viewport()->update();
}

std::string StringGrid::SelectionText() const {
  return RowsText(Selection());
}

// Lines of the rows top..bottom: the visible cells of the columns left..right (of every column
// for whole rows), separated by tabs; whole rows as the row copier writes them where it is set.
std::string StringGrid::RowsText(const QRect& cells) const {
  std::string text;
  for (int row = cells.top(); row <= cells.bottom(); ++row) {
    if (copyWholeRows_ && rowCopier_) {
      text += rowCopier_(row);
      text += '\n';
      continue;
    }
    bool first = true;
    for (int col = 0; col < colCount_; ++col) {
      const bool inside = copyWholeRows_ || (col >= cells.left() && col <= cells.right());
      // Columns 0 to 2 holding a, b and c with column 1 hidden give a, a tab, c and a newline.
      if (!inside || colWidths_[static_cast<std::size_t>(col)] == 0) continue;
      if (!first) text += '\t';
      text += Cell(col, row);
      first = false;
    }
    text += '\n';
  }
  return text;
}

// A selection of a few rows goes to the clipboard at once; a larger one is copied in slices
// between events, so that the window stays alive, once the memory for it is known to be there
// and it is no more than the clipboard can take.
void StringGrid::CopySelection() {
  copy_->Stop();
  const QRect copying = Selection();
  // Up to kSliceRows rows fit in the first slice, which Start makes at once, so they skip the size
  // checks.
  if (copying.height() > SlicedCopy::kSliceRows) {
    const QRect firstRow(copying.left(), copying.top(), copying.width(), 1);
    // The first row's length stands for all rows. With 30 bytes and 50000 rows the memory asked
    // for below is 30 * 2 * 50000 = 3000000 bytes; UTF-16 takes two bytes for an ASCII character.
    const std::size_t rowBytes = RowsText(firstRow).size();
    const auto rows = static_cast<std::size_t>(copying.height());
    if (const auto refusal = CopyRefusal(rowBytes, rows)) {
      const QPoint at = mapTo(window(), QPoint(0, 0));
      ShowErrorBoxAt(this, {*refusal, at.x(), at.y()});
      return;
    }
    // The text grows by reallocation, which moves pages rather than copying them.
    RequireMemory(static_cast<long double>(rowBytes) * 2 * static_cast<long double>(rows));
  }
  // The selection is captured by value, so selecting other cells during the copy does not change
  // which ones are copied.
  copy_->Start(copying.top(), copying.bottom(), [this, copying](int first, int last) {
    return RowsText(QRect(QPoint(copying.left(), first), QPoint(copying.right(), last)));
  });
}

}  // namespace kw
