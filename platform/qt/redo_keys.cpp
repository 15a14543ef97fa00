/*
 * Makes the keys of RedoKeys() redo by two routes. A filter on the application sees key events
 * before the edit boxes do and calls redo() on the box itself. A control that has no text of its
 * own gets actions instead, which pass undo and redo to a given text box.
 */
#include "platform/qt/redo_keys.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace kw {

namespace {

bool IsRedoKey(const QKeyEvent& event) {
  // The keypad flag is masked out because a key sequence that carries it does not equal one
  // without it.
  const QKeySequence pressed(
      QKeyCombination(event.modifiers() & ~Qt::KeypadModifier, event.keyCombination().key()));
  return RedoKeys().contains(pressed);
}

// Redoes the step of the box `watched` where it is an edit box that takes typing.
bool Redo(QObject* watched) {
  if (auto* line = qobject_cast<QLineEdit*>(watched); line && !line->isReadOnly()) {
    line->redo();
    return true;
  }
  if (auto* text = qobject_cast<QPlainTextEdit*>(watched); text && !text->isReadOnly()) {
    text->redo();
    return true;
  }
  if (auto* spin = qobject_cast<QAbstractSpinBox*>(watched); spin && !spin->isReadOnly()) {
    // QAbstractSpinBox has no redo() of its own, so its line edit child does the step.
    auto* line = spin->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    if (!line) return false;
    line->redo();
    return true;
  }
  return false;
}

bool IsRedoBox(QObject* watched) {
  return qobject_cast<QLineEdit*>(watched) || qobject_cast<QPlainTextEdit*>(watched) ||
         qobject_cast<QAbstractSpinBox*>(watched);
}

// The box claims both keys before any shortcut can take them, then redoes on the key itself.
class BothRedoKeys : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Qt sends ShortcutOverride ahead of the key press. Accepting it makes the key arrive as a
    // plain KeyPress instead of triggering a shortcut.
    const bool override = event->type() == QEvent::ShortcutOverride;
    if (!override && event->type() != QEvent::KeyPress) return false;
    if (!IsRedoKey(*static_cast<QKeyEvent*>(event)) || !IsRedoBox(watched)) return false;
    if (override) {
      event->accept();
      return true;
    }
    // A read-only box gives false here, and the key press goes on to it as usual.
    return Redo(watched);
  }
};

}  // namespace

QList<QKeySequence> RedoKeys() {
  return {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)};
}

void InstallBothRedoKeys() {
  static BothRedoKeys* const filter = [] {
    auto* installed = new BothRedoKeys(qApp);
    qApp->installEventFilter(installed);
    return installed;
  }();
  (void)filter;
}

void UndoFrom(QWidget* control, QPlainTextEdit* box) {
  auto* undo = new QAction(control);
  undo->setShortcuts(QKeySequence::Undo);
  // The keys act only while the control itself has the focus, so these actions do not compete with
  // shortcuts elsewhere in the window.
  undo->setShortcutContext(Qt::WidgetShortcut);
  QObject::connect(undo, &QAction::triggered, box, &QPlainTextEdit::undo);
  auto* redo = new QAction(control);
  redo->setShortcuts(RedoKeys());
  redo->setShortcutContext(Qt::WidgetShortcut);
  QObject::connect(redo, &QAction::triggered, box, &QPlainTextEdit::redo);
  control->addActions({undo, redo});
}

}  // namespace kw
