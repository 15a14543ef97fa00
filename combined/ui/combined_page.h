#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <array>
#include <memory>
#include <optional>

#include "combined/divider/ui/divider_search.h"
#include "combined/list/resistor_list.h"
#include "combined/list/ui/list_files.h"
#include "combined/table/combination_forms.h"
#include "combined/table/result_table.h"
#include "combined/table/ui/busy_panel.h"
#include "combined/table/ui/count_label.h"
#include "combined/table/ui/result_grid.h"
#include "combined/table/ui/table_job.h"
#include "combined/target/ui/target_search.h"
#include "combined/ui/circuit_examples.h"
#include "platform/qt/page.h"
#include "platform/qt/string_grid.h"
#include "platform/qt/work_button.h"

namespace kw::combined {

// The page "合成抵抗": the resistor list, the calculation's controls, the two- and
// three-resistor tables and the example circuits. Its calculation also builds the
// four-resistor table, which it hands over by fourResistorTableReady (nullptr when the
// previous one is let go: the new one was refused, or needs its room).
class CombinedPage : public Page {
  Q_OBJECT

 public:
  explicit CombinedPage(QWidget* parent);

  // Window creation: headings, widths and counts of the two- and three-resistor grids.
  void OnWindowCreate() override;
  // Asks for a target and shows the rows nearest it (the four-resistor page asks through this).
  void AskTarget();
  // Asks for a divider and lists the pairs of the list's resistors that meet it (the
  // four-resistor page asks through this too).
  void AskDivider();
  // The list's lines as they stand, for the other pages that choose from it.
  std::vector<std::string> ListLines() const;
  // The list's files (the four-resistor page's keys reach them through this).
  ListFiles* Files() const { return files_; }

 signals:
  void fourResistorTableReady(std::shared_ptr<const ResultTable> table);
  void nearestFourResistorRow(std::size_t row);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  CircuitExamples examples_;
  QLabel* optionsLabel_;
  QLabel* listLabel_;
  QLabel* unitsLabel_;
  QLabel* toleranceLabel_;
  CountLabel* threeResistorCount_;
  CountLabel* twoResistorCount_;
  QCheckBox* seriesBox_;
  QCheckBox* parallelBox_;
  QCheckBox* mixedBox_;
  QPlainTextEdit* list_;
  QPushButton* calculateButton_;
  QPushButton* clearButton_;
  QComboBox* toleranceList_;
  StringGrid* threeResistorGrid_;
  StringGrid* twoResistorGrid_;
  BusyPanel* busyPanel_;

  void OnCalculate();
  void ListRead(const ListResult& list);
  void BuildTable(int size);
  void TableBuilt(int size, std::shared_ptr<const ResultTable> table);
  void ShowTable(int size, std::shared_ptr<const ResultTable> table);
  void KeepForStop(int size);
  void MakeRoomFor(int size, const FourResistorOptions& options);
  void EmptyTable(int size);
  void TableFailed(int size, const std::exception_ptr& error);
  void StopCalculation();
  void EndBusy();
  StringGrid* GridOf(int size) const;
  CountLabel* CountOf(int size) const;
  void OnClear();
  void FillFromSeries();
  void FollowPageSize();
  FourResistorOptions Options() const;
  int OuterHeight() const;

  TargetSearch* search_;
  DividerSearch* divider_ = nullptr;
  ListFiles* files_ = nullptr;
  ResultGridSizes sizes3_;
  ResultGridSizes sizes4_;
  bool sizesRemembered_ = false;
  WorkButton calculateWork_;
  // The calculation under way: the list's text and the inputs as read at its start, what the two-
  // and three-resistor grids showed before it replaced them (put back when it is stopped), and the
  // list or table being worked out (last, so that it is cancelled before the controls go).
  QString listAsRead_;
  std::vector<ResistorEntry> entries_;
  double tolerance_ = 0;
  struct ReplacedTable {
    StringGrid::DataRows rows;
    std::shared_ptr<const ResultTable> table;
  };
  std::array<std::optional<ReplacedTable>, 2> replaced_;
  BackgroundJob<ListResult> listJob_;
  TableJob job_;
};

}  // namespace kw::combined
