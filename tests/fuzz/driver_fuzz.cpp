// The driver's request loop on any input: one answer line, itself JSON, for every line that is
// not blank, whatever the lines hold.
#include <QGuiApplication>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "tools/calc_protocol.h"

namespace {

bool IsBlank(const std::string& line) {
  return line.find_first_not_of(" \t\r") == std::string::npos;
}

// A request that would write a picture file anywhere on the machine is not run.
bool Saves(const std::string& line) {
  const auto request = nlohmann::json::parse(line, nullptr, false);
  return request.is_object() && request.contains("save");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication app(*argc, *argv);  // fonts for the pictures
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  std::istringstream lines(input);
  std::size_t requests = 0;
  for (std::string line; std::getline(lines, line);) {
    if (Saves(line)) return 0;
    if (!IsBlank(line)) ++requests;
  }
  std::istringstream in(input);
  std::ostringstream out;
  kw::calc::ServeRequests(in, out);
  std::istringstream answers(out.str());
  std::size_t count = 0;
  for (std::string answer; std::getline(answers, answer); ++count) {
    if (!nlohmann::json::accept(answer)) std::abort();
  }
  if (count != requests) std::abort();
  return 0;
}
