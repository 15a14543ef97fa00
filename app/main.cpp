#include <QApplication>

#include "app/application_identity.h"
#include "app/form1.h"
#include "platform/qt/qt_translations.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Fusion everywhere: the pages keep their designed geometry on every system (the Windows
  // style's tab pane is 2 px off) and look the same as the window the tests check.
  QApplication::setStyle(QStringLiteral("Fusion"));
  kw::SetApplicationIdentity();
  kw::LoadQtTranslations();
  kw::TForm1 form;
  form.show();
  return QApplication::exec();
}
