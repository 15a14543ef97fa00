#include "combined/row_pieces.h"

#include "combined/row_text.h"

namespace kw::combined {

namespace {

std::string_view TrimSpaces(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

}  // namespace

// After the connection comes its mark sign, a space or "*", so a text without a range never
// ends in ")"; a range holds no "(" of its own.
RowPieces SplitRowText(std::string_view rowText) {
  RowPieces pieces;
  const std::size_t separator = rowText.find(kFieldSeparator);
  pieces.value = TrimSpaces(rowText.substr(0, separator));
  if (separator == std::string_view::npos) return pieces;
  std::string_view rest = rowText.substr(separator + kFieldSeparator.size());
  const std::size_t open = rest.rfind('(');
  if (rest.ends_with(')') && open != std::string_view::npos) {
    pieces.range = rest.substr(open);
    rest = rest.substr(0, open);
  }
  rest = TrimSpaces(rest);
  pieces.marked = rest.ends_with('*');
  if (pieces.marked) rest.remove_suffix(1);
  pieces.connection = rest;
  return pieces;
}

}  // namespace kw::combined
