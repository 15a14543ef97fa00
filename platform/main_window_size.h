#pragma once

namespace kw {

// The main window's size as designed: its client area, and its outer size with the frame and
// the caption.
struct WindowSize {
  int width = 0;
  int height = 0;
};
inline constexpr WindowSize kMainWindowClientSize{688, 453};
inline constexpr WindowSize kMainWindowOuterSize{696, 480};

}  // namespace kw
