/*
 * Joins the rows model to a table view and adds copying, the colours of selected red cells and a
 * size hint that fits the contents. New rows go into the model first, and column widths, the
 * current cell and the layout are then brought up to date from it. The copy key and the copy
 * action meet in CopySelection, so both give the same text.
 */
#include "combined/table/ui/result_rows_view.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>
#include <vector>

#include "platform/qt/copy_actions.h"
#include "platform/qt/design_font.h"
#include "platform/qt/guard.h"
#include "platform/qt/qt_conversions.h"
#include "platform/tcolor.h"

namespace kw::combined {

namespace {

// As many rows as the window shows without scrolling.
constexpr int kMostShownRows = 20;
constexpr int kRowPadding = 6;

// The fixed red keeps a fixed partner while selected: white on red.
class RedCellDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  // Only the selection colours are replaced here; an unselected red cell gets its colours from the
  // model's foreground and background roles through the base call.
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    if (!index.data(ResultRowsModel::kRedCellRole).toBool()) return;
    option->palette.setColor(QPalette::Highlight, ToQColor(clRed));
    option->palette.setColor(QPalette::HighlightedText, ToQColor(clWhite));
  }
};

}  // namespace

ResultRowsView::ResultRowsView(QWidget* parent)
    : QTableView(parent), model_(new ResultRowsModel(this)) {
  setModel(model_);
  setItemDelegate(new RedCellDelegate(this));
  // As the grids write the rows.
  setFont(DesignFont(kMonospacedGothic, 12));
  setEditTriggers(NoEditTriggers);
  setSelectionBehavior(SelectRows);
  setSelectionMode(ExtendedSelection);
  setTabKeyNavigation(false);
  setWordWrap(false);
  verticalHeader()->hide();
  // Fixed, equal row heights let sizeHint multiply one height by the number of rows.
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + kRowPadding);
  AddCopyActions(
      this, [this] { CopySelection(); }, [this] { selectAll(); });
}

void ResultRowsView::SetRows(ResultRows rows) {
  model_->SetRows(std::move(rows));
  resizeColumnsToContents();
  // An empty table has no cell to make current.
  if (model_->rowCount() > 0) setCurrentIndex(model_->index(0, 0));
  // The size hint depends on the rows, so the layout is told to ask for it again.
  updateGeometry();
}

std::string ResultRowsView::SelectionText() const {
  std::vector<std::size_t> which;
  for (const QModelIndex& index : selectionModel()->selectedRows()) {
    which.push_back(static_cast<std::size_t>(index.row()));
  }
  // With neither a selection nor a current cell the list stays empty.
  if (which.empty() && currentIndex().isValid()) {
    which.push_back(static_cast<std::size_t>(currentIndex().row()));
  }
  // Selected rows need not come in table order: rows picked as 5, then 2, are copied as 2, 5.
  std::sort(which.begin(), which.end());
  return CopiedText(model_->Rows(), which);
}

void ResultRowsView::CopySelection() {
  QApplication::clipboard()->setText(Text(SelectionText()));
}

void ResultRowsView::keyPressEvent(QKeyEvent* event) {
  // Caught before the base class, whose own copy handling takes just the current cell's text.
  // Other keys go on to it.
  if (event->matches(QKeySequence::Copy)) {
    RunHandler([this] { CopySelection(); });
    return;
  }
  QTableView::keyPressEvent(event);
}

QSize ResultRowsView::sizeHint() const {
  const int rows = model_->rowCount();
  int width = 2 * frameWidth();
  // What the columns' texts need, whatever widths the user has dragged them to.
  for (int col = 0; col < model_->columnCount(); ++col) {
    // The wider of cells and heading, so that neither is cut.
    width += std::max(sizeHintForColumn(col), horizontalHeader()->sectionSizeHint(col));
  }
  if (rows > kMostShownRows) width += verticalScrollBar()->sizeHint().width();
  // No rows still get the height of one, 8 rows get 8, and 50 get 20 with the scroll bar's width
  // added above.
  const int height = 2 * frameWidth() + horizontalHeader()->sizeHint().height() +
                     std::clamp(rows, 1, kMostShownRows) * verticalHeader()->defaultSectionSize();
  return {width, height};
}

}  // namespace kw::combined
