#include "combined/ui/combined_page.h"

#include "combined/combination_search.h"
#include "combined/resistor_list.h"
#include "combined/result_table.h"
#include "combined/ui/page_actions.h"
#include "combined/ui/series_dialog.h"
#include "platform/qt/controls.h"
#include "platform/qt/guard.h"
#include "platform/qt/memo_lines.h"
#include "platform/qt/message_box.h"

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
  auto* memo = Place<QPlainTextEdit>(page, "Memo1", 8, 24, 193, 121);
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

QLabel* PlaceBusyPanel(QWidget* page) {
  auto* panel = Place<QLabel>(page, "Panel1", 32, 56, 129, 41, Text("処理中です"));
  panel->setAlignment(Qt::AlignCenter);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setAutoFillBackground(true);
  panel->hide();
  return panel;
}

// While a calculation runs its button is disabled and the busy panel shown; whatever ends
// the calculation, both are restored.
class BusyState {
 public:
  BusyState(QPushButton* button, QWidget* panel) : button_(button), panel_(panel) {
    button_->setEnabled(false);
    panel_->show();
  }
  ~BusyState() {
    panel_->hide();
    button_->setEnabled(true);
  }
  BusyState(const BusyState&) = delete;
  BusyState& operator=(const BusyState&) = delete;

 private:
  QPushButton* button_;
  QWidget* panel_;
};

std::shared_ptr<const ResultTable> Table(const std::vector<ResistorEntry>& entries, int size,
                                         double tolerance, const FourResistorOptions& options) {
  return std::make_shared<const ResultTable>(BuildResultTable(entries, size, tolerance, options));
}

}  // namespace

CombinedPage::CombinedPage(QWidget* parent)
    : Page(parent),
      examples(this),
      Label7(PlaceLabel(this, "Label7", 24, 192, "4本組オプション", 12)),
      Label1(PlaceLabel(this, "Label1", 24, 4, "抵抗値", 15)),
      Label6(PlaceLabel(this, "Label6", 80, 8, "[Ω,kΩ,MΩ]", 12)),
      Label29(PlaceLabel(this, "Label29", 96, 156, "許容差[%]", 13)),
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
      Panel1(PlaceBusyPanel(this)),
      search_(new TargetSearch(this)) {
  setFont(DesignFont(kProportionalGothic, 12));
  SetHint(Label7, "チェックのある組み合わせだけ計算します");
  SetHint(Button2, "抵抗値をクリア");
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

void CombinedPage::Button1Click() {
  const ListResult list = ReadResistorList(MemoLines(Memo1));
  SetMemoLines(Memo1, list.lines);
  if (list.failure) {
    ShowErrorBoxAt(this, list.failure->box);
    return;
  }
  const BusyState busy(Button1, Panel1);
  ProcessMessages();
  const double tolerance = ToleranceFraction(ComboBox1->currentText().toStdString());
  const auto two = Table(list.entries, 2, tolerance, {});
  search_->SetTable(2, two);
  FillResultGrid(two, StringGrid4, Label21);
  ProcessMessages();
  const auto three = Table(list.entries, 3, tolerance, {});
  search_->SetTable(3, three);
  FillResultGrid(three, StringGrid3, Label3);
  ProcessMessages();
  const auto four = Table(list.entries, 4, tolerance, Options());
  search_->SetTable(4, four);
  emit fourResistorTableReady(four);
  search_->TablesRecalculated();
}

void CombinedPage::AskTarget() {
  search_->Ask();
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
  Memo1->clear();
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
