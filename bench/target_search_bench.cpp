// The target search against the plain pair-buffer solver, target for target in one run: the
// CPU time each takes per target (user and system, this process), and their ratio; the
// search in one part.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cmath>
#include <random>

#include "bench/pair_buffer_solver.h"
#include "combined/list/resistor_list.h"
#include "combined/series/e_series.h"
#include "combined/target/target_combinations.h"

namespace {

using namespace kw::combined;

std::vector<ResistorEntry> Kit(const char* series, const char* from, const char* to) {
  return ReadResistorList(SeriesValues(series, from, to).lines).entries;
}

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
  };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

template <typename Work>
double CpuOf(const Work& work) {
  const double start = CpuSeconds();
  work();
  return CpuSeconds() - start;
}

// Targets spread evenly on a logarithmic scale over the kit's own range.
void AgainstPairBuffer(benchmark::State& state, const std::vector<ResistorEntry>& kit) {
  std::vector<double> values;
  for (const ResistorEntry& entry : kit) values.push_back(entry.value);
  std::mt19937 random(11);
  std::uniform_real_distribution<double> exponent(std::log10(values.front()),
                                                  std::log10(values.back()));
  double search = 0, pairBuffer = 0;
  for (auto _ : state) {
    const double target = std::pow(10.0, exponent(random));
    pairBuffer +=
        CpuOf([&] { benchmark::DoNotOptimize(kw::bench::PairBufferNearest(values, target)); });
    search += CpuOf([&] {
      FindNearestCombinationsOfEachSize(
          kit, 0.05, {}, target, 1,
          [](int, std::vector<NearestCombination> rows) { benchmark::DoNotOptimize(rows); },
          nullptr, {.parts = 1});
    });
  }
  const auto targets = static_cast<double>(state.iterations());
  state.counters["values"] = static_cast<double>(values.size());
  state.counters["search_ms"] = search / targets * 1e3;
  state.counters["pair_buffer_ms"] = pairBuffer / targets * 1e3;
  state.counters["ratio"] = search / pairBuffer;
}

void BM_E24From10To1M(benchmark::State& state) {
  AgainstPairBuffer(state, Kit("E24", "10", "1M"));
}
BENCHMARK(BM_E24From10To1M)->Iterations(300)->Unit(benchmark::kMillisecond);

void BM_E96From10To1M(benchmark::State& state) {
  AgainstPairBuffer(state, Kit("E96", "10", "1M"));
}
BENCHMARK(BM_E96From10To1M)->Iterations(60)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
