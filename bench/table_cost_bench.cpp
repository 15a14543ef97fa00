// What the tables cost against the arithmetic under them, each figure a ratio or a peak in one
// run, over E24 from 10 ohms: the CPU time (user + system) of the driver's counts path (the
// window's work for 計算: the three tables built, ranged and ready to show) on one part at 90
// values, against the bare arithmetic (every row value once, nothing kept or sorted) on one
// thread; and the driver's peak resident memory for that path at 121 values (10 ohms to
// 1 Mohm) with its parts as the machine gives them. The driver runs as a process of its own,
// measured as the system accounts for it. Run it on an otherwise quiet machine, a release
// build; it prints the load it ran under.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "bench/table_floor.h"
#include "combined/list/resistor_list.h"
#include "combined/series/e_series.h"

extern char** environ;

namespace {

double Seconds(const timeval& time) {
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

double CpuSeconds(const rusage& usage) {
  return Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
}

std::vector<std::string> E24Values(std::size_t count) {
  std::vector<std::string> lines = kw::combined::SeriesValues("E24", "10", "1M").lines;
  lines.resize(count);
  return lines;
}

struct ChildCost {
  double cpuSeconds = 0;
  long peakKilobytes = 0;
};

// The driver answering one counts request, `parts` forced unless 0.
ChildCost CountsPath(const std::vector<std::string>& lines, int parts) {
  const std::string requestFile = "/tmp/kiriwame_table_cost_request.jsonl";
  const nlohmann::json request = {
      {"op", "CombinedTables"}, {"lines", lines}, {"tolerance", "5"}, {"summary", "counts"}};
  std::ofstream(requestFile) << request.dump() << '\n';
  if (parts != 0) setenv("KIRIWAME_PARTS", std::to_string(parts).c_str(), 1);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, requestFile.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  char* argv[] = {const_cast<char*>(KIRIWAME_CALC_PATH), nullptr};
  pid_t child = 0;
  const int started = posix_spawn(&child, KIRIWAME_CALC_PATH, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  unsetenv("KIRIWAME_PARTS");
  ChildCost cost;
  int status = 0;
  rusage usage{};
  if (started != 0 || wait4(child, &status, 0, &usage) != child || status != 0) {
    std::fprintf(stderr, "the driver did not answer\n");
    std::exit(1);
  }
  std::remove(requestFile.c_str());
  cost.cpuSeconds = CpuSeconds(usage);
  cost.peakKilobytes = usage.ru_maxrss;
  return cost;
}

double BareArithmeticSeconds(const std::vector<std::string>& lines) {
  const kw::combined::ListResult list = kw::combined::ReadResistorList(lines);
  rusage before{}, after{};
  getrusage(RUSAGE_SELF, &before);
  const kw::bench::FloorResult result = kw::bench::RowValuesOnce(list.entries, {});
  getrusage(RUSAGE_SELF, &after);
  std::printf("  bare arithmetic: %zu + %zu + %zu rows (check %g)\n", result.rows[0],
              result.rows[1], result.rows[2], result.check);
  return CpuSeconds(after) - CpuSeconds(before);
}

}  // namespace

int main() {
  double load[3] = {0, 0, 0};
  getloadavg(load, 3);
  std::printf("load average %.2f %.2f %.2f on %ld processors\n", load[0], load[1], load[2],
              sysconf(_SC_NPROCESSORS_ONLN));

  const std::vector<std::string> ninety = E24Values(90);
  const double bare = BareArithmeticSeconds(ninety);
  const ChildCost counts = CountsPath(ninety, 1);
  std::printf("90 values, one part: counts path %.2f s CPU, bare arithmetic %.2f s: %.2fx\n",
              counts.cpuSeconds, bare, counts.cpuSeconds / bare);

  const ChildCost large = CountsPath(E24Values(121), 0);
  std::printf("121 values: counts path peak %ld KB (%.2f GB), %.2f s CPU\n", large.peakKilobytes,
              static_cast<double>(large.peakKilobytes) / 1e6, large.cpuSeconds);
  std::printf("load average %.2f after\n", (getloadavg(load, 1), load[0]));
  return 0;
}
