#pragma once

#include <string>
#include <string_view>

namespace kw::combined {

// A row text taken apart for a list of rows: the value as printed, without its padding; the
// connection; the tolerance range in its parentheses, empty where the table has none; and
// whether the row carries the mark.
struct RowPieces {
  std::string value;
  std::string connection;
  std::string range;
  bool marked = false;
};

RowPieces SplitRowText(std::string_view rowText);

}  // namespace kw::combined
