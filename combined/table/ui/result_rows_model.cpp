/*
 * Answers a view's requests from one ResultRows value, which SetRows replaces as a whole inside a
 * model reset, so that views drop what they held about the old rows. What concerns a single cell,
 * its colours, tooltip and red role, is decided by RedMeaning; the accessible description is
 * decided by RowRedMeaning for the entire row. A new kind of red has to be added to both.
 */
#include "combined/table/ui/result_rows_model.h"

#include <QBrush>

#include "platform/qt/qt_conversions.h"
#include "platform/tcolor.h"

namespace kw::combined {

void ResultRowsModel::SetRows(ResultRows rows) {
  beginResetModel();
  rows_ = std::move(rows);
  endResetModel();
}

int ResultRowsModel::rowCount(const QModelIndex& parent) const {
  // A valid parent is a cell, and cells of a flat table have no children.
  return parent.isValid() ? 0 : static_cast<int>(rows_.rows.size());
}

int ResultRowsModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.columns.size());
}

// Expects an index already checked, as data does. The marked column is tested first, so its
// meaning wins if the same column is also among the row's red cells.
std::optional<std::string_view> ResultRowsModel::RedMeaning(const QModelIndex& index) const {
  const ResultRow& row = rows_.rows[static_cast<std::size_t>(index.row())];
  const auto column = static_cast<std::size_t>(index.column());
  if (row.marked && column == rows_.markedColumn) return rows_.markedMeaning;
  for (const RedCell& red : row.redCells) {
    if (red.column == column) return red.meaning;
  }
  return std::nullopt;
}

std::optional<std::string_view> ResultRowsModel::RowRedMeaning(const ResultRow& row) const {
  if (row.marked) return rows_.markedMeaning;
  if (!row.redCells.empty()) return row.redCells.front().meaning;
  return std::nullopt;
}

bool ResultRowsModel::IsRedCell(const QModelIndex& index) const {
  return RedMeaning(index).has_value();
}

QVariant ResultRowsModel::data(const QModelIndex& index, int role) const {
  // Turns away invalid, foreign and out-of-range indexes, which the unchecked lookups below rely
  // on.
  if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
  const auto col = static_cast<std::size_t>(index.column());
  const ResultRow& row = rows_.rows[static_cast<std::size_t>(index.row())];
  switch (role) {
    case Qt::DisplayRole:
      // A row may have fewer cells than there are columns; the rest show as empty.
      return col < row.cells.size() ? Text(row.cells[col]) : QString();
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(
          Qt::AlignVCenter |
          (rows_.columns[col].align == ColumnAlign::Right ? Qt::AlignRight : Qt::AlignLeft));
    case kRedCellRole:
      return IsRedCell(index);
    // Red is a fixed colour, so its background is too.
    case Qt::ForegroundRole:
      // An empty variant leaves the colour to the view's palette.
      return IsRedCell(index) ? QVariant(QBrush(ToQColor(clRed))) : QVariant();
    case Qt::BackgroundRole:
      return IsRedCell(index) ? QVariant(QBrush(ToQColor(clWhite))) : QVariant();
    case Qt::ToolTipRole:
      if (const auto meaning = RedMeaning(index)) return Text(*meaning);
      return {};
    // Wherever the cursor is in a red row, a screen reader says why it is red.
    case Qt::AccessibleDescriptionRole:
      // With red only in column 2, a cell in column 0 gets this description but no tooltip.
      if (const auto meaning = RowRedMeaning(row)) return Text(*meaning);
      return {};
    default:
      return {};
  }
}

QVariant ResultRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
      section >= columnCount()) {
    return {};
  }
  return Text(rows_.columns[static_cast<std::size_t>(section)].heading);
}

Qt::ItemFlags ResultRowsModel::flags(const QModelIndex& index) const {
  // Without the editable flag no cell can be edited.
  return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

}  // namespace kw::combined
