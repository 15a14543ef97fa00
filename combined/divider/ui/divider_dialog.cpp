/*
 * Shows the last search's texts for editing and, on acceptance, emits them together with the
 * settings read from them. The combo boxes carry their choice as an index, which the constructor
 * sets and Texts turns back into a value, so the order of the items is part of the logic.
 * FollowKind keeps the supply's caption in step with the kind, and accept closes the dialog only
 * when the texts can be read.
 */
#include "combined/divider/ui/divider_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <algorithm>
#include <iterator>

#include "combined/box_places.h"
#include "platform/qt/dialog_buttons.h"
#include "platform/qt/message_box.h"
#include "platform/qt/window_placement.h"

namespace kw::combined {

namespace {

QLineEdit* Edit(QWidget* dialog, const char* name, const std::string& text) {
  auto* edit = new QLineEdit(QString::fromStdString(text), dialog);
  edit->setObjectName(QString::fromLatin1(name));
  return edit;
}

// A row of the form whose caption names its field to screen readers too.
void AddRow(QFormLayout* layout, QLabel* caption, QWidget* field) {
  caption->setBuddy(field);
  // The accessible name is copied once, so a caption that changes later needs its own update, as
  // FollowKind does for the supply.
  field->setAccessibleName(caption->text());
  layout->addRow(caption, field);
}

// The sides in the order the dialog offers them.
constexpr DividerSide kSides[] = {DividerSide::Nearest, DividerSide::AtOrBelow,
                                  DividerSide::AtOrAbove};

QString SideCaption(DividerSide side) {
  switch (side) {
    case DividerSide::Nearest:
      return QStringLiteral("近い順");
    case DividerSide::AtOrBelow:
      return QStringLiteral("目標以下");
    case DividerSide::AtOrAbove:
      return QStringLiteral("目標以上");
  }
  return {};
}

}  // namespace

DividerDialog::DividerDialog(QWidget* page, const DividerTexts& last)
    : QDialog(page),
      page_(page),
      kind_(new QComboBox(this)),
      supplyCaption_(new QLabel(this)),
      supply_(Edit(this, "DividerSupply", last.supply)),
      vout_(Edit(this, "DividerVout", last.vout)),
      side_(new QComboBox(this)),
      legParts_(new QComboBox(this)),
      totalMin_(Edit(this, "DividerTotalMin", last.totalMin)),
      totalMax_(Edit(this, "DividerTotalMax", last.totalMax)) {
  setObjectName(QString::fromLatin1(kName));
  setWindowTitle(QStringLiteral("分圧抵抗を検索"));
  // The dialog frees itself once closed; whoever opens it must not keep the pointer.
  setAttribute(Qt::WA_DeleteOnClose);
  kind_->setObjectName(QStringLiteral("DividerKind"));
  kind_->addItem(QStringLiteral("分圧　Vout = Vin × R2 / (R1 + R2)"));
  kind_->addItem(QStringLiteral("帰還　Vout = Vref × (1 + R1 / R2)"));
  // Index 0 is the divider and 1 the feedback pair, as FollowKind and Texts also assume.
  kind_->setCurrentIndex(last.kind == DividerKind::Divider ? 0 : 1);
  side_->setObjectName(QStringLiteral("DividerSide"));
  for (const DividerSide side : kSides) side_->addItem(SideCaption(side));
  // The position in kSides is the combo's index, AtOrAbove giving 2. A side missing from kSides
  // would give 3, which is no item, so a new side must be added there.
  side_->setCurrentIndex(static_cast<int>(std::find(kSides, std::end(kSides), last.side) - kSides));
  legParts_->setObjectName(QStringLiteral("DividerLegParts"));
  legParts_->addItem(QStringLiteral("1本"));
  legParts_->addItem(QStringLiteral("2本まで（直列・並列）"));
  legParts_->setCurrentIndex(last.legParts == 1 ? 0 : 1);
  QDialogButtonBox* buttons = OkCancelButtons(this, QStringLiteral("検索"));
  auto* layout = new QFormLayout(this);
  AddRow(layout, new QLabel(QStringLiteral("種類"), this), kind_);
  // Added without AddRow because the caption is still empty here; FollowKind sets both the caption
  // and the accessible name.
  layout->addRow(supplyCaption_, supply_);
  supplyCaption_->setBuddy(supply_);
  AddRow(layout, new QLabel(QStringLiteral("Vout [V]"), this), vout_);
  AddRow(layout, new QLabel(QStringLiteral("選び方"), this), side_);
  AddRow(layout, new QLabel(QStringLiteral("1辺の抵抗"), this), legParts_);
  AddRow(layout, new QLabel(QStringLiteral("R1+R2 最小 [Ω]"), this), totalMin_);
  AddRow(layout, new QLabel(QStringLiteral("R1+R2 最大 [Ω]"), this), totalMax_);
  layout->addRow(buttons);
  connect(kind_, &QComboBox::currentIndexChanged, this, &DividerDialog::FollowKind);
  // The kind was chosen before the signal was connected, so the first caption needs this direct
  // call.
  FollowKind();
  supply_->setFocus();
  supply_->selectAll();
  OpenBeside(this, page->window());
}

// The supply is Vin for a divider and Vref for a feedback pair.
void DividerDialog::FollowKind() {
  // Only the caption changes, not the number typed: after 5 V to 3.3 V as a divider, switching to
  // feedback reads 5 as Vref, and ReadDividerSettings then refuses a Vout of 3.3.
  supplyCaption_->setText(kind_->currentIndex() == 0 ? QStringLiteral("Vin [V]")
                                                     : QStringLiteral("Vref [V]"));
  supply_->setAccessibleName(supplyCaption_->text());
}

DividerTexts DividerDialog::Texts() const {
  // The values follow the member order of DividerTexts; both totals are strings, so swapping them
  // would still compile.
  return {kind_->currentIndex() == 0 ? DividerKind::Divider : DividerKind::Feedback,
          supply_->text().toStdString(),
          vout_->text().toStdString(),
          legParts_->currentIndex() == 0 ? 1 : 2,
          totalMin_->text().toStdString(),
          totalMax_->text().toStdString(),
          kSides[side_->currentIndex()]};
}

QLineEdit* DividerDialog::EditOf(const std::string& field) const {
  if (field == "vout") return vout_;
  if (field == "totalMin") return totalMin_;
  if (field == "totalMax") return totalMax_;
  // Both "vin" and "vref" end here, since one edit serves the two kinds.
  return supply_;
}

void DividerDialog::accept() {
  const DividerTexts texts = Texts();
  const DividerSettingsResult read = ReadDividerSettings(texts);
  if (read.error) {
    ShowErrorBoxAt(page_, ErrorBoxAt(kListBoxPlace, read.error->message));
    EditOf(read.error->field)->setFocus();
    // Returning without QDialog::accept is what keeps the dialog open with its texts.
    return;
  }
  // Emitted before closing, while the texts and settings, which are locals passed by reference,
  // still exist.
  emit chosen(texts, read.settings);
  QDialog::accept();
}

}  // namespace kw::combined
