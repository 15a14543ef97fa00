/*
 * Answers a request for pairs of divider resistors. The JSON fields become a resistor list and a
 * set of texts, the combined library checks the texts and searches the pairs, and the rows found
 * go back grouped by how many resistors they use. An unknown mode or side throws BadRequest, while
 * a list or setting that the library refuses comes back as an ordinary answer with its own
 * message. The list is read first, so its failure hides trouble in the other fields.
 */
#include <string>
#include <utility>

#include "combined/divider/divider_pairs.h"
#include "combined/divider/divider_rows.h"
#include "combined/divider/divider_settings.h"
#include "combined/list/resistor_list.h"
#include "combined/table/combination_search.h"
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

combined::DividerSide SideField(const Json& request) {
  if (!request.contains("side")) return combined::DividerSide::Nearest;
  const std::string side = TextField(request, "side");
  if (side == "nearest") return combined::DividerSide::Nearest;
  if (side == "atOrBelow") return combined::DividerSide::AtOrBelow;
  if (side == "atOrAbove") return combined::DividerSide::AtOrAbove;
  throw BadRequest("field 'side' must be \"nearest\", \"atOrBelow\" or \"atOrAbove\"");
}

// The fallback stands in for an absent field only; a field that is present goes through TextField,
// even if its text is empty.
std::string OptionalText(const Json& request, const char* name,
                         const std::string& fallback = std::string()) {
  return request.contains(name) ? TextField(request, name) : fallback;
}

int OptionalInt(const Json& request, const char* name, int low, int high, int fallback) {
  return request.contains(name) ? IntInRange(request, name, low, high) : fallback;
}

combined::DividerTexts TextsOf(const Json& request) {
  combined::DividerTexts texts;
  texts.kind = ModeField(request);
  // The kind must be settled first, since it picks the name the supply is read under: "vin" for a
  // divider, "vref" for feedback. The other name is not looked at.
  texts.supply = TextField(request, texts.kind == DividerKind::Divider ? "vin" : "vref");
  texts.vout = TextField(request, "vout");
  texts.legParts = OptionalInt(request, "legParts", 1, 2, 2);
  texts.totalMin = OptionalText(request, "totalMin");
  texts.totalMax = OptionalText(request, "totalMax");
  texts.side = SideField(request);
  return texts;
}

Json RowAnswer(const combined::DividerRow& row, int resistors, double wanted) {
  return {{"r1", row.r1},
          {"r2", row.r2},
          {"r1Value", row.r1Value},
          {"r2Value", row.r2Value},
          {"vout", row.vout},
          {"deviation", row.deviation},
          {"milliamps", row.milliamps},
          {"r1Milliwatts", row.r1Milliwatts},
          {"r2Milliwatts", row.r2Milliwatts},
          {"voutMin", row.voutMin},
          {"voutMax", row.voutMax},
          {"text", combined::DividerRowText(row, resistors, wanted)}};
}

// The pairs of legs nearest the wanted voltage, by the resistors in all.
Answer DividerPairs(const Json& request) {
  combined::ListResult list = combined::ReadResistorList(LinesField(request));
  // The list is moved from on this returning path only, so its entries are still whole for the
  // search below.
  if (list.failure) return ListAnswer(std::move(list));
  const combined::DividerTexts texts = TextsOf(request);
  const int count =
      OptionalInt(request, "count", 1, combined::kMostDividerRows, combined::kDefaultDividerRows);
  // The page's tolerance text, read as the tables read it.
  const std::string tolerance = OptionalText(request, "tolerance", "5");
  const combined::DividerSettingsResult read = combined::ReadDividerSettings(texts);
  // The settings are used only past this point, once the reading has reported no error.
  if (read.error) return Json{{"error", read.error->field}, {"message", read.error->message}};
  const combined::DividerRowsByTotal found = combined::FindDividerPairs(
      list.entries, read.settings, combined::ToleranceFraction(tolerance), count);
  Json rows = Json::object();
  for (std::size_t i = 0; i < found.size(); ++i) {
    // A total without rows gets no key, so a caller must take a missing key as "none found".
    if (found[i].empty()) continue;
    // Two legs need at least two resistors, so found[0] holds the rows of 2 in all and found[2]
    // those of 4, written under the key "4".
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
