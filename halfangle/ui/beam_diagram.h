#pragma once

#include <QSize>

#include "platform/qt/canvas.h"

namespace kw::halfangle {

// The size of the picture the diagram is drawn on.
inline constexpr int kDiagramWidth = 300;
inline constexpr int kDiagramHeight = 210;

// The LED's colour for the counter after its increment: yellow, red, lime green, blue.
TColor BeamColor(int counter);

// One click on the diagram: the counter moves on (back to 0 after blue) and the LED, the
// beam edges and the hatched disc are repainted in the counter's colour over exactly the
// pixels of the previous colour.
void ColourBeam(Canvas& canvas, int& counter);

// The whole diagram: face-coloured background, the LED's leads, the coloured parts (one
// click), the measuring lines a and b with their arrowheads, the arc and the three texts.
// `windowSize` is the main window's, larger than the picture: its fill covers the picture.
void DrawBeamDiagram(Canvas& canvas, int& counter, QSize windowSize);

}  // namespace kw::halfangle
