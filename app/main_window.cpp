/*
 * Builds the main window: a page control filled with five pages, wired together by signals and one
 * callback, then set up in a creation pass. The first combined-resistance page sends its tables
 * and nearest rows to the second, which sends search and file requests back, while the LED page
 * reads the first page's list. The pages must exist before they are wired, and the wiring stands
 * before CreatePages runs. The destructor walks the pages in the same order as the creation pass.
 */
#include "app/main_window.h"

#include "platform/qt/combo_accessible.h"
#include "platform/qt/context_menu_key.h"
#include "platform/qt/controls.h"
#include "platform/qt/dialog_focus.h"
#include "platform/qt/guard.h"
#include "platform/qt/qt_conversions.h"
#include "platform/qt/read_only_text_accessible.h"
#include "platform/qt/redo_keys.h"

namespace kw {

MainWindow::MainWindow() {
  InstallComboAccessible();
  InstallReadOnlyTextAccessible();
  OpenContextMenusByShiftF10();
  ReturnFocusAfterDialogs();
  InstallBothRedoKeys();
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Kiriwame"));
  // The name a task bar or window list shows, where the platform keeps one apart from the
  // caption.
  setWindowIconText(QStringLiteral("Tobirune"));
  setFont(DesignFont(kProportionalGothic, 12));
  resize(kClientSize);

  // The offset 8, 8 comes back in the minimum size set below, so moving the control means changing
  // both.
  pageControl_ = Place<PageControl>(this, "PageControl1", 8, 8, 673, 441);
  KeepAnchors(pageControl_, kAnchorLeft | kAnchorTop | kAnchorRight | kAnchorBottom, kClientSize);

  combinedPage_ = new combined::CombinedPage(pageControl_);
  fourResistorPage_ = new combined::FourResistorPage(pageControl_);
  ledPage_ = new led::LedPage(pageControl_);
  halfAnglePage_ = new halfangle::HalfAnglePage(pageControl_);
  colorCodePage_ = new colorcode::ColorCodePage(pageControl_);
  const std::pair<Page*, const char*> pages[] = {{combinedPage_, "合成抵抗"},
                                                 {fourResistorPage_, "合成抵抗(2)"},
                                                 {ledPage_, "LED抵抗"},
                                                 {halfAnglePage_, "半値角"},
                                                 {colorCodePage_, "カラーコード"}};
  // Runs parallel to pages, so entry i names page i. The digits don't follow the tab order: the
  // second tab is TabSheet4.
  const char* names[] = {"TabSheet1", "TabSheet4", "TabSheet2", "TabSheet3", "TabSheet5"};
  for (std::size_t i = 0; i < std::size(pages); ++i) {
    pages[i].first->setObjectName(QString::fromLatin1(names[i]));
    pages[i].first->setAutoFillBackground(true);
    pageControl_->addTab(pages[i].first, Text(pages[i].second));
  }
  pageControl_->setCurrentIndex(0);
  // The tabs wrap as the window narrows; below this, they and the pages would be cut.
  setMinimumSize(pageControl_->minimumSizeHint() + QSize(8 + 7, 8 + 4));
  connect(combinedPage_, &combined::CombinedPage::fourResistorTableReady, fourResistorPage_,
          &combined::FourResistorPage::ShowTable);
  connect(combinedPage_, &combined::CombinedPage::nearestFourResistorRow, fourResistorPage_,
          &combined::FourResistorPage::ShowNearestRow);
  connect(fourResistorPage_, &combined::FourResistorPage::targetSearchRequested, combinedPage_,
          &combined::CombinedPage::AskTarget);
  connect(fourResistorPage_, &combined::FourResistorPage::dividerSearchRequested, combinedPage_,
          &combined::CombinedPage::AskDivider);
  // The file requests go straight to the object that Files() returns, which must therefore be
  // there once the combined page is constructed.
  connect(fourResistorPage_, &combined::FourResistorPage::listReadRequested, combinedPage_->Files(),
          &combined::ListFiles::AskRead);
  connect(fourResistorPage_, &combined::FourResistorPage::listSaveRequested, combinedPage_->Files(),
          &combined::ListFiles::AskSave);

  // Hands over a function, not a copy of the list, so each call asks the combined page for its
  // lines at that moment.
  ledPage_->ReadListWith([this] { return combinedPage_->ListLines(); });

  // Comes last, so that a signal a page emits during its creation step already finds its receiver.
  RunHandler([this] { CreatePages(); });
}

MainWindow::~MainWindow() {
  // Runs before the QWidget base deletes the child widgets, so the page pointers are still valid
  // here.
  RunHandler([this] { DestroyPages(); });
}

void MainWindow::ShowPage(QWidget* page) {
  pageControl_->setCurrentWidget(page);
}

// The designed order of creation: the colour-code table, chart and picture; the beam diagram;
// the result grids. The LED page has nothing to set up.
std::array<Page*, 5> MainWindow::CreationOrder() const {
  // As tab indexes this is 4, 3, 1, 0, 2: the page that receives the tables is set up before the
  // one that sends them.
  return {colorCodePage_, halfAnglePage_, fourResistorPage_, combinedPage_, ledPage_};
}

void MainWindow::CreatePages() {
  for (Page* page : CreationOrder()) page->OnWindowCreate();
}

void MainWindow::DestroyPages() {
  for (Page* page : CreationOrder()) page->OnWindowDestroy();
}

}  // namespace kw
