/*
 * Finds the nearest values by sorting the two-resistor values once and then binary searching them
 * for each partner. ConsiderCrossing offers the two entries around the target to Consider, which
 * keeps the better one in the slot for that resistor count. This relies on the sorted buffer and
 * on both joins growing with the entry.
 */
#include "bench/pair_buffer_solver.h"

#include <algorithm>
#include <cmath>

namespace kw::bench {

namespace {

double Parallel(double a, double b) {
  return a * b / (a + b);
}

// Keeps the value nearer the target.
void Consider(double& best, double value, double target) {
  // On a tie the earlier value stays; the infinite start gives way to the first finite value.
  if (std::fabs(value - target) < std::fabs(best - target)) best = value;
}

// The buffer's entries either side of where join(entry) meets the target, join growing with
// the entry.
template <typename Join>
void ConsiderCrossing(const std::vector<double>& buffer, const Join& join, double target,
                      double& best) {
  const auto at = std::partition_point(buffer.begin(), buffer.end(),
                                       [&](double entry) { return join(entry) < target; });
  if (at != buffer.end()) Consider(best, join(*at), target);
  // With entries 5 and 20 and target 12, the search stops at 20 (8 off), but 5 (7 off) wins.
  if (at != buffer.begin()) Consider(best, join(*(at - 1)), target);
}

}  // namespace

std::array<double, 3> PairBufferNearest(const std::vector<double>& values, double target) {
  std::vector<double> buffer;
  // n values give n(n + 1) / 2 pairs with two entries each: 3 values make 12 entries.
  buffer.reserve(values.size() * (values.size() + 1));
  for (std::size_t i = 0; i < values.size(); ++i) {
    for (std::size_t j = i; j < values.size(); ++j) {
      buffer.push_back(values[i] + values[j]);
      buffer.push_back(Parallel(values[i], values[j]));
    }
  }
  std::sort(buffer.begin(), buffer.end());
  const double none = HUGE_VAL;
  // An empty list of values leaves all three results infinite.
  std::array<double, 3> best{none, none, none};
  ConsiderCrossing(
      buffer, [](double p) { return p; }, target, best[0]);
  for (const double r : values) {
    ConsiderCrossing(
        buffer, [r](double p) { return r + p; }, target, best[1]);
    ConsiderCrossing(
        buffer, [r](double p) { return Parallel(r, p); }, target, best[1]);
  }
  for (const double q : buffer) {
    ConsiderCrossing(
        buffer, [q](double p) { return q + p; }, target, best[2]);
    ConsiderCrossing(
        buffer, [q](double p) { return Parallel(q, p); }, target, best[2]);
  }
  return best;
}

}  // namespace kw::bench
