#include "combined/row_text.h"

#include "combined/value_field.h"

namespace kw::combined {

void AppendConnection(std::string& out, const Kind& kind, std::span<const uint32_t> indices,
                      const std::vector<ResistorEntry>& entries) {
  const std::string_view form = FormOf(kind).connection;
  std::size_t place = 0;
  for (std::size_t i = 0; i < form.size(); ++i) {
    if (form[i] == '%') {
      out += entries[indices[kind.places[place++]]].text;
      ++i;
    } else {
      out += form[i];
    }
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
