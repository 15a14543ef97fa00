#pragma once

#include <QImage>
#include <QPoint>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/qt/design_font.h"
#include "platform/tcolor.h"

namespace kw {

enum class BrushStyle { Solid, BDiagonal, Clear };

struct Pen {
  TColor color = clBlack;
  int width = 1;
};

struct Brush {
  TColor color = clWhite;
  BrushStyle style = BrushStyle::Solid;
};

struct CanvasFont {
  std::string face{kProportionalGothic};
  int size = 9;  // points
  TColor color = clWindowText;
};

// One drawing call of a Canvas as it was made, pen, brush and font included, so that the
// picture can be drawn again at a finer pixel size.
struct CanvasStep {
  enum class Kind { FillRect, Rectangle, Ellipse, Line, Arc, Text };
  Kind kind;
  std::array<int, 8> at{};   // the call's coordinates, unused ones 0
  std::vector<QPoint> line;  // Line: the points in order
  std::string text;
  Pen pen;
  Brush brush;
  CanvasFont font;
};

// A bitmap drawing surface with the pixel rules the pictures are drawn by, which put every
// shape on exactly the pixels of the designed pictures:
// Rectangle, Ellipse and FillRect cover x1..x2-1 and y1..y2-1; Polyline and LineTo leave
// out the end point; Arc runs counter-clockwise from the ray through (x3, y3) to the ray
// through (x4, y4); TextOut puts the text's top-left corner at (x, y), on the brush colour
// when the brush is solid. The backward-diagonal hatch paints only its lines: the pixels
// with x + y = 7 (mod 8). Drawing beyond the bitmap is clipped. The calls are kept, those
// painted over whole left out, so that the picture can be drawn again for a finer screen.
class Canvas {
 public:
  Canvas(int width, int height);

  Pen pen;
  Brush brush;
  CanvasFont font;

  void FillRect(int x1, int y1, int x2, int y2);
  void Rectangle(int x1, int y1, int x2, int y2);
  void Ellipse(int x1, int y1, int x2, int y2);
  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  void Polyline(const std::vector<QPoint>& points);
  void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
  void TextOut(int x, int y, std::string_view text);

  TColor Pixel(int x, int y) const;
  int Width() const { return image_.width(); }
  int Height() const { return image_.height(); }
  const QImage& Image() const { return image_; }
  // The picture drawn afresh with `scale` device pixels to each of its pixels (a screen's
  // device pixel ratio): the same calls, their edges and texts at the finer pixels. At 1 it
  // is Image().
  QImage Render(qreal scale) const;

 private:
  void Plot(int x, int y, TColor color);
  void FillSpan(int y, int x1, int x2);  // brush over x1..x2 inclusive
  void StampPen(int x, int y);
  void Line(QPoint from, QPoint to);  // pen from `from`, leaving out `to`
  CanvasStep Step(CanvasStep::Kind kind, std::array<int, 8> at) const;
  void Record(CanvasStep step);

  QImage image_;
  QPoint penPos_;
  std::vector<CanvasStep> steps_;
};

}  // namespace kw
