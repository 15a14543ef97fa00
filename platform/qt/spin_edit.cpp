/*
 * Keeps the number only as the text of the line edit: Value() parses it anew on each call, and
 * SetValue() writes it back clamped. Typing may leave the bounds, since validate() looks at
 * characters alone; the range is applied on stepping, setting and leaving.
 */
#include "platform/qt/spin_edit.h"

#include <QLineEdit>
#include <algorithm>

#include "platform/int_text.h"
#include "platform/qt/accessibility_events.h"
#include "platform/runtime_fault.h"

namespace kw {

SpinEdit::SpinEdit(int minValue, int maxValue, int value, QWidget* parent)
    : QAbstractSpinBox(parent), min_(minValue), max_(maxValue) {
  connect(lineEdit(), &QLineEdit::textChanged, this, &SpinEdit::changed);
  SetValue(value);
  // A screen reader that reads the value hears each change of it.
  connect(this, &SpinEdit::changed, this, [this] {
    if (!AccessibilityEventsWanted()) return;
    QAccessibleValueChangeEvent event(this, Value());
    SendAccessibilityEvent(event);
  });
}

int SpinEdit::Value() const {
  try {
    return StrToInt(text().toStdString());
  } catch (const RuntimeFault&) {
    return min_;
  }
}

int SpinEdit::Clamp(long long value) const {
  // Equal bounds mean no limit: with 0 and 0, a value of 500 stays 500.
  if (max_ == min_) return static_cast<int>(value);
  return static_cast<int>(std::clamp<long long>(value, min_, max_));
}

void SpinEdit::SetValue(int value) {
  const QString text = QString::number(Clamp(value));
  // Setting equal text again would still move the cursor and drop the undo history.
  if (lineEdit()->text() != text) lineEdit()->setText(text);
}

void SpinEdit::stepBy(int steps) {
  // The sum is a long long, so where the bounds differ 2147483647 + 1 clamps to max_ instead of
  // overflowing.
  SetValue(Clamp(static_cast<long long>(Value()) + steps));
  selectAll();
}

QValidator::State SpinEdit::validate(QString& input, int&) const {
  // Typing takes digits, signs and the decimal point only; the text is read as it stands.
  const bool allowed = std::all_of(input.begin(), input.end(), [](QChar c) {
    return c.isDigit() || c == u'+' || c == u'-' || c == u'.';
  });
  return allowed ? QValidator::Acceptable : QValidator::Invalid;
}

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const {
  return StepUpEnabled | StepDownEnabled;
}

void SpinEdit::focusOutEvent(QFocusEvent* event) {
  const int value = Value();
  // With bounds 10 and 50, a typed 70 becomes 50 here.
  if (Clamp(value) != value) SetValue(value);
  QAbstractSpinBox::focusOutEvent(event);
}

}  // namespace kw
