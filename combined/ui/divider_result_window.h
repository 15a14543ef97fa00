#pragma once

#include <QLabel>
#include <QTableWidget>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "combined/table_progress.h"
#include "combined/ui/busy_panel.h"

namespace kw::combined {

// A small tool window beside the main window that lists the divider pairs found: what was
// searched for, the rows in a table (one cell per column, read by screen readers, walked with
// the keyboard; Ctrl+C copies the selected rows as tab-separated lines), and while they are
// searched, a busy panel that follows the search. Escape closes it, and it goes when closed.
class DividerResultWindow : public QWidget {
  Q_OBJECT

 public:
  explicit DividerResultWindow(QWidget* mainWindow);

  void ShowSearching(const std::string& subject, std::shared_ptr<const TableProgress> progress);
  // The rows' cells under `headings`; without rows, a note says there are none.
  void ShowRows(const std::string& subject, const std::vector<std::string>& headings,
                const std::vector<std::vector<std::string>>& rows);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  // The table's own copy would take the current cell alone.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CopySelectedRows() const;

  QLabel* subject_;
  QTableWidget* rows_;
  QLabel* note_;
  BusyPanel* busy_;
};

}  // namespace kw::combined
