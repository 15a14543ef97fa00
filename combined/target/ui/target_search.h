#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "combined/list/one_value.h"
#include "combined/table/combination_forms.h"
#include "combined/table/result_table.h"
#include "combined/table/ui/result_rows_window.h"
#include "combined/table/ui/table_job.h"
#include "combined/target/target_combinations.h"
#include "platform/qt/string_grid.h"

namespace kw::combined {

// What a search reads from the page when it starts: the list as it stands, the tolerance's
// text and the four-resistor options.
struct SearchInputs {
  std::vector<std::string> lines;
  std::string tolerance;
  FourResistorOptions options;
};

// The rows nearest a target, for two, three and four resistors.
using NearestBySize = std::array<std::vector<NearestCombination>, 3>;

// How many rows of each size the result window lists.
inline constexpr int kListedRows = 5;

// The longest list the window searches: the work grows with the square of the list, and a
// longer one takes minutes and gigabytes. A longer list is refused as memory that the machine
// does not have.
inline constexpr std::size_t kMostSearchedEntries = 5000;

// The search for the rows nearest a target: asks for the target, tells each grid's page the
// row of its table to show (nearestRow), and lists in the result window the rows nearest the
// target that the list as it stands gives, found without the tables, away from the event
// thread. The window is kept up to date after each calculation while it is open; closing it
// ends a search under way.
class TargetSearch : public QObject {
  Q_OBJECT

 public:
  TargetSearch(QWidget* page, std::function<SearchInputs()> inputs);

  // The table of `size` resistors (2, 3 or 4) that the grids now show.
  void SetTable(int size, std::shared_ptr<const ResultTable> table);
  const std::shared_ptr<const ResultTable>& Table(int size) const;
  // After a calculation: the result window, while open, lists the rows of the list again.
  void TablesRecalculated();
  // Opens the dialog that asks for the target.
  void Ask();

 signals:
  void nearestRow(int size, std::size_t row);

 private:
  void Search(const OneValue& target, bool allForms);
  void SearchList();
  void ShowResult(const NearestBySize& found, const std::vector<ResistorEntry>& entries,
                  double target);

  QWidget* page_;
  std::function<SearchInputs()> inputs_;
  std::array<std::shared_ptr<const ResultTable>, 3> tables_;
  std::optional<OneValue> target_;
  bool allForms_ = false;  // the search takes the connections the tables do not hold too
  QPointer<ResultRowsWindow> window_;
  BackgroundJob<NearestBySize> job_;
};

// Scrolls the grid to the table row with its neighbours in view, makes it the current row and
// selects it.
void ShowTableRow(StringGrid* grid, std::size_t row);

}  // namespace kw::combined
