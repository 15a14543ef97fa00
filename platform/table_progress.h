#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <utility>

namespace kw {

// Raised inside a table's building once its progress is cancelled.
class TableCancelled : public std::exception {
 public:
  const char* what() const noexcept override { return "table building cancelled"; }
};

// Shared by a table being built on one thread and whoever waits for it on another: how far
// the work has come (units of work done out of a total that the builder announces once it
// knows it), and a request to stop. Every member may be used from any thread.
class TableProgress {
 public:
  void Expect(std::uint64_t units) { total_.fetch_add(units, std::memory_order_relaxed); }
  void Advance(std::uint64_t units) { done_.fetch_add(units, std::memory_order_relaxed); }
  std::uint64_t Done() const { return done_.load(std::memory_order_relaxed); }
  std::uint64_t Total() const { return total_.load(std::memory_order_relaxed); }

  void Cancel() {
    {
      const std::lock_guard lock(cancelling_);
      cancelled_.store(true, std::memory_order_relaxed);
    }
    cancelledChanged_.notify_all();
  }
  bool Cancelled() const { return cancelled_.load(std::memory_order_relaxed); }
  // Returns once the progress is cancelled. A condition variable under a lock rather than
  // the atomic's own wait, which MinGW's run-time can leave waiting for a notification that
  // came between its look at the value and its wait.
  void WaitUntilCancelled() {
    std::unique_lock lock(cancelling_);
    cancelledChanged_.wait(lock, [this] { return Cancelled(); });
  }

  // What runs at every checkpoint of the building, on its thread, before the cancellation is
  // looked at: a test holds the building there at the point it wants. Set before the building
  // starts.
  using Hold = std::function<void(TableProgress&)>;
  void SetHold(Hold hold) { hold_ = std::move(hold); }
  void AtCheckpoint() {
    if (hold_) hold_(*this);
  }

 private:
  Hold hold_;
  std::atomic<std::uint64_t> done_{0};
  std::atomic<std::uint64_t> total_{0};
  std::atomic<bool> cancelled_{false};
  std::mutex cancelling_;
  std::condition_variable cancelledChanged_;
};

// A builder's checkpoint: counts the units just done and ends the building by TableCancelled
// once it is cancelled. A builder without a progress (nullptr) runs to its end.
inline void Checkpoint(TableProgress* progress, std::uint64_t unitsDone = 0) {
  if (!progress) return;
  progress->Advance(unitsDone);
  progress->AtCheckpoint();
  if (progress->Cancelled()) throw TableCancelled();
}

inline void ExpectWork(TableProgress* progress, std::uint64_t units) {
  if (progress) progress->Expect(units);
}

}  // namespace kw
