#include "platform/tcolor.h"

#include <cstdio>

namespace kw {

// Pads to eight upper-case hex digits: clRed gives "$000000FF".
std::string ColorText(TColor color) {
  char text[16];
  std::snprintf(text, sizeof text, "$%08X", static_cast<unsigned>(color));
  return text;
}

}  // namespace kw
