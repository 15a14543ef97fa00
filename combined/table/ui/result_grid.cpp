/*
 * Sets up, fills and paints a three-column result grid whose third column is a hidden marker: a
 * "*" there turns the row's value red. A grid is placed first and set up once, because later width
 * changes are measured against the sizes taken then. Filling gives the grid a function that
 * produces a row's texts on request, and painting, copying and describing read those texts back
 * through Cell.
 */
#include "combined/table/ui/result_grid.h"

#include "combined/table/copied_row.h"
#include "platform/qt/controls.h"
#include "platform/tcolor.h"

namespace kw::combined {

namespace {

constexpr int kGridFontPixels = 15;
constexpr int kScrollBarAllowance = 25;
// What the red of a marked value says, for those who do not see it.
constexpr const char* kMarkedValueDescription =
    "赤字: 一方の抵抗が他方の誤差（値×誤差率）より小さい組み合わせ";

// Only the value column of a data row can be marked; the row test keeps headings out before the
// marker is read.
bool IsMarkedValue(const StringGrid& grid, int col, int row) {
  return col == 0 && row >= grid.FixedRows() && grid.Cell(2, row) == "*";
}

// Rows in the window's own colours, selected ones highlighted. The red of a marked value is
// fixed, so its background is too: red on white, and white on red while selected.
void SetCellColors(CellCanvas& canvas, bool heading, bool marked, bool selected) {
  // Tested first, so a heading keeps its button colours even when it lies in a selection.
  if (heading) {
    canvas.brushColor = clBtnFace;
    canvas.fontColor = clBtnText;
  } else if (marked) {
    canvas.brushColor = selected ? clRed : clWhite;
    canvas.fontColor = selected ? clWhite : clRed;
  } else {
    canvas.brushColor = selected ? clHighlight : clWindow;
    canvas.fontColor = selected ? clHighlightText : clWindowText;
  }
}

}  // namespace

StringGrid* PlaceResultGrid(QWidget* page, const char* name, QRect at) {
  auto* grid = Place<StringGrid>(page, name, at.left(), at.top(), at.width(), at.height(), 3, 2, 1);
  grid->setFont(DesignFont(kMonospacedGothic, kGridFontPixels));
  grid->SetEditable(true);
  grid->SetRangeSelect(true);
  // A copied row is its fields, so that it pastes into a spreadsheet as columns.
  grid->SetCopyWholeRows(true);
  // The hidden marker goes to CopiedRow as the third field, although the user never sees that
  // column.
  grid->SetRowCopier([grid](int row) {
    return CopiedRow({grid->Cell(0, row), grid->Cell(1, row), grid->Cell(2, row)});
  });
  grid->SetDrawCell(
      [grid](CellCanvas& canvas, int col, int row, const QRect& rect, const CellState& state) {
        DrawResultCell(*grid, canvas, col, row, rect, state.selected);
      });
  grid->SetCellDescriber([grid](int col, int row) {
    return IsMarkedValue(*grid, col, row) ? std::string(kMarkedValueDescription) : std::string();
  });
  return grid;
}

ResultGridSizes SetupResultGrid(StringGrid* grid, CountLabel* count, const char* resistors) {
  ResultGridSizes sizes;
  sizes.width = grid->width();
  // A grid 400 wide gives column 1 a width of 400 - 120 - 25 = 255.
  sizes.column1 = sizes.width - kValueColumnWidth - kScrollBarAllowance;
  sizes.height = grid->height();
  grid->SetColWidth(0, kValueColumnWidth);
  grid->SetColWidth(1, sizes.column1);
  // Width 0 hides the marker but leaves its text readable through Cell, which the red of the value
  // depends on.
  grid->SetColWidth(2, 0);
  grid->SetCell(0, 0, "合成抵抗値");
  grid->SetCell(1, 0, std::string(resistors) + "本の組み合わせ（許容差範囲）");
  grid->setAccessibleName(Text(std::string(resistors) + "本の組み合わせ"));
  count->SetCount(0);
  return sizes;
}

void FollowGridWidth(StringGrid* grid, const ResultGridSizes& sizes) {
  // With a creation width of 400, a grid 500 wide gets 500 - 120 - 25 = 355 here, and one of 400
  // or less goes back to 255.
  grid->SetColWidth(1, grid->width() > sizes.width
                           ? grid->width() - kValueColumnWidth - kScrollBarAllowance
                           : sizes.column1);
}

void FillResultGrid(std::shared_ptr<const ResultTable> table, StringGrid* grid, CountLabel* count) {
  // Read before the capture below moves the table away, since the count is still needed after
  // that.
  const std::size_t rows = table->Size();
  // The heading takes grid row 0, so grid row 1 is table row 0, and 5 results need 6 grid rows.
  // The function shares ownership of the table, which therefore lives at least as long as the
  // function does.
  grid->SetSource(static_cast<int>(rows) + 1, [table = std::move(table)](int row) {
    ResultCells cells = table->Cells(static_cast<std::size_t>(row - 1));
    return std::vector<std::string>{std::move(cells.value), std::move(cells.connection),
                                    std::move(cells.mark)};
  });
  count->SetCount(rows);
}

void EmptyResultGrid(StringGrid* grid, CountLabel* count) {
  // The 2 is the heading plus one blank data row.
  grid->SetSource(2, nullptr);
  count->SetCount(0);
}

void DrawResultCell(const StringGrid& grid, CellCanvas& canvas, int col, int row, const QRect& rect,
                    bool selected) {
  const bool heading = row < grid.FixedRows();
  SetCellColors(canvas, heading, IsMarkedValue(grid, col, row), selected);
  // The fill covers the whole cell and comes before the text, which it would otherwise paint over.
  canvas.FillRect(rect);
  const CellAlign align = heading    ? CellAlign::Center
                          : col == 0 ? CellAlign::Right
                                     : CellAlign::Left;
  // Only the left edge moves in by 2 pixels, so right-aligned values still end at the cell's edge.
  canvas.DrawText(grid.Cell(col, row), rect.adjusted(2, 0, 0, 0), align);
}

}  // namespace kw::combined
