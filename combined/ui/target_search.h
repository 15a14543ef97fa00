#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>

#include "combined/one_value.h"
#include "combined/result_table.h"
#include "combined/ui/target_result_window.h"
#include "platform/qt/string_grid.h"

namespace kw::combined {

// The search for the rows nearest a target over the three tables of the last calculation:
// asks for the target, tells each grid's page the row to show (nearestRow) and keeps the
// result window up to date, also when the tables are calculated again.
class TargetSearch : public QObject {
  Q_OBJECT

 public:
  explicit TargetSearch(QWidget* page);

  // The table of `size` resistors (2, 3 or 4) that the grids now show.
  void SetTable(int size, std::shared_ptr<const ResultTable> table);
  // After a calculation: the result window, while open, shows the new tables' nearest rows.
  void TablesRecalculated();
  // Opens the dialog that asks for the target.
  void Ask();

 signals:
  void nearestRow(int size, std::size_t row);

 private:
  void Search(const OneValue& target);
  void ShowResult();

  QWidget* page_;
  std::array<std::shared_ptr<const ResultTable>, 3> tables_;
  std::optional<OneValue> target_;
  QPointer<TargetResultWindow> window_;
};

// Scrolls the grid to the table row with its neighbours in view, makes it the current row and
// selects it.
void ShowTableRow(StringGrid* grid, std::size_t row);

}  // namespace kw::combined
