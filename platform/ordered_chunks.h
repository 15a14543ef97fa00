#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/parallel_parts.h"

namespace kw {

// Makes chunks 0 .. count-1 with make(index, buffer) on `makers` threads side by side and hands
// each, in order, to take(text) on this thread: make writes its chunk at the start of a buffer
// of its own (kept for later chunks, as long as make leaves it) and returns the bytes written. Only
// a few chunks wait ahead of the one being taken, so memory stays a few chunks however many there
// are. This thread makes the next chunk itself when no maker has begun it, so all the work is done
// even where no thread starts. An exception of make or take ends the work and is rethrown here.
template <typename Make, typename Take>
void ForEachChunkInOrder(std::size_t count, int makers, const Make& make, const Take& take) {
  constexpr std::size_t kAhead = 8;
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<std::string> buffers(kAhead);
  std::vector<std::size_t> sizes(kAhead, 0);
  std::vector<std::size_t> made(kAhead, 0);  // by slot: the number of the chunk made there, + 1
  std::size_t next = 0;                      // the first chunk no one has begun
  std::size_t taken = 0;
  bool stopped = false;

  auto stop = [&] {
    const std::lock_guard lock(mutex);
    stopped = true;
    changed.notify_all();
  };
  auto makeAside = [&] {
    while (true) {
      std::size_t chunk;
      {
        std::unique_lock lock(mutex);
        if (stopped || next == count) return;
        chunk = next++;
        // Its slot is free once the chunk kAhead before it has been taken.
        changed.wait(lock, [&] { return stopped || chunk < taken + kAhead; });
        if (stopped) return;
      }
      try {
        sizes[chunk % kAhead] = make(chunk, buffers[chunk % kAhead]);
      } catch (...) {
        stop();
        throw;
      }
      const std::lock_guard lock(mutex);
      made[chunk % kAhead] = chunk + 1;
      changed.notify_all();
    }
  };
  auto takeInOrder = [&] {
    try {
      for (std::size_t chunk = 0; chunk < count; ++chunk) {
        std::unique_lock lock(mutex);
        if (next == chunk) {
          ++next;
          lock.unlock();
          sizes[chunk % kAhead] = make(chunk, buffers[chunk % kAhead]);
        } else {
          changed.wait(lock, [&] { return stopped || made[chunk % kAhead] == chunk + 1; });
          if (stopped) return;  // a maker failed: its exception is rethrown
          lock.unlock();
        }
        take(std::string_view(buffers[chunk % kAhead].data(), sizes[chunk % kAhead]));
        lock.lock();
        taken = chunk + 1;
        changed.notify_all();
      }
    } catch (...) {
      stop();
      throw;
    }
  };
  RunInParts(makers + 1, [&](int part) { part == 0 ? takeInOrder() : makeAside(); });
}

}  // namespace kw
