#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "combined/table/ui/result_rows_window.h"
#include "led/led_circuit.h"

namespace kw::led {

// The window "使う抵抗": for the page's inputs as they stand and the combined pages' list, the
// standard values and list connections nearest the exact resistance. A click on a row hands its
// value to `use`. Asked again while open, the window shows the inputs as they stand then.
class ResistorChooser : public QObject {
  Q_OBJECT

 public:
  ResistorChooser(QWidget* page, std::function<CircuitTexts()> circuit,
                  std::function<void(const std::string& resistance)> use);

  // Where the list's lines come from; without it, no list.
  void ReadListWith(std::function<std::vector<std::string>()> lines) { list_ = std::move(lines); }

  // Shows the choices, or the input's error box as 計算 shows it.
  void Choose();

 private:
  void ShowWindow(const std::string& subject, combined::ResultRows rows);

  QWidget* page_;
  std::function<CircuitTexts()> circuit_;
  std::function<void(const std::string&)> use_;
  std::function<std::vector<std::string>()> list_;
  QPointer<combined::ResultRowsWindow> window_;
  // The resistance box's text of each row the window lists.
  std::vector<std::string> resistances_;
};

}  // namespace kw::led
