#pragma once

#include <QString>

#include "platform/qt/canvas.h"
#include "tools/calc_protocol.h"

namespace kw::calc {

// The answer of a picture op: the canvas's size and the colour at each probe point
// ("probe": [[x, y], ...]); with "save", the bitmap is also written there as PNG.
inline Json PictureAnswer(const Json& request, const Canvas& canvas) {
  const Json& probe = Field(request, "probe");
  if (!probe.is_array()) throw BadRequest("field 'probe' must be an array of [x, y]");
  Json colors = Json::array();
  for (const Json& point : probe) {
    if (!point.is_array() || point.size() != 2) throw BadRequest("a probe point must be [x, y]");
    const int64_t x = IntValue(point[0], "a probe x"), y = IntValue(point[1], "a probe y");
    if (x < 0 || y < 0 || x >= canvas.Width() || y >= canvas.Height()) {
      throw BadRequest("probe point outside the picture");
    }
    colors.push_back(ColorText(canvas.Pixel(static_cast<int>(x), static_cast<int>(y))));
  }
  if (request.contains("save") &&
      !canvas.Image().save(QString::fromStdString(TextField(request, "save")), "PNG")) {
    throw BadRequest("cannot write the PNG file");
  }
  return Json{{"width", canvas.Width()}, {"height", canvas.Height()}, {"colors", colors}};
}

}  // namespace kw::calc
