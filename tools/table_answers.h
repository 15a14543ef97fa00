#pragma once

#include <string>

#include "combined/result_table.h"
#include "tools/answer_writer.h"

namespace kw::calc {

// FNV-1a 64 over the row texts in table order, each followed by a line feed, as 16 hex digits.
std::string TableHash(const combined::ResultTable& table);

// The row texts as the elements of the open array, written as they are made: the memory taken
// is a few chunks of texts, however long the table.
void WriteTableTexts(AnswerWriter& out, const combined::ResultTable& table);

// The table's grid as the member `size` of the open object: its data rows as the grid shows
// them ([value, connection, mark] each), written a row at a time, so that no grid is ever held
// whole.
void WriteGrid(AnswerWriter& out, int size, const combined::ResultTable& table);

}  // namespace kw::calc
