#pragma once

#include <QWidget>

#include "platform/qt/canvas.h"

namespace kw {

// A picture control: shows the bitmap of its canvas, which keeps what is drawn on it, and
// reports a click (mouse released over it). On a screen with more device pixels than
// pixels the canvas is drawn again at the screen's ratio rather than scaled up.
class Picture : public QWidget {
  Q_OBJECT

 public:
  Picture(int width, int height, QWidget* parent = nullptr);

  Canvas& canvas() { return canvas_; }
  const Canvas& canvas() const { return canvas_; }
  // Repaints the control after drawing.
  void Changed() {
    sharp_ = QImage();
    update();
  }

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  Canvas canvas_;
  QImage sharp_;  // the canvas at the screen's ratio, made when first painted there
};

}  // namespace kw
