/*
 * Runs each piece of work on a detached thread, unless a process-wide starter, held in a
 * function-local static, has been set to take it.
 */
#include "combined/ui/work_thread.h"

#include <thread>
#include <utility>

namespace kw::combined {

namespace {

WorkThreadStarter& Starter() {
  static WorkThreadStarter starter;
  return starter;
}

}  // namespace

void StartWorkThread(std::function<void()> work) {
  if (Starter()) {
    Starter()(std::move(work));
    return;
  }
  std::thread(std::move(work)).detach();
}

void SetWorkThreadStarter(WorkThreadStarter starter) {
  Starter() = std::move(starter);
}

}  // namespace kw::combined
