#pragma once

#include <QColor>
#include <QString>
#include <string_view>

#include "platform/tcolor.h"

namespace kw {

// The toolkit's form of a colour value (its low three bytes red, green, blue).
inline QColor ToQColor(TColor color) {
  return QColor(RedOf(color), GreenOf(color), BlueOf(color));
}

// The toolkit's form of a UTF-8 text, as every text inside the program is held.
inline QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace kw
