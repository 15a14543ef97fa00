#pragma once

#include <QAction>
#include <QPlainTextEdit>
#include <initializer_list>

#include "platform/qt/string_grid.h"

namespace kw::combined {

// "目標値を検索...": Ctrl+F wherever the focus is while the page is in front, and an item of
// each grid's context menu.
QAction* AddFindTargetAction(QWidget* page, std::initializer_list<StringGrid*> grids);

// "分圧抵抗を検索...": Ctrl+D anywhere on the page, an item of each grid's context menu and,
// where the page has the list, of the list's.
QAction* AddDividerAction(QWidget* page, std::initializer_list<StringGrid*> grids,
                          QPlainTextEdit* list = nullptr);

// "E系列を入力...", below the list's own items in its context menu.
QAction* AddSeriesAction(QPlainTextEdit* list);

struct ListFileActions {
  QAction* read;
  QAction* save;
};

// "ファイルから読み込む..." (Ctrl+O) and "ファイルに保存..." (Ctrl+S) wherever the focus is while
// the page is in front, and, on the page with the list, in its context menu after
// "E系列を入力...".
ListFileActions AddListFileActions(QWidget* page, QPlainTextEdit* list = nullptr);

}  // namespace kw::combined
