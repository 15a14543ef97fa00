#pragma once

#include <QPainter>
#include <QWidget>

namespace kw::halfangle {

// A lowered line along the bottom edge of its box (a bevel shaped as a bottom line): a shadow
// row above a highlight row.
class BottomLineBevel : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(0, height() - 2, width() - 1, height() - 2);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(0, height() - 1, width() - 1, height() - 1);
  }
};

}  // namespace kw::halfangle
