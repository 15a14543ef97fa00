#pragma once

#include <memory>

#include "combined/table/result_table.h"
#include "combined/table/ui/count_label.h"
#include "platform/qt/string_grid.h"

namespace kw::combined {

// The sizes a result grid had when the window was created: its column 1 never becomes
// narrower than then.
struct ResultGridSizes {
  int width = 0;
  int column1 = 0;
  int height = 0;
};

inline constexpr int kValueColumnWidth = 120;

// A result grid as designed: 3 columns, one heading row, 18-pixel rows, editable cells, range
// selection, every cell drawn by DrawResultCell.
StringGrid* PlaceResultGrid(QWidget* page, const char* name, QRect at);

// Window creation: remembers the sizes, sets the column widths (the marker column hidden),
// writes the heading ("４本の組み合わせ（許容差範囲）" for `resistors` "４") and the count 0.
ResultGridSizes SetupResultGrid(StringGrid* grid, CountLabel* count, const char* resistors);

// Column 1 fills the grid less 25 pixels once the grid is wider than at creation.
void FollowGridWidth(StringGrid* grid, const ResultGridSizes& sizes);

// Shows the table's rows under the heading (the grid scrolled back to its first row) and their
// number; the grid reads the rows' texts from the table as it paints them.
void FillResultGrid(std::shared_ptr<const ResultTable> table, StringGrid* grid, CountLabel* count);

// One empty data row under the heading, as before the first calculation, and the count 0.
void EmptyResultGrid(StringGrid* grid, CountLabel* count);

// Data rows in the window's colours (highlighted while selected), the value of a marked row
// red on white; headings centred, values right-aligned.
void DrawResultCell(const StringGrid& grid, CellCanvas& canvas, int col, int row, const QRect& rect,
                    bool selected);

}  // namespace kw::combined
