#include "combined/ui/four_resistor_page.h"

#include "combined/ui/page_actions.h"
#include "combined/ui/target_search.h"
#include "platform/qt/controls.h"

namespace kw::combined {

namespace {
constexpr QSize kDesignedPage{665, 414};
}

FourResistorPage::FourResistorPage(QWidget* parent)
    : Page(parent),
      Label2(new CountLabel(this, "Label2", {616, 404, 30, 11}, kDesignedPage, true)),
      StringGrid2(PlaceResultGrid(this, "StringGrid2", {16, 16, 633, 385})) {
  setFont(DesignFont(kProportionalGothic, 12));
  KeepAnchors(StringGrid2, kAnchorLeft | kAnchorTop | kAnchorRight | kAnchorBottom, kDesignedPage);
  connect(AddFindTargetAction(this, {StringGrid2}), &QAction::triggered, this,
          &FourResistorPage::targetSearchRequested);
  connect(AddDividerAction(this, {StringGrid2}), &QAction::triggered, this,
          &FourResistorPage::dividerSearchRequested);
  const ListFileActions fileActions = AddListFileActions(this);
  connect(fileActions.read, &QAction::triggered, this, &FourResistorPage::listReadRequested);
  connect(fileActions.save, &QAction::triggered, this, &FourResistorPage::listSaveRequested);
}

void FourResistorPage::OnFormCreate() {
  sizes_ = combined::SetupResultGrid(StringGrid2, Label2, "４");
  sizesRemembered_ = true;
}

void FourResistorPage::ShowTable(std::shared_ptr<const ResultTable> table) {
  if (table) {
    FillResultGrid(std::move(table), StringGrid2, Label2);
  } else {
    EmptyResultGrid(StringGrid2, Label2);
  }
}

void FourResistorPage::ShowNearestRow(std::size_t row) {
  ShowTableRow(StringGrid2, row);
}

void FourResistorPage::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  TabSheet4Resize();
}

void FourResistorPage::TabSheet4Resize() {
  if (sizesRemembered_) FollowGridWidth(StringGrid2, sizes_);
}

}  // namespace kw::combined
