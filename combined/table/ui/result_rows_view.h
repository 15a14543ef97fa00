#pragma once

#include <QTableView>
#include <string>

#include "combined/table/result_rows.h"
#include "combined/table/ui/result_rows_model.h"

namespace kw::combined {

// Result rows in a focusable, read-only table that screen readers read cell by cell under
// the column headings. Whole rows are selected; Ctrl+C and the menu item "コピー" copy them
// (CopiedText), Ctrl+A and "すべて選択" select them all. A red cell is white on red while
// selected, as in the result grids. It asks for the room to show its rows whole.
class ResultRowsView : public QTableView {
 public:
  explicit ResultRowsView(QWidget* parent);

  // Shows the rows, the first one current.
  void SetRows(ResultRows rows);
  const ResultRows& Rows() const { return model_->Rows(); }

  QSize sizeHint() const override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // What Ctrl+C puts on the clipboard: the selected rows, else the current one.
  std::string SelectionText() const;
  void CopySelection();

  ResultRowsModel* model_;
};

}  // namespace kw::combined
