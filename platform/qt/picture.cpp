/*
 * Paints the canvas bitmap as it stands at a ratio of 1, and a kept rendering of it at any other
 * ratio.
 */
#include "platform/qt/picture.h"

#include <QMouseEvent>
#include <QPainter>

namespace kw {

Picture::Picture(int width, int height, QWidget* parent) : QWidget(parent), canvas_(width, height) {
  resize(width, height);
}

void Picture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const qreal ratio = devicePixelRatioF();
  if (ratio == 1) {
    painter.drawImage(0, 0, canvas_.Image());
    return;
  }
  // Changed() empties sharp_; after drawing without that call the old rendering would stay in use.
  if (sharp_.isNull() || sharp_.devicePixelRatio() != ratio) sharp_ = canvas_.Render(ratio);
  painter.drawImage(0, 0, sharp_);
}

void Picture::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit clicked();
  }
}

}  // namespace kw
