#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <string>

#include "platform/qt/window_placement.h"

namespace kw::colorcode {

// The tool window "SMD表示" beside the main window, in two parts: a marking typed in is read
// as it is typed (its value, or a message that shows the forms), and a value typed in gets
// every marking that writes it. The results are read-only texts, to be selected and copied.
// The first part has the focus when it opens; Escape closes it, and it goes when closed.
class SmdWindow : public QWidget {
  Q_OBJECT

 public:
  static constexpr const char* kName = "SmdWindow";

  explicit SmdWindow(QWidget* mainWindow);

 private:
  void ShowReading();
  void ShowCodes();
  void ShowMessage(QLabel* label, const std::string& message);

  QLineEdit* code_;
  QLineEdit* ohms_;
  QLabel* codeMessage_;
  QLineEdit* value_;
  QLineEdit* threeDigit_;
  QLineEdit* fourDigit_;
  QLineEdit* eia96_;
  QLabel* valueMessage_;
  BesidePlacement* placement_;
};

// "SMD表示...": Ctrl+M wherever the focus is while the page is in front, and an item of the
// page's context menu. It opens the window, or brings the open one to the front.
void AddSmdWindowAction(QWidget* page);

}  // namespace kw::colorcode
