#include "tools/list_fields.h"

#include "combined/box_places.h"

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

Json ListAnswer(const combined::ListResult& list) {
  Json answer;
  if (list.failure) {
    const bool bad = list.failure->error == combined::ListError::BadValue;
    answer = BoxErrorAnswer(bad ? "BadValue" : "EmptyList", combined::ListErrorBox(*list.failure));
    if (bad) answer["line"] = list.failure->line;
  }
  answer["lines"] = list.lines;
  if (!list.failure) {
    Json entries = Json::array();
    for (const combined::ResistorEntry& entry : list.entries) {
      entries.push_back({{"text", entry.text}, {"value", DoubleText(entry.value)}});
    }
    answer["entries"] = entries;
  }
  return answer;
}

}  // namespace kw::calc
