#include "platform/work_thread.h"

#include <thread>
#include <utility>

namespace kw {

namespace {

WorkThreadStarter& Starter() {
  static WorkThreadStarter starter;
  return starter;
}

TableProgress::Hold& Hold() {
  static TableProgress::Hold hold;
  return hold;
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

void SetCheckpointHold(TableProgress::Hold hold) {
  Hold() = std::move(hold);
}

const TableProgress::Hold& CheckpointHold() {
  return Hold();
}

}  // namespace kw
