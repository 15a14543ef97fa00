#pragma once

#include <string>

namespace kw {

// An error that a handler shows in a positioned error box: the text and the offset of the
// box from the main window's top-left corner.
struct BoxError {
  std::string message;
  int x = 0;
  int y = 0;

  bool operator==(const BoxError&) const = default;
};

}  // namespace kw
