#pragma once

// Helpers of the window tests: controls found by their designed names, recorded message boxes
// and typing as a user does.

#include <QObject>
#include <QPoint>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <QWidget>
#include <vector>

#include "platform/qt/message_box.h"

namespace kw::test {

// The one control under `root` with the designed name `name` and the type T. A missing or
// doubled name ends the test program, naming the control: every later step would be wrong.
template <typename T>
T* Control(const QObject& root, const char* name) {
  const QList<T*> found = root.findChildren<T*>(QString::fromLatin1(name));
  if (found.size() != 1)
    qFatal("expected one control %s, found %d", name, static_cast<int>(found.size()));
  return found.front();
}

// Sends every message box into `boxes` (emptied first) instead of showing it, so that no test
// blocks on a modal box; SetBoxRecorder(nullptr) shows real boxes again.
inline void RecordBoxesInto(std::vector<ShownBox>& boxes) {
  boxes.clear();
  SetBoxRecorder([&boxes](const ShownBox& box) { boxes.push_back(box); });
}

// The offset of a positioned box from the top-left corner of its window.
inline QPoint BoxOffset(const ShownBox& box, const QWidget& window) {
  return box.position - window.frameGeometry().topLeft();
}

// How long a test waits for a state (a small calculation, a window, the focus) before it gives
// up: generous, so that a loaded machine passes, and never spent when the state comes.
inline constexpr int kCalculationBound = 60000;

// Presses "計算" under `root`; the tables are built away from the event thread, so this waits
// until the button comes back (at once when the list is refused). False if it never does.
inline bool Calculate(const QObject& root) {
  auto* button = Control<QPushButton>(root, "Button1");
  QTest::mouseClick(button, Qt::LeftButton);
  return QTest::qWaitFor([button] { return button->isEnabled(); }, kCalculationBound);
}

// Replaces what an edit holds as a user would: select all, delete, type.
inline void Type(QWidget* edit, const QString& text) {
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(edit, Qt::Key_Delete);
  QTest::keyClicks(edit, text);
}

}  // namespace kw::test
