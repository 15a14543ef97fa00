#pragma once

// Redo as a user presses it: in each kind of edit box of the window, with each of the two
// redo keys, and on the buttons that change the resistor list.

#include <QAbstractSpinBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "app/main_window.h"
#include "platform/qt/page_control.h"
#include "tests/support/page_test_support.h"

namespace kw::test {

inline const QKeySequence kRedoKeys[] = {QKeySequence(Qt::CTRL | Qt::Key_Y),
                                         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)};

inline QString BoxText(const QWidget* box) {
  if (const auto* line = qobject_cast<const QLineEdit*>(box)) return line->text();
  if (const auto* text = qobject_cast<const QPlainTextEdit*>(box)) return text->toPlainText();
  return qobject_cast<const QAbstractSpinBox*>(box)->text();
}

// The first failure of a redo key in the boxes of `form` (shown and active), or nothing.
inline QString FirstRedoFailure(MainWindow& form) {
  const std::pair<const char*, const char*> boxes[] = {
      {"TabSheet1", "Memo1"}, {"TabSheet2", "Edit1"}, {"TabSheet2", "SpinEdit1"}};
  for (const auto& [page, name] : boxes) {
    form.ShowPage(Control<QWidget>(form, page));
    auto* box = Control<QWidget>(form, name);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_End);
    const QString before = BoxText(box);
    QTest::keyClick(box, Qt::Key_0);
    const QString typed = BoxText(box);
    if (typed == before) return QStringLiteral("%1: typing").arg(name);
    for (const QKeySequence& redo : kRedoKeys) {
      QTest::keySequence(box, QKeySequence::Undo);
      if (BoxText(box) != before) return QStringLiteral("%1: Ctrl+Z").arg(name);
      QTest::keySequence(box, redo);
      if (BoxText(box) != typed) return QStringLiteral("%1: %2").arg(name, redo.toString());
    }
  }
  // 計算 and クリア change the list; right after a click the focus is on the button.
  form.ShowPage(Control<QWidget>(form, "TabSheet1"));
  auto* memo = Control<QPlainTextEdit>(form, "Memo1");
  for (const char* name : {"Button1", "Button2"}) {
    memo->setPlainText(QStringLiteral("4k7"));
    auto* button = Control<QPushButton>(form, name);
    QTest::mouseClick(button, Qt::LeftButton);
    if (!QTest::qWaitFor([button] { return button->isEnabled(); }, kCalculationBound))
      return QStringLiteral("%1: never done").arg(name);
    const QString changed = memo->toPlainText();
    button->setFocus();
    QTest::keySequence(button, QKeySequence::Undo);
    if (memo->toPlainText() != QStringLiteral("4k7")) return QStringLiteral("%1: Ctrl+Z").arg(name);
    for (const QKeySequence& redo : kRedoKeys) {
      QTest::keySequence(button, redo);
      if (memo->toPlainText() != changed)
        return QStringLiteral("%1: %2").arg(name, redo.toString());
      QTest::keySequence(button, QKeySequence::Undo);
    }
  }
  return {};
}

}  // namespace kw::test
