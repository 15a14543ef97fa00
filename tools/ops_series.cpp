/*
 * Answers a request for the values of a named series between two bounds, all three given as texts:
 * the values come back as lines, or the refused field's name with a message.
 */
#include <utility>

#include "combined/series/e_series.h"
#include "tools/answer_writer.h"
#include "tools/calc_protocol.h"
#include "tools/list_fields.h"

namespace kw::calc {

namespace {

Answer SeriesValues(const Json& request) {
  combined::SeriesResult series = combined::SeriesValues(
      TextField(request, "series"), TextField(request, "from"), TextField(request, "to"));
  if (series.failure) {
    return Json{{"error", series.failure->field}, {"message", series.failure->message}};
  }
  return TextListAnswer(Json::object(), "lines", std::move(series.lines));
}

}  // namespace

void RegisterSeriesOps(OpTable& table) {
  table["SeriesValues"] = SeriesValues;
}

}  // namespace kw::calc
