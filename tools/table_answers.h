#pragma once

#include <ostream>
#include <string>

#include "combined/result_table.h"
#include "tools/calc_protocol.h"

namespace kw::calc {

// FNV-1a 64 over the row texts in table order, each followed by a line feed, as 16 hex digits.
std::string TableHash(const combined::ResultTable& table);

// The row texts as the elements of a JSON array, written as they are made: the memory taken
// is a few chunks of texts, however long the table.
void WriteTableTexts(std::ostream& out, const combined::ResultTable& table);

// The data rows as the grid shows them: [value, connection, mark] each.
Json TableCells(const combined::ResultTable& table);

}  // namespace kw::calc
