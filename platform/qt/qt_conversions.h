#pragma once

#include <QColor>
#include <QPalette>
#include <QString>
#include <string_view>

#include "platform/tcolor.h"

namespace kw {

// The toolkit's form of a colour value as a bitmap keeps it: a system colour in the designed
// look, any other colour as its low three bytes red, green, blue.
inline QColor ToQColor(TColor color) {
  const TColor rgb = ColorToRGB(color);
  return QColor(RedOf(rgb), GreenOf(rgb), BlueOf(rgb));
}

// A colour as a window shows it: a system colour in the role of `palette` that stands for it,
// so the window follows the desktop's colour scheme; any other colour as it is.
inline QColor ToQColor(TColor color, const QPalette& palette) {
  switch (color) {
    case clWindow:
      return palette.color(QPalette::Base);
    case clWindowText:
      return palette.color(QPalette::Text);
    case clHighlight:
      return palette.color(QPalette::Highlight);
    case clHighlightText:
      return palette.color(QPalette::HighlightedText);
    case clBtnFace:
      return palette.color(QPalette::Button);
    case clBtnText:
      return palette.color(QPalette::ButtonText);
    default:
      return ToQColor(color);
  }
}

// The toolkit's form of a UTF-8 text, as every text inside the program is held.
inline QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace kw
