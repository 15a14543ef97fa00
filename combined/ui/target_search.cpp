#include "combined/ui/target_search.h"

#include <QEvent>

#include "combined/nearest_rows.h"
#include "combined/ui/target_dialog.h"

namespace kw::combined {

TargetSearch::TargetSearch(QWidget* page) : QObject(page), page_(page) {}

void TargetSearch::SetTable(int size, std::shared_ptr<const ResultTable> table) {
  tables_[static_cast<std::size_t>(size - 2)] = std::move(table);
}

void TargetSearch::TablesRecalculated() {
  if (window_ && target_) ShowResult();
}

void TargetSearch::Ask() {
  const QString last = target_ ? QString::fromStdString(target_->text) : QString();
  auto* dialog = new TargetDialog(page_, last);
  connect(dialog, &TargetDialog::chosen, this, &TargetSearch::Search);
  dialog->open();
}

void TargetSearch::Search(const OneValue& target) {
  target_ = target;
  for (std::size_t i = 0; i < tables_.size(); ++i) {
    if (!tables_[i]) continue;
    if (const auto nearest = FindNearestRow(*tables_[i], target.value)) {
      emit nearestRow(static_cast<int>(i + 2), nearest->index);
    }
  }
  if (!window_) window_ = new TargetResultWindow(page_->window());
  ShowResult();
}

void TargetSearch::ShowResult() {
  std::array<std::string, 3> bySize;
  for (std::size_t i = 0; i < tables_.size(); ++i) {
    const auto nearest = tables_[i] ? FindNearestRow(*tables_[i], target_->value) : std::nullopt;
    bySize[i] = nearest ? NearestSummary(tables_[i]->RowText(nearest->index), nearest->exact,
                                         nearest->deviation)
                        : "組み合わせなし";
  }
  window_->Show(target_->text, bySize);
}

namespace {

// A grid on a page that is not in front has no size to scroll in yet: it scrolls to its
// current row when it is first shown, unless the row has changed meanwhile (a calculation).
class ScrollWhenShown : public QObject {
 public:
  static void Request(StringGrid* grid, int row) {
    delete grid->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly);
    new ScrollWhenShown(grid, row);
  }

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::Show) return false;
    grid_->removeEventFilter(this);
    // After the page has been laid out at its shown size.
    QMetaObject::invokeMethod(
        this,
        [this] {
          if (grid_->Row() == row_) grid_->CenterRow(row_);
          deleteLater();
        },
        Qt::QueuedConnection);
    return false;
  }

 private:
  static constexpr const char* kName = "ScrollWhenShown";

  ScrollWhenShown(StringGrid* grid, int row) : QObject(grid), grid_(grid), row_(row) {
    setObjectName(QString::fromLatin1(kName));
    grid->installEventFilter(this);
  }

  StringGrid* grid_;
  int row_;
};

}  // namespace

void ShowTableRow(StringGrid* grid, std::size_t row) {
  const int gridRow = static_cast<int>(row) + grid->FixedRows();
  grid->SelectRow(gridRow);
  // A hidden grid has no size yet: it centres the row again once it is shown.
  if (!grid->isVisible()) ScrollWhenShown::Request(grid, gridRow);
}

}  // namespace kw::combined
