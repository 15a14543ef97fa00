// kiriwame-calc: one JSON request per input line, one JSON answer per output line.
#include <QGuiApplication>
#include <iostream>

#include "tools/calc_protocol.h"

int main(int argc, char** argv) {
  // The pictures need fonts but no display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  std::ios::sync_with_stdio(false);
  kw::calc::ServeRequests(std::cin, std::cout);
  return 0;
}
