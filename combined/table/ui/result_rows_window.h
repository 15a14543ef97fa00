#pragma once

#include <QLabel>
#include <QWidget>
#include <memory>
#include <string>

#include "combined/table/result_rows.h"
#include "combined/table/ui/busy_panel.h"
#include "combined/table/ui/result_rows_view.h"
#include "platform/qt/window_placement.h"
#include "platform/table_progress.h"

namespace kw::combined {

// A small tool window beside the main window that lists the rows a search found: what was
// searched for (the subject, under its caption), the rows in a table, and the rows' notes;
// while the rows are searched, a busy panel that follows the search. It takes the focus, on
// the first row, when it opens; Escape closes it, and it goes when closed. A window whose rows
// can be taken says which one the user chose.
class ResultRowsWindow : public QWidget {
  Q_OBJECT

 public:
  // `name` is the window's object name, by which tests and tools find it.
  ResultRowsWindow(QWidget* mainWindow, const QString& name, const QString& title,
                   const QString& subjectCaption);

  // The subject, no rows yet, and the panel following the search.
  void ShowSearching(const std::string& subject, std::shared_ptr<const TableProgress> progress);
  void ShowRows(const std::string& subject, ResultRows rows);

 signals:
  // A row was clicked, or Enter pressed on it.
  void rowChosen(std::size_t row);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void FitAndShow();

  QLabel* subject_;
  ResultRowsView* rows_;
  QLabel* notes_;
  BusyPanel* busy_;
  BesidePlacement* placement_;
};

}  // namespace kw::combined
