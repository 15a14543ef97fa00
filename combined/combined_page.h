#pragma once

#include <QWidget>

namespace kw::combined {

class FourResistorPage;

class CombinedPage : public QWidget {
  Q_OBJECT

 public:
  CombinedPage(QWidget* parent, FourResistorPage* fourResistorPage);

  // Window creation: headings, widths and counts of the three result grids.
  void SetupResultGrids();

 private:
  FourResistorPage* TabSheet4;
};

}  // namespace kw::combined
