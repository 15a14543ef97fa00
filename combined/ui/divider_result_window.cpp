/*
 * Sets up a ResultRowsWindow with the divider search's own texts and object name, adding no
 * behaviour.
 */
#include "combined/ui/divider_result_window.h"

namespace kw::combined {

DividerResultWindow::DividerResultWindow(QWidget* mainWindow)
    : ResultRowsWindow(mainWindow, QStringLiteral("分圧抵抗の検索結果"), QStringLiteral("条件")) {
  setObjectName(QStringLiteral("DividerResultWindow"));
}

}  // namespace kw::combined
