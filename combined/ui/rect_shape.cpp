#include "combined/ui/rect_shape.h"

#include <QPainter>

#include "platform/qt/canvas.h"
#include "platform/qt/qt_conversions.h"

namespace kw::combined {

RectShape::RectShape(TColor fill, QWidget* parent) : QWidget(parent), fill_(fill) {}

namespace {

TColor CanvasColor(const QColor& color) {
  return RgbColor(color.red(), color.green(), color.blue());
}

}  // namespace

// The outline is a system-coloured line: the palette's window text, black in a light scheme.
void RectShape::paintEvent(QPaintEvent*) {
  Canvas canvas(width(), height());
  canvas.pen.color = CanvasColor(palette().color(QPalette::WindowText));
  canvas.brush.color = CanvasColor(ToQColor(fill_, palette()));
  canvas.Rectangle(0, 0, width(), height());
  QPainter(this).drawImage(0, 0, canvas.Image());
}

}  // namespace kw::combined
