#include "platform/qt/design_font.h"

#include <QString>

namespace kw {

QFont DesignFont(std::string_view face, int pixelHeight) {
  const bool monospaced = face == kMonospacedGothic;
  QFont font(monospaced ? QStringLiteral("IPAGothic") : QStringLiteral("IPAPGothic"));
  font.setStyleHint(monospaced ? QFont::Monospace : QFont::SansSerif);
  font.setPixelSize(pixelHeight);
  return font;
}

int PointsToPixels(int points) {
  return (points * 96 + 36) / 72;
}

}  // namespace kw
