#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <exception>
#include <thread>
#include <vector>

namespace kw {

// The part count that KIRIWAME_PARTS (1 to 16) forces on every job, or 0. Tests and CI set it
// so that splits a small machine would never make are run and checked; the program itself
// never sets it. Read once.
inline int ForcedPartCount() {
  static const int forced = [] {
    const char* text = std::getenv("KIRIWAME_PARTS");
    const int parts = text ? std::atoi(text) : 0;
    return parts >= 1 && parts <= 16 ? parts : 0;
  }();
  return forced;
}

// How many parts a job of `items` is split into: one for small jobs, else one per processor
// (at most four).
inline int PartCount(std::size_t items) {
  constexpr std::size_t kSmallJob = 200000;
  if (const int forced = ForcedPartCount()) return forced;
  if (items < kSmallJob) return 1;
  return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
}

// Runs part(0) ... part(parts - 1) and returns when all are done; an exception of a part is
// rethrown here. Parts run each on a thread of their own and the first on this thread; where
// the system starts no more threads, the parts left over run here one after the other, so a
// machine short of threads is slower but gives the same result.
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
  threads.reserve(static_cast<std::size_t>(parts));
  int started = 1;
  for (; started < parts; ++started) {
    try {
      threads.emplace_back(guarded, started);
    } catch (const std::exception&) {
      break;  // std::system_error or std::bad_alloc: no thread for this part
    }
  }
  guarded(0);
  for (int index = started; index < parts; ++index) guarded(index);
  for (std::thread& thread : threads) thread.join();
  for (const std::exception_ptr& error : errors) {
    if (error) std::rethrow_exception(error);
  }
}

}  // namespace kw
