/*
 * Turns a request's "lines" into strings and a list result into an answer, with failure fields
 * built at once and the longer texts left to a tail.
 */
#include "tools/list_fields.h"

#include <utility>

#include "combined/box_places.h"
#include "tools/answer_writer.h"

namespace kw::calc {

std::vector<std::string> LinesField(const Json& request) {
  const Json& field = Field(request, "lines");
  if (!field.is_array()) throw BadRequest("field 'lines' must be an array of texts");
  std::vector<std::string> lines;
  for (const Json& line : field) {
    if (!line.is_string()) throw BadRequest("field 'lines' must be an array of texts");
    lines.push_back(line.get<std::string>());
  }
  return lines;
}

Answer ListAnswer(combined::ListResult list) {
  Answer answer;
  if (list.failure) {
    const bool bad = list.failure->error == combined::ListError::BadValue;
    answer.fields =
        BoxErrorAnswer(bad ? "BadValue" : "EmptyList", combined::ListErrorBox(*list.failure));
    if (bad) answer.fields["line"] = list.failure->line;
  }
  // The tail takes the list over by move, so `list` must not be read after this. It tests its own
  // copy of the failure: a failed list still writes its lines, but no entries.
  answer.tail = [list = std::move(list)](AnswerWriter& out) {
    out.TextList("lines", list.lines);
    if (list.failure) return;
    out.OpenArray("entries");
    for (const combined::ResistorEntry& entry : list.entries) {
      out.Add({{"text", entry.text}, {"value", DoubleText(entry.value)}});
    }
    out.Close();
  };
  return answer;
}

}  // namespace kw::calc
