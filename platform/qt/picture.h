#pragma once

#include <QWidget>

#include "platform/qt/canvas.h"

namespace kw {

// A picture control: shows the bitmap of its canvas, which keeps what is drawn on it, and
// reports a click (mouse released over it).
class Picture : public QWidget {
  Q_OBJECT

 public:
  Picture(int width, int height, QWidget* parent = nullptr);

  Canvas& canvas() { return canvas_; }
  const Canvas& canvas() const { return canvas_; }
  // Repaints the control after drawing.
  void Changed() { update(); }

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  Canvas canvas_;
};

}  // namespace kw
