/*
 * Serves the colour-code chart, SMD-code and resistor-picture operations. Each handler reads its
 * request's fields, hands them to the colorcode functions and turns the result into JSON. The
 * chart comes in through ColumnsField and goes out through ColumnsJson, and both a selected band
 * and an encoded value end in DecodedAnswer, so the new columns return with their labels. The code
 * table behind Table() is the one state kept here between requests.
 */
#include <algorithm>

#include "colorcode/band_chart.h"
#include "colorcode/box_places.h"
#include "colorcode/cell_colors.h"
#include "colorcode/code_table.h"
#include "colorcode/decode_bands.h"
#include "colorcode/encode_value.h"
#include "colorcode/smd_code.h"
#include "colorcode/smd_codes_of.h"
#include "colorcode/ui/resistor_picture.h"
#include "platform/runtime_fault.h"
#include "tools/calc_protocol.h"
#include "tools/picture_answer.h"

namespace kw::calc {

namespace {

using colorcode::BandCode;

// Built on the first call and shared by later ones; a build that throws is tried again at the next
// call.
const colorcode::CodeTable& Table() {
  static const colorcode::CodeTable table = colorcode::BuildCodeTable();
  return table;
}

// Rows 0 and 1 of the chart's five columns: [{"row0": name, "row1": meaning}, ...].
BandCode ColumnsField(const Json& request) {
  const Json& columns = Field(request, "columns");
  // The size is checked before the loop because indexing a const Json array past its end is
  // undefined.
  if (!columns.is_array() || columns.size() != colorcode::kChartCols) {
    throw BadRequest("field 'columns' must be an array of five columns");
  }
  BandCode code;
  for (std::size_t col = 0; col < code.size(); ++col) {
    // Without this check a column such as 7 would be reported as missing 'row0', since `contains`
    // is false for anything but an object.
    if (!columns[col].is_object()) throw BadRequest("a column must be an object");
    code[col] = {TextField(columns[col], "row0"), TextField(columns[col], "row1")};
  }
  return code;
}

Json ColumnsJson(const BandCode& code) {
  Json columns = Json::array();
  for (const colorcode::ChartColumn& column : code) {
    columns.push_back({{"row0", column.name}, {"row1", column.meaning}});
  }
  return columns;
}

// The chart's columns with the labels the decoding gives for them; a decoding that fails
// keeps the columns, which were written before it.
Json DecodedAnswer(const BandCode& code) {
  Json answer{{"columns", ColumnsJson(code)}};
  // The labels are set only once DecodeBands has returned, so a fault leaves the columns and
  // "fault" without labels. Other exceptions pass on to HandleRequest, whose answer has no
  // columns.
  try {
    const colorcode::DecodedLabels labels = colorcode::DecodeBands(Table(), code);
    answer["Label36"] = labels.value;
    answer["Label37"] = labels.tolerance;
    answer["Label40"] = labels.range;
  } catch (const RuntimeFault& fault) {
    answer["fault"] = fault.Message();
  }
  return answer;
}

Json CodeTableOp(const Json& r) {
  if (r.contains("key")) return Json{{"value", Table().Value(TextField(r, "key"))}};
  return Json{{"lines", Table().Lines()}};
}

// No catch here: a RuntimeFault from the decoding reaches HandleRequest and becomes the whole
// answer.
Json DecodeBandsOp(const Json& r) {
  BandCode code;
  code[0].meaning = TextField(r, "D0");
  code[1].meaning = TextField(r, "D1");
  code[2].meaning = TextField(r, "D2");
  // The multiplier's column is given both its name and its meaning; the other four get a meaning
  // alone.
  code[colorcode::kMultiplierCol] = {TextField(r, "C"), TextField(r, "M")};
  code[colorcode::kToleranceCol].meaning = TextField(r, "T");
  const colorcode::DecodedLabels labels = colorcode::DecodeBands(Table(), code);
  return Json{{"Label36", labels.value}, {"Label37", labels.tolerance}, {"Label40", labels.range}};
}

Json SelectBandOp(const Json& r) {
  const BandCode code = ColumnsField(r);
  // Both indexes count from 0, so with five columns `col` runs from 0 to 4, and 5 is a bad
  // request.
  const int col = IntInRange(r, "col", 0, colorcode::kChartCols - 1);
  const int row = IntInRange(r, "row", 0, colorcode::kChartRows - 1);
  const auto next = colorcode::SelectBand(Table(), code, col, row);
  if (!next) return Json{{"unchanged", true}};
  return DecodedAnswer(*next);
}

Json EncodeValueOp(const Json& r) {
  const std::string text = TextField(r, "text");
  const int unit = IntInRange(r, "unit", 0, static_cast<int>(colorcode::kUnitItems.size()) - 1);
  const std::string tolerance = TextField(r, "tolerance");
  // A tolerance must match a list item exactly; anything else is refused before the encoding
  // starts.
  if (std::find(colorcode::kToleranceItems.begin(), colorcode::kToleranceItems.end(), tolerance) ==
      colorcode::kToleranceItems.end()) {
    throw BadRequest("field 'tolerance' must be an item of the tolerance list");
  }
  // "fiveBand" has no fallback, so a request without it is refused.
  const auto result =
      colorcode::EncodeValue(Table(), text, unit, tolerance, BoolField(r, "fiveBand"));
  if (const auto* error = std::get_if<colorcode::EncodeError>(&result)) {
    return BoxErrorAnswer(error->number, colorcode::EncodeErrorBox(*error));
  }
  return DecodedAnswer(std::get<BandCode>(result));
}

Json SmdCodeOp(const Json& r) {
  const colorcode::SmdReadResult result = colorcode::ReadSmdCode(TextField(r, "code"));
  if (const auto* error = std::get_if<colorcode::SmdError>(&result)) {
    return Json{{"error", "code"}, {"message", error->message}};
  }
  const auto& reading = std::get<colorcode::SmdReading>(result);
  Json answer{{"ohms", DoubleText(reading.ohms)}};
  // The field is present only for an EIA-96 reading; other answers omit it.
  if (reading.eia96) answer["tolerance"] = "1";
  answer["text"] = reading.text;
  return answer;
}

Json SmdCodesOfOp(const Json& r) {
  const colorcode::SmdCodesResult result = colorcode::SmdCodesOf(TextField(r, "value"));
  if (const auto* error = std::get_if<colorcode::SmdError>(&result)) {
    return Json{{"error", "value"}, {"message", error->message}};
  }
  const auto& found = std::get<colorcode::SmdCodes>(result);
  // Starts as an object, so that a value with none of the three codes answers {"codes":{}} and not
  // null.
  Json codes = Json::object();
  if (found.threeDigit) codes["3"] = *found.threeDigit;
  if (found.fourDigit) codes["4"] = *found.fourDigit;
  if (found.eia96) codes["eia96"] = *found.eia96;
  return Json{{"codes", codes}};
}

// The picture as the window leaves it for this code: the body, then each column's band.
Json ResistorPictureOp(const Json& r) {
  const BandCode code = ColumnsField(r);
  Canvas canvas(colorcode::kPictureWidth, colorcode::kPictureHeight);
  colorcode::DrawResistorBody(canvas);
  for (int col = 0; col < colorcode::kChartCols; ++col) {
    const std::string& name = code[static_cast<std::size_t>(col)].name;
    // The band's colour comes from row 0 alone; row 1 must be in the request but does not affect
    // the drawing.
    colorcode::DrawBand(canvas, col, colorcode::ChartCellColors(Table(), name).background, name);
  }
  return PictureAnswer(r, canvas);
}

}  // namespace

// The handlers return Json, which converts to an Answer with no tail, so these answers are
// complete before any of them is written. Assigning to a name already in the table replaces its
// handler, so names must differ across all the Register functions.
void RegisterColorCodeOps(OpTable& table) {
  table["CodeTable"] = CodeTableOp;
  table["DecodeBands"] = DecodeBandsOp;
  table["SelectBand"] = SelectBandOp;
  table["EncodeValue"] = EncodeValueOp;
  table["ResistorPicture"] = ResistorPictureOp;
  table["SmdCode"] = SmdCodeOp;
  table["SmdCodesOf"] = SmdCodesOfOp;
}

}  // namespace kw::calc
