#include "platform/qt/open_once.h"

#include <QWidget>

namespace kw {

QWidget* RaiseOpenWindow(const QWidget* owner, const char* name) {
  const auto windows =
      owner->findChildren<QWidget*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
  for (QWidget* window : windows) {
    // A closed window waits hidden for its deletion.
    if (!window->isWindow() || !window->isVisible()) continue;
    window->raise();
    window->activateWindow();
    return window;
  }
  return nullptr;
}

}  // namespace kw
