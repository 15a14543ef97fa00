// The combined-resistance tables: the time of each table for 12, 30 and 60 values (E12 steps
// from 10 ohms up; built, then every row's text read), rows per second and peak memory; the
// window's work for a list (the three tables built and ready to show) against the floor of
// that work (every row value sorted on one thread); and, in one run, the whole calculation of
// the 30-value list through the driver (CombinedTables with summary) against the system's
// `sort` (C locale) merely sorting that calculation's own final row texts, in order and
// shuffled. Work done in parts side by side is timed by the clock on the wall and the
// process's processor time, never by this thread's alone.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "bench/table_floor.h"
#include "combined/list/resistor_list.h"
#include "combined/table/combination_search.h"
#include "combined/table/result_table.h"
#include "tools/calc_protocol.h"

namespace {

using namespace kw::combined;

// E12 values from 10 ohms, decade after decade.
std::vector<std::string> E12List(int count) {
  const char* steps[] = {"10", "12", "15", "18", "22", "27", "33", "39", "47", "56", "68", "82"};
  const char* decades[] = {"", "0", "", "k", "0k"};
  std::vector<std::string> lines;
  for (int i = 0; i < count; ++i) {
    const int decade = i / 12;
    const std::string step = steps[i % 12];
    // 10, 100, 1k (written 1k, 1.2k, ...), 10k, 100k.
    if (decade == 0) lines.push_back(step);
    if (decade == 1) lines.push_back(step + "0");
    if (decade == 2)
      lines.push_back(step.substr(0, 1) + (step[1] == '0' ? "" : "." + step.substr(1)) + "k");
    if (decade >= 3) lines.push_back(step + decades[decade]);
  }
  return lines;
}

long StatusKilobytes(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field, 0) == 0)
      return std::strtol(line.c_str() + std::string(field).size(), nullptr, 10);
  }
  return 0;
}

// Starts a new peak: the kernel resets the peak resident size to the present one.
void ResetPeakMemory() {
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
}

double Seconds(const std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

void BM_Table(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const int size = static_cast<int>(state.range(1));
  const ListResult list = ReadResistorList(E12List(count));
  const double tolerance = ToleranceFraction("5");
  std::size_t rows = 0;
  long peakKb = 0, baseKb = 0;
  double buildSeconds = 0;
  for (auto _ : state) {
    baseKb = StatusKilobytes("VmRSS:");
    ResetPeakMemory();
    const auto start = std::chrono::steady_clock::now();
    const ResultTable table = BuildResultTable(list.entries, size, tolerance, {});
    buildSeconds += Seconds(start);
    // Every row's text read, as the driver does.
    std::size_t bytes = 0;
    table.ForEachTextChunk([&](std::string_view chunk) { bytes += chunk.size(); });
    rows = table.Size();
    peakKb = std::max(peakKb, StatusKilobytes("VmHWM:"));
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["build_ms"] = buildSeconds / static_cast<double>(state.iterations()) * 1000;
  state.counters["rows"] = static_cast<double>(rows);
  state.counters["rows_per_s"] =
      benchmark::Counter(static_cast<double>(rows), benchmark::Counter::kIsIterationInvariantRate);
  state.counters["peak_MB"] = static_cast<double>(peakKb) / 1024;
  state.counters["peak_B_per_row"] =
      rows ? static_cast<double>(peakKb - baseKb) * 1024 / static_cast<double>(rows) : 0;
}
BENCHMARK(BM_Table)
    ->ArgsProduct({{12, 30}, {2, 3, 4}})
    ->Args({60, 2})
    ->Args({60, 3})
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Table)->Args({60, 4})->Iterations(2)->MeasureProcessCPUTime()->UseRealTime()->Unit(
    benchmark::kMillisecond);

// The window's work for 計算 (the three tables built, ranged and held while the next is built)
// against the floor, side by side in each iteration; the iteration's time is the window's.
void BM_WindowAgainstFloor(benchmark::State& state) {
  const ListResult list = ReadResistorList(E12List(static_cast<int>(state.range(0))));
  const double tolerance = ToleranceFraction("5");
  double window = 0, floor = 0;
  std::size_t rows = 0;
  long peakKb = 0, baseKb = 0;
  for (auto _ : state) {
    baseKb = StatusKilobytes("VmRSS:");
    ResetPeakMemory();
    auto start = std::chrono::steady_clock::now();
    {
      std::vector<ResultTable> shown;
      for (int size = 2; size <= 4; ++size) {
        shown.push_back(BuildResultTable(list.entries, size, tolerance, {}));
      }
      rows = 0;
      for (const ResultTable& table : shown) rows += table.Size();
    }
    const double seconds = Seconds(start);
    peakKb = std::max(peakKb, StatusKilobytes("VmHWM:"));
    window += seconds;
    state.SetIterationTime(seconds);
    start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(kw::bench::SortedRowValues(list.entries, {}));
    floor += Seconds(start);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["window_ms"] = window / n * 1000;
  state.counters["floor_ms"] = floor / n * 1000;
  state.counters["window_over_floor"] = window / floor;
  state.counters["rows"] = static_cast<double>(rows);
  state.counters["peak_B_per_row"] =
      rows ? static_cast<double>(peakKb - baseKb) * 1024 / static_cast<double>(rows) : 0;
}
BENCHMARK(BM_WindowAgainstFloor)
    ->Arg(30)
    ->Arg(60)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The final row texts of the calculation, one a line, in table order, then shuffled.
void WriteRowTexts(const ListResult& list, const std::string& sorted, const std::string& shuffled) {
  std::vector<std::string> texts;
  const double tolerance = ToleranceFraction("5");
  for (int size = 2; size <= 4; ++size) {
    const ResultTable table = BuildResultTable(list.entries, size, tolerance, {});
    for (std::size_t row = 0; row < table.Size(); ++row) texts.push_back(table.RowText(row));
  }
  std::ofstream(sorted) << [&] {
    std::string all;
    for (const auto& text : texts) all += text + "\n";
    return all;
  }();
  std::shuffle(texts.begin(), texts.end(), std::mt19937(1));
  std::ofstream out(shuffled);
  for (const auto& text : texts) out << text << '\n';
}

double SortSeconds(const std::string& file) {
  const std::string command = "LC_ALL=C sort -o /dev/null " + file;
  const auto start = std::chrono::steady_clock::now();
  if (std::system(command.c_str()) != 0) std::fprintf(stderr, "sort failed\n");
  return Seconds(start);
}

void BM_CalculationAgainstSort(benchmark::State& state) {
  const std::vector<std::string> lines = E12List(30);
  const std::string sorted = "/tmp/kiriwame_rows_30.txt",
                    shuffled = "/tmp/kiriwame_rows_30_shuffled.txt";
  WriteRowTexts(ReadResistorList(lines), sorted, shuffled);
  const kw::calc::Json request = {
      {"op", "CombinedTables"}, {"lines", lines}, {"tolerance", "5"}, {"summary", true}};
  const std::string line = request.dump() + "\n";
  double calc = 0, sort = 0, sortShuffled = 0;
  for (auto _ : state) {
    // Served as the driver serves it: the tables are built and hashed as the answer is written.
    std::istringstream in(line);
    std::ostringstream answer;
    const auto start = std::chrono::steady_clock::now();
    kw::calc::ServeRequests(in, answer);
    const double seconds = Seconds(start);
    benchmark::DoNotOptimize(answer.str());
    calc += seconds;
    sort += SortSeconds(sorted);
    sortShuffled += SortSeconds(shuffled);
    state.SetIterationTime(seconds);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["calc_ms"] = calc / n * 1000;
  state.counters["sort_ms"] = sort / n * 1000;
  state.counters["sort_shuffled_ms"] = sortShuffled / n * 1000;
  state.counters["calc_over_sort"] = calc / sort;
  state.counters["calc_over_sort_shuffled"] = calc / sortShuffled;
  std::remove(sorted.c_str());
  std::remove(shuffled.c_str());
}
BENCHMARK(BM_CalculationAgainstSort)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
