// kiriwame-calc: one JSON request per input line, one JSON answer per output line.
#include <QFontDatabase>
#include <QGuiApplication>
#include <iostream>

#include "platform/qt/command_line.h"
#include "tools/calc_protocol.h"

namespace {

QtMessageHandler qtHandler = nullptr;

// Qt looks for a sandbox's marker in the runtime folder as it starts and warns where the
// environment names no such folder. The driver uses none, so that warning alone is dropped:
// a successful run writes nothing to standard error.
void DropRuntimeFolderWarning(QtMsgType type, const QMessageLogContext& context,
                              const QString& message) {
  if (type == QtWarningMsg && message.startsWith(u"QStandardPaths: XDG_RUNTIME_DIR not set")) {
    return;
  }
  qtHandler(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
  if (const auto exitCode = kw::ReadCommandLine(
          {"kiriwame-calc",
           "Kiriwame's calculation driver: one JSON request per line on standard input, one "
           "JSON answer per line on standard output.",
           false},
          argc, argv)) {
    return *exitCode;
  }
  // The pictures need fonts but never a display, whatever platform the environment names.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qtHandler = qInstallMessageHandler(DropRuntimeFolderWarning);
  QGuiApplication app(argc, argv);
  // The toolkit reads the font configuration as it shuts down where nothing has read it yet,
  // and the font library crashes where the memory ends there, after every answer was given.
  // Read here, the fonts take their memory before any request, as the pictures need them.
  QFontDatabase::families();
  std::ios::sync_with_stdio(false);
  kw::calc::ServeRequests(std::cin, std::cout);
  return 0;
}
