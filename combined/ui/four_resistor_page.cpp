#include "combined/ui/four_resistor_page.h"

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
}

void FourResistorPage::OnFormCreate() {
  sizes_ = combined::SetupResultGrid(StringGrid2, Label2, "４");
  sizesRemembered_ = true;
}

void FourResistorPage::ShowTable(std::shared_ptr<const ResultTable> table) {
  FillResultGrid(std::move(table), StringGrid2, Label2);
}

void FourResistorPage::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  TabSheet4Resize();
}

void FourResistorPage::TabSheet4Resize() {
  if (sizesRemembered_) FollowGridWidth(StringGrid2, sizes_);
}

}  // namespace kw::combined
