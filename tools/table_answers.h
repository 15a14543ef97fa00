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

// The "grids" member of an answer's tail: `,"grids":{"2":[...],...}`, each grid's data rows as
// the grid shows them ([value, connection, mark] each), written a slice of rows at a time, so
// that no grid is ever held whole and running out of memory midway leaves nothing half-built
// to take apart. A grid a fault cuts short ends where it came; Close ends what is open.
class GridsWriter {
 public:
  explicit GridsWriter(std::ostream& out);
  void Write(int size, const combined::ResultTable& table);
  void Close();

 private:
  std::ostream& out_;
  bool first_ = true;
  bool inGrid_ = false;
};

}  // namespace kw::calc
