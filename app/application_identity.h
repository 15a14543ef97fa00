#pragma once

namespace kw {

// The id under which the desktop entry, the icon and the metainfo are installed.
inline constexpr char kDesktopId[] = "io.github.kiriwame.Kiriwame";

// Names the running program as the desktop knows it: the title the task bar shows (also the
// window class that the desktop entry's StartupWMClass matches), the desktop entry that
// starts it, and the icon of every window. Call once the application object exists.
void SetApplicationIdentity();

}  // namespace kw
