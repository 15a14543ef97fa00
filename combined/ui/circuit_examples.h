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

  QLabel* seriesParallelCaption;
  QLabel* parallelSeriesCaption;
  RectShape* seriesParallelWire;
  RectShape* parallelSeriesWire;
  RectShape* seriesParallelA;
  QLabel* seriesParallelALabel;
  RectShape* seriesParallelLoop;
  RectShape* seriesParallelB;
  QLabel* seriesParallelBLabel;
  RectShape* seriesParallelC;
  QLabel* seriesParallelCLabel;
  RectShape* parallelSeriesLoop;
  RectShape* parallelSeriesA;
  QLabel* parallelSeriesALabel;
  RectShape* parallelSeriesB;
  QLabel* parallelSeriesBLabel;
  RectShape* parallelSeriesC;
  QLabel* parallelSeriesCLabel;
  QFrame* frame;
  QLabel* seriesLegend;
  QLabel* parallelLegend;
};

}  // namespace kw::combined
