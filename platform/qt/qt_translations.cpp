#include "platform/qt/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace kw {

namespace {

// Where the build puts the catalog into the program (see platform/qt/CMakeLists.txt).
constexpr char kBuiltInFolder[] = ":/qt-translations";

}  // namespace

void LoadQtTranslations() {
  auto* translator = new QTranslator(QCoreApplication::instance());
  for (const QString& folder :
       {QString::fromLatin1(kBuiltInFolder), QLibraryInfo::path(QLibraryInfo::TranslationsPath)}) {
    if (translator->load(QStringLiteral("qtbase_ja"), folder)) {
      QCoreApplication::installTranslator(translator);
      return;
    }
  }
  delete translator;
}

}  // namespace kw
