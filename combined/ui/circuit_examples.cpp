/*
 * Draws two small example circuits from labels and rectangles at fixed page coordinates. The
 * helpers differ in what they place: text, white wires or button-coloured bodies. All the work is
 * done in the constructor's initializers, and the order in which they run decides which shape
 * covers which.
 */
#include "combined/ui/circuit_examples.h"

#include "platform/qt/controls.h"

namespace kw::combined {

namespace {

// Aligned to the top left, so the text starts at the given corner instead of being centred
// vertically, as QLabel does by default.
QLabel* Caption(QWidget* page, const char* name, QRect at, const char* text,
                bool wordWrap = false) {
  auto* label = Place<QLabel>(page, name, at.left(), at.top(), at.width(), at.height(), Text(text));
  label->setWordWrap(wordWrap);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

// A wire: white inside an outline of the window text colour, so 1 pixel high it is a line
// of that colour.
RectShape* Wire(QWidget* page, const char* name, QRect at) {
  return Place<RectShape>(page, name, at.left(), at.top(), at.width(), at.height(), clWhite);
}

// A resistor body or a parallel loop: the button face inside an outline of the window text
// colour.
RectShape* Body(QWidget* page, const char* name, QRect at) {
  return Place<RectShape>(page, name, at.left(), at.top(), at.width(), at.height(), clBtnFace);
}

}  // namespace

// Members are initialised in the order the struct declares them, so reordering them there changes
// what overlaps. A wire comes first, then the loop that hides its middle, then the resistors over
// the loop's edges. In the first circuit the loop covers rows 292 to 308: B, 9 high from 288, is
// centred on its top edge, C, from 304, on its bottom edge, and the wire at 300 meets it halfway.
CircuitExamples::CircuitExamples(QWidget* page)
    : seriesParallelCaption(Caption(page, "Label15", {16, 272, 62, 12}, "A S (B P C)")),
      parallelSeriesCaption(Caption(page, "Label14", {16, 336, 62, 12}, "A P (B S C)")),
      seriesParallelWire(Wire(page, "Shape10", {80, 300, 105, 1})),
      parallelSeriesWire(Wire(page, "Shape7", {80, 364, 105, 1})),
      seriesParallelA(Body(page, "Shape6", {96, 296, 25, 9})),
      seriesParallelALabel(Caption(page, "Label9", {104, 284, 8, 12}, "A", true)),
      seriesParallelLoop(Body(page, "Shape9", {128, 292, 41, 17})),
      seriesParallelB(Body(page, "Shape4", {136, 288, 25, 9})),
      seriesParallelBLabel(Caption(page, "Label11", {144, 276, 8, 12}, "B", true)),
      seriesParallelC(Body(page, "Shape5", {136, 304, 25, 9})),
      seriesParallelCLabel(Caption(page, "Label13", {144, 316, 8, 12}, "C", true)),
      parallelSeriesLoop(Body(page, "Shape8", {96, 356, 73, 17})),
      parallelSeriesA(Body(page, "Shape3", {120, 352, 25, 9})),
      parallelSeriesALabel(Caption(page, "Label8", {128, 338, 8, 12}, "A", true)),
      parallelSeriesB(Body(page, "Shape2", {104, 368, 25, 9})),
      parallelSeriesBLabel(Caption(page, "Label10", {112, 380, 8, 12}, "B", true)),
      parallelSeriesC(Body(page, "Shape1", {136, 368, 25, 9})),
      parallelSeriesCLabel(Caption(page, "Label12", {144, 380, 8, 12}, "C", true)),
      frame(Place<QFrame>(page, "Bevel1", 8, 265, 193, 143)),
      seriesLegend(Caption(page, "Label4", {16, 394, 37, 12}, "S：直列")),
      parallelLegend(Caption(page, "Label5", {64, 394, 37, 12}, "P：並列")) {
  // The frame is made after the circuits; a QFrame draws just its border here, so they show
  // through it.
  frame->setFrameStyle(QFrame::Box | QFrame::Raised);
  SetHint(frame, "組み合わせの例");
}

}  // namespace kw::combined
