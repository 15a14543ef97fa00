// Divider and feedback pairs from whole parts kits: per wanted voltage all three totals, five
// rows each, two resistors a leg at most.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cmath>
#include <random>

#include "bench/series_kit.h"
#include "combined/divider/divider_pairs.h"
#include "combined/list/resistor_list.h"

namespace {

using namespace kw::combined;
using kw::bench::SeriesKit;

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

// Dividers from 5 V and feedback pairs over 1.25 V, to outputs spread over what each gives.
void AllTotals(benchmark::State& state, const std::vector<ResistorEntry>& kit) {
  std::mt19937 random(28);
  std::uniform_real_distribution<double> share(0.01, 0.99);
  bool divider = true;
  for (auto _ : state) {
    const DividerSettings settings =
        divider ? DividerSettings{DividerKind::Divider, 5, 5 * share(random), 2, {}, {}}
                : DividerSettings{DividerKind::Feedback, 1.25, 1.25 / share(random), 2, {}, {}};
    benchmark::DoNotOptimize(FindDividerPairs(kit, settings, 0.05, 5));
    divider = !divider;
  }
  state.counters["values"] = static_cast<double>(kit.size());
  state.counters["search_MB"] = static_cast<double>(DividerPairsMemory(kit.size(), 2) / 1e6L);
  state.counters["peak_rss_MB"] = PeakMegabytes();
}

void BM_E24From1To10M(benchmark::State& state) {
  AllTotals(state, SeriesKit("E24", "1", "10M"));  // 169 values
}
BENCHMARK(BM_E24From1To10M)->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_E96From10To1M(benchmark::State& state) {
  AllTotals(state, SeriesKit("E96", "10", "1M"));  // 481 values
}
BENCHMARK(BM_E96From10To1M)->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_ThousandValues(benchmark::State& state) {
  AllTotals(state, SeriesKit("E192", "10", "1.6M"));
}
BENCHMARK(BM_ThousandValues)->Iterations(4)->Unit(benchmark::kMillisecond);

// The same thousand values with R1 + R2 bounded to 10k to 100k, as for a divider's current.
void BM_ThousandValuesWithinATotal(benchmark::State& state) {
  const std::vector<ResistorEntry> kit = SeriesKit("E192", "10", "1.6M");
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        FindDividerPairs(kit, {DividerKind::Divider, 5, 3.3, 2, 10e3, 100e3}, 0.05, 5));
  }
  state.counters["peak_rss_MB"] = PeakMegabytes();
}
BENCHMARK(BM_ThousandValuesWithinATotal)->Iterations(4)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
