#pragma once

#include <QAbstractTableModel>
#include <optional>
#include <string_view>

#include "combined/table/result_rows.h"

namespace kw::combined {

// Result rows as a read-only table: each cell's text and alignment, the column headings; the
// red cell of a marked row and a row's other red cells red on white, each with a tooltip that
// says why it is red, and every cell of a row with red an accessible description that says so.
class ResultRowsModel : public QAbstractTableModel {
 public:
  // True for a red cell.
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
  std::optional<std::string_view> RedMeaning(const QModelIndex& index) const;
  // Why a row has red in it: the marked row's meaning first.
  std::optional<std::string_view> RowRedMeaning(const ResultRow& row) const;
  bool IsRedCell(const QModelIndex& index) const;

  ResultRows rows_;
};

}  // namespace kw::combined
