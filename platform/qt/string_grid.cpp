#include "platform/qt/string_grid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include "platform/qt/qt_conversions.h"

namespace kw {

namespace {

// Each row and column takes one pixel more than its cell: the grid line.
constexpr int kGridLine = 1;
constexpr TColor kHighlight = 0x00D77800;
constexpr TColor kHighlightText = clWhite;

class CellDelegate : public QStyledItemDelegate {
 public:
  explicit CellDelegate(StringGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    CellState state;
    state.selected = option.state & QStyle::State_Selected;
    state.focused = option.state & QStyle::State_HasFocus;
    grid_->PaintCell(*painter, index.column(), index.row() + grid_->FixedRows(), option.rect,
                     state);
  }

 private:
  StringGrid* grid_;
};

class HeadingRow : public QHeaderView {
 public:
  explicit HeadingRow(StringGrid* grid) : QHeaderView(Qt::Horizontal, grid), grid_(grid) {}

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override {
    CellState state;
    state.fixed = true;
    const QRect cell(rect.left(), rect.top(), rect.width() - kGridLine, rect.height() - kGridLine);
    painter->fillRect(rect, Qt::black);
    grid_->PaintCell(*painter, logicalIndex, 0, cell, state);
  }

 private:
  StringGrid* grid_;
};

}  // namespace

void CellCanvas::FillRect(const QRect& rect) {
  painter_.fillRect(rect, ToQColor(brushColor));
}

void CellCanvas::DrawText(const std::string& text, const QRect& rect, CellAlign align) {
  const Qt::Alignment horizontal = align == CellAlign::Left     ? Qt::AlignLeft
                                   : align == CellAlign::Center ? Qt::AlignHCenter
                                                                : Qt::AlignRight;
  painter_.save();
  painter_.setClipRect(rect);
  painter_.setFont(font_);
  painter_.setPen(ToQColor(fontColor));
  painter_.drawText(rect, static_cast<int>(horizontal | Qt::AlignVCenter) | Qt::TextSingleLine,
                    Text(text));
  painter_.restore();
}

class StringGrid::Model : public QAbstractTableModel {
 public:
  explicit Model(StringGrid* grid) : QAbstractTableModel(grid), grid_(grid) {}

  int rowCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : grid_->rowCount_ - grid_->fixedRows_;
  }
  int columnCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : grid_->colCount_;
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    return Text(grid_->Cell(index.column(), index.row() + grid_->fixedRows_));
  }
  bool setData(const QModelIndex& index, const QVariant& value, int role) override {
    if (role != Qt::EditRole) return false;
    grid_->SetCell(index.column(), index.row() + grid_->fixedRows_, value.toString().toStdString());
    return true;
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    return Text(grid_->Cell(section, 0));
  }
  Qt::ItemFlags flags(const QModelIndex&) const override {
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable |
           (grid_->editable_ ? Qt::ItemIsEditable : Qt::NoItemFlags);
  }
  void Reset(const std::function<void()>& change) {
    beginResetModel();
    change();
    endResetModel();
  }
  void CellChanged(int col, int row) {
    if (row < grid_->fixedRows_) {
      emit headerDataChanged(Qt::Horizontal, col, col);
    } else {
      const QModelIndex at = index(row - grid_->fixedRows_, col);
      emit dataChanged(at, at);
    }
  }

 private:
  StringGrid* grid_;
};

StringGrid::StringGrid(int colCount, int rowCount, int fixedRows, QWidget* parent)
    : QTableView(parent),
      model_(new Model(this)),
      colCount_(colCount),
      rowCount_(std::max(1, rowCount)),
      fixedRows_(fixedRows) {
  setHorizontalHeader(new HeadingRow(this));
  setModel(model_);
  setItemDelegate(new CellDelegate(this));
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setDefaultSectionSize(DefaultRowHeight() + kGridLine);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setMinimumSectionSize(0);
  horizontalHeader()->setDefaultSectionSize(64 + kGridLine);
  horizontalHeader()->setFixedHeight(DefaultRowHeight() + kGridLine);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setSectionsClickable(false);
  horizontalHeader()->setVisible(fixedRows_ > 0);
  setWordWrap(false);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
}

std::string StringGrid::Cell(int col, int row) const {
  const auto stored = cells_.find({col, row});
  if (stored != cells_.end()) return stored->second;
  if (source_ && row >= fixedRows_ && row < rowCount_) return source_(col, row);
  return {};
}

void StringGrid::SetCell(int col, int row, const std::string& text) {
  cells_[{col, row}] = text;
  model_->CellChanged(col, row);
}

void StringGrid::SetSource(int rowCount, CellSource source) {
  model_->Reset([&] {
    std::erase_if(cells_, [&](const auto& cell) { return cell.first.second >= fixedRows_; });
    source_ = std::move(source);
    rowCount_ = std::max(1, rowCount);
  });
}

int StringGrid::ColWidth(int col) const {
  return isColumnHidden(col) ? 0 : columnWidth(col) - kGridLine;
}

void StringGrid::SetColWidth(int col, int width) {
  setColumnHidden(col, width <= 0);
  if (width > 0) setColumnWidth(col, width + kGridLine);
}

int StringGrid::Col() const {
  return currentIndex().isValid() ? currentIndex().column() : 0;
}

int StringGrid::Row() const {
  return currentIndex().isValid() ? currentIndex().row() + fixedRows_ : fixedRows_;
}

int StringGrid::TopRow() const {
  return std::max(0, rowAt(0)) + fixedRows_;
}

void StringGrid::SetTopRow(int row) {
  scrollTo(model_->index(row - fixedRows_, std::max(0, Col())), QAbstractItemView::PositionAtTop);
}

void StringGrid::SetEditable(bool editable) {
  editable_ = editable;
  setEditTriggers(editable ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::AnyKeyPressed
                           : QAbstractItemView::NoEditTriggers);
}

void StringGrid::SetRangeSelect(bool rangeSelect) {
  setSelectionMode(rangeSelect ? QAbstractItemView::ContiguousSelection
                               : QAbstractItemView::SingleSelection);
}

QRect StringGrid::CellRect(int col, int row) const {
  if (row < fixedRows_) {
    const int left = horizontalHeader()->sectionViewportPosition(col);
    return QRect(left, 0, columnWidth(col) - kGridLine, DefaultRowHeight());
  }
  return visualRect(model_->index(row - fixedRows_, col));
}

void StringGrid::PaintCell(QPainter& painter, int col, int row, const QRect& rect,
                           const CellState& state) const {
  CellCanvas canvas(painter, font());
  canvas.brushColor = state.fixed ? clBtnFace : state.selected ? kHighlight : clWindow;
  canvas.fontColor = state.selected && !state.fixed ? kHighlightText : clWindowText;
  canvas.FillRect(rect);
  const QRect textRect = rect.adjusted(2, 2, 0, 0);
  painter.save();
  painter.setClipRect(rect);
  painter.setFont(font());
  painter.setPen(ToQColor(canvas.fontColor));
  painter.drawText(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                   Text(Cell(col, row)));
  painter.restore();
  if (drawCell_) drawCell_(canvas, col, row, rect, state);
}

void StringGrid::mouseReleaseEvent(QMouseEvent* event) {
  QTableView::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid()) {
    emit clicked();
  }
}

void StringGrid::keyPressEvent(QKeyEvent* event) {
  const QModelIndex before = currentIndex();
  QTableView::keyPressEvent(event);
  if (currentIndex() != before) emit clicked();
}

}  // namespace kw
