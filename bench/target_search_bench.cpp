// The target search as ratios in one run, target for target: against the plain pair-buffer
// solver (CPU time, user and system, of one part, one row); in its default parts against one
// part (wall and CPU time at 1,000 values, five rows as the window asks); and on a dense list,
// every whole value from 1 to 1,000, against a list of 1,000 spread values (CPU time).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <random>
#include <thread>

#include "bench/pair_buffer_solver.h"
#include "bench/series_kit.h"
#include "combined/list/resistor_list.h"
#include "combined/target/target_combinations.h"

namespace {

using namespace kw::combined;
using kw::bench::SeriesKit;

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
  AgainstPairBuffer(state, SeriesKit("E24", "10", "1M"));
}
BENCHMARK(BM_E24From10To1M)->Iterations(300)->Unit(benchmark::kMillisecond);

void BM_E96From10To1M(benchmark::State& state) {
  AgainstPairBuffer(state, SeriesKit("E96", "10", "1M"));
}
BENCHMARK(BM_E96From10To1M)->Iterations(60)->Unit(benchmark::kMillisecond);

double WallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// All three sizes, `count` rows each, in `parts` parts (0: the default).
void SearchEachSize(const std::vector<ResistorEntry>& kit, double target, int count, int parts) {
  FindNearestCombinationsOfEachSize(
      kit, 0.05, {}, target, count,
      [](int, std::vector<NearestCombination> rows) { benchmark::DoNotOptimize(rows); }, nullptr,
      {.parts = parts});
}

std::vector<ResistorEntry> ThousandValues() {
  return SeriesKit("E192", "10", "1.6M");
}

std::vector<ResistorEntry> WholeValuesTo1000() {
  std::vector<std::string> lines;
  for (int value = 1; value <= 1000; ++value) lines.push_back(std::to_string(value));
  return ReadResistorList(lines).entries;
}

double SpreadTarget(std::mt19937& random) {
  return std::pow(10.0, std::uniform_real_distribution<double>(1, 6)(random));
}

// The default parts against one part, each target searched both ways one after the other.
void BM_PartsAgainstOnePart(benchmark::State& state) {
  const std::vector<ResistorEntry> kit = ThousandValues();
  std::mt19937 random(13);
  double partsWall = 0, partsCpu = 0, oneWall = 0, oneCpu = 0;
  for (auto _ : state) {
    const double target = SpreadTarget(random);
    double wall = WallSeconds();
    oneCpu += CpuOf([&] { SearchEachSize(kit, target, 5, 1); });
    oneWall += WallSeconds() - wall;
    wall = WallSeconds();
    partsCpu += CpuOf([&] { SearchEachSize(kit, target, 5, 0); });
    partsWall += WallSeconds() - wall;
  }
  state.counters["processors"] = std::thread::hardware_concurrency();
  state.counters["one_part_ms"] = oneWall / static_cast<double>(state.iterations()) * 1e3;
  state.counters["wall_ratio"] = partsWall / oneWall;
  state.counters["cpu_ratio"] = partsCpu / oneCpu;
}
BENCHMARK(BM_PartsAgainstOnePart)->Iterations(20)->Unit(benchmark::kMillisecond);

// Either way alone, for timing the two as whole processes.
void BM_ThousandValuesInParts(benchmark::State& state) {
  const std::vector<ResistorEntry> kit = ThousandValues();
  std::mt19937 random(13);
  for (auto _ : state)
    SearchEachSize(kit, SpreadTarget(random), 5, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_ThousandValuesInParts)->Arg(0)->Arg(1)->Iterations(20)->Unit(benchmark::kMillisecond);

// Dense targets against targets anywhere on the spread list, each pair one after the other:
// the mean CPU time of each, and the worst dense target against the spread mean. Five rows,
// one part.
template <typename DenseTarget>
void DenseAgainstSpread(benchmark::State& state, const DenseTarget& denseTarget) {
  const std::vector<ResistorEntry> dense = WholeValuesTo1000();
  const std::vector<ResistorEntry> spread = ThousandValues();
  std::mt19937 random(17);
  double denseCpu = 0, spreadCpu = 0, worstDense = 0;
  std::size_t i = 0;
  for (auto _ : state) {
    const double target = denseTarget(i++, random);
    const double cpu = CpuOf([&] { SearchEachSize(dense, target, 5, 1); });
    denseCpu += cpu;
    worstDense = std::max(worstDense, cpu);
    spreadCpu += CpuOf([&] { SearchEachSize(spread, SpreadTarget(random), 5, 1); });
  }
  const auto targets = static_cast<double>(state.iterations());
  state.counters["dense_ms"] = denseCpu / targets * 1e3;
  state.counters["spread_ms"] = spreadCpu / targets * 1e3;
  state.counters["ratio"] = denseCpu / spreadCpu;
  state.counters["worst_ratio"] = worstDense / (spreadCpu / targets);
}

// Targets on the dense list where rows tie by the million (on whole values, and halfway
// between them; the last two were the worst of many), and anywhere.
void BM_DenseAgainstSpread(benchmark::State& state) {
  const double ties[] = {2499.7, 2500.5, 1000, 333.5, 1234, 3999.5, 0.75, 17.25, 372, 2610.5};
  DenseAgainstSpread(state, [&](std::size_t i, std::mt19937& random) {
    return i < std::size(ties) ? ties[i]
                               : std::uniform_real_distribution<double>(0.3, 4000)(random);
  });
}
BENCHMARK(BM_DenseAgainstSpread)->Iterations(18)->Unit(benchmark::kMillisecond);

// Many dense targets in turn whole, halfway, in tenths and anywhere, for the worst of them.
void BM_ManyDenseTargets(benchmark::State& state) {
  DenseAgainstSpread(state, [](std::size_t i, std::mt19937& random) {
    std::uniform_int_distribution<int> whole(1, 4000);
    switch (i % 4) {
      case 0:
        return static_cast<double>(whole(random));
      case 1:
        return whole(random) + 0.5;
      case 2:
        return std::uniform_int_distribution<int>(3, 40000)(random) / 10.0;
      default:
        return std::uniform_real_distribution<double>(0.3, 4000)(random);
    }
  });
}
BENCHMARK(BM_ManyDenseTargets)->Iterations(120)->Unit(benchmark::kMillisecond);

// The dense list's worst known targets one at a time, for a profile: the target in tenths of
// an ohm.
void BM_DenseTieTarget(benchmark::State& state) {
  const std::vector<ResistorEntry> dense = WholeValuesTo1000();
  const double target = static_cast<double>(state.range(0)) / 10;
  for (auto _ : state) SearchEachSize(dense, target, 5, 1);
}
BENCHMARK(BM_DenseTieTarget)
    ->Arg(25005)
    ->Arg(24997)
    ->Arg(3720)
    ->Arg(26105)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
