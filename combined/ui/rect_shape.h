#pragma once

#include <QWidget>

#include "platform/tcolor.h"

namespace kw::combined {

// A rectangle shape: a 1-pixel outline in the palette's window text colour filled with one
// colour (a system colour in the window's palette), drawn over its whole area as the drawing
// rules draw a rectangle.
class RectShape : public QWidget {
 public:
  RectShape(TColor fill, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  TColor fill_;
};

}  // namespace kw::combined
