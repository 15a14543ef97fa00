#pragma once

// Colours looked for in a picture drawn again at a screen's ratio.

#include <QColor>
#include <QImage>

#include "platform/tcolor.h"

namespace kw::test {

// Whether any pixel of `image` has the colour.
inline bool HoldsColour(const QImage& image, TColor color) {
  const QRgb rgb = QColor(RedOf(color), GreenOf(color), BlueOf(color)).rgb();
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) == rgb) return true;
    }
  }
  return false;
}

}  // namespace kw::test
