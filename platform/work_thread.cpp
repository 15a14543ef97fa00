/*
 * Runs work on detached threads and counts what has not finished; starter, counter and hold are
 * process-wide statics created at first use.
 */
#include "platform/work_thread.h"

#include <atomic>
#include <thread>
#include <utility>

namespace kw {

namespace {

WorkThreadStarter& Starter() {
  static WorkThreadStarter starter;
  return starter;
}

std::atomic<int>& Running() {
  static std::atomic<int> running{0};
  return running;
}

TableProgress::Hold& Hold() {
  static TableProgress::Hold hold;
  return hold;
}

}  // namespace

void StartWorkThread(std::function<void()> work) {
  // Counted before the start, so that a caller reading the count right afterwards cannot miss this
  // work.
  ++Running();
  std::function<void()> counted = [work = std::move(work)]() mutable {
    work();
    // Frees the work's captures before the count drops.
    work = nullptr;
    --Running();
  };
  try {
    if (Starter()) {
      Starter()(std::move(counted));
    } else {
      std::thread(std::move(counted)).detach();
    }
  } catch (...) {
    // No thread took the work over to lower the count.
    --Running();
    throw;
  }
}

int RunningWorkThreads() {
  return Running();
}

void SetWorkThreadStarter(WorkThreadStarter starter) {
  Starter() = std::move(starter);
}

void SetCheckpointHold(TableProgress::Hold hold) {
  Hold() = std::move(hold);
}

const TableProgress::Hold& CheckpointHold() {
  return Hold();
}

}  // namespace kw
