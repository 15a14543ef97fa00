#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "led/box_places.h"
#include "led/led_circuit.h"
#include "led/led_outcome.h"
#include "led/ui/resistor_chooser.h"
#include "platform/qt/page.h"
#include "platform/qt/spin_edit.h"

namespace kw::led {

// The page "LED抵抗": the series resistor over a range of currents for up to three kinds of
// LED, and the current through a given resistor.
class LedPage : public Page {
  Q_OBJECT

 public:
  explicit LedPage(QWidget* parent);

  // Where the combined pages' resistor list comes from, which the resistor to use is also
  // chosen from.
  void ReadListWith(std::function<std::vector<std::string>()> lines);

 private:
  QLabel *supplyLabel_, *otherDropLabel_, *forwardVoltageLabel_, *countLabel_, *ratedCurrentLabel_,
      *remainingLabel_, *ohmLabel_, *milliampereLabel_;
  QLineEdit *supplyEdit_, *otherDropEdit_, *forwardVoltage1_, *count1_, *ratedCurrent1_,
      *remainingVoltage_;
  QLineEdit *forwardVoltage2_, *count2_, *ratedCurrent2_, *forwardVoltage3_, *count3_,
      *ratedCurrent3_, *resistanceEdit_, *currentEdit_;
  QCheckBox *led2Box_, *led3Box_;
  QGroupBox *stepGroup_, *currentGroup_;
  SpinEdit* stepEdit_;
  QRadioButton *percentButton_, *milliampereButton_;
  QPushButton *calculateButton_, *clearButton_, *currentButton_;
  QPlainTextEdit* resultBox_;

  void BuildControls();
  void NameInputs();
  void SetTabOrder();
  void ConnectHandlers();
  void AddChooser();
  CircuitTexts GatherCircuit() const;
  template <typename Result, typename ShowResult>
  void ShowOutcome(LedCalculation calculation, const LedOutcome<Result>& outcome,
                   ShowResult showResult);

  void OnCalculate();
  void OnClear();
  void OnCurrent();
  void AnnounceWithRemainingVoltage(const QString& result);
  // The chosen resistor into the resistance box, and what it lets through.
  void UseResistance(const std::string& resistance);
  // LED 2 or LED 3: its check box and the boxes it switches on and off.
  struct LedColumn {
    QCheckBox* box;
    QLineEdit* forwardVoltage;
    QLineEdit* count;
    QLineEdit* ratedCurrent;
  };
  std::array<LedColumn, 2> LedColumns() const;
  void SwitchLed(const LedColumn& column);
  void OnPercentSteps();
  void OnMilliampereSteps();

  ResistorChooser* chooser_ = nullptr;
};

}  // namespace kw::led
