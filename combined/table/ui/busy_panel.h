#pragma once

#include <QLabel>
#include <QTimer>
#include <functional>
#include <memory>

#include "platform/table_progress.h"

class QProgressBar;
class QPushButton;

namespace kw::combined {

// The panel "処理中です", shown while a calculation runs, with a thin bar under its caption
// that follows the progress of the table being built and, where the work can be stopped, a
// button "中止" beside the caption that Escape presses too.
class BusyPanel : public QLabel {
 public:
  explicit BusyPanel(QWidget* page);

  // Shows the panel (if hidden) and makes its bar follow `progress` from now on.
  void Follow(std::shared_ptr<const TableProgress> progress);

  // Hides the panel and lets go of the progress.
  void Finish();

  // Adds the button "中止", which calls `stop`.
  void OfferStop(std::function<void()> stop);

  static constexpr int kSteps = 1000;  // the bar's range

 private:
  void ShowProgress();

  QProgressBar* bar_;
  QPushButton* stop_ = nullptr;
  QTimer poll_;
  std::shared_ptr<const TableProgress> progress_;
};

}  // namespace kw::combined
