/*
 * One desktop id serves both as the desktop file name and as the base name of the icon resources.
 */
#include "app/application_identity.h"

#include <QApplication>
#include <QIcon>

namespace kw {

void SetApplicationIdentity() {
  QApplication::setApplicationName(QStringLiteral("Tobirune"));
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopId));
  QIcon icon;
  for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
    // Size 16 fills both %1 places, giving the folder 16x16.
    icon.addFile(QStringLiteral(":/icons/%1x%1/%2.png").arg(size).arg(kDesktopId),
                 QSize(size, size));
  }
  QApplication::setWindowIcon(icon);
}

}  // namespace kw
