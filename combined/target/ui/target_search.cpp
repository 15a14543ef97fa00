#include "combined/target/ui/target_search.h"

#include <QEvent>
#include <new>

#include "combined/box_places.h"
#include "combined/list/resistor_list.h"
#include "combined/table/combination_search.h"
#include "combined/target/target_result_rows.h"
#include "combined/target/target_rows.h"
#include "combined/target/ui/target_dialog.h"
#include "platform/qt/guard.h"
#include "platform/qt/message_box.h"
#include "platform/qt/open_once.h"

namespace kw::combined {

TargetSearch::TargetSearch(QWidget* page, std::function<SearchInputs()> inputs)
    : QObject(page), page_(page), inputs_(std::move(inputs)) {}

void TargetSearch::SetTable(int size, std::shared_ptr<const ResultTable> table) {
  tables_[static_cast<std::size_t>(size - 2)] = std::move(table);
}

const std::shared_ptr<const ResultTable>& TargetSearch::Table(int size) const {
  return tables_[static_cast<std::size_t>(size - 2)];
}

void TargetSearch::TablesRecalculated() {
  if (window_ && target_) RunHandler([this] { SearchList(); });
}

void TargetSearch::Ask() {
  if (RaiseOpenWindow(page_, TargetDialog::kName)) return;
  const QString last = target_ ? QString::fromStdString(target_->text) : QString();
  auto* dialog = new TargetDialog(page_, last, allForms_);
  connect(dialog, &TargetDialog::chosen, this, [this](const OneValue& target, bool allForms) {
    RunHandler([&] { Search(target, allForms); });
  });
  dialog->open();
}

// The grids show the nearest rows of the tables they hold, as they are; the window lists those
// of the list as it stands.
void TargetSearch::Search(const OneValue& target, bool allForms) {
  target_ = target;
  allForms_ = allForms;
  for (std::size_t i = 0; i < tables_.size(); ++i) {
    if (!tables_[i]) continue;
    if (const auto nearest = FindNearestRow(*tables_[i], target.value)) {
      emit nearestRow(static_cast<int>(i + 2), nearest->index);
    }
  }
  SearchList();
}

// The list is read as 計算 reads it, without being rewritten; a list it refuses shows its box.
void TargetSearch::SearchList() {
  const SearchInputs inputs = inputs_();
  const ListResult list = ReadResistorList(inputs.lines);
  if (list.failure) {
    job_.Cancel();
    if (window_) window_->close();
    ShowErrorBoxAt(page_, ListErrorBox(*list.failure));
    return;
  }
  if (list.entries.size() > kMostSearchedEntries) {
    job_.Cancel();
    if (window_) window_->close();
    throw std::bad_alloc();
  }
  const double tolerance = ToleranceFraction(inputs.tolerance);
  if (!window_) {
    window_ = new ResultRowsWindow(page_->window(), QStringLiteral("TargetResultWindow"),
                                   QStringLiteral("目標値の検索結果"), QStringLiteral("目標値"));
    connect(window_, &QObject::destroyed, this, [this] { job_.Cancel(); });
  }
  job_.Start(
      [entries = list.entries, tolerance, options = inputs.options, target = target_->value,
       allForms = allForms_](TableProgress& progress) {
        NearestBySize found;
        FindNearestCombinationsOfEachSize(entries, tolerance, options, target, kListedRows,
                                          [&](int size, std::vector<NearestCombination> rows) {
                                            found[static_cast<std::size_t>(size - 2)] =
                                                std::move(rows);
                                          },
                                          &progress, {.allForms = allForms});
        return found;
      },
      [this, entries = list.entries,
       target = target_->value](const std::shared_ptr<const NearestBySize>& found) {
        ShowResult(*found, entries, target);
      },
      [this](std::exception_ptr error) {
        if (window_) window_->close();
        RunHandler([&] { std::rethrow_exception(error); });
      });
  window_->ShowSearching(target_->text, job_.Progress());
}

void TargetSearch::ShowResult(const NearestBySize& found, const std::vector<ResistorEntry>& entries,
                              double target) {
  if (!window_) return;
  window_->ShowRows(target_->text, TargetResultRows(found, entries, target));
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
