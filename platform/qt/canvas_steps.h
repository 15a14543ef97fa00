#pragma once

#include "platform/qt/canvas.h"

class QPainter;

namespace kw {

// Whether two steps cover the same pixels, so that the later one paints over all of the
// earlier one whatever the colours.
bool SameShape(const CanvasStep& a, const CanvasStep& b);

// Draws a step on a painter whose device may have more pixels than the canvas: the same
// shapes and texts, their edges at the device's pixels.
void DrawStep(QPainter& painter, const CanvasStep& step);

}  // namespace kw
