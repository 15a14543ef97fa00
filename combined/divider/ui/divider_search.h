#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "combined/divider/divider_pairs.h"
#include "combined/divider/divider_settings.h"
#include "combined/divider/ui/divider_dialog.h"
#include "combined/table/ui/result_rows_window.h"
#include "combined/table/ui/table_job.h"

namespace kw::combined {

// The search for divider and feedback pairs of the list's own resistors: asks what to look
// for, reads the list as it stands (as 計算 reads it, without rewriting it; a list it refuses
// shows its box), and lists the pairs in the result window, found away from the event thread.
// Closing the window ends a search under way.
class DividerSearch : public QObject {
  Q_OBJECT

 public:
  DividerSearch(QWidget* page, std::function<std::vector<std::string>()> lines);

  // Opens the dialog, or brings forward the one already open.
  void Ask();
  // How far the search (the current or the last one) has come.
  std::shared_ptr<const TableProgress> Progress() const { return job_.Progress(); }

 private:
  void Search(const DividerSettings& settings);
  void ShowResult(const DividerRowsByTotal& found);

  QWidget* page_;
  std::function<std::vector<std::string>()> lines_;
  DividerTexts last_;
  DividerSettings settings_;
  QPointer<ResultRowsWindow> window_;
  BackgroundJob<DividerRowsByTotal> job_;
};

}  // namespace kw::combined
