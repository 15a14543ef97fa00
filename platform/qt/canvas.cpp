/*
 * Paints shapes pixel by pixel into a 32-bit image and keeps the calls as steps, so that the
 * picture can be replayed through a QPainter at another scale. Each shape call first records a
 * step with the current pen, brush and font, then paints: fills go through FillSpan and outlines
 * through StampPen, both ending in Plot, which clips. TextOut paints on the image with a QPainter
 * instead. A shape that painted without recording would be missing from Render at scales other
 * than 1.
 */
#include "platform/qt/canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "platform/qt/canvas_steps.h"
#include "platform/qt/design_font.h"
#include "platform/qt/qt_conversions.h"

namespace kw {

namespace {

// The pixels of the ellipse inscribed in x1..x2-1, y1..y2-1, tested at pixel centres.
struct EllipseShape {
  // Centre and half-axes, with the far edges exclusive: x from 0 to 10 gives centre 5 and radius
  // 5, and the centres of pixels 0 and 9 lie 4.5 to either side.
  double cx, cy, rx, ry;

  EllipseShape(int x1, int y1, int x2, int y2)
      : cx((x1 + x2) / 2.0),
        cy((y1 + y2) / 2.0),
        rx(std::abs(x2 - x1) / 2.0),
        ry(std::abs(y2 - y1) / 2.0) {}

  // A flat ellipse holds no pixel, which also avoids dividing by zero. The small slack keeps pixel
  // centres that lie exactly on the edge inside despite rounding.
  bool Contains(int x, int y) const {
    if (rx <= 0 || ry <= 0) return false;
    const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
    return dx * dx + dy * dy <= 1.0 + 1e-9;
  }

  // An inside pixel is on the outline when at least one of its four direct neighbours is outside.
  bool OnOutline(int x, int y) const {
    return Contains(x, y) && (!Contains(x - 1, y) || !Contains(x + 1, y) || !Contains(x, y - 1) ||
                              !Contains(x, y + 1));
  }

  // Counter-clockwise angle as seen on the screen (y grows downwards).
  double AngleOf(double x, double y) const { return std::atan2(cy - y, x - cx); }
};

// The counter-clockwise turn between two angles, at least 0 and below a full turn. fmod keeps the
// sign of its dividend, so a full turn is added and the sum reduced again: from 3π/2 to π/2 the
// difference is -π, which becomes π.
double Turn(double from, double to) {
  const double full = 2 * std::numbers::pi;
  return std::fmod(std::fmod(to - from, full) + full, full);
}

}  // namespace

Canvas::Canvas(int width, int height) : image_(width, height, QImage::Format_RGB32) {
  image_.fill(ToQColor(clWhite));
}

void Canvas::Plot(int x, int y, TColor color) {
  if (x >= 0 && y >= 0 && x < image_.width() && y < image_.height()) {
    image_.setPixel(x, y, ToQColor(color).rgb());
  }
}

void Canvas::FillSpan(int y, int x1, int x2) {
  if (brush.style == BrushStyle::Clear) return;
  for (int x = x1; x <= x2; ++x) {
    // The remainder takes the sign of x + y, so -1 stands for 7 when the sum is negative, as with
    // -9.
    if (brush.style == BrushStyle::Solid || (x + y) % 8 == 7 || (x + y) % 8 == -1) {
      Plot(x, y, brush.color);
    }
  }
}

// Copies the tools as they are now, so changing pen, brush or font later leaves recorded steps
// alone.
CanvasStep Canvas::Step(CanvasStep::Kind kind, std::array<int, 8> at) const {
  return {kind, at, {}, {}, pen, brush, font};
}

// A call that covers the same pixels as an earlier one paints over all of it, and a solid
// fill of the whole bitmap over everything before: what is painted over is not kept.
void Canvas::Record(CanvasStep step) {
  // Corners may come in either order, and QRect's second corner is inclusive, hence the -1.
  const QRect box =
      QRect(QPoint(std::min(step.at[0], step.at[2]), std::min(step.at[1], step.at[3])),
            QPoint(std::max(step.at[0], step.at[2]) - 1, std::max(step.at[1], step.at[3]) - 1));
  // Only a solid brush qualifies, since a hatched or clear one lets earlier steps show through.
  if (step.kind == CanvasStep::Kind::FillRect && step.brush.style == BrushStyle::Solid &&
      box.contains(image_.rect())) {
    steps_.clear();
  }
  std::erase_if(steps_, [&](const CanvasStep& earlier) { return SameShape(earlier, step); });
  steps_.push_back(std::move(step));
}

QImage Canvas::Render(qreal scale) const {
  if (scale == 1) return image_;
  QImage sharp(image_.size() * scale, QImage::Format_RGB32);
  // With the ratio set, the painter takes the steps' own coordinates: at scale 2, x = 10 lands on
  // device pixel 20.
  sharp.setDevicePixelRatio(scale);
  sharp.fill(ToQColor(clWhite));
  QPainter painter(&sharp);
  painter.setClipRect(image_.rect());
  for (const CanvasStep& step : steps_) DrawStep(painter, step);
  return sharp;
}

void Canvas::FillRect(int x1, int y1, int x2, int y2) {
  Record(Step(CanvasStep::Kind::FillRect, {x1, y1, x2, y2}));
  for (int y = std::min(y1, y2); y < std::max(y1, y2); ++y) {
    FillSpan(y, std::min(x1, x2), std::max(x1, x2) - 1);
  }
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2) {
  Record(Step(CanvasStep::Kind::Rectangle, {x1, y1, x2, y2}));
  const int left = std::min(x1, x2), right = std::max(x1, x2) - 1;
  const int top = std::min(y1, y2), bottom = std::max(y1, y2) - 1;
  for (int y = top + 1; y < bottom; ++y) FillSpan(y, left + 1, right - 1);
  // The outline follows the fill because a wide pen also reaches inwards and must cover it.
  for (int x = left; x <= right; ++x) StampPen(x, top), StampPen(x, bottom);
  for (int y = top; y <= bottom; ++y) StampPen(left, y), StampPen(right, y);
}

void Canvas::Ellipse(int x1, int y1, int x2, int y2) {
  Record(Step(CanvasStep::Kind::Ellipse, {x1, y1, x2, y2}));
  const EllipseShape shape(x1, y1, x2, y2);
  for (int y = std::min(y1, y2); y < std::max(y1, y2); ++y) {
    for (int x = std::min(x1, x2); x < std::max(x1, x2); ++x) {
      if (shape.OnOutline(x, y)) {
        StampPen(x, y);
      } else if (shape.Contains(x, y)) {
        FillSpan(y, x, x);
      }
    }
  }
}

void Canvas::StampPen(int x, int y) {
  if (pen.width <= 1) {
    Plot(x, y, pen.color);
    return;
  }
  // A round pen: width 5 gives radius 2.5 and reach 2, so the offset (2, 1) is painted (5 <= 6.25)
  // but the corner (2, 2) is not (8).
  const double radius = pen.width / 2.0;
  const int reach = pen.width / 2;
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      if (dx * dx + dy * dy <= radius * radius) Plot(x + dx, y + dy, pen.color);
    }
  }
}

// Bresenham's line, where `error` decides whether x, y or both advance. From (0, 0) to (4, 2) it
// stamps (0, 0), (1, 1), (2, 1) and (3, 2), then stops on reaching the end; equal points stamp
// nothing.
void Canvas::Line(QPoint from, QPoint to) {
  int x = from.x(), y = from.y();
  const int dx = std::abs(to.x() - x), dy = -std::abs(to.y() - y);
  const int sx = x < to.x() ? 1 : -1, sy = y < to.y() ? 1 : -1;
  int error = dx + dy;
  while (x != to.x() || y != to.y()) {
    StampPen(x, y);
    // Both tests need the error from before either step, so it is doubled once here.
    const int twice = 2 * error;
    if (twice >= dy) error += dy, x += sx;
    if (twice <= dx) error += dx, y += sy;
  }
}

void Canvas::MoveTo(int x, int y) {
  penPos_ = QPoint(x, y);
}

void Canvas::LineTo(int x, int y) {
  CanvasStep step = Step(CanvasStep::Kind::Line, {});
  step.line = {penPos_, QPoint(x, y)};
  Record(std::move(step));
  Line(penPos_, QPoint(x, y));
  penPos_ = QPoint(x, y);
}

// Leaves the position used by LineTo unchanged; fewer than two points paint nothing.
void Canvas::Polyline(const std::vector<QPoint>& points) {
  CanvasStep step = Step(CanvasStep::Kind::Line, {});
  step.line = points;
  Record(std::move(step));
  for (std::size_t i = 1; i < points.size(); ++i) Line(points[i - 1], points[i]);
}

void Canvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  Record(Step(CanvasStep::Kind::Arc, {x1, y1, x2, y2, x3, y3, x4, y4}));
  const EllipseShape shape(x1, y1, x2, y2);
  // The two points only give directions from the centre and need not lie on the ellipse. A start
  // straight to the right and an end straight up give a sweep of π/2, the upper right quarter.
  const double start = shape.AngleOf(x3, y3);
  const double sweep = Turn(start, shape.AngleOf(x4, y4));
  for (int y = std::min(y1, y2); y < std::max(y1, y2); ++y) {
    for (int x = std::min(x1, x2); x < std::max(x1, x2); ++x) {
      if (shape.OnOutline(x, y) && Turn(start, shape.AngleOf(x + 0.5, y + 0.5)) <= sweep) {
        StampPen(x, y);
      }
    }
  }
}

void Canvas::TextOut(int x, int y, std::string_view text) {
  CanvasStep step = Step(CanvasStep::Kind::Text, {x, y});
  step.text = std::string(text);
  Record(std::move(step));
  QFont qfont = DesignFont(font.face, PointsToPixels(font.size));
  qfont.setStyleStrategy(QFont::NoAntialias);
  const QString qtext = Text(text);
  const QFontMetrics metrics(qfont);
  QPainter painter(&image_);
  if (brush.style == BrushStyle::Solid) {
    painter.fillRect(x, y, metrics.horizontalAdvance(qtext), metrics.height(),
                     ToQColor(brush.color));
  }
  painter.setFont(qfont);
  painter.setPen(ToQColor(font.color));
  // drawText places the baseline, so the ascent is added to make y the top of the text.
  painter.drawText(x, y + metrics.ascent(), qtext);
}

TColor Canvas::Pixel(int x, int y) const {
  // Outside the bitmap the answer is black, which a caller cannot tell from a black pixel.
  if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return clBlack;
  const QRgb rgb = image_.pixel(x, y);
  return RgbColor(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

}  // namespace kw
