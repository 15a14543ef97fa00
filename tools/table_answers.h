#pragma once

#include <string>

#include "combined/table/result_table.h"
#include "tools/answer_writer.h"

namespace kw::calc {

// The sizes of the tables, in the order the window builds them.
inline constexpr int kTableSizes[] = {2, 3, 4};

// What a calculation over the tables asks for besides the list.
struct TableRequest {
  std::string toleranceText;
  combined::FourResistorOptions options;
};

// The request's "series", "parallel" and "mixed" connections of four resistors, each made
// unless it is false.
combined::FourResistorOptions OptionsField(const Json& request);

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
