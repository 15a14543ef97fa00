#pragma once

#include <string>

#include "platform/qt/canvas.h"
#include "platform/tcolor.h"

namespace kw::colorcode {

// The resistor picture: 160 × 40 px, leads, a body with two end caps, and one band position
// per chart column.
inline constexpr int kPictureWidth = 160;
inline constexpr int kPictureHeight = 40;
inline constexpr TColor kBodyColor = 0x0099CCFF;

// Covers the whole picture with the face colour and draws the leads and the empty body.
void DrawResistorBody(Canvas& canvas);

// Paints band position `col` in `color`, the chart's background for the name in row 0 of
// that column. White shows only for "白" itself: an empty column and 無 (no band) leave the
// body colour. Gold gets grey edges.
void DrawBand(Canvas& canvas, int col, TColor color, const std::string& name);

}  // namespace kw::colorcode
