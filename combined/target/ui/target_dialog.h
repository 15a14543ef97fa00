#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>

#include "combined/list/one_value.h"

namespace kw::combined {

// Asks for the target value in the list's notation, and whether the search also takes the
// connections the tables do not hold. A value the list would not take is reported in an error
// box and the dialog stays open; a good one is handed on by `chosen`.
class TargetDialog : public QDialog {
  Q_OBJECT

 public:
  TargetDialog(QWidget* page, const QString& lastTarget, bool lastAllForms);

  static constexpr const char* kName = "TargetDialog";

  void accept() override;

 signals:
  void chosen(const kw::combined::OneValue& target, bool allForms);

 private:
  QWidget* page_;
  QLineEdit* edit_;
  QCheckBox* allForms_;
};

}  // namespace kw::combined
