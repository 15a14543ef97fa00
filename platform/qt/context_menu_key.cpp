#include "platform/qt/context_menu_key.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QWidget>

namespace kw {

namespace {

// Where the Menu key's menu goes: an open popup's focus, else the control with the focus.
QWidget* MenuTarget() {
  if (QWidget* popup = QApplication::activePopupWidget()) {
    return popup->focusWidget() ? popup->focusWidget() : popup;
  }
  return QApplication::focusWidget();
}

class ShiftF10Filter : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_F10 || key->modifiers() != Qt::ShiftModifier) return false;
    QWidget* target = MenuTarget();
    if (!target || !target->isEnabled()) return false;
    // At the text cursor where the control has one, as the Menu key's menu is.
    const QPoint at = target->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, target->mapToGlobal(at),
                           key->modifiers());
    QApplication::sendEvent(target, &menu);
    return true;
  }
};

}  // namespace

void OpenContextMenusByShiftF10() {
  static const bool installed = [] {
    qApp->installEventFilter(new ShiftF10Filter(qApp));
    return true;
  }();
  (void)installed;
}

}  // namespace kw
