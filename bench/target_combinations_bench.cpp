// The search for the rows nearest a target without the tables, for whole parts kits: per
// target all three sizes, five rows each, all four-resistor options. Against it, in the same
// run: every four-resistor combination of the E24 kit worked out once (the brute force), and
// the search over the built 19-million-row table of 60 values as the window did it before.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cmath>
#include <memory>
#include <random>

#include "bench/series_kit.h"
#include "combined/list/resistor_list.h"
#include "combined/table/combination_search.h"
#include "combined/table/deviation.h"
#include "combined/table/result_table.h"
#include "combined/target/target_combinations.h"

namespace {

using namespace kw::combined;
using kw::bench::SeriesKit;

// Targets spread evenly on a logarithmic scale over 1 ohm to 10 megohms.
double Target(std::mt19937& random) {
  return std::pow(10.0, std::uniform_real_distribution<double>(0, 7)(random));
}

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

void AllSizes(benchmark::State& state, const std::vector<ResistorEntry>& kit) {
  std::mt19937 random(5);
  for (auto _ : state) {
    const double target = Target(random);
    for (const int size : {2, 3, 4}) {
      benchmark::DoNotOptimize(FindNearestCombinations(kit, size, 0.05, {}, target, 5));
    }
  }
  state.counters["values"] = static_cast<double>(kit.size());
  state.counters["search_MB"] = static_cast<double>(NearestCombinationsMemory(kit.size()) / 1e6L);
  state.counters["peak_rss_MB"] = PeakMegabytes();
}

void BM_E24From1To10M(benchmark::State& state) {
  AllSizes(state, SeriesKit("E24", "1", "10M"));  // 169 values
}
BENCHMARK(BM_E24From1To10M)->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_E96From10To100k(benchmark::State& state) {
  AllSizes(state, SeriesKit("E96", "10", "100k"));  // 385 values
}
BENCHMARK(BM_E96From10To100k)->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_E96From10To1M(benchmark::State& state) {
  AllSizes(state, SeriesKit("E96", "10", "1M"));  // 481 values
}
BENCHMARK(BM_E96From10To1M)->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_ThousandValues(benchmark::State& state) {
  AllSizes(state, SeriesKit("E192", "10", "1.6M"));
}
BENCHMARK(BM_ThousandValues)->Iterations(3)->Unit(benchmark::kMillisecond);

// Every whole value from 1 to 1,000 and targets far above all its rows (the greatest is
// 4,000), where rows crowd at almost the same distance: all three sizes, as many rows as the
// search gives.
void FarTargets(benchmark::State& state, double target) {
  std::vector<std::string> lines;
  for (int value = 1; value <= 1000; ++value) lines.push_back(std::to_string(value));
  const std::vector<ResistorEntry> kit = ReadResistorList(lines).entries;
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    for (const int size : {2, 3, 4}) {
      benchmark::DoNotOptimize(FindNearestCombinations(kit, size, 0.05, {}, target, count));
    }
  }
  state.counters["peak_rss_MB"] = PeakMegabytes();
}

void BM_ThousandWholeValuesAt1e13(benchmark::State& state) {
  FarTargets(state, 1e13);
}
BENCHMARK(BM_ThousandWholeValuesAt1e13)->Arg(5)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_ThousandWholeValuesAt1e14(benchmark::State& state) {
  FarTargets(state, 1e14);
}
BENCHMARK(BM_ThousandWholeValuesAt1e14)
    ->Arg(5)
    ->Arg(50)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

void BM_ThousandWholeValuesBelow1e15(benchmark::State& state) {
  FarTargets(state, 999999999999999);
}
BENCHMARK(BM_ThousandWholeValuesBelow1e15)
    ->Arg(5)
    ->Arg(50)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// Every four-resistor combination of the E24 kit once, each distinct row's value worked out
// and the five nearest kept: what the search spares.
void BM_BruteForceE24FourResistors(benchmark::State& state) {
  const std::vector<ResistorEntry> kit = SeriesKit("E24", "1", "10M");
  std::array<std::vector<uint8_t>, 8> distinct;
  for (unsigned pattern = 0; pattern < distinct.size(); ++pattern) {
    distinct[pattern] = DistinctKinds(4, pattern, {});
  }
  std::mt19937 random(5);
  std::size_t rows = 0;
  for (auto _ : state) {
    const double target = Target(random);
    std::vector<long double> nearest;
    rows = 0;
    ForEachCombination(static_cast<uint32_t>(kit.size()), 4, [&](std::span<const uint32_t> at) {
      const std::array<double, 4> values{kit[at[0]].value, kit[at[1]].value, kit[at[2]].value,
                                         kit[at[3]].value};
      for (const uint8_t kind : distinct[RepeatPattern(at)]) {
        const long double distance = RowDistance(FastKindValue(KindsOf(4)[kind], values), target);
        ++rows;
        if (nearest.size() == 5 && distance >= nearest.back()) continue;
        nearest.insert(std::upper_bound(nearest.begin(), nearest.end(), distance), distance);
        if (nearest.size() > 5) nearest.pop_back();
      }
    });
    benchmark::DoNotOptimize(nearest);
  }
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_BruteForceE24FourResistors)->Iterations(1)->Unit(benchmark::kMillisecond);

// 60 values (E12 from 10 ohms to 820 kΩ): the four-resistor rows nearest a target, without
// the table and from the built table (its building not timed).
std::vector<ResistorEntry> SixtyValues() {
  return SeriesKit("E12", "10", "820k");
}

void BM_SixtyFourResistorsWithoutTable(benchmark::State& state) {
  const auto entries = SixtyValues();
  std::mt19937 random(7);
  for (auto _ : state) {
    benchmark::DoNotOptimize(FindNearestCombinations(entries, 4, 0.05, {}, Target(random), 1));
  }
}
// Today's search on a freshly built table of the same 60 values: BM_NearestOnFreshTable in
// target_bench.cpp.
BENCHMARK(BM_SixtyFourResistorsWithoutTable)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
