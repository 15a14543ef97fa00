#pragma once

#include <cstdint>
#include <string>

namespace kw {

// A colour as the designed window stores it: $00BBGGRR.
using TColor = uint32_t;

inline constexpr TColor clBlack = 0x00000000;
inline constexpr TColor clWhite = 0x00FFFFFF;
inline constexpr TColor clRed = 0x000000FF;
// The system colours, fixed here to the values of the designed look.
inline constexpr TColor clBtnFace = 0x00F0F0F0;
inline constexpr TColor clWindow = 0x00FFFFFF;
inline constexpr TColor clWindowText = 0x00000000;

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
