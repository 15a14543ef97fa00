#pragma once

#include <QWidget>

#include "colorcode/band_chart.h"
#include "colorcode/code_table.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRect;

namespace kw {
class CellCanvas;
class Picture;
class StringGrid;
struct CellState;
}  // namespace kw

namespace kw::colorcode {

// The page "カラーコード": the band chart, whose rows 0 and 1 hold the current code, the
// decoded value, tolerance and range, the resistor picture, and the encoder group.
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

  Picture* Shape11;
  QLabel* Label38;
  StringGrid* StringGrid1;
  QLabel* Label39;
  Picture* Image2;
  QLabel* Label36;
  QLabel* Label40;
  QLabel* Label37;
  QGroupBox* GroupBox3;
  QLineEdit* Edit20;
  QComboBox* ComboBox2;
  QLabel* Label41;
  QComboBox* ComboBox3;
  QPushButton* Button7;
  QCheckBox* CheckBox6;

 private:
  void BuildChart();
  void BuildResultLabels();
  void BuildEncoderGroup();

  void StringGrid1DrawCell(CellCanvas& canvas, int col, int row, const QRect& rect);
  void StringGrid1Click();
  void Button7Click();

  BandCode CurrentCode() const;
  void WriteColumn(int col, const ChartColumn& column);
  void ShowDecodedBands();

  // Empty until window creation builds it and again after destruction frees it: every
  // lookup then gives empty text.
  CodeTable codeTable_{{}};
};

}  // namespace kw::colorcode
