#include "platform/qt/design_font.h"

#include <QString>
#include <QStringList>

namespace kw {

namespace {

// The installed faces for a designed face, best first. Windows has the designed faces
// themselves (listed under their Japanese and their English names) where the Japanese fonts
// are installed, else its newer Japanese faces; elsewhere IPA Gothic has the same metrics.
QStringList FacesFor(bool monospaced) {
#ifdef _WIN32
  if (monospaced) {
    return {QStringLiteral("ＭＳ ゴシック"), QStringLiteral("MS Gothic"),
            QStringLiteral("BIZ UDGothic"), QStringLiteral("Yu Gothic"), QStringLiteral("Meiryo")};
  }
  return {QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),
          QStringLiteral("BIZ UDPGothic"), QStringLiteral("Yu Gothic"), QStringLiteral("Meiryo")};
#else
  return {monospaced ? QStringLiteral("IPAGothic") : QStringLiteral("IPAPGothic")};
#endif
}

}  // namespace

QFont DesignFont(std::string_view face, int pixelHeight) {
  const bool monospaced = face == kMonospacedGothic;
  QFont font;
  font.setFamilies(FacesFor(monospaced));
  font.setStyleHint(monospaced ? QFont::Monospace : QFont::SansSerif);
  font.setPixelSize(pixelHeight);
  return font;
}

int PointsToPixels(int points) {
  return (points * 96 + 36) / 72;
}

}  // namespace kw
