#pragma once

#include <string>
#include <string_view>

#include "combined/result_table.h"

namespace kw::combined {

// A result row as a copy writes it, a field for each column of a spreadsheet: the value, the
// connection, the tolerance range as the table writes it ("(4.75-5.25)") and "*" where the row
// is marked (its value shown red), separated by tabs, without the spaces that line the fields
// up on the screen. Empty fields at the end are left out; one inside stays, so that every
// field keeps its column.
std::string CopiedRow(const ResultCells& cells);

// The same from a whole row text, as the tables and the nearest-row searches write it.
std::string CopiedRowOfText(std::string_view rowText);

}  // namespace kw::combined
