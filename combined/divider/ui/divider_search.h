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

// What the search reads from the page when it starts: the list as it stands and the
// tolerance's text.
struct DividerPageInputs {
  std::vector<std::string> lines;
  std::string tolerance;
};

// The search for divider and feedback pairs of the list's own resistors: asks what to look
// for, reads the list as it stands (as 計算 reads it, without rewriting it; a list it refuses
// shows its box) and the page's tolerance, and lists the pairs in the result window, found
// away from the event thread. Closing the window ends a search under way. The dialog first
// bounds R1 + R2 to 1k～1M, where a divider draws microamperes to milliamperes.
class DividerSearch : public QObject {
  Q_OBJECT

 public:
  DividerSearch(QWidget* page, std::function<DividerPageInputs()> inputs);

  // Opens the dialog, or brings forward the one already open.
  void Ask();
  // How far the search (the current or the last one) has come.
  std::shared_ptr<const TableProgress> Progress() const { return job_.Progress(); }

 private:
  void Search(const DividerSettings& settings);
  void ShowResult(const DividerRowsByTotal& found);

  QWidget* page_;
  std::function<DividerPageInputs()> inputs_;
  DividerTexts last_;
  DividerSettings settings_;
  QPointer<ResultRowsWindow> window_;
  BackgroundJob<DividerRowsByTotal> job_;
};

}  // namespace kw::combined
