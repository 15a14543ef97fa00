#pragma once

#include <QFrame>
#include <QLabel>

#include "combined/ui/rect_shape.h"

namespace kw::combined {

// The two example circuits under the list, "A S (B P C)" and "A P (B S C)", drawn by
// rectangles alone (wires, resistors, the loops of the parallel branches), framed by a bevel
// and explained by "S：直列" and "P：並列". Created in their stacking order.
struct CircuitExamples {
  explicit CircuitExamples(QWidget* page);

  QLabel* Label15;
  QLabel* Label14;
  RectShape* Shape10;
  RectShape* Shape7;
  RectShape* Shape6;
  QLabel* Label9;
  RectShape* Shape9;
  RectShape* Shape4;
  QLabel* Label11;
  RectShape* Shape5;
  QLabel* Label13;
  RectShape* Shape8;
  RectShape* Shape3;
  QLabel* Label8;
  RectShape* Shape2;
  QLabel* Label10;
  RectShape* Shape1;
  QLabel* Label12;
  QFrame* Bevel1;
  QLabel* Label4;
  QLabel* Label5;
};

}  // namespace kw::combined
