/*
 * Writes the form's literals and the resistors' texts in turn: kind.places picks each resistor out
 * of indices, and one more literal closes the connection.
 */
#include "combined/table/row_text.h"

namespace kw::combined {

void AppendConnection(std::string& out, const Kind& kind, std::span<const uint32_t> indices,
                      const std::vector<ResistorEntry>& entries) {
  const FormPieces& pieces = PiecesOf(kind);
  out += pieces.literal[0];
  for (int p = 0; p < pieces.places; ++p) {
    out += entries[indices[kind.places[static_cast<std::size_t>(p)]]].text;
    out += pieces.literal[static_cast<std::size_t>(p) + 1];
  }
}

}  // namespace kw::combined
