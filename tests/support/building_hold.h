#pragma once

// A seam into the work of a calculation for the tests that close or stop it part way: it holds
// a table's building at a checkpoint, so that a test can close or stop the calculation at that
// point of it, however fast or loaded the machine.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "platform/table_progress.h"
#include "platform/work_thread.h"

namespace kw::test {

// Something that happens once on a work thread and that the test waits for.
class OnceEvent {
 public:
  // False if it had happened already.
  bool Happen() {
    {
      const std::lock_guard lock(mutex_);
      if (happened_) return false;
      happened_ = true;
    }
    condition_.notify_all();
    return true;
  }
  // Whether it happened within `bound`.
  bool WaitFor(std::chrono::milliseconds bound) {
    std::unique_lock lock(mutex_);
    return condition_.wait_for(lock, bound, [this] { return happened_; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable condition_;
  bool happened_ = false;
};

// The seam itself: the first table building started after Arm() stops at its first checkpoint
// with `holdAt` of its work done and stays there until it is cancelled (without `holdAt` it
// runs to its end), and the test learns when it is held and when its thread has ended, its
// result handed over to the event thread, which has not taken it while the test serves no
// events. Work started before Arm() runs as usual.
class BuildingHold {
 public:
  explicit BuildingHold(std::optional<double> holdAt) : state_(std::make_shared<State>()) {
    state_->holdAt = holdAt;
    // The work holds the state, so a building that outlives the seam finds it still there.
    SetCheckpointHold([state = state_](TableProgress& progress) { state->AtCheckpoint(progress); });
    SetWorkThreadStarter([state = state_](std::function<void()> work) {
      const bool watched = state->threadArmed.exchange(false);
      std::thread([state, watched, work = std::move(work)] {
        work();
        if (watched) state->ended.Happen();
      }).detach();
    });
  }
  ~BuildingHold() {
    SetCheckpointHold(nullptr);
    SetWorkThreadStarter(nullptr);
  }
  BuildingHold(const BuildingHold&) = delete;
  BuildingHold& operator=(const BuildingHold&) = delete;

  void Arm() {
    state_->holdArmed = true;
    state_->threadArmed = true;
  }

  // Whether the armed building reached its point and is held there within `bound`.
  bool WaitUntilHeld(std::chrono::milliseconds bound) { return state_->held.WaitFor(bound); }
  // Whether the armed building's thread ended within `bound`.
  bool WaitUntilEnded(std::chrono::milliseconds bound) { return state_->ended.WaitFor(bound); }

 private:
  struct State {
    std::optional<double> holdAt;
    std::atomic<bool> holdArmed = false;
    std::atomic<bool> threadArmed = false;
    OnceEvent held;
    OnceEvent ended;

    void AtCheckpoint(TableProgress& progress) {
      if (!holdArmed || !holdAt) return;
      const auto total = static_cast<double>(progress.Total());
      if (*holdAt > 0 && (total == 0 || static_cast<double>(progress.Done()) < *holdAt * total))
        return;
      if (held.Happen()) progress.WaitUntilCancelled();
    }
  };

  std::shared_ptr<State> state_;
};

}  // namespace kw::test
