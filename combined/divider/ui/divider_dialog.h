#pragma once

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>

#include "combined/divider/divider_settings.h"

namespace kw::combined {

// Asks what the divider search looks for: the kind (分圧 or 帰還), the voltages, the side of
// the wanted voltage, the resistors a leg and the bounds of R1 + R2. A field that cannot be read is
// reported in an error box and the dialog stays open with everything as typed, the field in focus;
// good fields are handed on by `chosen`.
class DividerDialog : public QDialog {
  Q_OBJECT

 public:
  static constexpr const char* kName = "DividerDialog";

  DividerDialog(QWidget* page, const DividerTexts& last);

  void accept() override;

 signals:
  void chosen(const kw::combined::DividerTexts& texts,
              const kw::combined::DividerSettings& settings);

 private:
  DividerTexts Texts() const;
  void FollowKind();
  QLineEdit* EditOf(const std::string& field) const;

  QWidget* page_;
  QComboBox* kind_;
  QLabel* supplyCaption_;
  QLineEdit* supply_;
  QLineEdit* vout_;
  QComboBox* side_;
  QComboBox* legParts_;
  QLineEdit* totalMin_;
  QLineEdit* totalMax_;
};

}  // namespace kw::combined
