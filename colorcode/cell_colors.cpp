/*
 * Finds a cell's colours in the code table, using its text plus a suffix as the key.
 */
#include "colorcode/cell_colors.h"

#include "platform/int_text.h"

namespace kw::colorcode {

CellColors ChartCellColors(const CodeTable& table, const std::string& text) {
  const std::string background = table.Value(text + "B");
  // The "F" value is read only when "B" has one.
  if (background.empty()) return {};
  return {static_cast<TColor>(StrToInt(background)),
          static_cast<TColor>(StrToInt(table.Value(text + "F")))};
}

}  // namespace kw::colorcode
