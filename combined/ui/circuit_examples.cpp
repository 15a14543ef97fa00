#include "combined/ui/circuit_examples.h"

#include "platform/qt/controls.h"

namespace kw::combined {

namespace {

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

CircuitExamples::CircuitExamples(QWidget* page)
    : Label15(Caption(page, "Label15", {16, 272, 62, 12}, "A S (B P C)")),
      Label14(Caption(page, "Label14", {16, 336, 62, 12}, "A P (B S C)")),
      Shape10(Wire(page, "Shape10", {80, 300, 105, 1})),
      Shape7(Wire(page, "Shape7", {80, 364, 105, 1})),
      Shape6(Body(page, "Shape6", {96, 296, 25, 9})),
      Label9(Caption(page, "Label9", {104, 284, 8, 12}, "A", true)),
      Shape9(Body(page, "Shape9", {128, 292, 41, 17})),
      Shape4(Body(page, "Shape4", {136, 288, 25, 9})),
      Label11(Caption(page, "Label11", {144, 276, 8, 12}, "B", true)),
      Shape5(Body(page, "Shape5", {136, 304, 25, 9})),
      Label13(Caption(page, "Label13", {144, 316, 8, 12}, "C", true)),
      Shape8(Body(page, "Shape8", {96, 356, 73, 17})),
      Shape3(Body(page, "Shape3", {120, 352, 25, 9})),
      Label8(Caption(page, "Label8", {128, 338, 8, 12}, "A", true)),
      Shape2(Body(page, "Shape2", {104, 368, 25, 9})),
      Label10(Caption(page, "Label10", {112, 380, 8, 12}, "B", true)),
      Shape1(Body(page, "Shape1", {136, 368, 25, 9})),
      Label12(Caption(page, "Label12", {144, 380, 8, 12}, "C", true)),
      Bevel1(Place<QFrame>(page, "Bevel1", 8, 265, 193, 143)),
      Label4(Caption(page, "Label4", {16, 394, 37, 12}, "S：直列")),
      Label5(Caption(page, "Label5", {64, 394, 37, 12}, "P：並列")) {
  Bevel1->setFrameStyle(QFrame::Box | QFrame::Raised);
  SetHint(Bevel1, "組み合わせの例");
}

}  // namespace kw::combined
