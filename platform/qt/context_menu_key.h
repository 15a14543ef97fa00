#pragma once

namespace kw {

// Shift+F10 opens the context menu of the control that has the focus, as the Menu key does:
// every control that has one, those made later included. Installs once, for the whole
// program.
void OpenContextMenusByShiftF10();

}  // namespace kw
