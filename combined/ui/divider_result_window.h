#pragma once

#include <QWidget>

#include "combined/ui/result_rows_window.h"

namespace kw::combined {

// The result window of the divider search: what was searched for and, for two, three and
// four resistors in all, the pairs of legs nearest it.
class DividerResultWindow : public ResultRowsWindow {
  Q_OBJECT

 public:
  explicit DividerResultWindow(QWidget* mainWindow);
};

}  // namespace kw::combined
