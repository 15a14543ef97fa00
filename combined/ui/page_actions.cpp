/*
 * Creates the actions that pages share and attaches them to the context menus of the grids and the
 * list given. Nothing is connected here: each function returns its actions, and the caller
 * connects their triggered signals.
 */
#include "combined/ui/page_actions.h"

#include "platform/qt/context_menu.h"
#include "platform/qt/page.h"

namespace kw::combined {

QAction* AddFindTargetAction(QWidget* page, std::initializer_list<StringGrid*> grids) {
  QAction* action = AddPageAction(page, "目標値を検索...", "FindTargetAction",
                                  QKeySequence(Qt::CTRL | Qt::Key_F));
  for (StringGrid* grid : grids) {
    // Under this policy Qt builds the context menu from the widget's own actions; with the default
    // one the added action would not appear by itself.
    grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    // The same action serves the page and each grid, so one connection covers them all.
    grid->addAction(action);
  }
  return action;
}

QAction* AddDividerAction(QWidget* page, std::initializer_list<StringGrid*> grids,
                          QPlainTextEdit* list) {
  QAction* action = AddPageAction(page, "分圧抵抗を検索...", "FindDividerAction",
                                  QKeySequence(Qt::CTRL | Qt::Key_D));
  for (StringGrid* grid : grids) {
    grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    grid->addAction(action);
  }
  // The list's menu policy stays as it is, since ActionsContextMenu would replace its standard
  // editing items.
  if (list) list->addAction(action);
  return action;
}

// The list's own actions follow its standard items in its context menu.
QAction* AddSeriesAction(QPlainTextEdit* list) {
  auto* action = new QAction(QStringLiteral("E系列を入力..."), list);
  action->setObjectName(QStringLiteral("FillSeriesAction"));
  AddToContextMenu(list, action);
  return action;
}

ListFileActions AddListFileActions(QWidget* page, QPlainTextEdit* list) {
  const ListFileActions actions = {
      AddPageAction(page, "ファイルから読み込む...", "ReadListFileAction",
                    QKeySequence(Qt::CTRL | Qt::Key_O)),
      AddPageAction(page, "ファイルに保存...", "SaveListFileAction",
                    QKeySequence(Qt::CTRL | Qt::Key_S))};
  if (list) list->addActions({actions.read, actions.save});
  return actions;
}

}  // namespace kw::combined
