#include "app/form1.h"

#include "platform/qt/combo_accessible.h"
#include "platform/qt/controls.h"
#include "platform/qt/guard.h"
#include "platform/qt/qt_conversions.h"
#include "platform/qt/read_only_text_accessible.h"

namespace kw {

TForm1::TForm1() {
  InstallComboAccessible();
  InstallReadOnlyTextAccessible();
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Kiriwame"));
  // The name a task bar or window list shows, where the platform keeps one apart from the
  // caption.
  setWindowIconText(QStringLiteral("Tobirune"));
  setFont(DesignFont(kProportionalGothic, 12));
  resize(kDesignedClientSize);

  PageControl1 = Place<PageControl>(this, "PageControl1", 8, 8, 673, 441);
  KeepAnchors(PageControl1, kAnchorLeft | kAnchorTop | kAnchorRight | kAnchorBottom,
              kDesignedClientSize);

  TabSheet1 = new combined::CombinedPage(PageControl1);
  TabSheet4 = new combined::FourResistorPage(PageControl1);
  TabSheet2 = new led::LedPage(PageControl1);
  TabSheet3 = new halfangle::HalfAnglePage(PageControl1);
  TabSheet5 = new colorcode::ColorCodePage(PageControl1);
  const std::pair<Page*, const char*> pages[] = {{TabSheet1, "合成抵抗"},
                                                 {TabSheet4, "合成抵抗(2)"},
                                                 {TabSheet2, "LED抵抗"},
                                                 {TabSheet3, "半値角"},
                                                 {TabSheet5, "カラーコード"}};
  const char* names[] = {"TabSheet1", "TabSheet4", "TabSheet2", "TabSheet3", "TabSheet5"};
  for (std::size_t i = 0; i < std::size(pages); ++i) {
    pages[i].first->setObjectName(QString::fromLatin1(names[i]));
    pages[i].first->setAutoFillBackground(true);
    PageControl1->addTab(pages[i].first, Text(pages[i].second));
  }
  PageControl1->setCurrentIndex(0);
  // The tabs wrap as the window narrows; below this, they and the pages would be cut.
  setMinimumSize(PageControl1->minimumSizeHint() + QSize(8 + 7, 8 + 4));
  connect(TabSheet1, &combined::CombinedPage::fourResistorTableReady, TabSheet4,
          &combined::FourResistorPage::ShowTable);
  connect(TabSheet1, &combined::CombinedPage::nearestFourResistorRow, TabSheet4,
          &combined::FourResistorPage::ShowNearestRow);
  connect(TabSheet4, &combined::FourResistorPage::targetSearchRequested, TabSheet1,
          &combined::CombinedPage::AskTarget);
  connect(TabSheet4, &combined::FourResistorPage::dividerSearchRequested, TabSheet1,
          &combined::CombinedPage::AskDivider);
  connect(TabSheet4, &combined::FourResistorPage::listReadRequested, TabSheet1->Files(),
          &combined::ListFiles::AskRead);
  connect(TabSheet4, &combined::FourResistorPage::listSaveRequested, TabSheet1->Files(),
          &combined::ListFiles::AskSave);

  RunHandler([this] { FormCreate(); });
}

TForm1::~TForm1() {
  RunHandler([this] { FormDestroy(); });
}

void TForm1::ShowPage(QWidget* page) {
  PageControl1->setCurrentWidget(page);
}

// The designed order of creation: the colour-code table, chart and picture; the beam diagram;
// the result grids. The LED page has nothing to set up.
std::array<Page*, 5> TForm1::CreationOrder() const {
  return {TabSheet5, TabSheet3, TabSheet4, TabSheet1, TabSheet2};
}

void TForm1::FormCreate() {
  for (Page* page : CreationOrder()) page->OnFormCreate();
}

void TForm1::FormDestroy() {
  for (Page* page : CreationOrder()) page->OnFormDestroy();
}

}  // namespace kw
