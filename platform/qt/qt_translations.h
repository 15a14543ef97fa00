#pragma once

namespace kw {

// Installs the toolkit's own Japanese texts (standard menus, dialogs, spin boxes), so that they
// speak the window's language on every desktop: the copy built into the program where there
// is one (Windows), else the system's Qt translations. Without either the texts stay English.
// Call once the application object exists.
void LoadQtTranslations();

}  // namespace kw
