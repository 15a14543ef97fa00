#pragma once

namespace kw {

// When a dialog closes (a file dialog, a message box, any dialog of ours, those made later
// included), the focus goes back to the control it came from, with its window active again:
// a screen reader then hears where it is. Not where another window has opened meanwhile (a
// result window takes the focus), another dialog or menu is open, the control is gone, or a
// control of an active window has the focus already (the toolkit's or the program's choice).
// Installs once, for the whole program.
void ReturnFocusAfterDialogs();

}  // namespace kw
