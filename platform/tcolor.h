#pragma once

#include <cstdint>
#include <string>

namespace kw {

// A colour as the designed window stores it: $00BBGGRR.
using TColor = uint32_t;

inline constexpr TColor clBlack = 0x00000000;
inline constexpr TColor clWhite = 0x00FFFFFF;
inline constexpr TColor clRed = 0x000000FF;
// System colours name a role of the desktop's colour scheme instead of a value (the high byte
// marks them); a window shows them in the scheme's colours, a bitmap in the designed look's.
inline constexpr TColor clSystemColor = 0xFF000000;
inline constexpr TColor clWindow = clSystemColor | 5;
inline constexpr TColor clWindowText = clSystemColor | 8;
inline constexpr TColor clHighlight = clSystemColor | 13;
inline constexpr TColor clHighlightText = clSystemColor | 14;
inline constexpr TColor clBtnFace = clSystemColor | 15;
inline constexpr TColor clBtnText = clSystemColor | 18;

constexpr bool IsSystemColor(TColor c) {
  return (c & 0xFF000000) == clSystemColor;
}

// The value a colour has in the designed look: system colours as the designed window showed
// them, every other colour as it is.
constexpr TColor ColorToRGB(TColor c) {
  switch (c) {
    case clWindow:
    case clHighlightText:
      return 0x00FFFFFF;
    case clWindowText:
    case clBtnText:
      return 0x00000000;
    case clHighlight:
      return 0x00D77800;
    case clBtnFace:
      return 0x00F0F0F0;
    default:
      return c;
  }
}

constexpr TColor RgbColor(int red, int green, int blue) {
  return static_cast<TColor>(red) | (static_cast<TColor>(green) << 8) |
         (static_cast<TColor>(blue) << 16);
}
constexpr int RedOf(TColor c) {
  return static_cast<int>(c & 0xFF);
}
constexpr int GreenOf(TColor c) {
  return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int BlueOf(TColor c) {
  return static_cast<int>((c >> 16) & 0xFF);
}

// "$00BBGGRR".
std::string ColorText(TColor color);

}  // namespace kw
