/*
 * Paints an LED and its beam at fixed pixel positions. DrawBeamDiagram clears the background and
 * draws the leads, lets ColourBeam paint the coloured parts, then adds the measuring lines and
 * texts on top. Both advance the caller's counter, which picks the colour.
 */
#include "halfangle/ui/beam_diagram.h"

namespace kw::halfangle {

namespace {

// TColor holds red in its lowest byte and blue in its third, so 0x0000FFFF is red plus green.
constexpr TColor kYellow = 0x0000FFFF;
constexpr TColor kLimeGreen = 0x0000FF00;
constexpr TColor kBlue = 0x00FF0000;
constexpr int kColors = 4;

void DrawDistanceLine(Canvas& canvas) {
  canvas.TextOut(145, 170, "a");
  canvas.Polyline({{65, 165}, {60, 170}, {66, 176}});
  // Drawn after the letter, so it crosses the top row of the letter's background.
  canvas.Polyline({{60, 170}, {230, 170}});
  canvas.Polyline({{225, 165}, {230, 170}, {224, 176}});
}

void DrawDiameterLine(Canvas& canvas) {
  canvas.TextOut(275, 78, "b");
  canvas.Polyline({{260, 25}, {265, 20}, {271, 26}});
  canvas.Polyline({{265, 20}, {265, 150}});
  canvas.Polyline({{260, 145}, {265, 150}, {271, 144}});
}

// Between the beam edges, counter-clockwise through the ellipse's rightmost point (85, 85).
void DrawAngleArc(Canvas& canvas) {
  canvas.Arc(-45, 45, 85, 125, 230, 149, 230, 20);
  canvas.TextOut(95, 78, "半値角");
}

}  // namespace

TColor BeamColor(int counter) {
  switch (counter) {
    case 1:
      return kYellow;
    case 2:
      return clRed;
    case 3:
      return kLimeGreen;
    default:
      return kBlue;
  }
}

void ColourBeam(Canvas& canvas, int& counter) {
  ++counter;
  const TColor color = BeamColor(counter);
  // Wrapped only after the colour is chosen: 3 becomes 4, paints blue and is stored as 0, so the
  // next call paints yellow.
  if (counter >= kColors) counter = 0;
  canvas.pen.color = color;
  canvas.brush = {color, BrushStyle::Solid};
  canvas.Ellipse(32, 72, 58, 97);
  canvas.Rectangle(20, 72, 45, 97);
  canvas.Polyline({{230, 20}, {20, 84}, {230, 149}});
  canvas.brush.style = BrushStyle::BDiagonal;
  canvas.Ellipse(210, 20, 250, 149);
}

void DrawBeamDiagram(Canvas& canvas, int& counter, QSize windowSize) {
  canvas.pen = {clBlack, 1};
  canvas.font.size = 12;
  canvas.brush = {clBtnFace, BrushStyle::Solid};
  canvas.FillRect(0, 0, windowSize.width(), windowSize.height());
  canvas.brush.color = clBlack;
  canvas.Rectangle(5, 78, 20, 80);
  canvas.Rectangle(5, 89, 20, 91);
  ColourBeam(canvas, counter);
  // ColourBeam leaves its colour in the pen and hatching in the brush; both are reset before the
  // black lines and texts.
  canvas.pen = {clBlack, 1};
  canvas.brush = {clBtnFace, BrushStyle::Solid};
  DrawDistanceLine(canvas);
  DrawDiameterLine(canvas);
  DrawAngleArc(canvas);
}

}  // namespace kw::halfangle
