#pragma once

#include <QWidget>

#include "combined/ui/result_rows_window.h"

namespace kw::combined {

// The result window of the target search: the target and, for two, three and four resistors,
// the rows nearest it with their deviations.
class TargetResultWindow : public ResultRowsWindow {
  Q_OBJECT

 public:
  explicit TargetResultWindow(QWidget* mainWindow);
};

}  // namespace kw::combined
