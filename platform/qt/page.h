#pragma once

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
  virtual void OnFormCreate() {}
  // The page's share of the window's destruction.
  virtual void OnFormDestroy() {}
};

}  // namespace kw
