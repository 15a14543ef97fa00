#pragma once

// Seams into the work of the calculation for the tests that close or stop it part way.
//
// BuildingHold holds a table's building at a checkpoint, so that a test can close or stop a
// calculation at that point of it, however fast or loaded the machine: the first piece of work
// started after Arm() stops at its first checkpoint with `fraction` of its work done and stays
// there until it is cancelled. Work started before Arm() runs as usual.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "combined/table_progress.h"
#include "combined/ui/work_thread.h"

namespace kw::test {

class BuildingHold {
 public:
  explicit BuildingHold(double fraction) : state_(std::make_shared<State>()) {
    state_->fraction = fraction;
    // The work holds the state, so a building that outlives the hold finds it still there.
    combined::SetCheckpointHold(
        [state = state_](combined::TableProgress& progress) { state->AtCheckpoint(progress); });
  }
  ~BuildingHold() { combined::SetCheckpointHold(nullptr); }
  BuildingHold(const BuildingHold&) = delete;
  BuildingHold& operator=(const BuildingHold&) = delete;

  void Arm() { state_->armed = true; }

  // Whether the armed building reached its point and is held there; false if it did not within
  // `bound` (it ended first, or never started).
  bool WaitUntilHeld(std::chrono::milliseconds bound) {
    std::unique_lock lock(state_->mutex);
    return state_->held.wait_for(lock, bound, [this] { return state_->isHeld; });
  }

 private:
  struct State {
    double fraction = 0;
    std::atomic<bool> armed = false;
    std::mutex mutex;
    std::condition_variable held;
    bool isHeld = false;  // under the mutex

    void AtCheckpoint(combined::TableProgress& progress) {
      if (!armed) return;
      const auto total = static_cast<double>(progress.Total());
      if (fraction > 0 && (total == 0 || static_cast<double>(progress.Done()) < fraction * total))
        return;
      {
        const std::lock_guard lock(mutex);
        if (isHeld) return;
        isHeld = true;
      }
      held.notify_all();
      progress.WaitUntilCancelled();
    }
  };

  std::shared_ptr<State> state_;
};

// Tells when the first work thread started after Arm() has ended, its result handed over to
// the event thread, which has not taken it yet while the test does not serve events.
class WorkThreadEnd {
 public:
  WorkThreadEnd() : state_(std::make_shared<State>()) {
    combined::SetWorkThreadStarter([state = state_](std::function<void()> work) {
      const bool watched = state->armed.exchange(false);
      std::thread([state, watched, work = std::move(work)] {
        work();
        if (watched) state->End();
      }).detach();
    });
  }
  ~WorkThreadEnd() { combined::SetWorkThreadStarter(nullptr); }
  WorkThreadEnd(const WorkThreadEnd&) = delete;
  WorkThreadEnd& operator=(const WorkThreadEnd&) = delete;

  void Arm() { state_->armed = true; }

  // Whether the watched thread ended within `bound`.
  bool WaitUntilEnded(std::chrono::milliseconds bound) {
    std::unique_lock lock(state_->mutex);
    return state_->endedCondition.wait_for(lock, bound, [this] { return state_->ended; });
  }

 private:
  struct State {
    std::atomic<bool> armed = false;
    std::mutex mutex;
    std::condition_variable endedCondition;
    bool ended = false;  // under the mutex

    void End() {
      {
        const std::lock_guard lock(mutex);
        ended = true;
      }
      endedCondition.notify_all();
    }
  };

  std::shared_ptr<State> state_;
};

}  // namespace kw::test
