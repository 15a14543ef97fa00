#include "led/ui/resistor_chooser.h"

#include <variant>

#include "led/box_places.h"
#include "led/resistor_choice.h"
#include "led/resistor_choice_rows.h"
#include "platform/qt/guard.h"
#include "platform/qt/message_box.h"

namespace kw::led {

ResistorChooser::ResistorChooser(QWidget* page, std::function<CircuitTexts()> circuit,
                                 std::function<void(const std::string&)> use)
    : QObject(page), page_(page), circuit_(std::move(circuit)), use_(std::move(use)) {
  setObjectName(QStringLiteral("ResistorChooser"));
}

// An error or a fault leaves an open window as it was: its rows are still those of the inputs
// it names.
void ResistorChooser::Choose() {
  const auto outcome = ChooseResistor({circuit_(), list_ ? list_() : std::vector<std::string>()});
  if (const auto* error = std::get_if<LedError>(&outcome)) {
    ShowErrorBoxAt(page_, LedErrorBox(LedCalculation::Table, *error));
  } else if (const auto* fault = std::get_if<LedFault>(&outcome)) {
    ShowGenericErrorBox(fault->message);
  } else {
    const auto& result = std::get<ResistorChoiceResult>(outcome);
    ResistorChoiceRows listed = ChoiceRows(result.choices);
    resistances_ = std::move(listed.resistances);
    ShowWindow(ChoiceSubject(result.choices, result.remainingVoltage), std::move(listed.rows));
  }
}

// Asked again, the open window comes to the front with the new rows.
void ResistorChooser::ShowWindow(const std::string& subject, combined::ResultRows rows) {
  const bool open = window_;
  if (!open) {
    window_ =
        new combined::ResultRowsWindow(page_->window(), QStringLiteral("ResistorChoiceWindow"),
                                       QStringLiteral("使う抵抗"), QStringLiteral("計算値"));
    connect(window_, &combined::ResultRowsWindow::rowChosen, this, [this](std::size_t row) {
      if (row < resistances_.size()) RunHandler([&] { use_(resistances_[row]); });
    });
  }
  window_->ShowRows(subject, std::move(rows));
  if (open) {
    window_->raise();
    window_->activateWindow();
  }
}

}  // namespace kw::led
