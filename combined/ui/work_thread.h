#pragma once

#include <functional>

namespace kw::combined {

// Starts `work` on a thread of its own that nobody joins. Raises what the system raises when it
// starts no thread (std::system_error, std::bad_alloc); `work` then never runs.
void StartWorkThread(std::function<void()> work);

// Replaces how StartWorkThread starts a thread, so that a test can make every start fail as a
// limited system does; an empty starter restores the real threads.
using WorkThreadStarter = std::function<void(std::function<void()>)>;
void SetWorkThreadStarter(WorkThreadStarter starter);

}  // namespace kw::combined
