// The search for the row nearest a target in the four-resistor table of 60 values (E12 from
// 10 ohms to 820 kΩ, 19 million rows): on a table just built, where the runs the search reads
// are still to be put in order, and again on the same table, once those runs are in order.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>

#include "combined/list/resistor_list.h"
#include "combined/series/e_series.h"
#include "combined/table/result_table.h"
#include "combined/target/target_rows.h"

namespace {

using namespace kw::combined;

std::vector<ResistorEntry> SixtyValues() {
  return ReadResistorList(SeriesValues("E12", "10", "820k").lines).entries;
}

// Targets spread evenly on a logarithmic scale over the table's values.
double Target(std::mt19937& random) {
  return std::pow(10.0, std::uniform_real_distribution<double>(0.5, 6.5)(random));
}

void BM_NearestOnFreshTable(benchmark::State& state) {
  const auto entries = SixtyValues();
  std::mt19937 random(7);
  for (auto _ : state) {
    state.PauseTiming();
    auto table = std::make_unique<ResultTable>(entries, 4, 0.05, FourResistorOptions{});
    const double target = Target(random);
    state.ResumeTiming();
    benchmark::DoNotOptimize(FindNearestRow(*table, target));
    state.PauseTiming();
    state.counters["rows"] = static_cast<double>(table->Size());
    table.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_NearestOnFreshTable)->Iterations(3)->Unit(benchmark::kMicrosecond);

void BM_NearestOnReadTable(benchmark::State& state) {
  static const ResultTable table(SixtyValues(), 4, 0.05, FourResistorOptions{});
  std::mt19937 random(11);
  for (int i = 0; i < 1000; ++i) FindNearestRow(table, Target(random));
  random.seed(11);
  for (auto _ : state) benchmark::DoNotOptimize(FindNearestRow(table, Target(random)));
  state.counters["rows"] = static_cast<double>(table.Size());
}
BENCHMARK(BM_NearestOnReadTable)->Iterations(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
