#include "colorcode/ui/resistor_picture.h"

namespace kw::colorcode {

namespace {

constexpr TColor kGold = 3394815;  // the chart's background of 金
constexpr TColor kGoldEdge = 0x00CCCCCC;

int BandLeft(int col) {
  return 50 + 13 * col;
}

}  // namespace

void DrawResistorBody(Canvas& canvas) {
  // The whole bitmap; anything beyond it is clipped anyway.
  canvas.brush.color = clBtnFace;
  canvas.FillRect(0, 0, canvas.Width(), canvas.Height());
  canvas.pen = {clBlack, 3};
  canvas.MoveTo(5, 19);
  canvas.LineTo(155, 19);
  canvas.brush.color = kBodyColor;
  canvas.pen.width = 1;
  canvas.Rectangle(35, 5, 125, 34);
  canvas.Ellipse(20, 2, 55, 37);
  canvas.Ellipse(105, 2, 140, 37);
  // Paints over the inner outlines and the side edges: only the top and bottom edges and
  // the caps' outer arcs stay black.
  canvas.pen.color = kBodyColor;
  canvas.Rectangle(35, 6, 125, 33);
}

void DrawBand(Canvas& canvas, int col, TColor color, const std::string& name) {
  const bool noBand = color == clWhite && name != "白";
  canvas.brush.color = noBand ? kBodyColor : color;
  canvas.pen = {noBand ? kBodyColor : color, 1};
  const int left = BandLeft(col);
  canvas.Rectangle(left, 6, left + 9, 33);
  if (color == kGold) {
    canvas.pen.color = kGoldEdge;
    canvas.MoveTo(left, 6);
    canvas.LineTo(left, 33);
    canvas.MoveTo(left + 8, 6);
    canvas.LineTo(left + 8, 33);
  }
}

}  // namespace kw::colorcode
