/*
 * Turns one canvas step into painter calls. DrawStep saves the painter, branches on the step's
 * kind and restores the painter, so the pen, brush, font and clip set for one step do not reach
 * the next. Box puts the step's corners in order; fills work on that box, while outlines are
 * stroked along OutlinePath, half a pixel inside it. SameShape draws nothing: it compares two
 * steps with their colours left out.
 */
#include "platform/qt/canvas_steps.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/qt/design_font.h"
#include "platform/qt/qt_conversions.h"

namespace kw {

namespace {

// The box x1..x2-1, y1..y2-1 of a call.
QRectF Box(const CanvasStep& step) {
  // The two corners may come in either order: 10, 2, 4, 8 gives the box from (4, 2) to (10, 8), so
  // the width and height are never negative.
  const auto& at = step.at;
  return QRectF(QPointF(std::min(at[0], at[2]), std::min(at[1], at[3])),
                QPointF(std::max(at[0], at[2]), std::max(at[1], at[3])));
}

// The line through the centres of a box's outer pixels, which the pen is drawn along.
QRectF OutlinePath(const QRectF& box) {
  // A box from 0 to 10 gives a path from 0.5 to 9.5; a pen 1 wide along it covers 0..1 and 9..10,
  // the outermost pixels still inside the box.
  return box.adjusted(0.5, 0.5, -0.5, -0.5);
}

QPen StepPen(const CanvasStep& step, Qt::PenCapStyle cap) {
  // A width of 0 becomes 1, because Qt draws a pen of width 0 one device pixel wide however the
  // painter is scaled.
  return QPen(ToQColor(step.pen.color), std::max(1, step.pen.width), Qt::SolidLine, cap,
              Qt::MiterJoin);
}

// The brush over an area: solid, or the backward-diagonal hatch lines through the pixels with
// x + y = 7 (mod 8), whose centres lie on x + y = 8k + 8.
void FillArea(QPainter& painter, const QPainterPath& area, const Brush& brush) {
  if (brush.style == BrushStyle::Clear || area.isEmpty()) return;
  const QColor color = ToQColor(brush.color);
  if (brush.style == BrushStyle::Solid) {
    painter.fillPath(area, color);
    return;
  }
  // The clip must be undone before returning: the caller strokes the outline next, and half of it
  // could lie outside the filled area.
  painter.save();
  painter.setClipPath(area, Qt::IntersectClip);
  // A diagonal line this thick measures sqrt(2)/2 * sqrt(2) = 1 pixel along a row.
  painter.setPen(QPen(color, std::numbers::sqrt2 / 2));
  const QRectF bounds = area.boundingRect();
  // The multiple of 8 at or below the smallest x + y of the area. Bounds from (3, 7) to (20, 15)
  // start at floor(10 / 8) * 8 = 8 and draw the sums 8, 16, 24, 32 and 40. The floor also rounds
  // negative sums down: -3 starts at -8, where a plain cast would start at 0.
  const int first = static_cast<int>(std::floor((bounds.left() + bounds.top()) / 8)) * 8;
  for (int sum = first; sum <= bounds.right() + bounds.bottom() + 8; sum += 8) {
    // Both ends satisfy x + y = sum, one on the bottom edge and one on the top edge; what sticks
    // out at the sides is cut by the clip.
    painter.drawLine(QPointF(sum - bounds.bottom(), bounds.bottom()),
                     QPointF(sum - bounds.top(), bounds.top()));
  }
  painter.restore();
}

QPainterPath RectPath(const QRectF& rect) {
  QPainterPath path;
  path.addRect(rect);
  return path;
}

QPainterPath EllipsePath(const QRectF& rect) {
  QPainterPath path;
  path.addEllipse(rect);
  return path;
}

// The angle on the ellipse (as the toolkit measures it, in degrees) where the ray from its
// centre through a point meets it.
qreal EllipseAngle(const QRectF& ellipse, QPointF point) {
  // Dividing by the half axes turns the ellipse into a unit circle. The y difference is taken the
  // other way round because y grows downwards while the angles grow counter-clockwise: in a 20 by
  // 10 ellipse at the origin, the point (10, 0) gives dx = 0, dy = 1 and so 90 degrees.
  const QPointF centre = ellipse.center();
  const qreal dx = (point.x() - centre.x()) / (ellipse.width() / 2);
  const qreal dy = (centre.y() - point.y()) / (ellipse.height() / 2);
  return std::atan2(dy, dx) * 180 / std::numbers::pi;
}

void DrawLine(QPainter& painter, const CanvasStep& step) {
  // A single point draws nothing, and an empty list must not reach centres.front().
  if (step.line.size() < 2) return;
  QPolygonF centres;
  for (const QPoint& point : step.line) centres << QPointF(point) + QPointF(0.5, 0.5);
  // The first pixel is covered whole; the line stops at the end point's centre.
  const qreal width = std::max(1, step.pen.width);
  // With a flat cap the polyline starts at the first centre and would leave half of that pixel
  // bare. For the point (3, 4) and width 1 the square runs from (3, 4) to (4, 5).
  painter.fillRect(QRectF(centres.front() - QPointF(width / 2, width / 2), QSizeF(width, width)),
                   ToQColor(step.pen.color));
  painter.setPen(StepPen(step, Qt::FlatCap));
  painter.setBrush(Qt::NoBrush);
  painter.drawPolyline(centres);
}

void DrawArc(QPainter& painter, const CanvasStep& step) {
  const QRectF ellipse = OutlinePath(Box(step));
  const auto& at = step.at;
  const qreal start = EllipseAngle(ellipse, QPointF(at[4], at[5]));
  // Both angles lie in -180..180, so their difference is at least -360 and adding 720 keeps fmod's
  // argument positive. The sweep is thus counter-clockwise and below 360: from 90 to 0 it is 630
  // mod 360 = 270. Equal angles give a sweep of 0.
  const qreal sweep = std::fmod(EllipseAngle(ellipse, QPointF(at[6], at[7])) - start + 720, 360);
  QPainterPath path;
  path.arcMoveTo(ellipse, start);
  path.arcTo(ellipse, start, sweep);
  painter.strokePath(path, StepPen(step, Qt::FlatCap));
}

void DrawText(QPainter& painter, const CanvasStep& step) {
  QFont font = DesignFont(step.font.face, PointsToPixels(step.font.size));
  font.setStyleStrategy(QFont::NoAntialias);
  const QString text = Text(step.text);
  const QFontMetrics metrics(font);
  if (step.brush.style == BrushStyle::Solid) {
    painter.fillRect(step.at[0], step.at[1], metrics.horizontalAdvance(text), metrics.height(),
                     ToQColor(step.brush.color));
  }
  painter.setFont(font);
  painter.setPen(ToQColor(step.font.color));
  // drawText takes the baseline, so the ascent is added to make the step's point the top left
  // corner of the text, the same corner the background starts from.
  painter.drawText(step.at[0], step.at[1] + metrics.ascent(), text);
}

}  // namespace

// The styles and widths are compared as stored, so line steps of pen width 0 and 1 count as
// different although StepPen draws them alike.
bool SameShape(const CanvasStep& a, const CanvasStep& b) {
  return a.kind == b.kind && a.at == b.at && a.line == b.line && a.text == b.text &&
         a.pen.width == b.pen.width && a.brush.style == b.brush.style &&
         a.font.face == b.font.face && a.font.size == b.font.size;
}

void DrawStep(QPainter& painter, const CanvasStep& step) {
  painter.save();
  const QRectF box = Box(step);
  switch (step.kind) {
    case CanvasStep::Kind::FillRect:
      FillArea(painter, RectPath(box), step.brush);
      break;
    case CanvasStep::Kind::Rectangle:
      // The fill leaves out the box's outermost pixels, which the outline covers: a box from 0 to
      // 10 is filled from 1 to 9. A wider pen reaches further in and paints over the fill, so the
      // fill has to come first.
      FillArea(painter, RectPath(box.adjusted(1, 1, -1, -1)), step.brush);
      painter.strokePath(RectPath(OutlinePath(box)), StepPen(step, Qt::SquareCap));
      break;
    case CanvasStep::Kind::Ellipse:
      // The fill reaches the edge of the box here, and the outline is stroked over its rim
      // afterwards.
      FillArea(painter, EllipsePath(box), step.brush);
      painter.strokePath(EllipsePath(OutlinePath(box)), StepPen(step, Qt::FlatCap));
      break;
    case CanvasStep::Kind::Line:
      DrawLine(painter, step);
      break;
    case CanvasStep::Kind::Arc:
      DrawArc(painter, step);
      break;
    case CanvasStep::Kind::Text:
      DrawText(painter, step);
      break;
  }
  painter.restore();
}

}  // namespace kw
