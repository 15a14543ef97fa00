#pragma once

#include <QWidget>

namespace kw::halfangle {

class HalfAnglePage : public QWidget {
  Q_OBJECT

 public:
  explicit HalfAnglePage(QWidget* parent);

  // Window creation: draws the diagram (and colours its LED once).
  void DrawBeamDiagram();
};

}  // namespace kw::halfangle
