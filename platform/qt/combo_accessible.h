#pragma once

namespace kw {

// Screen readers see a drop-down list by its name (its accessible name, else its label) and
// its current item as its value; the toolkit gives both as the current item on X11. Installs
// the interface once.
void InstallComboAccessible();

}  // namespace kw
