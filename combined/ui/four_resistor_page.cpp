/*
 * Displays the four-resistor table it is handed and leaves other work to whoever is connected: its
 * actions only emit signals, asking for a search or for the list's files. OnWindowCreate has to
 * run before the grid's columns can follow the page's width, as it supplies the sizes they start
 * from.
 */
#include "combined/ui/four_resistor_page.h"

#include "combined/target/ui/target_search.h"
#include "combined/ui/page_actions.h"
#include "platform/qt/controls.h"

namespace kw::combined {

namespace {
constexpr QSize kDesignedPage{665, 414};
}

FourResistorPage::FourResistorPage(QWidget* parent)
    : Page(parent),
      fourResistorCount_(new CountLabel(this, "Label2", {616, 404, 30, 11}, kDesignedPage, true)),
      fourResistorGrid_(PlaceResultGrid(this, "StringGrid2", {16, 16, 633, 385})) {
  setFont(DesignFont(kProportionalGothic, 12));
  // Held on all four sides, the grid keeps its designed margins: 665 - 16 - 633 = 16 on the right
  // and 414 - 16 - 385 = 13 below.
  KeepAnchors(fourResistorGrid_, kAnchorLeft | kAnchorTop | kAnchorRight | kAnchorBottom,
              kDesignedPage);
  connect(AddFindTargetAction(this, {fourResistorGrid_}), &QAction::triggered, this,
          &FourResistorPage::targetSearchRequested);
  connect(AddDividerAction(this, {fourResistorGrid_}), &QAction::triggered, this,
          &FourResistorPage::dividerSearchRequested);
  // No list is passed, so these two actions get no context menu item from here.
  const ListFileActions fileActions = AddListFileActions(this);
  connect(fileActions.read, &QAction::triggered, this, &FourResistorPage::listReadRequested);
  connect(fileActions.save, &QAction::triggered, this, &FourResistorPage::listSaveRequested);
}

void FourResistorPage::OnWindowCreate() {
  sizes_ = combined::SetupResultGrid(fourResistorGrid_, fourResistorCount_, "４");
  sizesRemembered_ = true;
}

void FourResistorPage::ShowTable(std::shared_ptr<const ResultTable> table) {
  if (table) {
    FillResultGrid(std::move(table), fourResistorGrid_, fourResistorCount_);
  } else {
    EmptyResultGrid(fourResistorGrid_, fourResistorCount_);
  }
}

void FourResistorPage::ShowNearestRow(std::size_t row) {
  ShowTableRow(fourResistorGrid_, row);
}

void FourResistorPage::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FollowPageSize();
}

void FourResistorPage::FollowPageSize() {
  // A resize may arrive before OnWindowCreate has set sizes_, when there are no widths to work
  // from yet.
  if (sizesRemembered_) FollowGridWidth(fourResistorGrid_, sizes_);
}

}  // namespace kw::combined
