#pragma once

#include <memory>

#include "combined/table/result_table.h"
#include "combined/table/ui/count_label.h"
#include "combined/table/ui/result_grid.h"
#include "platform/qt/page.h"
#include "platform/qt/string_grid.h"

namespace kw::combined {

// The page "合成抵抗(2)": the four-resistor table and its count.
class FourResistorPage : public Page {
  Q_OBJECT

 public:
  explicit FourResistorPage(QWidget* parent);

  // Window creation: headings, widths and count of the grid, remembering its sizes.
  void OnWindowCreate() override;
  // Shows the table's rows; without a table the grid is empty as at the start, and holds no
  // table any more.
  void ShowTable(std::shared_ptr<const ResultTable> table);
  // Shows the row nearest the target, chosen on the first page.
  void ShowNearestRow(std::size_t row);

 signals:
  void targetSearchRequested();
  void dividerSearchRequested();
  // Ctrl+O and Ctrl+S: the list's files, whose list is on the first page.
  void listReadRequested();
  void listSaveRequested();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  CountLabel* fourResistorCount_;
  StringGrid* fourResistorGrid_;

  void FollowPageSize();

  ResultGridSizes sizes_;
  bool sizesRemembered_ = false;
};

}  // namespace kw::combined
