// The floor of the combined tables as a program of its own, so that it can be timed as a
// whole process beside the driver: reads one CombinedTables request line (lines, series,
// parallel, mixed) and prints the row counts of the three sizes.
#include <cstdio>
#include <exception>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

#include "bench/table_floor.h"

namespace {

int Run() {
  std::string line;
  if (!std::getline(std::cin, line)) return 1;
  const auto request = nlohmann::json::parse(line);
  const auto list =
      kw::combined::ReadResistorList(request.at("lines").get<std::vector<std::string>>());
  if (list.failure) return 1;
  const kw::combined::FourResistorOptions options{
      request.value("series", true), request.value("parallel", true), request.value("mixed", true)};
  const kw::bench::FloorResult floor = kw::bench::SortedRowValues(list.entries, options);
  std::printf("{\"counts\":{\"2\":%zu,\"3\":%zu,\"4\":%zu},\"check\":%.17g}\n", floor.rows[0],
              floor.rows[1], floor.rows[2], floor.check);
  return 0;
}

}  // namespace

// A request that is not what the benchmark script writes ends the program with its reason.
int main() {
  try {
    return Run();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "table_floor: %s\n", error.what());
    return 1;
  }
}
