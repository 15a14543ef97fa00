#pragma once

#include <QAbstractTableModel>

#include "combined/table/result_rows.h"

namespace kw::combined {

// Result rows as a read-only table: each cell's text and alignment, the column headings; the
// red cell of a marked row red on white, with a tooltip and an accessible description that say
// why it is red.
class ResultRowsModel : public QAbstractTableModel {
 public:
  // True for the red cell of a marked row.
  static constexpr int kRedCellRole = Qt::UserRole;

  using QAbstractTableModel::QAbstractTableModel;

  void SetRows(ResultRows rows);
  const ResultRows& Rows() const { return rows_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  bool IsRedCell(const QModelIndex& index) const;

  ResultRows rows_;
};

}  // namespace kw::combined
