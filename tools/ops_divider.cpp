#include <string>
#include <utility>

#include "combined/divider/divider_pairs.h"
#include "combined/divider/divider_rows.h"
#include "combined/divider/divider_settings.h"
#include "combined/list/resistor_list.h"
#include "tools/calc_protocol.h"
#include "tools/list_fields.h"

namespace kw::calc {

namespace {

using combined::DividerKind;

DividerKind ModeField(const Json& request) {
  const std::string mode = TextField(request, "mode");
  if (mode == "divider") return DividerKind::Divider;
  if (mode == "feedback") return DividerKind::Feedback;
  throw BadRequest("field 'mode' must be \"divider\" or \"feedback\"");
}

std::string OptionalText(const Json& request, const char* name) {
  return request.contains(name) ? TextField(request, name) : std::string();
}

int OptionalInt(const Json& request, const char* name, int low, int high, int fallback) {
  return request.contains(name) ? IntInRange(request, name, low, high) : fallback;
}

combined::DividerTexts TextsOf(const Json& request) {
  combined::DividerTexts texts;
  texts.kind = ModeField(request);
  texts.supply = TextField(request, texts.kind == DividerKind::Divider ? "vin" : "vref");
  texts.vout = TextField(request, "vout");
  texts.legParts = OptionalInt(request, "legParts", 1, 2, 2);
  texts.totalMin = OptionalText(request, "totalMin");
  texts.totalMax = OptionalText(request, "totalMax");
  return texts;
}

Json RowAnswer(const combined::DividerRow& row, int resistors, double wanted) {
  return {{"r1", row.r1},
          {"r2", row.r2},
          {"r1Value", row.r1Value},
          {"r2Value", row.r2Value},
          {"vout", row.vout},
          {"deviation", row.deviation},
          {"text", combined::DividerRowText(row, resistors, wanted)}};
}

// The pairs of legs nearest the wanted voltage, by the resistors in all.
Answer DividerPairs(const Json& request) {
  combined::ListResult list = combined::ReadResistorList(LinesField(request));
  if (list.failure) return ListAnswer(std::move(list));
  const combined::DividerTexts texts = TextsOf(request);
  const int count =
      OptionalInt(request, "count", 1, combined::kMostDividerRows, combined::kDefaultDividerRows);
  const combined::DividerSettingsResult read = combined::ReadDividerSettings(texts);
  if (read.error) return Json{{"error", read.error->field}, {"message", read.error->message}};
  const combined::DividerRowsByTotal found =
      combined::FindDividerPairs(list.entries, read.settings, count);
  Json rows = Json::object();
  for (std::size_t i = 0; i < found.size(); ++i) {
    if (found[i].empty()) continue;
    const int resistors = static_cast<int>(i) + 2;
    Json listed = Json::array();
    for (const combined::DividerRow& row : found[i]) {
      listed.push_back(RowAnswer(row, resistors, read.settings.vout));
    }
    rows[std::to_string(resistors)] = listed;
  }
  return Json{{"rows", rows}};
}

}  // namespace

void RegisterDividerOps(OpTable& table) {
  table["DividerPairs"] = DividerPairs;
}

}  // namespace kw::calc
