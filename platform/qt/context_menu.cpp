/*
 * Extends the standard context menu of a text box by the box's own actions. Each overload hands
 * AddAction a function that makes the standard menu and finds its place on the screen; the handler
 * calls it anew for every request, so the menu has the actions present at that moment.
 */
#include "platform/qt/context_menu.h"

#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <memory>

namespace kw {

namespace {

// The first action added switches the box to our menu; later ones only join its actions.
template <typename Box, typename StandardMenu>
void AddAction(Box* box, QAction* action, StandardMenu standardMenu) {
  box->addAction(action);
  // The policy doubles as the mark that the handler is connected; connecting it again would open a
  // second menu after the first. A box that has this policy from elsewhere gets no handler here.
  if (box->contextMenuPolicy() == Qt::CustomContextMenu) return;
  box->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(box, &QWidget::customContextMenuRequested, box, [box, standardMenu](QPoint at) {
    const auto [menu, where] = standardMenu(at);
    // The caller owns the standard menu. exec returns once it has closed, and only then is it
    // deleted; the box's actions outlive it, as a menu does not own actions added this way.
    const std::unique_ptr<QMenu> shown(menu);
    shown->addSeparator();
    shown->addActions(box->actions());
    shown->exec(where);
  });
}

}  // namespace

void AddToContextMenu(QPlainTextEdit* box, QAction* action) {
  AddAction(box, action, [box](QPoint at) {
    // The position of a request is relative to the viewport in a scrolling box, not to its frame.
    return std::pair{box->createStandardContextMenu(at), box->viewport()->mapToGlobal(at)};
  });
}

void AddToContextMenu(QLineEdit* box, QAction* action) {
  AddAction(box, action, [box](QPoint at) {
    return std::pair{box->createStandardContextMenu(), box->mapToGlobal(at)};
  });
}

}  // namespace kw
