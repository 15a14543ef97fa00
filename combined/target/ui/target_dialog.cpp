/*
 * Builds the dialog for a target value, filled in with the last search's text and choice, and
 * checks the entry when it is accepted. Only a value read without a problem leaves through
 * `chosen`; after any other the user can correct the text.
 */
#include "combined/target/ui/target_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

#include "combined/box_places.h"
#include "platform/qt/dialog_buttons.h"
#include "platform/qt/message_box.h"
#include "platform/qt/window_placement.h"

namespace kw::combined {

TargetDialog::TargetDialog(QWidget* page, const QString& lastTarget, bool lastAllForms)
    : QDialog(page),
      page_(page),
      edit_(new QLineEdit(lastTarget, this)),
      allForms_(new QCheckBox(QStringLiteral("表にない接続も含める"), this)) {
  setObjectName(QString::fromLatin1(kName));
  setWindowTitle(QStringLiteral("目標値を検索"));
  // Closing the dialog also deletes it, so a pointer to it must not be used after that.
  setAttribute(Qt::WA_DeleteOnClose);
  edit_->setObjectName(QStringLiteral("TargetEdit"));
  edit_->selectAll();
  allForms_->setObjectName(QStringLiteral("AllFormsCheck"));
  allForms_->setChecked(lastAllForms);
  QDialogButtonBox* buttons = OkCancelButtons(this, QStringLiteral("検索"));
  auto* layout = new QVBoxLayout(this);
  auto* caption = new QLabel(QStringLiteral("目標値 [Ω,kΩ,MΩ]"), this);
  caption->setBuddy(edit_);
  layout->addWidget(caption);
  layout->addWidget(edit_);
  layout->addWidget(allForms_);
  layout->addWidget(buttons);
  OpenBeside(this, page->window());
}

void TargetDialog::accept() {
  const OneValue target = ReadOneValue(edit_->text().toStdString());
  if (target.problem != ValueProblem::None) {
    ShowErrorBoxAt(page_, ErrorBoxAt(kListBoxPlace, OneValueMessage("目標値", target)));
    edit_->setFocus();
    return;
  }
  // Sent before the base class closes the dialog, so a directly connected handler runs while it is
  // still open.
  emit chosen(target, allForms_->isChecked());
  QDialog::accept();
}

}  // namespace kw::combined
