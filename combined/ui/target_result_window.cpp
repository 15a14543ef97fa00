/*
 * Sets up a ResultRowsWindow with the target search's own texts and object name, adding no
 * behaviour.
 */
#include "combined/ui/target_result_window.h"

namespace kw::combined {

TargetResultWindow::TargetResultWindow(QWidget* mainWindow)
    : ResultRowsWindow(mainWindow, QStringLiteral("目標値の検索結果"), QStringLiteral("目標値")) {
  setObjectName(QStringLiteral("TargetResultWindow"));
}

}  // namespace kw::combined
