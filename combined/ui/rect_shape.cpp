/*
 * Paints an outlined rectangle into an off-screen canvas of the widget's size and copies it to the
 * widget, looking the fill colour up in the current palette at each paint.
 */
#include "combined/ui/rect_shape.h"

#include <QPainter>

#include "platform/qt/canvas.h"
#include "platform/qt/qt_conversions.h"

namespace kw::combined {

RectShape::RectShape(TColor fill, QWidget* parent) : QWidget(parent), fill_(fill) {}

void RectShape::paintEvent(QPaintEvent*) {
  Canvas canvas(width(), height());
  const QColor fill = ToQColor(fill_, palette());
  canvas.brush.color = RgbColor(fill.red(), fill.green(), fill.blue());
  canvas.Rectangle(0, 0, width(), height());
  QPainter(this).drawImage(0, 0, canvas.Image());
}

}  // namespace kw::combined
