#pragma once

#include <QLabel>
#include <QWidget>
#include <array>
#include <memory>
#include <string>

#include "combined/table_progress.h"
#include "combined/ui/busy_panel.h"

namespace kw::combined {

// A small window beside the main window: the target and, for two, three and four resistors,
// the nearest rows with their deviations, one a line; while they are searched, a busy panel
// that follows the search. It goes when closed.
class TargetResultWindow : public QWidget {
  Q_OBJECT

 public:
  explicit TargetResultWindow(QWidget* mainWindow);

  void ShowSearching(const std::string& target, std::shared_ptr<const TableProgress> progress);
  void Show(const std::string& target, const std::array<std::string, 3>& bySize);

 private:
  QLabel* target_;
  std::array<QLabel*, 3> bySize_;
  BusyPanel* busy_;
};

}  // namespace kw::combined
