#pragma once

#include <string>

#include "colorcode/code_table.h"
#include "platform/tcolor.h"

namespace kw::colorcode {

// Colour names are shown in their own colours; every other text black on white.
struct CellColors {
  TColor background = clWhite;
  TColor text = clBlack;

  bool operator==(const CellColors&) const = default;
};

CellColors ChartCellColors(const CodeTable& table, const std::string& text);

}  // namespace kw::colorcode
