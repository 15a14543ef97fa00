#pragma once

#include <span>
#include <string>
#include <string_view>

#include "combined/table/result_table.h"

namespace kw::combined {

// Fields as a copy writes them, so that they paste into a spreadsheet as columns: separated by
// tabs, without the spaces that line them up on the screen. Empty fields at the end are left
// out; one inside stays, so that every field keeps its column.
std::string JoinedFields(std::span<const std::string_view> fields);

// A result row as a copy writes it: the value, the connection, the tolerance range as the
// table writes it ("(4.75-5.25)") and "*" where the row is marked (its value shown red).
std::string CopiedRow(const ResultCells& cells);

// The same from a whole row text, as the tables and the nearest-row searches write it.
std::string CopiedRowOfText(std::string_view rowText);

}  // namespace kw::combined
