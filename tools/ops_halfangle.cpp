#include <cstdint>
#include <variant>

#include "halfangle/box_places.h"
#include "halfangle/brightness.h"
#include "halfangle/spot_diameter.h"
#include "halfangle/ui/beam_diagram.h"
#include "platform/main_window_size.h"
#include "tools/calc_protocol.h"
#include "tools/picture_answer.h"

namespace kw::calc {

namespace {

// The main window's designed outer size: the diagram's background fill spans it.
constexpr QSize kWindowSize{kMainWindowOuterSize.width, kMainWindowOuterSize.height};

int IntArgument(const Json& r, const char* name) {
  const int64_t value = IntField(r, name);
  if (value < INT32_MIN || value > INT32_MAX) {
    throw BadRequest(std::string("field '") + name + "' is beyond 32 bits");
  }
  return static_cast<int>(value);
}

const char* ErrorName(halfangle::BrightnessErrorKind kind) {
  switch (kind) {
    case halfangle::BrightnessErrorKind::Brightness:
      return "brightness";
    case halfangle::BrightnessErrorKind::Range:
      return "range";
    case halfangle::BrightnessErrorKind::Number:
      return "number";
  }
  return "number";
}

Json SpotDiameterOp(const Json& r) {
  return Json{
      {"text", halfangle::SpotDiameter(IntArgument(r, "angle"), IntArgument(r, "distance"))}};
}

Json ConvertBrightnessOp(const Json& r) {
  const auto outcome =
      halfangle::ConvertBrightness({TextField(r, NameIn(r, {"brightnessMcd", "Edit16"})),
                                    TextField(r, NameIn(r, {"angleDegrees", "Edit17"})),
                                    TextField(r, NameIn(r, {"otherAngleDegrees", "Edit19"}))});
  if (const auto* error = std::get_if<halfangle::BrightnessError>(&outcome)) {
    return BoxErrorAnswer(ErrorName(error->kind), halfangle::BrightnessErrorBox(*error));
  }
  return Json{{"Edit18", std::get<std::string>(outcome)}};
}

// The diagram as the window shows it after its creation and `clicks` clicks.
Json BeamDiagramOp(const Json& r) {
  const int64_t clicks = IntField(r, "clicks");
  if (clicks < 0) throw BadRequest("field 'clicks' must not be negative");
  Canvas canvas(halfangle::kDiagramWidth, halfangle::kDiagramHeight);
  int counter = 0;
  halfangle::DrawBeamDiagram(canvas, counter, kWindowSize);
  // Once every coloured part has been repainted by a click, the picture depends only on the
  // colour, which repeats every four clicks: a huge count need not be drawn click by click.
  const int64_t repaints = clicks < 4 ? clicks : 4 + clicks % 4;
  for (int64_t i = 0; i < repaints; ++i) {
    halfangle::ColourBeam(canvas, counter);
  }
  return PictureAnswer(r, canvas);
}

}  // namespace

void RegisterHalfAngleOps(OpTable& table) {
  table["SpotDiameter"] = SpotDiameterOp;
  table["ConvertBrightness"] = ConvertBrightnessOp;
  table["BeamDiagram"] = BeamDiagramOp;
}

}  // namespace kw::calc
