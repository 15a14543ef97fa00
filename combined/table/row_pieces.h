#pragma once

#include <string>
#include <string_view>

#include "combined/table/result_table.h"

namespace kw::combined {

// The sign a marked row carries (its value shown red), as the tables write it.
inline constexpr std::string_view kRowMark = "*";

// A result row taken apart into its fields: the value and the connection without the spaces
// that line them up, the tolerance range in its parentheses (empty where there is none), and
// whether the row is marked.
struct RowPieces {
  std::string value;
  std::string connection;
  std::string range;
  bool marked = false;
};

// From a grid's cells: the range is the last "(" of the connection cell where it follows a
// space and what it opens ends the cell with no space inside, as the parentheses of a
// connection always enclose spaces ("100 S (100 P 100)") and a range never does.
RowPieces SplitCells(const ResultCells& cells);

// From a row text, as the tables and the nearest-row searches write it, split as the grids
// split it; a text without the separator is all value.
RowPieces SplitRowText(std::string_view rowText);

}  // namespace kw::combined
