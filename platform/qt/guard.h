#pragma once

#include <functional>

namespace kw {

// Runs a handler's body; a run-time error it does not catch ends it and is shown in the
// generic error box, and the program goes on. No exception crosses the event loop.
void RunHandler(const std::function<void()>& body);

}  // namespace kw
