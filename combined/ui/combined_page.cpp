#include "combined/ui/combined_page.h"
#include "combined/box_places.h"

#include "combined/list/resistor_list.h"
#include "combined/series/ui/series_dialog.h"
#include "combined/table/combination_search.h"
#include "combined/table/refused_table.h"
#include "combined/table/result_table.h"
#include "combined/table/row_count_summary.h"
#include "combined/ui/page_actions.h"
#include "platform/machine_memory.h"
#include "platform/main_window_size.h"
#include "platform/qt/accessibility_events.h"
#include "platform/qt/controls.h"
#include "platform/qt/guard.h"
#include "platform/qt/memo_lines.h"
#include "platform/qt/message_box.h"
#include "platform/qt/open_once.h"
#include "platform/qt/redo_keys.h"
#include "platform/qt/text_box.h"

namespace kw::combined {

namespace {

// The calculation builds the tables of two, three and four resistors, in that order.
constexpr int kFirstTableSize = 2;
constexpr int kLastTableSize = 4;
constexpr QSize kDesignedPage{665, 414};
// The designed window's outer height, and its frame and caption around the client area.
constexpr int kDesignedOuterHeight = kMainWindowOuterSize.height;
constexpr int kDesignedFrameHeight = kMainWindowOuterSize.height - kMainWindowClientSize.height;

QCheckBox* PlaceCheckBox(QWidget* page, const char* name, int top, const char* text,
                         const char* hint) {
  auto* box = Place<QCheckBox>(page, name, 32, top, 97, 17, Text(text));
  box->setChecked(true);
  SetHint(box, hint);
  return box;
}

QPlainTextEdit* PlaceMemo(QWidget* page) {
  auto* memo = Place<TextBox>(page, "Memo1", 8, 24, 193, 121);
  memo->setFont(DesignFont(kMonospacedGothic, 16));
  memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo->setTabChangesFocus(true);
  SetHint(memo, "1行に1個、またはコンマ区切り");
  return memo;
}

QComboBox* PlaceToleranceList(QWidget* page) {
  auto* list = Place<QComboBox>(page, "ComboBox1", 152, 152, 49, 20);
  for (const char* item : {"5", "10", "0", "0.05", "0.25", "0.1", "0.5", "1", "2", "20"}) {
    list->addItem(Text(item));
  }
  list->setMaxVisibleItems(10);
  list->setCurrentIndex(0);
  return list;
}

}  // namespace

CombinedPage::CombinedPage(QWidget* parent)
    : Page(parent),
      examples_(this),
      optionsLabel_(PlaceLabel(this, "Label7", 24, 192, "4本組オプション", 12)),
      listLabel_(PlaceLabel(this, "Label1", 24, 4, "抵抗値", 15)),
      unitsLabel_(PlaceLabel(this, "Label6", 80, 8, "[Ω,kΩ,MΩ]", 12)),
      toleranceLabel_(PlaceFittedLabel(this, "Label29", {96, 156, 54, 13}, "許容差[%]", 13)),
      threeResistorCount_(new CountLabel(this, "Label3", {624, 396, 30, 11}, kDesignedPage, true)),
      twoResistorCount_(new CountLabel(this, "Label21", {616, 196, 36, 11}, kDesignedPage, false)),
      seriesBox_(PlaceCheckBox(this, "CheckBox1", 208, "直列", "直列の組み合わせ")),
      parallelBox_(PlaceCheckBox(this, "CheckBox2", 224, "並列", "並列の組み合わせ")),
      mixedBox_(PlaceCheckBox(this, "CheckBox3", 240, "直列並列混合", "直列と並列の組み合わせ")),
      list_(PlaceMemo(this)),
      calculateButton_(Place<QPushButton>(this, "Button1", 8, 152, 75, 25, Text("計算"))),
      clearButton_(Place<QPushButton>(this, "Button2", 160, 4, 41, 17, Text("クリア"))),
      toleranceList_(PlaceToleranceList(this)),
      threeResistorGrid_(PlaceResultGrid(this, "StringGrid3", {216, 216, 441, 177})),
      twoResistorGrid_(PlaceResultGrid(this, "StringGrid4", {216, 16, 441, 177})),
      busyPanel_(new BusyPanel(this)),
      search_(new TargetSearch(this,
                               [this] {
                                 return SearchInputs{MemoLines(list_),
                                                     toleranceList_->currentText().toStdString(),
                                                     Options()};
                               })),
      calculateWork_(calculateButton_, busyPanel_) {
  setFont(DesignFont(kProportionalGothic, 12));
  SetHint(optionsLabel_, "チェックのある組み合わせだけ計算します");
  SetHint(clearButton_, "抵抗値をクリア");
  listLabel_->setBuddy(list_);
  toleranceLabel_->setBuddy(toleranceList_);
  KeepAnchors(threeResistorGrid_, kAnchorLeft | kAnchorRight | kAnchorBottom, kDesignedPage);
  KeepAnchors(twoResistorGrid_, kAnchorLeft | kAnchorTop | kAnchorRight, kDesignedPage);
  const QWidget* tabOrder[] = {list_,          clearButton_,       calculateButton_,
                               seriesBox_,     parallelBox_,       mixedBox_,
                               toleranceList_, threeResistorGrid_, twoResistorGrid_};
  for (std::size_t i = 0; i + 1 < std::size(tabOrder); ++i) {
    setTabOrder(const_cast<QWidget*>(tabOrder[i]), const_cast<QWidget*>(tabOrder[i + 1]));
  }
  ConnectHandler(calculateButton_, &QPushButton::clicked, this, &CombinedPage::OnCalculate);
  ConnectHandler(clearButton_, &QPushButton::clicked, this, &CombinedPage::OnClear);
  // Both buttons change the list; right after a click the focus is on the button.
  UndoFrom(calculateButton_, list_);
  UndoFrom(clearButton_, list_);
  busyPanel_->OfferStop([this] { RunHandler([this] { StopCalculation(); }); });
  connect(AddFindTargetAction(this, {threeResistorGrid_, twoResistorGrid_}), &QAction::triggered,
          this, &CombinedPage::AskTarget);
  connect(AddSeriesAction(list_), &QAction::triggered, this, &CombinedPage::FillFromSeries);
  files_ = new ListFiles(this, list_);
  const ListFileActions fileActions = AddListFileActions(this, list_);
  connect(fileActions.read, &QAction::triggered, files_, &ListFiles::AskRead);
  connect(fileActions.save, &QAction::triggered, files_, &ListFiles::AskSave);
  divider_ = new DividerSearch(this, [this] {
    return DividerPageInputs{MemoLines(list_), toleranceList_->currentText().toStdString()};
  });
  connect(AddDividerAction(this, {threeResistorGrid_, twoResistorGrid_}, list_),
          &QAction::triggered, this, &CombinedPage::AskDivider);
  connect(search_, &TargetSearch::nearestRow, this, [this](int size, std::size_t row) {
    if (size == 2) ShowTableRow(twoResistorGrid_, row);
    if (size == 3) ShowTableRow(threeResistorGrid_, row);
    if (size == 4) emit nearestFourResistorRow(row);
  });
}

void CombinedPage::OnWindowCreate() {
  sizes3_ = SetupResultGrid(threeResistorGrid_, threeResistorCount_, "３");
  sizes4_ = SetupResultGrid(twoResistorGrid_, twoResistorCount_, "２");
  sizesRemembered_ = true;
}

// The list is read, then the tables are built one after another, away from the event thread,
// so the window stays alive; each table fills its grid as soon as it is ready. All three come
// from the list as it stood and the tolerance as it was once the list was read; the
// four-resistor options are read when that table is started. The button stays disabled until
// the end, so a click meanwhile is lost; 中止 puts back what the grids showed before.
std::vector<std::string> CombinedPage::ListLines() const {
  return MemoLines(list_);
}

void CombinedPage::OnCalculate() {
  std::vector<std::string> lines = MemoLines(list_);
  listAsRead_ = list_->toPlainText();
  busyPanel_->Follow(nullptr);
  calculateWork_.Disable();
  try {
    listJob_.Start(
        [lines = std::move(lines)](TableProgress& progress) {
          return ReadResistorList(lines, &progress);
        },
        [this](std::shared_ptr<const ListResult> list) { RunHandler([&] { ListRead(*list); }); },
        [this](std::exception_ptr error) {
          EndBusy();
          RunHandler([&] { std::rethrow_exception(error); });
        });
    busyPanel_->Follow(listJob_.Progress());
  } catch (...) {
    EndBusy();
    throw;
  }
}

// A list typed while the list was read is the user's next list: it stays as typed.
void CombinedPage::ListRead(const ListResult& list) {
  try {
    const bool asRead = list_->toPlainText() == listAsRead_;
    if (asRead) SetMemoLines(list_, list.lines);
    if (list.failure) {
      EndBusy();
      ShowErrorBoxAt(this, ListErrorBox(*list.failure));
      // Then the list has the focus, on the line to put right where it shows the lines read.
      if (asRead && list.failure->error == ListError::BadValue) {
        SelectMemoLine(list_, list.failure->lineIndex);
      }
      list_->setFocus(Qt::OtherFocusReason);
      return;
    }
    tolerance_ = ToleranceFraction(toleranceList_->currentText().toStdString());
    entries_ = list.entries;
    BuildTable(kFirstTableSize);
  } catch (...) {
    EndBusy();
    throw;
  }
}

// Whatever ends a step (its error, or an error while showing its table) ends the calculation
// and is shown as a handler's error is. A table built from the same list, tolerance and options
// is what the building would give: it is shown again as it is, and the calculation holds no
// second copy of it.
void CombinedPage::BuildTable(int size) {
  const FourResistorOptions options = size == 4 ? Options() : FourResistorOptions{};
  KeepForStop(size);
  if (std::shared_ptr<const ResultTable> shown = search_->Table(size);
      shown && shown->BuiltFrom(entries_, tolerance_, options)) {
    TableBuilt(size, std::move(shown));
    return;
  }
  MakeRoomFor(size, options);
  job_.Start(
      [entries = entries_, size, tolerance = tolerance_, options](TableProgress& progress) {
        return BuildResultTable(entries, size, tolerance, options, &progress);
      },
      [this, size](std::shared_ptr<const ResultTable> table) {
        RunHandler([&] {
          try {
            TableBuilt(size, std::move(table));
          } catch (...) {
            EndBusy();
            throw;
          }
        });
      },
      [this, size](const std::exception_ptr& error) { TableFailed(size, error); });
  busyPanel_->Follow(job_.Progress());
}

// A table is shown as soon as it is ready; then the next size is built, and after the last the
// calculation ends.
void CombinedPage::TableBuilt(int size, std::shared_ptr<const ResultTable> table) {
  if (size == kLastTableSize) {
    const std::size_t counts[] = {twoResistorCount_->Count(), threeResistorCount_->Count(),
                                  table->Size()};
    Announce(this, Text(RowCountSummary(counts)));
  }
  ShowTable(size, std::move(table));
  if (size < kLastTableSize) {
    BuildTable(size + 1);
    return;
  }
  replaced_ = {};
  search_->TablesRecalculated();
  EndBusy();
}

void CombinedPage::ShowTable(int size, std::shared_ptr<const ResultTable> table) {
  search_->SetTable(size, table);
  if (size == 4) {
    emit fourResistorTableReady(std::move(table));
    return;
  }
  FillResultGrid(std::move(table), GridOf(size), CountOf(size));
}

// What the two- and three-resistor grids show before the calculation replaces it, so that 中止
// can put it back.
void CombinedPage::KeepForStop(int size) {
  if (size == 4) return;
  replaced_[static_cast<std::size_t>(size - 2)] =
      ReplacedTable{GridOf(size)->ShownDataRows(), search_->Table(size)};
}

// The grids keep their tables while the new ones are built; a table that leaves no room for
// its successor goes first, where the two would not fit the memory together, and a stopped
// calculation then leaves its grid empty.
void CombinedPage::MakeRoomFor(int size, const FourResistorOptions& options) {
  if (!search_->Table(size)) return;
  if (FitsInMemory(ResultTable::MemoryEstimate(entries_.size(), size, options))) return;
  EmptyTable(size);
}

void CombinedPage::EmptyTable(int size) {
  search_->SetTable(size, nullptr);
  if (size == 4) {
    emit fourResistorTableReady(nullptr);
    return;
  }
  replaced_[static_cast<std::size_t>(size - 2)].reset();
  EmptyResultGrid(GridOf(size), CountOf(size));
}

// The tables built stay; the failed one and those after it, which would show the previous
// list's rows beside the new ones, are emptied. A refusal says which table is missing.
void CombinedPage::TableFailed(int size, const std::exception_ptr& error) {
  RunHandler([&] {
    for (int later = size; later <= 4; ++later) EmptyTable(later);
    replaced_ = {};
    EndBusy();
    try {
      std::rethrow_exception(error);
    } catch (const std::bad_alloc&) {
      ShowGenericErrorBox(RefusedTableMessage(size));
      // The tables that were built are there: a screen reader hears them after the box.
      const std::size_t built[] = {twoResistorCount_->Count(), threeResistorCount_->Count()};
      const std::string summary =
          RowCountSummary(std::span(built).first(static_cast<std::size_t>(size - 2)));
      if (!summary.empty()) Announce(this, Text(summary));
    }
  });
}

void CombinedPage::StopCalculation() {
  listJob_.Cancel();
  job_.Cancel();
  for (int size = 2; size <= 3; ++size) {
    auto& replaced = replaced_[static_cast<std::size_t>(size - 2)];
    if (!replaced) continue;
    GridOf(size)->RestoreDataRows(std::move(replaced->rows));
    CountOf(size)->SetCount(replaced->table ? replaced->table->Size() : 0);
    search_->SetTable(size, std::move(replaced->table));
  }
  replaced_ = {};
  EndBusy();
}

void CombinedPage::EndBusy() {
  listAsRead_.clear();
  calculateWork_.Enable();
  busyPanel_->Finish();
}

StringGrid* CombinedPage::GridOf(int size) const {
  return size == 2 ? twoResistorGrid_ : threeResistorGrid_;
}

CountLabel* CombinedPage::CountOf(int size) const {
  return size == 2 ? twoResistorCount_ : threeResistorCount_;
}

void CombinedPage::AskTarget() {
  search_->Ask();
}

void CombinedPage::AskDivider() {
  divider_->Ask();
}

void CombinedPage::FillFromSeries() {
  if (RaiseOpenWindow(this, SeriesDialog::kName)) return;
  std::vector<std::string> lines = MemoLines(list_);
  std::erase(lines, std::string());
  auto* dialog = new SeriesDialog(this, lines.size());
  connect(dialog, &SeriesDialog::chosen, this,
          [this, lines](const std::vector<std::string>& values, bool replace) {
            std::vector<std::string> filled = replace ? values : lines;
            if (!replace) filled.insert(filled.end(), values.begin(), values.end());
            SetMemoLines(list_, filled);
          });
  dialog->open();
}

void CombinedPage::OnClear() {
  SetMemoLines(list_, {});
  list_->setFocus();
}

FourResistorOptions CombinedPage::Options() const {
  return {seriesBox_->isChecked(), parallelBox_->isChecked(), mixedBox_->isChecked()};
}

void CombinedPage::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FollowPageSize();
}

// The window's outer height; where the platform reports no frame (as offscreen), the designed
// frame and caption are added to the client height.
int CombinedPage::OuterHeight() const {
  const QWidget* form = window();
  const int outer = form->frameGeometry().height();
  return outer > form->height() ? outer : form->height() + kDesignedFrameHeight;
}

// The two grids share the page's height once the window is taller than designed; column 1
// follows the width.
void CombinedPage::FollowPageSize() {
  if (!sizesRemembered_) return;
  FollowGridWidth(threeResistorGrid_, sizes3_);
  FollowGridWidth(twoResistorGrid_, sizes4_);
  const int pageHeight = height();
  if (OuterHeight() > kDesignedOuterHeight) {
    const int shared = (pageHeight - 60) / 2;
    threeResistorGrid_->setGeometry(threeResistorGrid_->x(), pageHeight / 2 + 9,
                                    threeResistorGrid_->width(), shared);
    twoResistorGrid_->resize(twoResistorGrid_->width(), shared);
  } else {
    threeResistorGrid_->setGeometry(threeResistorGrid_->x(), 216, threeResistorGrid_->width(),
                                    sizes3_.height);
    twoResistorGrid_->resize(twoResistorGrid_->width(), sizes4_.height);
  }
  twoResistorCount_->SetTop(twoResistorGrid_->height() + 19);
}

}  // namespace kw::combined
