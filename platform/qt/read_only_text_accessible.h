#pragma once

namespace kw {

// Screen readers see a read-only line edit (a result box) as read-only text: its name, its
// text to read and select, and no editing. Other line edits keep the toolkit's interface.
// A box is read-only from its creation on, before anything asks for its interface.
// Installs the interface once.
void InstallReadOnlyTextAccessible();

}  // namespace kw
