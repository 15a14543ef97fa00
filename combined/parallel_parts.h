#pragma once

#include <algorithm>
#include <cstddef>
#include <exception>
#include <thread>
#include <vector>

namespace kw::combined {

// How many parts a job of `items` is split into: one for small jobs, else one per processor
// (at most four).
inline int PartCount(std::size_t items) {
  constexpr std::size_t kSmallJob = 200000;
  if (items < kSmallJob) return 1;
  return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
}

// Runs part(0) ... part(parts - 1), the first on this thread and the others each on a thread
// of its own, and returns when all are done; an exception of a part is rethrown here.
template <typename Part>
void RunInParts(int parts, const Part& part) {
  std::vector<std::exception_ptr> errors(static_cast<std::size_t>(parts));
  auto guarded = [&](int index) {
    try {
      part(index);
    } catch (...) {
      errors[static_cast<std::size_t>(index)] = std::current_exception();
    }
  };
  std::vector<std::thread> threads;
  for (int index = 1; index < parts; ++index) threads.emplace_back(guarded, index);
  guarded(0);
  for (std::thread& thread : threads) thread.join();
  for (const std::exception_ptr& error : errors) {
    if (error) std::rethrow_exception(error);
  }
}

}  // namespace kw::combined
