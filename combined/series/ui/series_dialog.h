#pragma once

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <string>
#include <vector>

namespace kw::combined {

// Asks for an E series and a range, and says before anything is written how many values the
// list will then hold and whether the four-resistor table of that many values fits the
// memory. A bad series or range is reported in an error box and the dialog stays open; good
// ones are handed on by `chosen`: the values, and whether they replace the list.
class SeriesDialog : public QDialog {
  Q_OBJECT

 public:
  // `listCount`: the values the list holds now.
  SeriesDialog(QWidget* page, std::size_t listCount);

  static constexpr const char* kName = "SeriesDialog";

  void accept() override;

 signals:
  void chosen(const std::vector<std::string>& values, bool replace);

 private:
  void UpdateInfo();

  QWidget* page_;
  std::size_t listCount_;
  QComboBox* series_;
  QLineEdit* from_;
  QLineEdit* to_;
  QRadioButton* replace_;
  QRadioButton* append_;
  QLabel* info_;
};

}  // namespace kw::combined
