#pragma once

class QWidget;

namespace kw {

// The window (dialog or tool window) of `owner` with the object name `name` that is open,
// brought to the front and activated; nullptr when none is open. Each of our windows opens
// once: a second request shows the open one instead of stacking another on it.
QWidget* RaiseOpenWindow(const QWidget* owner, const char* name);

}  // namespace kw
