#include "combined/ui/combined_page.h"

#include "combined/combination_search.h"
#include "combined/resistor_list.h"
#include "combined/result_table.h"
#include "combined/row_count_summary.h"
#include "combined/ui/page_actions.h"
#include "combined/ui/series_dialog.h"
#include "platform/qt/accessibility_events.h"
#include "platform/qt/controls.h"
#include "platform/qt/guard.h"
#include "platform/qt/memo_lines.h"
#include "platform/qt/message_box.h"
#include "platform/qt/text_box.h"

namespace kw::combined {

namespace {

constexpr QSize kDesignedPage{665, 414};
// The designed window's outer height, and its frame and caption around the client area.
constexpr int kDesignedOuterHeight = 480;
constexpr int kDesignedFrameHeight = 480 - 453;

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
      examples(this),
      Label7(PlaceLabel(this, "Label7", 24, 192, "4本組オプション", 12)),
      Label1(PlaceLabel(this, "Label1", 24, 4, "抵抗値", 15)),
      Label6(PlaceLabel(this, "Label6", 80, 8, "[Ω,kΩ,MΩ]", 12)),
      Label29(PlaceFittedLabel(this, "Label29", {96, 156, 54, 13}, "許容差[%]", 13)),
      Label3(new CountLabel(this, "Label3", {624, 396, 30, 11}, kDesignedPage, true)),
      Label21(new CountLabel(this, "Label21", {616, 196, 36, 11}, kDesignedPage, false)),
      CheckBox1(PlaceCheckBox(this, "CheckBox1", 208, "直列", "直列の組み合わせ")),
      CheckBox2(PlaceCheckBox(this, "CheckBox2", 224, "並列", "並列の組み合わせ")),
      CheckBox3(PlaceCheckBox(this, "CheckBox3", 240, "直列並列混合", "直列と並列の組み合わせ")),
      Memo1(PlaceMemo(this)),
      Button1(Place<QPushButton>(this, "Button1", 8, 152, 75, 25, Text("計算"))),
      Button2(Place<QPushButton>(this, "Button2", 160, 4, 41, 17, Text("クリア"))),
      ComboBox1(PlaceToleranceList(this)),
      StringGrid3(PlaceResultGrid(this, "StringGrid3", {216, 216, 441, 177})),
      StringGrid4(PlaceResultGrid(this, "StringGrid4", {216, 16, 441, 177})),
      Panel1(new BusyPanel(this)),
      search_(new TargetSearch(this, [this] {
        return SearchInputs{MemoLines(Memo1), ComboBox1->currentText().toStdString(), Options()};
      })) {
  setFont(DesignFont(kProportionalGothic, 12));
  SetHint(Label7, "チェックのある組み合わせだけ計算します");
  SetHint(Button2, "抵抗値をクリア");
  Label1->setBuddy(Memo1);
  Label29->setBuddy(ComboBox1);
  KeepAnchors(StringGrid3, kAnchorLeft | kAnchorRight | kAnchorBottom, kDesignedPage);
  KeepAnchors(StringGrid4, kAnchorLeft | kAnchorTop | kAnchorRight, kDesignedPage);
  const QWidget* tabOrder[] = {Memo1,     Button2,   Button1,     CheckBox1,  CheckBox2,
                               CheckBox3, ComboBox1, StringGrid3, StringGrid4};
  for (std::size_t i = 0; i + 1 < std::size(tabOrder); ++i) {
    setTabOrder(const_cast<QWidget*>(tabOrder[i]), const_cast<QWidget*>(tabOrder[i + 1]));
  }
  ConnectHandler(Button1, &QPushButton::clicked, this, &CombinedPage::Button1Click);
  ConnectHandler(Button2, &QPushButton::clicked, this, &CombinedPage::Button2Click);
  connect(AddFindTargetAction(this, {StringGrid3, StringGrid4}), &QAction::triggered, this,
          &CombinedPage::AskTarget);
  connect(AddSeriesAction(Memo1), &QAction::triggered, this, &CombinedPage::FillFromSeries);
  files_ = new ListFiles(this, Memo1);
  const ListFileActions fileActions = AddListFileActions(this, Memo1);
  connect(fileActions.read, &QAction::triggered, files_, &ListFiles::AskRead);
  connect(fileActions.save, &QAction::triggered, files_, &ListFiles::AskSave);
  divider_ = new DividerSearch(this, [this] { return MemoLines(Memo1); });
  connect(AddDividerAction(this, {StringGrid3, StringGrid4}, Memo1), &QAction::triggered, this,
          &CombinedPage::AskDivider);
  connect(search_, &TargetSearch::nearestRow, this, [this](int size, std::size_t row) {
    if (size == 2) ShowTableRow(StringGrid4, row);
    if (size == 3) ShowTableRow(StringGrid3, row);
    if (size == 4) emit nearestFourResistorRow(row);
  });
}

void CombinedPage::OnFormCreate() {
  sizes3_ = SetupResultGrid(StringGrid3, Label3, "３");
  sizes4_ = SetupResultGrid(StringGrid4, Label21, "２");
  sizesRemembered_ = true;
}

// The tables are built one after another away from the event thread, so the window stays
// alive; each fills its grid as soon as it is ready. All three come from the list and the
// tolerance read here; the four-resistor options are read when that table is started. The
// button stays disabled until the end, so a click meanwhile is lost.
void CombinedPage::Button1Click() {
  const ListResult list = ReadResistorList(MemoLines(Memo1));
  SetMemoLines(Memo1, list.lines);
  if (list.failure) {
    ShowErrorBoxAt(this, list.failure->box);
    return;
  }
  Button1->setEnabled(false);
  Panel1->Follow(nullptr);
  try {
    tolerance_ = ToleranceFraction(ComboBox1->currentText().toStdString());
  } catch (...) {
    EndBusy();
    throw;
  }
  entries_ = list.entries;
  BuildTable(2, {}, [this](std::shared_ptr<const ResultTable> two) {
    search_->SetTable(2, two);
    FillResultGrid(std::move(two), StringGrid4, Label21);
    BuildTable(3, {}, [this](std::shared_ptr<const ResultTable> three) {
      search_->SetTable(3, three);
      FillResultGrid(std::move(three), StringGrid3, Label3);
      // The previous four-resistor table goes before the new one is built, so that a large
      // table is never held beside the one being built and its sorting buffer.
      search_->SetTable(4, nullptr);
      emit fourResistorTableReady(nullptr);
      BuildTable(4, Options(), [this](std::shared_ptr<const ResultTable> four) {
        Announce(this, Text(RowCountSummary(Label21->Count(), Label3->Count(), four->Size())));
        search_->SetTable(4, four);
        emit fourResistorTableReady(std::move(four));
        search_->TablesRecalculated();
        EndBusy();
      });
    });
  });
}

// Whatever ends a step (its error, or an error while showing its table) ends the calculation
// and is shown as a handler's error is.
void CombinedPage::BuildTable(int size, const FourResistorOptions& options,
                              std::function<void(std::shared_ptr<const ResultTable>)> show) {
  job_.Start(
      [entries = entries_, size, tolerance = tolerance_, options](TableProgress& progress) {
        return BuildResultTable(entries, size, tolerance, options, &progress);
      },
      [this, show = std::move(show)](std::shared_ptr<const ResultTable> table) {
        RunHandler([&] {
          try {
            show(std::move(table));
          } catch (...) {
            EndBusy();
            throw;
          }
        });
      },
      [this](std::exception_ptr error) {
        EndBusy();
        RunHandler([&] { std::rethrow_exception(error); });
      });
  Panel1->Follow(job_.Progress());
}

void CombinedPage::EndBusy() {
  Panel1->Finish();
  Button1->setEnabled(true);
}

void CombinedPage::AskTarget() {
  search_->Ask();
}

void CombinedPage::AskDivider() {
  divider_->Ask();
}

void CombinedPage::FillFromSeries() {
  std::vector<std::string> lines = MemoLines(Memo1);
  std::erase(lines, std::string());
  auto* dialog = new SeriesDialog(this, lines.size());
  connect(dialog, &SeriesDialog::chosen, this,
          [this, lines](const std::vector<std::string>& values, bool replace) {
            std::vector<std::string> filled = replace ? values : lines;
            if (!replace) filled.insert(filled.end(), values.begin(), values.end());
            SetMemoLines(Memo1, filled);
          });
  dialog->open();
}

void CombinedPage::Button2Click() {
  SetMemoLines(Memo1, {});
  Memo1->setFocus();
}

FourResistorOptions CombinedPage::Options() const {
  return {CheckBox1->isChecked(), CheckBox2->isChecked(), CheckBox3->isChecked()};
}

void CombinedPage::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  TabSheet1Resize();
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
void CombinedPage::TabSheet1Resize() {
  if (!sizesRemembered_) return;
  FollowGridWidth(StringGrid3, sizes3_);
  FollowGridWidth(StringGrid4, sizes4_);
  const int pageHeight = height();
  if (OuterHeight() > kDesignedOuterHeight) {
    const int shared = (pageHeight - 60) / 2;
    StringGrid3->setGeometry(StringGrid3->x(), pageHeight / 2 + 9, StringGrid3->width(), shared);
    StringGrid4->resize(StringGrid4->width(), shared);
  } else {
    StringGrid3->setGeometry(StringGrid3->x(), 216, StringGrid3->width(), sizes3_.height);
    StringGrid4->resize(StringGrid4->width(), sizes4_.height);
  }
  Label21->SetTop(StringGrid4->height() + 19);
}

}  // namespace kw::combined
