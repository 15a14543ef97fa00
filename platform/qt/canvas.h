#pragma once

#include <QImage>
#include <QPoint>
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

// A bitmap drawing surface with the GDI rules the pictures were designed with:
// Rectangle, Ellipse and FillRect cover x1..x2-1 and y1..y2-1; Polyline and LineTo leave
// out the end point; Arc runs counter-clockwise from the ray through (x3, y3) to the ray
// through (x4, y4); TextOut puts the text's top-left corner at (x, y), on the brush colour
// when the brush is solid. The backward-diagonal hatch paints only its lines: the pixels
// with x + y = 7 (mod 8). Drawing beyond the bitmap is clipped.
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

 private:
  void Plot(int x, int y, TColor color);
  void FillSpan(int y, int x1, int x2);  // brush over x1..x2 inclusive
  void StampPen(int x, int y);
  void Line(QPoint from, QPoint to);  // pen from `from`, leaving out `to`

  QImage image_;
  QPoint penPos_;
};

}  // namespace kw
