// kiriwame-calc: one JSON request per input line, one JSON answer per output line.
#include <QGuiApplication>
#include <iostream>
#include <string>

#include "tools/calc_protocol.h"

int main(int argc, char** argv) {
  // The pictures need fonts but no display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  std::ios::sync_with_stdio(false);
  std::string line;
  while (std::getline(std::cin, line)) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    std::cout << kw::calc::HandleLine(line).dump(-1, ' ', false,
                                                 nlohmann::json::error_handler_t::replace)
              << '\n'
              << std::flush;
  }
  return 0;
}
