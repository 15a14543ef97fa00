#pragma once

#include <QLabel>
#include <QTimer>
#include <memory>

#include "combined/table_progress.h"

class QProgressBar;

namespace kw::combined {

// The panel "処理中です", shown while a calculation runs, with a thin bar under its caption
// that follows the progress of the table being built.
class BusyPanel : public QLabel {
 public:
  explicit BusyPanel(QWidget* page);

  // Shows the panel (if hidden) and makes its bar follow `progress` from now on.
  void Follow(std::shared_ptr<const TableProgress> progress);

  // Hides the panel and lets go of the progress.
  void Finish();

  static constexpr int kSteps = 1000;  // the bar's range

 private:
  void ShowProgress();

  QProgressBar* bar_;
  QTimer poll_;
  std::shared_ptr<const TableProgress> progress_;
};

}  // namespace kw::combined
