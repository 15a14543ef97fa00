#include "platform/qt/dialog_focus.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace kw {

namespace {

// The windows a dialog's closing may not take the focus from: ordinary, dialog and tool
// windows, not menus or tooltips.
bool IsWindowWithFocus(const QWidget* widget) {
  const Qt::WindowType type = widget->windowType();
  return widget->isWindow() && widget->isVisible() &&
         (type == Qt::Window || type == Qt::Dialog || type == Qt::Tool);
}

struct OpenDialog {
  const QWidget* dialog;
  QPointer<QWidget> cameFrom;
  std::vector<QPointer<QWidget>> windowsBefore;  // shown when the dialog opened
};

class DialogFocus : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    // The user minimising and restoring a window shows and hides it too; those are spontaneous.
    if ((event->type() != QEvent::Show && event->type() != QEvent::Hide) || event->spontaneous()) {
      return false;
    }
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (!dialog || !dialog->isWindow()) return false;
    if (event->type() == QEvent::Show) {
      Opened(dialog);
    } else {
      Closed(dialog);
    }
    return false;
  }

 private:
  void Opened(QDialog* dialog) {
    QWidget* focus = QApplication::focusWidget();
    if (!focus || dialog->isAncestorOf(focus)) return;
    OpenDialog open{dialog, focus, {}};
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window != dialog && IsWindowWithFocus(window)) open.windowsBefore.emplace_back(window);
    }
    open_.push_back(std::move(open));
  }

  // A popup still open as a modal dialog closes is the dialog's (the file name's completion
  // list, left open by Return); it would keep the keys and the focus from the window.
  static void ClosePopupsOf(const QDialog* dialog) {
    if (dialog->windowModality() == Qt::NonModal) return;
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window->windowType() == Qt::Popup && window->isVisible()) window->close();
    }
  }

  // Once the closing is over, when the toolkit has given the focus where it gives it.
  void Closed(const QDialog* dialog) {
    ClosePopupsOf(dialog);
    const auto found = std::find_if(open_.begin(), open_.end(), [dialog](const OpenDialog& open) {
      return open.dialog == dialog;
    });
    if (found == open_.end()) return;
    OpenDialog closed = std::move(*found);
    open_.erase(found);
    QMetaObject::invokeMethod(
        this, [closed = std::move(closed)] { ReturnFocus(closed); }, Qt::QueuedConnection);
  }

  static bool OtherWindowOpened(const OpenDialog& closed) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window == closed.dialog || window == closed.cameFrom->window() ||
          !IsWindowWithFocus(window)) {
        continue;
      }
      const bool before = std::any_of(closed.windowsBefore.begin(), closed.windowsBefore.end(),
                                      [window](const QPointer<QWidget>& w) { return w == window; });
      if (!before) return true;
    }
    return false;
  }

  static void ReturnFocus(const OpenDialog& closed) {
    QWidget* control = closed.cameFrom;
    if (!control || !control->isVisible() || !control->isEnabled()) return;
    if (QApplication::activePopupWidget()) return;
    const QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != control->window()) return;
    if (OtherWindowOpened(closed)) return;
    // A control in an active window has the focus: where the toolkit or the program put it.
    const QWidget* focus = QApplication::focusWidget();
    if (focus && QApplication::activeWindow() == focus->window()) return;
    control->activateWindow();
    control->setFocus(Qt::OtherFocusReason);
  }

  std::vector<OpenDialog> open_;
};

}  // namespace

void ReturnFocusAfterDialogs() {
  static const bool installed = [] {
    qApp->installEventFilter(new DialogFocus(qApp));
    return true;
  }();
  (void)installed;
}

}  // namespace kw
