#include <QApplication>

#include "app/application_identity.h"
#include "app/main_window.h"
#include "platform/qt/command_line.h"
#include "platform/qt/qt_translations.h"

int main(int argc, char** argv) {
  // Before the application object, which needs a display.
  if (const auto exitCode = kw::ReadCommandLine(
          {"kiriwame",
           "Kiriwame, a calculator for electronics work (Japanese user interface).\n"
           "Qt's own options, such as -platform and -style, are accepted too.",
           true},
          argc, argv)) {
    return *exitCode;
  }
  QApplication app(argc, argv);
  // Fusion everywhere: the pages keep their designed geometry on every system (the Windows
  // style's tab pane is 2 px off) and look the same as the window the tests check.
  QApplication::setStyle(QStringLiteral("Fusion"));
  kw::SetApplicationIdentity();
  kw::LoadQtTranslations();
  kw::MainWindow form;
  form.show();
  return QApplication::exec();
}
