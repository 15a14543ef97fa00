#pragma once

#include <QAbstractSpinBox>

namespace kw {

// A spin edit: reading Value converts the text as StrToInt does and gives MinValue when that
// fails, without clamping; writing Value clamps to MinValue..MaxValue; leaving the control
// clamps its text; the arrows step by 1; changed() fires on every text change. Screen readers
// read the value, its bounds and its step as properties of these names.
class SpinEdit : public QAbstractSpinBox {
  Q_OBJECT
  Q_PROPERTY(int value READ Value WRITE SetValue NOTIFY changed)
  Q_PROPERTY(int minimum READ MinValue CONSTANT)
  Q_PROPERTY(int maximum READ MaxValue CONSTANT)
  Q_PROPERTY(int stepSize READ SingleStep CONSTANT)

 public:
  SpinEdit(int minValue, int maxValue, int value, QWidget* parent = nullptr);

  int Value() const;
  void SetValue(int value);
  int MinValue() const { return min_; }
  int MaxValue() const { return max_; }
  int SingleStep() const { return 1; }

  void stepBy(int steps) override;
  QValidator::State validate(QString& input, int& pos) const override;

 signals:
  void changed();

 protected:
  StepEnabled stepEnabled() const override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  int Clamp(long long value) const;

  int min_;
  int max_;
};

}  // namespace kw
