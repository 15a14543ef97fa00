/*
 * Makes the two actions as children of the list, which deletes them with itself, and lets Qt build
 * the list's context menu from its actions.
 */
#include "platform/qt/copy_actions.h"

#include <QAction>
#include <QKeySequence>
#include <QWidget>

#include "platform/qt/guard.h"

namespace kw {

void AddCopyActions(QWidget* list, std::function<void()> copy, std::function<void()> selectAll) {
  list->setContextMenuPolicy(Qt::ActionsContextMenu);
  // A menu sets the text after a tab in its key column. No shortcut is set on the action, so the
  // key is shown but does not trigger it.
  const auto keys = [](QKeySequence::StandardKey key) {
    return QLatin1Char('\t') + QKeySequence(key).toString(QKeySequence::NativeText);
  };
  auto* copyAction = new QAction(QStringLiteral("コピー") + keys(QKeySequence::Copy), list);
  copyAction->setObjectName(QStringLiteral("CopyAction"));
  // The list is the connection's context, so neither handler can run once the list is gone.
  QObject::connect(copyAction, &QAction::triggered, list,
                   [copy = std::move(copy)] { RunHandler(copy); });
  auto* all = new QAction(QStringLiteral("すべて選択") + keys(QKeySequence::SelectAll), list);
  all->setObjectName(QStringLiteral("SelectAllAction"));
  QObject::connect(all, &QAction::triggered, list, std::move(selectAll));
  list->addActions({copyAction, all});
}

}  // namespace kw
