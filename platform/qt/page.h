#pragma once

#include <QAction>
#include <QWidget>

namespace kw {

// One page of the main window. The window builds every page first, then runs each page's
// creation step once in the designed order; before the pages go it runs their destruction
// steps. A page keeps its controls to itself: tests find them by their designed names.
class Page : public QWidget {
  Q_OBJECT

 public:
  using QWidget::QWidget;

  // The page's share of the window's creation.
  virtual void OnWindowCreate() {}
  // The page's share of the window's destruction.
  virtual void OnWindowDestroy() {}
};

// Gives a page an action whose shortcut works wherever the focus is in the window while the
// page is in front, the tab row included; a page behind others is hidden, and so are its
// shortcuts.
inline void AddPageAction(QWidget* page, QAction* action) {
  action->setShortcutContext(Qt::WindowShortcut);
  page->addAction(action);
}

// A new such action of the page: its menu text, its object name (by which tests find it) and
// its shortcut.
inline QAction* AddPageAction(QWidget* page, const char* text, const char* name,
                              const QKeySequence& keys) {
  auto* action = new QAction(QString::fromUtf8(text), page);
  action->setObjectName(QString::fromLatin1(name));
  action->setShortcut(keys);
  AddPageAction(page, action);
  return action;
}

}  // namespace kw
