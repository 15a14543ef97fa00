#pragma once

#include <QWidget>

namespace kw::colorcode {

class ColorCodePage : public QWidget {
  Q_OBJECT

 public:
  explicit ColorCodePage(QWidget* parent);

  // Window creation, in this order.
  void BuildCodeTable();
  void FillBandChart();
  void DrawResistorBody();
  void EmptyLabel40();
  // Window destruction.
  void FreeCodeTable();
};

}  // namespace kw::colorcode
