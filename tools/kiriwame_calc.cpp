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
  // Qt reads the system's font configuration when its font database is first used, and at the
  // end if it never was. Read at the start, where memory is plenty, it leaves nothing to
  // allocate at the end of a run in which memory has run out.
  QFontDatabase::families();
  std::ios::sync_with_stdio(false);
  kw::calc::ServeRequests(std::cin, std::cout);
  return 0;
}
