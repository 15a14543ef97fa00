#pragma once

#include <functional>

class QWidget;

namespace kw {

// Gives a list that copies its rows the context menu items "コピー" and "すべて選択", each
// naming its key; the keys themselves stay with the list's own key handling. The items run
// `copy` (inside the handler guard) and `selectAll`.
void AddCopyActions(QWidget* list, std::function<void()> copy, std::function<void()> selectAll);

}  // namespace kw
