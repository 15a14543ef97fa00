#pragma once

#include <functional>

#include "platform/table_progress.h"

namespace kw {

// Starts `work` on a thread of its own that nobody joins. Raises what the system raises when it
// starts no thread (std::system_error, std::bad_alloc); `work` then never runs.
void StartWorkThread(std::function<void()> work);

// The threads StartWorkThread started whose work has not ended yet. A thread counts from its
// start until its work, and all the work held, is gone, on every system alike.
int RunningWorkThreads();

// Replaces how StartWorkThread starts a thread, so that a test can make every start fail as a
// limited system does; an empty starter restores the real threads.
using WorkThreadStarter = std::function<void(std::function<void()>)>;
void SetWorkThreadStarter(WorkThreadStarter starter);

// The hold that every piece of work started from now on runs at its checkpoints, so that a test
// can hold a building at a point of its choice; an empty hold lets the work run.
void SetCheckpointHold(TableProgress::Hold hold);
const TableProgress::Hold& CheckpointHold();

}  // namespace kw
