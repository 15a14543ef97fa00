#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "led/box_places.h"
#include "led/led_circuit.h"
#include "led/led_outcome.h"
#include "platform/qt/page.h"
#include "platform/qt/spin_edit.h"

namespace kw::led {

// The page "LED抵抗": the series resistor over a range of currents for up to three kinds of
// LED, and the current through a given resistor.
class LedPage : public Page {
  Q_OBJECT

 public:
  explicit LedPage(QWidget* parent);

 private:
  QLabel *Label16, *Label17, *Label18, *Label19, *Label20, *Label22, *Label23, *Label24;
  QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6;
  QLineEdit *Edit7, *Edit8, *Edit9, *Edit10, *Edit11, *Edit12, *Edit13, *Edit14;
  QCheckBox *CheckBox4, *CheckBox5;
  QGroupBox *GroupBox1, *GroupBox2;
  SpinEdit* SpinEdit1;
  QRadioButton *RadioButton1, *RadioButton2;
  QPushButton *Button3, *Button4, *Button5;
  QPlainTextEdit* Memo4;

  void BuildControls();
  void NameInputs();
  void SetTabOrder();
  void ConnectHandlers();
  CircuitTexts GatherCircuit() const;
  template <typename Result, typename ShowResult>
  void ShowOutcome(LedCalculation calculation, const LedOutcome<Result>& outcome,
                   ShowResult showResult);

  void Button3Click();
  void Button4Click();
  void Button5Click();
  void CheckBox4Click();
  void CheckBox5Click();
  void RadioButton1Click();
  void RadioButton2Click();
};

}  // namespace kw::led
