/*
 * Builds row text by plain string appends, with form literals and entry texts alternating in a
 * connection that a finished row takes ready-made.
 */
#include "combined/row_text.h"

#include "combined/value_field.h"

namespace kw::combined {

void AppendConnection(std::string& out, const Kind& kind, std::span<const uint32_t> indices,
                      const std::vector<ResistorEntry>& entries) {
  const FormPieces& pieces = PiecesOf(kind);
  out += pieces.literal[0];
  for (int p = 0; p < pieces.places; ++p) {
    // The kind's place selects one of the combination's indices, and that index selects the entry.
    out += entries[indices[kind.places[static_cast<std::size_t>(p)]]].text;
    out += pieces.literal[static_cast<std::size_t>(p) + 1];
  }
}

std::string FormatRowText(const CombinationRow& row) {
  std::string text;
  AppendValueField(text, FieldKeyOf(row.value));
  text += kFieldSeparator;
  text += row.connection;
  text += row.marked ? '*' : ' ';
  return text;
}

}  // namespace kw::combined
