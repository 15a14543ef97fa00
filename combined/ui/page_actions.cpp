#include "combined/ui/page_actions.h"

#include <QMenu>

namespace kw::combined {

QAction* AddFindTargetAction(QWidget* page, std::initializer_list<StringGrid*> grids) {
  auto* action = new QAction(QStringLiteral("目標値を検索..."), page);
  action->setObjectName(QStringLiteral("FindTargetAction"));
  action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
  action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  page->addAction(action);
  for (StringGrid* grid : grids) {
    grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    grid->addAction(action);
  }
  return action;
}

QAction* AddDividerAction(QWidget* page, std::initializer_list<StringGrid*> grids,
                          QPlainTextEdit* list) {
  auto* action = new QAction(QStringLiteral("分圧抵抗を検索..."), page);
  action->setObjectName(QStringLiteral("FindDividerAction"));
  action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
  action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  page->addAction(action);
  for (StringGrid* grid : grids) {
    grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    grid->addAction(action);
  }
  if (list) list->addAction(action);
  return action;
}

QAction* AddSeriesAction(QPlainTextEdit* list) {
  auto* action = new QAction(QStringLiteral("E系列を入力..."), list);
  action->setObjectName(QStringLiteral("FillSeriesAction"));
  list->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(list, &QWidget::customContextMenuRequested, list, [list, action](QPoint at) {
    QMenu* menu = list->createStandardContextMenu(at);
    menu->addSeparator();
    menu->addAction(action);
    menu->addActions(list->actions());
    menu->exec(list->viewport()->mapToGlobal(at));
    delete menu;
  });
  return action;
}

}  // namespace kw::combined
